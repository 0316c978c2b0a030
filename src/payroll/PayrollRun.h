#pragma once

#include "payroll/EmployeeStream.h"
#include "payroll/PayInputs.h"
#include "payroll/PeriodDefaults.h"
#include "payroll/BatchInsert.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class TdmZeze;

// What the payroll window holds when the operator asks for a run.
struct RunEntries {
    int year = 0;       // 0: no year chosen
    int month = 0;      // 1..12; 0: no month chosen
    QString payDate;    // date fields as they hold them ("    -  -  " when empty)
    QString periodStart, periodEnd;
    int workDays = 0;   // working days of a full-period employee
    Decimal bonusPercent;
    bool divBonus = true;  // "상여금지급시 월별배분하지 않음"
    // A month that already has Pay rows is calculated again only when the operator agreed
    // (their corrections go with the old rows).
    bool replace = false;

    // "yyyy-mm" of year and month.
    QString calcMonth() const;

    // The entries as the payroll window first fills them for a month: its pay date, period
    // and working days as the settings put them.
    static RunEntries defaultsFor(int year, int month, const PeriodDefaults &d);
};

// The control a refused run puts the focus on.
enum class RunField { None, WorkDay, Year, Month, PayDate, PeriodStart, PeriodEnd };

struct RunCheck {
    QString message;  // empty: the run may start
    RunField focus = RunField::None;
    bool ok() const { return message.isEmpty(); }
};

// The checks before a run, in their order: the pension and health insurance bounds, the
// working days, year and month, the pay date, the period, and a month closed against
// recalculation.
RunCheck checkRunEntries(const RunEntries &entries, const PaySettings &settings,
                         const QStringList &closedMonths);

// Whether the month ("yyyy-mm") has Pay rows. Throws DbError.
bool monthHasPayRows(TdmZeze &dm, const QString &month);
// The latest month with Pay rows, empty when there is none. Throws DbError.
QString lastPayMonth(TdmZeze &dm);
// The month a window offers first (its first day): the latest month with Pay rows, or today's
// month when there is none, when that month is no month, or when the rows cannot be read;
// whatever the window then does with the month reads again and reports a failure itself.
QDate offeredPayMonth(TdmZeze &dm, const QDate &today);
// The refusal of a month closed against recalculation.
QString closedMonthMessage(int year, int month);
// The question before a month with Pay rows is calculated again.
QString replaceQuestion(int year, int month);

// Sums over the rows a run wrote.
struct RunTotals {
    int rows = 0;
    Money Gibon, Bonus, N, DestTaxSo, TaxSo, TaxJu, Gabul, G, RealMoney;
};

enum class RunOutcome {
    Done,     // committed
    Busy,     // a run was already going: nothing happened
    Refused,  // an entry check failed: nothing happened
    HasRows,  // the month has rows and `replace` was not given: nothing happened
    Stopped,  // stopped by the operator: rolled back
    Failed    // rolled back
};

struct RunResult {
    RunOutcome outcome = RunOutcome::Failed;
    QString message;   // what to tell the operator at the end (empty for Busy)
    RunField focus = RunField::None;
    RunTotals totals;  // of the rows written (committed only when Done)
};

// The run of one pay month: checks, then in one transaction the month's Pay rows deleted and
// one row calculated and appended per employee in service in the period; commit at the end,
// rollback when stopped or failing, so the month keeps its earlier rows unless the run ends
// well.
class PayrollRun {
public:
    struct Hooks {
        // A message for the operator during the run (an employee passed over, the bonus
        // averaging's notices); the run goes on when it returns.
        std::function<void(const QString &)> notice;
        // Before the first employee with position 0, then the ordinal of each SaWon row.
        std::function<void(int position, int maximum)> progress;
        // Once per employee before his row is written: lets pending window events run, so a
        // stop can arrive.
        std::function<void()> yield;
        // Once the entries passed their checks, just before the run takes the write lock:
        // what another PC does here is seen by the run's own reads.
        std::function<void()> beforeLock;
    };

    // batchSize: employees held at once (see EmployeeStream); rowsPerStatement: rows of one
    // insert statement, for the Pay rows and for their calculation lines (without it, the
    // engine's: rowsPerStatementFor).
    explicit PayrollRun(TdmZeze &dm, int batchSize = kEmployeeBatch,
                        std::optional<int> rowsPerStatement = std::nullopt)
        : dm_(dm), batchSize_(batchSize), rowsPerStatement_(rowsPerStatement) {}

    // settings: as read from telva.ini (readPaySettings); the entries and item definitions
    // are added here. notices: the averaging notices already given by this window. The closed
    // months are read here and again under the run's write lock; when they cannot be read
    // nothing is calculated (Refused).
    RunResult run(const RunEntries &entries, const PaySettings &settings,
                  BonusNoticeState &notices, const Hooks &hooks = {});

    // Stops a run at the next employee (the stop button).
    void stop() { calculating_ = false; }
    bool calculating() const { return calculating_; }

private:
    RunResult calculate(const PaySettings &settings, const RunEntries &entries,
                        const QString &periodStart,
                        const QString &periodEnd, BonusNoticeState &notices, const Hooks &hooks);

    TdmZeze &dm_;
    int batchSize_;
    std::optional<int> rowsPerStatement_;
    bool calculating_ = false;
};
