/*
 * Turns the typed month and employee range into a query on table Pay, and its records into rows
 * and printable item lines. selectPayslips checks and normalises the input; readPayslips needs a
 * selection that is ok(), because payMonth stays empty otherwise. The item caches drive both ends:
 * their codes become the trailing columns of the query, and their names later label the amounts by
 * position. The caches must therefore keep the same order from the query until the lines are
 * built.
 */
#include "reports/PayslipData.h"

#include "data/CheckedValues.h"
#include "data/CodeCaches.h"
#include "data/StoredRows.h"
#include "data/TdmZeze.h"

#include <QSqlRecord>

namespace {

// The month part of the field as a number; nothing when it is not one.
std::optional<int> monthNumber(const QString &monthText)
{
    bool ok = false;
    // The month sits at positions 5 and 6: "2013- 3" gives " 3", trimmed to "3", so 3. A blank
    // part fails the conversion and clears ok.
    const int m = monthText.mid(5, 2).trimmed().toInt(&ok);
    return ok ? std::optional<int>(m) : std::nullopt;
}

template <typename Cache>
QList<PayslipLine> lines(const Cache &cache, const QList<Money> &amounts, int room)
{
    QList<PayslipLine> out(room);
    for (int i = 0; i < room && i < cache.size(); ++i) {
        out[i].shown = true;
        out[i].name = cache.at(i).name();
        // A row holding fewer amounts than the cache has entries gets a default amount instead of
        // an index out of range.
        out[i].amount = i < amounts.size() ? amounts.at(i) : Money();
    }
    return out;
}

}  // namespace

QString payslipTitle(const QString &monthText)
{
    const auto month = monthNumber(monthText);
    if (!month)
        return {};
    return monthText.left(4) + QStringLiteral("년 ") + QString::number(*month) +
           QStringLiteral("월 급여 지급 명세서");
}

PayslipSelection selectPayslips(const PayslipRequest &request)
{
    PayslipSelection s;
    // An untouched masked field "    -  " trims to "-", which is how it is told from a half-filled
    // one.
    if (request.monthText.trimmed() == QLatin1String("-") || request.monthText.trimmed().isEmpty()) {
        s.outcome = PayslipSelection::Outcome::EmptyMonth;
        s.message = kPayslipNoMonth;
        return s;
    }
    s.fromEmpNo = request.fromEmpNo.trimmed();
    s.toEmpNo = request.toEmpNo.trimmed();
    const QString year = request.monthText.left(4).trimmed();
    const QString monthPart = request.monthText.mid(5, 2).trimmed();
    // A half-filled mask ends here: "2013-  " has a year but an empty month part, so there is no
    // message to show.
    if (year.isEmpty() || monthPart.isEmpty()) {
        s.outcome = PayslipSelection::Outcome::BlankPart;
        return s;
    }
    const auto month = monthNumber(request.monthText);
    if (!month) {
        // The conversion's own complaint; nothing is printed.
        s.outcome = PayslipSelection::Outcome::BadMonth;
        s.message = QStringLiteral("'%1'은(는) 올바른 정수 값이 아닙니다.").arg(monthPart);
        return s;
    }
    // Pads the month to two digits, so "2013- 3" becomes "2013-03", the form PayMonth is compared
    // with.
    s.payMonth = year + QLatin1Char('-') + QStringLiteral("%1").arg(*month, 2, 10, QLatin1Char('0'));
    s.title = payslipTitle(request.monthText);
    return s;
}

QList<PayslipRow> readPayslips(TdmZeze &dm, const PayslipSelection &selection,
                               PayslipLayout layout)
{
    const CodeCaches &caches = dm.caches();
    QStringList columns = payRowColumns();
    // Item codes come from the caches, which only ever hold the slot names N01..G10.
    for (const auto &a : caches.AllowanceCache)
        columns << a.code();
    for (const auto &d : caches.DeductionCache)
        columns << d.code();

    // Column names cannot be bound as parameters, so they are joined into the text; the month and
    // the range go through placeholders.
    QString sql = QStringLiteral("select ") + columns.join(QStringLiteral(", ")) +
                  QStringLiteral(" from Pay where PayMonth = ?");
    // The values must be appended in the order of their question marks: month, lower bound, upper
    // bound. An empty bound adds neither condition nor value, leaving that end of the range open.
    QVariantList binds = {selection.payMonth};
    if (!selection.fromEmpNo.isEmpty()) {
        sql += QStringLiteral(" and EmpNo >= ?");
        binds << selection.fromEmpNo;
    }
    if (!selection.toEmpNo.isEmpty()) {
        sql += QStringLiteral(" and EmpNo <= ?");
        binds << selection.toEmpNo;
    }
    sql += QStringLiteral(" order by EmpNo");

    QList<PayslipRow> rows;
    StoredRows q(dm.ZezeConn(), {QStringLiteral("Pay")}, sql, binds, payRowKeys());
    while (q.next())
        rows << readPayRow(q, caches.AllowanceCache.size(), caches.DeductionCache.size());
    // Explanations are fetched once for the same month and range, then matched by EmpNo. A row
    // without a match keeps an empty optional.
    if (layout == PayslipLayout::Legal && !rows.isEmpty()) {
        const QMap<QString, PayslipExplanation> explained =
            readPayslipExplanations(dm, selection.payMonth, selection.fromEmpNo, selection.toEmpNo);
        for (PayslipRow &r : rows) {
            if (const auto found = explained.constFind(r.EmpNo); found != explained.cend())
                r.explanation = *found;
        }
    }
    return rows;
}

QList<PayslipLine> allowanceLines(const CodeCaches &caches, const PayslipRow &row)
{
    return lines(caches.AllowanceCache, row.allowances, kPayslipAllowanceLines);
}

QList<PayslipLine> deductionLines(const CodeCaches &caches, const PayslipRow &row)
{
    return lines(caches.DeductionCache, row.deductions, kPayslipDeductionLines);
}

QList<PayslipLine> everyAllowance(const CodeCaches &caches, const PayslipRow &row)
{
    // With the cache size as room, no item is cut off and no line stays hidden.
    return lines(caches.AllowanceCache, row.allowances, int(caches.AllowanceCache.size()));
}

QList<PayslipLine> everyDeduction(const CodeCaches &caches, const PayslipRow &row)
{
    return lines(caches.DeductionCache, row.deductions, int(caches.DeductionCache.size()));
}

QStringList payRowColumns()
{
    // The order is a contract with readPayRow, which reads these 14 columns by index 0 to 13.
    // Adding or moving one means changing the indexes there and the start of the item columns.
    return {"EmpNo", "EmpName", "DeptName", "PosiName", "Hobong", "WorkDay", "Gibon", "Bonus",
            "TaxSo", "TaxJu", "Gabul", "N", "G", "RealMoney"};
}

QStringList payRowKeys()
{
    return {QStringLiteral("EmpNo"), QStringLiteral("EmpName")};
}

// The two counts must equal the numbers of item columns selected, allowances first. With 3 and 2,
// columns 14 to 16 are allowances and 17 to 18 deductions.
PayslipRow readPayRow(const StoredRows &q, qsizetype allowances, qsizetype deductions)
{
    PayslipRow r;
    const auto text = [&](int i) { return q.text(i); };
    r.EmpNo = text(0);
    r.EmpName = text(1);
    // A stored amount that is not a number stops the report, naming the row, never prints 0.
    const auto money = [&](int i) { return q.won(i); };
    r.DeptName = text(2);
    r.PosiName = text(3);
    r.Hobong = text(4);
    r.WorkDay = int(q.count(5));
    r.Gibon = money(6);
    r.Bonus = money(7);
    r.TaxSo = money(8);
    r.TaxJu = money(9);
    r.Gabul = money(10);
    r.N = money(11);
    r.G = money(12);
    r.RealMoney = money(13);
    int col = 14;  // the first column after payRowColumns()
    for (qsizetype i = 0; i < allowances; ++i)
        r.allowances << money(col++);
    for (qsizetype i = 0; i < deductions; ++i)
        r.deductions << money(col++);
    return r;
}
