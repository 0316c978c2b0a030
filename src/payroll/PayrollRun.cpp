#include "payroll/PayrollRun.h"

#include "data/CheckedValues.h"
#include "data/DateRoutines.h"
#include "data/DbError.h"
#include "data/DetailLine.h"
#include "data/MonthLock.h"
#include "data/StoredRows.h"
#include "data/TdmZeze.h"
#include "payroll/EmployeeStream.h"
#include "payroll/PayCalcStore.h"
#include "payroll/PayCalculator.h"
#include "payroll/PayInsert.h"
#include "payroll/PayRow.h"
#include "payroll/PayrollLoader.h"
#include "payroll/PeriodDefaults.h"
#include "payroll/TaxTable.h"

#include <optional>

namespace {

const QString kNoEmployeeTable = QStringLiteral("사원테이블 여는중에 에러발생");
const QString kNoEmployees = QStringLiteral("급여계산할 사원이 없습니다.");
// Names the employee left out, so the bookkeeper knows whose date to enter.
QString noInDateNotice(const EmployeePayInput &in)
{
    return employeeRow(in.EmpNo, in.EmpName)
           + QStringLiteral(": 입사일이 기록되어 있지 않습니다.\r입사일 기록후 다시 계산하여 주십시요.");
}
const QString kStopped =
    QStringLiteral("사용자에 의해 계산이 중지되었습니다.\r급여 계산을 중지합니다.");
const QString kFailed =
    QStringLiteral("급여 계산중 오류가 발생하였습니다.\r계산을 취소합니다.");
const QString kClosedMonthsUnreadable =
    QStringLiteral("완결처리된 달의 목록을 읽을 수 없어 급여를 계산하지 않습니다.");
const QString kDone = QStringLiteral("급여 계산이 완료되었습니다.");
const QString kDailyWorkerPayType = QStringLiteral("06");

// A date field holds a date when, blanks taken as zeros, it reads as a calendar date.
bool isDateEntered(const QString &text)
{
    return !isEmptyDate(text) && valDate(strToDate(QString(text).replace(QLatin1Char(' '), QLatin1Char('0'))));
}

QString normalisedDate(QString text)
{
    nullTo0date(text);
    return text;
}

// Every total counts an empty amount as 0.
Money orZero(const std::optional<Money> &m)
{
    return m.value_or(Money());
}

void addToTotals(RunTotals &t, const PayRow &row)
{
    ++t.rows;
    t.Gibon += row.Gibon;
    t.Bonus += row.Bonus;
    t.N += row.N;
    t.DestTaxSo += row.DestTaxSo;
    t.TaxSo += orZero(row.TaxSo);
    t.TaxJu += orZero(row.TaxJu);
    t.Gabul += row.Gabul;
    t.G += row.G;
    t.RealMoney += row.RealMoney;
}

RunResult ended(RunOutcome outcome, const QString &message = {},
                RunField focus = RunField::None, const RunTotals &totals = {})
{
    RunResult r;
    r.outcome = outcome;
    r.message = message;
    r.focus = focus;
    r.totals = totals;
    return r;
}

// Clears the run's flag however the run ends.
class CalculatingFlag {
public:
    explicit CalculatingFlag(bool &flag) : flag_(flag) { flag_ = true; }
    ~CalculatingFlag() { flag_ = false; }

private:
    bool &flag_;
};

}  // namespace

QString RunEntries::calcMonth() const
{
    return QStringLiteral("%1-%2").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
}

RunEntries RunEntries::defaultsFor(int year, int month, const PeriodDefaults &d)
{
    RunEntries e;
    e.year = year;
    e.month = month;
    e.payDate = d.payDate;
    e.periodStart = d.periodStart;
    e.periodEnd = d.periodEnd;
    e.workDays = d.workDays;
    return e;
}

bool monthHasPayRows(TdmZeze &dm, const QString &month)
{
    StoredRows q(dm.ZezeConn(), {QStringLiteral("Pay")},
                 QStringLiteral("select 1 from Pay where PayMonth = ? limit 1"), {month});
    return q.next();
}

QString lastPayMonth(TdmZeze &dm)
{
    StoredRows q(dm.ZezeConn(), {QStringLiteral("Pay")},
                 QStringLiteral("select max(PayMonth) as PayMonth from Pay"));
    return q.next() ? q.text(0) : QString();
}

QDate offeredPayMonth(TdmZeze &dm, const QDate &today)
{
    QString last;
    try {
        last = lastPayMonth(dm);
    } catch (const DbError &) {
        // Offering today's month is harmless: the run and the searches read the rows again
        // and report the failure where it stops them.
        last.clear();
    }
    const QDate month = QDate::fromString(last, QStringLiteral("yyyy-MM"));
    return month.isValid() ? month : QDate(today.year(), today.month(), 1);
}

QString closedMonthMessage(int year, int month)
{
    return QStringLiteral("%1년 %2월은 완결처리된 달이므로 재계산할 수 없습니다.\r"
                          "재계산 하기 위해서는 완결처리목록에서 지워주세요.")
        .arg(year)
        .arg(month);
}

QString replaceQuestion(int year, int month)
{
    return QStringLiteral("%1년 %2월 급여가 이미 계산되어 있습니다. 다시 계산하면 수정한 내용이 "
                          "없어집니다. 계속하시겠습니까?")
        .arg(year)
        .arg(month);
}

RunCheck checkRunEntries(const RunEntries &e, const PaySettings &s, const QStringList &closedMonths)
{
    if (s.MinWonKuk.isZero() || s.MaxWonKuk.isZero())
        return {QStringLiteral("기초정보->급여관련 사업장설정 메뉴에서 국민연금 소득월액의 최저 및 "
                               "최고 금액을 바르게 입력하세요")};
    if (s.MinWonGun.isZero() || s.MaxWonGun.isZero())
        return {QStringLiteral("기초정보->급여관련 사업장설정 메뉴에서 건강보험 보수월액의 최저 및 "
                               "최고 금액을 바르게 입력하세요")};
    if (e.workDays == 0)
        return {QStringLiteral("근무 일수를 입력해주세요."), RunField::WorkDay};
    if (e.year == 0 || e.month == 0)
        return {QStringLiteral("대상년월을 선택해 주세요."),
                e.year == 0 ? RunField::Year : RunField::Month};
    if (!isDateEntered(e.payDate))
        return {QStringLiteral("지급일을 선택해 주세요."), RunField::PayDate};
    if (!isDateEntered(e.periodStart))
        return {QStringLiteral("지급대상기간을 선택해 주세요."), RunField::PeriodStart};
    if (!isDateEntered(e.periodEnd))
        return {QStringLiteral("지급대상기간을 선택해 주세요."), RunField::PeriodEnd};
    if (closedMonths.contains(e.calcMonth()))
        return {closedMonthMessage(e.year, e.month)};
    return {};
}

RunResult PayrollRun::run(const RunEntries &entries, const PaySettings &settings,
                          BonusNoticeState &notices, const Hooks &hooks)
{
    if (calculating_)
        return ended(RunOutcome::Busy);
    // Read at the run, not taken from when the window opened: a month closed meanwhile counts.
    // A list that cannot be read closes every month.
    QStringList closedMonths;
    try {
        closedMonths = PayrollLoader::loadClosedMonths(dm_);
    } catch (const DbError &e) {
        return ended(RunOutcome::Refused, failureMessage(kClosedMonthsUnreadable, e));
    }
    const RunCheck check = checkRunEntries(entries, settings, closedMonths);
    if (!check.ok())
        return ended(RunOutcome::Refused, check.message, check.focus);

    PaySettings s = settings;
    s.CalcMonth = entries.calcMonth();
    s.enteredWorkDays = entries.workDays;
    s.bonusPercent = entries.bonusPercent;
    s.divBonus = entries.divBonus;

    CalculatingFlag flag(calculating_);
    // Whatever the connection still holds open is committed first; the run is a
    // transaction of its own.
    if (dm_.inTransaction())
        dm_.commit();
    // The period's texts with their blanks as zeros, as they are compared with stored dates.
    const auto zeros = [](QString t) { return t.replace(QLatin1Char(' '), QLatin1Char('0')); };
    if (hooks.beforeLock)
        hooks.beforeLock();
    return calculate(s, entries, zeros(entries.periodStart), zeros(entries.periodEnd), notices, hooks);
}

RunResult PayrollRun::calculate(const PaySettings &s, const RunEntries &entries,
                                const QString &periodStart,
                                const QString &periodEnd, BonusNoticeState &notices,
                                const Hooks &hooks)
{
    const auto notify = [&hooks](const QString &text) {
        if (hooks.notice)
            hooks.notice(text);
    };
    // The write lock first: from here on no other PC or process changes what the run reads.
    // On a server that is the month's lock, which also waits for a closing in progress.
    std::optional<TransactionGuard> transaction;
    try {
        transaction.emplace(dm_);
        lockMonth(dm_, s.CalcMonth);
    } catch (const DbError &e) {
        return ended(RunOutcome::Failed, failureMessage(kFailed, e));
    }

    // Checked again under the lock: a month closed on another PC since the entries were
    // checked is never recalculated. A list that cannot be read closes every month.
    try {
        if (PayrollLoader::loadClosedMonths(dm_).contains(s.CalcMonth))
            return ended(RunOutcome::Refused, closedMonthMessage(entries.year, entries.month));
    } catch (const DbError &e) {
        return ended(RunOutcome::Refused, failureMessage(kClosedMonthsUnreadable, e));
    }

    const bool averaging = !s.divBonus && !s.bonusPercent.isZero();
    std::optional<EmployeeStream> employees;
    try {
        employees.emplace(dm_, periodStart, periodEnd, averaging ? s.CalcMonth : QString(),
                          batchSize_);
    } catch (const DbError &e) {
        return ended(RunOutcome::Failed, failureMessage(kNoEmployeeTable, e));
    } catch (const DataValueError &e) {
        return ended(RunOutcome::Failed, e.message());
    }
    if (employees->count() == 0)
        return ended(RunOutcome::Refused, kNoEmployees);

    RunTotals totals;
    try {
        PaySettings month = s;
        month.items = PayrollLoader::loadItems(dm_);
        const TaxTable taxTable = TaxTable::load(dm_.ZezeConn(), month.CalcMonth);

        // Asked before the run, checked again inside its transaction: rows that arrived
        // meanwhile are not replaced without the operator's word.
        if (!entries.replace && monthHasPayRows(dm_, month.CalcMonth))
            return ended(RunOutcome::HasRows, replaceQuestion(entries.year, entries.month));

        const int count = employees->count();
        if (hooks.progress)
            hooks.progress(0, count);
        dm_.qryExec(QStringLiteral("delete from Pay where PayMonth = ?"), {month.CalcMonth});
        deletePayCalcs(dm_, month.CalcMonth);
        const int rows = rowsPerStatement_.value_or(rowsPerStatementFor(dm_.ZezeConn()));
        PayInsert insert(dm_.ZezeConn(), rows);
        PayCalcWriter calcs(dm_, QString(entries.payDate).replace(QLatin1Char(' '), QLatin1Char('0')),
                            rows);

        for (int i = 0; PayEmployee *next = employees->next(); ++i) {
            if (hooks.progress)
                hooks.progress(i + 1, count);
            PayEmployee &e = *next;
            EmployeePayInput &in = e.input;
            if (in.PayType.trimmed() == kDailyWorkerPayType)
                continue;

            const QString inDate = normalisedDate(e.InDate);
            const QString outDate = normalisedDate(e.OutDate);
            if (inDate.isEmpty()) {
                notify(noInDateNotice(in));
                continue;
            }
            if (inDate > periodEnd)
                continue;
            in.WorkDays = month.enteredWorkDays;
            bool joinedOrLeft = inDate >= periodStart;
            if (!outDate.isEmpty()) {
                if (outDate < periodStart)
                    continue;
                joinedOrLeft = joinedOrLeft || outDate <= periodEnd;
            }
            if (joinedOrLeft) {
                const WorkDayCount c =
                    CountWorkDays(periodStart, periodEnd, in.EmpName, inDate, outDate);
                if (c.days < 0)
                    return ended(RunOutcome::Failed, c.message);
                if (!c.message.isEmpty())
                    notify(c.message);
                in.WorkDays = c.days;
            }
            if (in.WorkDays == 0)
                continue;

            if (hooks.yield)
                hooks.yield();
            if (!calculating_)
                return ended(RunOutcome::Stopped, kStopped);

            PayRow row;
            try {
                row = calculatePay(month, in, taxTable, notices);
            } catch (const MoneyOverflow &e) {
                throw DataValueError(employeeRow(in.EmpNo, in.EmpName) + QStringLiteral(": ")
                                     + e.message());
            }
            for (const QString &text : row.notices)
                notify(text);
            insert.add(row);
            calcs.add(row);
            addToTotals(totals, row);
        }
        insert.flush();
        calcs.finish();
        transaction->commit();
    } catch (const EmployeeTableError &e) {
        return ended(RunOutcome::Failed, failureMessage(kNoEmployeeTable, e));
    } catch (const DataValueError &e) {
        // A stored value or a result that cannot be used: named, and rolled back on return.
        return ended(RunOutcome::Failed, e.message());
    } catch (const DbError &e) {
        // A read or write the engine refused (a trigger, a full disk, a lock held too long):
        // its cause goes with the message; rolled back on return.
        return ended(RunOutcome::Failed, failureMessage(kFailed, e));
    } catch (const std::exception &e) {
        // A fault of the program: said as it is, so it can be reported; rolled back on return.
        return ended(RunOutcome::Failed, withDetail(kFailed + QStringLiteral("\r프로그램 내부 오류"),
                                                    QString::fromStdString(e.what())));
    }
    return ended(RunOutcome::Done, kDone, RunField::None, totals);
}
