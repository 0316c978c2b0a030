/*
 * Calculates the daily workers' wages of one month and stores them as a Payilm header and one
 * Payil row per worker calculated. runDailyWages checks the month, opens the transaction and takes
 * the month's lock; runLocked then makes the refusals, deletes the old rows and has writeHeader
 * and writeWorker insert new ones. Position k of the day columns is the k-th day of the pay
 * period, not day k of a month, and both writers follow period.days(), which keeps header and rows
 * aligned. Refusals come back in DailyRunResult, failures as exceptions that runDailyWages turns
 * into messages.
 */
#include "dailywork/DailyWageRun.h"

#include "data/DataValueError.h"
#include "data/DateRoutines.h"
#include "data/DetailLine.h"
#include "data/MonthLock.h"
#include "data/DbError.h"
#include "data/StoredRows.h"
#include "data/TdmZeze.h"
#include "payroll/DailyWageTax.h"
#include "payroll/PayMonthClosing.h"

#include <QHash>

// The extern declaration in the header gives this const external linkage; without it the name
// would be local to this source file.
const QString kDailyRunFailed = QStringLiteral("계산도중에 에러가 발생하여 계산을 취소합니다.");

namespace {

const QString kClosedListUnreadable =
    QStringLiteral("완결처리된 달의 목록을 읽을 수 없어 계산하지 않습니다.");


// One mark per bound value, counted from the value list itself, so marks and values cannot differ
// in number: 3 gives "?, ?, ?".
QString placeholders(int n)
{
    QStringList q;
    for (int i = 0; i < n; ++i)
        q << QStringLiteral("?");
    return q.join(QStringLiteral(", "));
}

// One worker's attendance row of a calendar month.
struct AttendanceMonth {
    std::array<DayUnits, 31> p{};
    // Last day whose cell counts; writeWorker ignores the cells after it.
    int monthEnd = 31;
};

// Rows are keyed by the stored PayMonth text, which writeWorker looks up as "yyyy-MM". With a
// single month in the list, first and last are the same and the IN list simply names it twice.
QHash<QString, AttendanceMonth> attendanceOf(TdmZeze &dm, const QString &empNo,
                                             const QStringList &months)
{
    QHash<QString, AttendanceMonth> rows;
    StoredRows q(dm.ZezeConn(), {QStringLiteral("GunTae2")},
                 QStringLiteral("select EmpNo, EmpName, PayMonth, MonthEnd, %1 from GunTae2 "
                                "where EmpNo = ? and PayMonth in (?, ?)")
                     .arg(dayColumnList()),
                 {empNo, months.value(0), months.value(months.size() - 1)},
                 {QStringLiteral("EmpNo"), QStringLiteral("EmpName"), QStringLiteral("PayMonth")});
    while (q.next()) {
        const QString month = q.text(2);
        AttendanceMonth a;
        a.monthEnd = int(q.count(3));
        // A stored 0 sets no limit, so all 31 cells stay usable.
        if (a.monthEnd == 0)
            a.monthEnd = 31;
        // Four named columns come first in the select, so p1 is column 4.
        for (int k = 0; k < 31; ++k)
            a.p[k] = DayUnits::read(q, 4 + k);
        rows.insert(month, a);
    }
    return rows;
}

Money advancesIn(TdmZeze &dm, const QString &empNo, const DailyPeriod &period)
{
    Money sum;
    // Every advance of the worker is read, its date checked: an impossible date would fall
    // outside the period compared as text and be left out unseen.
    StoredRows q(dm.ZezeConn(), {QStringLiteral("GaBul")},
                 QStringLiteral("select EmpNo, EmpName, GabulDate, GabulKeum from GaBul where EmpNo = ?"),
                 {empNo},
                 {QStringLiteral("EmpNo"), QStringLiteral("EmpName"), QStringLiteral("GabulDate")});
    const QString from = period.sDate(), to = period.eDate();
    while (q.next()) {
        const QString date = q.date(2);
        const Money keum = q.won(3);
        // Both ends of the period count, so an advance dated on its last day is still deducted. An
        // advance without a date belongs to no period.
        if (!date.isEmpty() && date >= from && date <= to)
            sum += keum;
    }
    return sum;
}

// Replaces the month's header, names included. Stored names that are to be kept must be read
// before this call, as runLocked does.
void writeHeader(TdmZeze &dm, const QString &month, const DailyPeriod &period,
                 const SiteNames &names)
{
    QVariantList v{month, period.sDate(), period.eDate(), int(names.chkGongSa),
                   names.chkGongSa ? names.GongSa : QString(), int(names.chkSoJang),
                   names.chkSoJang ? names.SoJang : QString()};
    const QList<QDate> days = period.days();
    // Each position holds its day of the month, and positions past the period's end hold 0. A
    // period from the 26th of a 30-day month to the 25th gives 26 to 30, then 1 to 25, then one 0.
    for (int k = 0; k < 31; ++k)
        v << (k < days.size() ? days[k].day() : 0);
    dm.qryExec(QStringLiteral("delete from Payilm where PayMonth = ?"), {month});
    dm.qryExec(QStringLiteral("insert into Payilm (PayMonth, sDate, eDate, chkGongSa, GongSa, "
                              "chkSoJang, SoJang, %1) values (%2)")
                   .arg(dayColumnList(), placeholders(v.size())),
               v);
}

// The worker's row, or false when the worker is no employee or has no attendance in the period.
bool writeWorker(TdmZeze &dm, const QString &month, const DailyPeriod &period,
                 const QString &empNo, const QStringList &months)
{
    StoredRows e(dm.ZezeConn(), {QStringLiteral("SaWon")},
                 QStringLiteral("select EmpName, DeptNo, PosiNo, JuminNo, Addr1, Addr2, "
                                "Gibon, EmpNo from SaWon where EmpNo = ?"),
                 {empNo}, {QStringLiteral("EmpNo"), QStringLiteral("EmpName")});
    if (!e.next())
        return false;
    const QHash<QString, AttendanceMonth> attendance = attendanceOf(dm, empNo, months);
    // The test is on attendance rows, not on units: a worker whose cells are all 0 still gets a
    // Payil row, with a gross of 0.
    if (attendance.isEmpty())
        return false;

    DailyWage w;
    w.EmpNo = empNo;
    w.EmpName = e.text(0);
    w.Danga = e.won(6);
    const QList<QDate> days = period.days();
    // The date picks the month's row and then the cell. If the period starts on the 26th of a
    // 30-day month, position 0 takes p26 and position 5 takes p1 of the next month. Days without a
    // row or past monthEnd keep 0 units. w.p has 31 places, so the loop relies on a period of at
    // most 31 days.
    for (int k = 0; k < days.size(); ++k) {
        const auto it = attendance.constFind(days[k].toString(QStringLiteral("yyyy-MM")));
        if (it == attendance.cend() || days[k].day() > it->monthEnd)
            continue;
        w.p[k] = it->p[days[k].day() - 1];
    }
    // The advances must be in place before the calculation, which subtracts them from the net.
    w.Gabul = advancesIn(dm, empNo, period);
    computeDailyWage(w);

    const QString jumin = e.text(3);
    // The values follow the column order of the insert below. The JuminNo text is split after its
    // seventh character, and anything past the fourteenth is dropped.
    QVariantList v{month, empNo, w.EmpName,
                   dm.codeToName(QStringLiteral("Dept"), QStringLiteral("DeptNo"), e.text(1),
                                 QStringLiteral("DeptName")),
                   dm.codeToName(QStringLiteral("Posi"), QStringLiteral("PosiNo"), e.text(2),
                                 QStringLiteral("PosiName")),
                   jumin.left(7), jumin.mid(7, 7), e.text(4), e.text(5),
                   w.Danga.toSql()};
    for (const DayUnits &u : w.p)
        v << u.toString();
    v << w.DayNum.toString() << w.N.toSql() << w.TaxSo.toSql() << w.TaxJu.toSql()
      << w.Gabul.toSql() << w.RealMoney.toSql();
    dm.qryExec(QStringLiteral("insert into Payil (PayMonth, EmpNo, EmpName, PartName, PosiName, "
                              "JuminNo1, JuminNo2, Addr1, Addr2, Danga, %1, DayNum, N, TaxSo, TaxJu, "
                              "Gabul, RealMoney) values (%2)")
                   .arg(dayColumnList(), placeholders(v.size())),
               v);
    return true;
}

}  // namespace

std::optional<SiteNames> storedSiteNames(TdmZeze &dm, const QString &month)
{
    StoredRows q(dm.ZezeConn(), {QStringLiteral("Payilm")},
                 QStringLiteral("select PayMonth, chkGongSa, GongSa, chkSoJang, SoJang from Payilm "
                                "where PayMonth = ?"),
                 {month}, {QStringLiteral("PayMonth")});
    if (!q.next())
        return std::nullopt;
    return SiteNames{q.flag(1), q.text(2), q.flag(3), q.text(4)};
}

// Needs p, Danga and Gabul filled in. Every other figure is set afresh, so a second call on the
// same object adds nothing twice.
void computeDailyWage(DailyWage &w)
{
    w.DayNum = DayUnits();
    Money dayTaxes;
    // Tax is found from each day's own wage and only the sum is passed on, so the spread of the
    // units over the days can matter, not just their total.
    for (const DayUnits &u : w.p) {
        w.DayNum += u;
        dayTaxes += dayWageTax(u.wageAt(w.Danga));
    }
    // The gross comes from the total units in one step, not from summed day wages: 11.5 units at
    // 150,000 give 1,725,000.
    w.N = Won(w.DayNum.wageAt(w.Danga));
    w.TaxSo = withheldDailyTax(dayTaxes);
    w.TaxJu = localIncomeTax(w.TaxSo);
    // There is no floor at 0: advances larger than the wage after tax give a negative net.
    w.RealMoney = w.N - w.TaxSo - w.TaxJu - w.Gabul;
}

namespace {

// The run's work once the write lock is held: everything read here, the closed months first,
// is what no other PC can change before the commit. Throws DbError and DataValueError.
DailyRunResult runLocked(TdmZeze &dm, const QString &month, const PeriodSettings &settings,
                         const std::optional<SiteNames> &names)
{
    DailyRunResult r;
    try {
        // A list that cannot be read might hold this month: the run stays shut.
        if (closedMonths(dm, kDailyClosing).contains(month)) {
            r.message = month + QStringLiteral("은 완결처리된 달이므로 재계산할 수 없습니다.\r"
                                               "재계산 하기 위해서는 완결처리목록에서 지워주세요.");
            return r;
        }
    } catch (const DbError &e) {
        // Caught here and not in runDailyWages, so that the message names the list of closed
        // months as the cause instead of the calculation.
        r.message = failureMessage(kClosedListUnreadable, e);
        return r;
    }

    // Differing settings mean a period that reaches into the following month, whose attendance is
    // then needed too.
    const QStringList months = settings.Line1Month != settings.Line2Month
                                   ? QStringList{month, NextMonth(month)}
                                   : QStringList{month};
    QStringList workers;
    StoredRows q(dm.ZezeConn(), {QStringLiteral("GunTae2")},
                 QStringLiteral("select distinct EmpNo from GunTae2 "
                                "where PayMonth in (?, ?) order by EmpNo"),
                 {months.first(), months.last()});
    while (q.next())
        workers << q.text(0);
    if (workers.isEmpty()) {
        r.message = QStringLiteral("계산할 사원의 근태정보를 먼저 입력해 주세요.");
        return r;
    }
    // The last check that can refuse. Deleting starts only after it, so a refused month keeps its
    // earlier calculation.
    const DailyPeriodResult period = dailyPeriod(month, settings);
    if (!period.ok()) {
        r.message = period.refusal;
        return r;
    }
    r.period = period.period;

    // Read before writeHeader deletes the row that holds the stored names. With none given and
    // none stored, both boxes count as ticked and the names are blank.
    const SiteNames site = names ? *names : storedSiteNames(dm, month).value_or(SiteNames{});
    // Rows of workers whose attendance was removed go too: only this run's rows stay.
    dm.qryExec(QStringLiteral("delete from Payil where PayMonth = ?"), {month});
    writeHeader(dm, month, r.period, site);
    // A worker who cannot be written does not stop the run; the number goes into skipped and the
    // result still counts as done.
    for (const QString &empNo : workers) {
        if (writeWorker(dm, month, r.period, empNo, months))
            ++r.rows;
        else
            r.skipped << empNo;
    }
    r.done = true;
    return r;
}

}  // namespace

DailyRunResult runDailyWages(TdmZeze &dm, const QString &month, const PeriodSettings &settings,
                             const std::optional<SiteNames> &names)
{
    DailyRunResult r;
    // The first day is added so that the date check can judge a bare month: month 13 is refused
    // here, before any lock is taken.
    if (!valDate(strToDate(month + QStringLiteral("-01")))) {
        r.message = QStringLiteral("올바른 날짜가 아닙니다.");
        return r;
    }
    try {
        // The write lock before the first read: a month closed on another PC meanwhile is
        // refused, never recalculated. A refusal writes nothing and is rolled back.
        TransactionGuard guard(dm);
        lockMonth(dm, month);
        r = runLocked(dm, month, settings, names);
        if (r.done)
            guard.commit();
    } catch (const DbError &e) {
        // A commit can fail after r was already filled in with done set. Starting from an empty
        // result takes that back, so the caller never sees a rolled back run as done.
        r = DailyRunResult{};
        r.message = failureMessage(kDailyRunFailed, e);
    } catch (const DataValueError &e) {
        r = DailyRunResult{};
        r.message = kDailyRunFailed + QLatin1Char('\r') + e.message();
    } catch (const std::exception &e) {
        // A fault of the program: said as it is, so it can be reported; rolled back.
        r = DailyRunResult{};
        r.message = withDetail(kDailyRunFailed + QStringLiteral("\r프로그램 내부 오류"),
                               QString::fromStdString(e.what()));
    }
    return r;
}
