#include "insurance/InsuranceStatementData.h"

#include "data/CheckedValues.h"
#include "data/DataValueError.h"
#include "data/StoredRows.h"
#include "data/TdmZeze.h"
#include "insurance/PremiumTexts.h"


namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2999;

// An empty date field is stored as its blank mask; it prints as nothing.
QString storedDate(const QString &text)
{
    const QString t = text.trimmed();
    return t == QLatin1String("-  -") ? QString() : t;
}

// The month 1..12 of a stored PayMonth of the year. The range of the query lets through any
// text that sorts between the year and the next ("2026-13", "2026"); such a row names itself
// rather than being dropped from a total or counted in another month.
int monthOf(const QString &payMonth, int year, const QString &row)
{
    bool ok = false;
    const int m = payMonth.mid(5).toInt(&ok);
    if (payMonth.size() != 7 || payMonth.at(4) != QLatin1Char('-') ||
        payMonth.left(4) != QString::number(year) || !ok || !payMonth.at(5).isDigit() || m < 1 ||
        m > 12)
        throw DataValueError(QStringLiteral("%1: 급여월 '%2'은(는) 올바른 월이 아닙니다.")
                                 .arg(row, payMonth));
    return m;
}

}  // namespace

StatementYear selectStatementYear(const QString &text)
{
    StatementYear y;
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        y.outcome = StatementYear::Outcome::Empty;
        return y;
    }
    bool digits = t.size() == 4;
    for (const QChar c : t)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const int year = digits ? t.toInt() : 0;
    if (year < kFirstYear || year > kLastYear) {
        y.outcome = StatementYear::Outcome::Bad;
        return y;
    }
    y.year = year;
    return y;
}

QString premiumColumn(InsuKind kind)
{
    switch (kind) {
    case InsuKind::Kuk: return QStringLiteral("G01");
    case InsuKind::Go: return QStringLiteral("G02");
    case InsuKind::Gun: return QStringLiteral("G03");
    }
    throw DataValueError(QStringLiteral("알 수 없는 보험 종류입니다."));
}

QString statementTitle(InsuKind kind)
{
    return insuTitle(kind) + QStringLiteral(" 납입내역");
}

Money InsuranceStatementRow::MonSum() const
{
    Money sum;
    for (const Money &m : Mon)
        sum += m;
    return sum;
}

std::array<Money, 13> InsuranceStatement::totals() const
{
    std::array<Money, 13> t{};
    for (const InsuranceStatementRow &r : rows) {
        for (int m = 0; m < 12; ++m)
            t[m] += r.Mon[m];
        t[12] += r.MonSum();
    }
    return t;
}

InsuranceStatementResult readInsuranceStatement(TdmZeze &dm, InsuKind kind, int year)
{
    InsuranceStatementResult result;
    InsuranceStatement &s = result.statement;
    s.kind = kind;
    s.year = year;
    s.title = statementTitle(kind);
    const QString y = QString::number(year);
    s.period = QStringLiteral("기간 : %1년 1월 ~ %1년 12월").arg(y);
    for (int m = 1; m <= 12; ++m)
        s.monthHeadings << y + QLatin1Char('.') + QString::number(m);

    const QString column = premiumColumn(kind);
    // Every "yyyy-mm" of the year sorts at or after "yyyy" and before the next year's text.
    // Pay rows of an employee whose SaWon row is gone are left out by the join. The column is
    // one of three fixed slot names, never typed text.
    StoredRows q(dm.ZezeConn(), {QStringLiteral("Pay"), QStringLiteral("SaWon")},
        QStringLiteral("select p.EmpNo, s.EmpName, s.JuminNo, s.InDate, s.OutDate, p.PayMonth, p.")
            + column
            + QStringLiteral(" from Pay p join SaWon s on s.EmpNo = p.EmpNo"
                             " where p.PayMonth >= ? and p.PayMonth < ?"
                             " order by p.EmpNo, p.PayMonth"),
        {y, QString::number(year + 1)},
        {QStringLiteral("EmpNo"), QStringLiteral("EmpName"), QStringLiteral("PayMonth")});
    while (q.next()) {
        const QString empNo = q.text(0);
        if (s.rows.isEmpty() || s.rows.last().EmpNo != empNo) {
            InsuranceStatementRow r;
            r.EmpNo = empNo;
            r.EmpName = q.text(1);
            r.JuminNo = q.text(2);
            r.InDate = storedDate(q.text(3));
            r.OutDate = storedDate(q.text(4));
            s.rows << r;
        }
        InsuranceStatementRow &r = s.rows.last();
        const int m = monthOf(q.text(5), year, employeeRow(r.EmpNo, r.EmpName));
        // The monthly run writes one row per employee and month; should a month hold more
        // (another Gubun), each premium deducted is counted.
        r.Mon[m - 1] += q.won(6);
    }
    if (s.rows.isEmpty()) {
        result.message = kStatementNoEmployees;
        return result;
    }
    s.company = dm.getComName(QStringLiteral("상호"));
    s.companyNo = dm.getComName(QStringLiteral("사업자등록번호"));
    return result;
}
