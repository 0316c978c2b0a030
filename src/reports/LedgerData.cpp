/*
 * Turns the ledger window's choices into a checked selection and then reads the Pay rows for it.
 * selectLedger leaves the month check to selectPayslips and adds the job filter and the title;
 * readLedger needs a selection whose outcome is Ok. It settles the item lists first, because they
 * decide which columns the query selects and how each row is split into allowances and deductions.
 * Problems the user should hear about come back as messages in the result.
 */
#include "reports/LedgerData.h"

#include "data/CodeCaches.h"
#include "data/ColumnRules.h"
#include "data/StoredRows.h"
#include "data/TdmZeze.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Pads the number to two digits: slot('N', 3) is "N03" and slot('G', 10) is "G10".
QString slot(QChar kind, int n)
{
    return QStringLiteral("%1%2").arg(kind).arg(n, 2, 10, QLatin1Char('0'));
}

// The day-rate item lists from the job type's flags, at most room entries each.
QList<LedgerItem> flaggedItems(TdmZeze &dm, const StoredRows &job, QChar kind, int slotCount,
                               int room)
{
    QList<LedgerItem> items;
    // The loop stops at whichever comes first, the last slot or a full list. Flags on N01 and N04
    // give a list of two that keeps those codes, so a list position is not a slot number. The
    // column rule is tested first, so a flag is read only for a column the rules know.
    for (int n = 1; n <= slotCount && items.size() < room; ++n) {
        const QString code = slot(kind, n);
        if (ColumnRules::zeze().find(QStringLiteral("JikJong"), code) && job.flag(code))
            items << LedgerItem{code, dm.codeToName(QStringLiteral("SuDang"),
                                                    QStringLiteral("SuGongNo"), code,
                                                    QStringLiteral("SuGongName"))};
    }
    return items;
}

template <typename Cache>
QList<LedgerItem> cachedItems(const Cache &cache)
{
    // Takes every entry in cache order with no limit; the report itself decides how many it has
    // room for.
    QList<LedgerItem> items;
    for (const auto &e : cache)
        items << LedgerItem{e.code(), e.name()};
    return items;
}

}  // namespace

LedgerSelection selectLedger(const LedgerRequest &request)
{
    LedgerSelection s;
    s.daily = request.daily;
    // The month is read as the payslips read it.
    const PayslipSelection month = selectPayslips({request.monthText, {}, {}});
    switch (month.outcome) {
    case PayslipSelection::Outcome::Ok:
        break;
    case PayslipSelection::Outcome::EmptyMonth:
        s.outcome = LedgerSelection::Outcome::EmptyMonth;
        s.message = kLedgerNoMonth;
        return s;
    case PayslipSelection::Outcome::BlankPart:
        s.outcome = LedgerSelection::Outcome::BlankPart;
        return s;
    case PayslipSelection::Outcome::BadMonth:
        s.outcome = LedgerSelection::Outcome::BadMonth;
        s.message = month.message;
        return s;
    }
    // A job code passed while the filter is off is ignored, and jobCode stays empty, which
    // readLedger takes as every job type.
    if (request.byJob) {
        if (request.jobCode.isEmpty()) {
            s.outcome = LedgerSelection::Outcome::NoJob;
            s.message = kLedgerNoJob;
            return s;
        }
        s.jobCode = request.jobCode;
    }
    // Reached only when all checks passed, so a refused selection has no month or title. toInt
    // drops the leading zero: "2026-03" is titled with month 3.
    s.payMonth = month.payMonth;
    s.title = request.monthText.left(4) + QStringLiteral("년 ") +
              QString::number(month.payMonth.mid(5, 2).toInt()) +
              (request.daily ? QStringLiteral("월 일용직 급여대장") : QStringLiteral("월 급여대장"));
    return s;
}

LedgerResult readLedger(TdmZeze &dm, const LedgerSelection &selection)
{
    LedgerResult result;
    Ledger &ledger = result.ledger;
    ledger.daily = selection.daily;
    ledger.title = selection.title;

    // Conditions and binds grow together and must keep the same order: the month first, then the
    // job code if there is one. The pay type is a literal and adds no bind.
    QString where = QStringLiteral(" from Pay where PayMonth = ?");
    QVariantList binds = {selection.payMonth};
    if (selection.daily) {
        StoredRows job(dm.ZezeConn(), {QStringLiteral("JikJong")},
                       QStringLiteral("select * from jikjong where PayType='05' "), {},
                       {QStringLiteral("JikNo"), QStringLiteral("JikName")});
        // Only the first row returned supplies the flags.
        if (!job.next()) {
            result.message = kLedgerNoDayJob;
            return result;
        }
        // Listed afresh for every print, so a second print shows the same columns.
        ledger.allowances = flaggedItems(dm, job, QLatin1Char('N'), 20, kDayLedgerAllowanceSlots);
        ledger.deductions = flaggedItems(dm, job, QLatin1Char('G'), 10, kDayLedgerDeductionSlots);
        where += QStringLiteral(" and PayType = '05'");
    } else {
        ledger.allowances = cachedItems(dm.caches().AllowanceCache);
        ledger.deductions = cachedItems(dm.caches().DeductionCache);
    }
    if (!selection.jobCode.isEmpty()) {
        where += QStringLiteral(" and JikNo = ?");
        binds << selection.jobCode;
    }

    // The order is fixed columns, allowances, deductions; readPayRow is given the two list sizes
    // to match.
    QStringList columns = payRowColumns();
    // The codes are slot names N01..G10 from the caches or the flag loop, never typed text.
    for (const LedgerItem &i : ledger.allowances)
        columns << i.code;
    for (const LedgerItem &i : ledger.deductions)
        columns << i.code;
    StoredRows q(dm.ZezeConn(), {QStringLiteral("Pay")},
                 QStringLiteral("select ") + columns.join(QStringLiteral(", ")) + where +
                     QStringLiteral(" order by PayMonth, EmpNo"),
                 binds, payRowKeys());
    while (q.next())
        ledger.rows << readPayRow(q, ledger.allowances.size(), ledger.deductions.size());
    // The ledger is already partly filled here, so callers must go by ok() and not by its
    // contents.
    if (ledger.rows.isEmpty()) {
        result.message = kLedgerNoRows;
        return result;
    }
    ledger.company = dm.getComName(QStringLiteral("상호"));
    return result;
}

QString jobCodeByName(const TdmZeze &dm, const QString &name)
{
    const auto &jobs = dm.caches().JobCache;
    // Spaces around either name are ignored and the first match wins.
    for (const JobEntry &j : jobs) {
        if (j.name().trimmed() == name.trimmed())
            return j.code();
    }
    return {};
}
