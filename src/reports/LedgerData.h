#pragma once

#include "reports/PayslipData.h"

#include <QList>
#include <QString>

class TdmZeze;

// What the payroll ledger selects and prints: the stored Pay rows of one month, optionally of
// one job type, either every row (the regular ledger) or the rows paid by day rate (pay type
// "05", the day-rate ledger). Nothing here computes an amount.

inline const QString kLedgerNoMonth = kPayslipNoMonth;
inline const QString kLedgerNoJob = QStringLiteral("직종을 선택하세요.");
inline const QString kLedgerNoRows = kPayslipNoRows;
inline const QString kLedgerNoDayJob = QStringLiteral("직종폼에 일용직이 등록되지 않았습니다.");

// Item columns the regular ledger has room for (five columns of three allowances, the
// deductions beside income and resident tax); further items only count in N and G.
constexpr int kLedgerAllowanceSlots = 15;
constexpr int kLedgerDeductionSlots = 7;
// Items the day-rate ledger lists from its job type's flags.
constexpr int kDayLedgerAllowanceSlots = 10;
constexpr int kDayLedgerDeductionSlots = 6;

// The selection as set in the window: the masked month field, the box "일용직", the box
// "직종별 출력" and the code of the chosen job type ("" when none is chosen).
struct LedgerRequest {
    QString monthText;
    bool daily = false;
    bool byJob = false;
    QString jobCode;
};

struct LedgerSelection {
    enum class Outcome {
        Ok,
        EmptyMonth,  // tell kLedgerNoMonth, focus the month
        BlankPart,   // year or month blank: stop without a word
        BadMonth,    // the month part is no number: tell message
        NoJob,       // filter on without a job type: tell kLedgerNoJob, focus the list
    };
    Outcome outcome = Outcome::Ok;
    QString message;
    QString payMonth;  // "yyyy-mm"
    QString title;     // "2026년 11월 급여대장", "2026년 11월 일용직 급여대장"
    bool daily = false;
    QString jobCode;   // "" for every job type
    bool ok() const { return outcome == Outcome::Ok; }
};

LedgerSelection selectLedger(const LedgerRequest &request);

// One item column: the Pay column (N01.., G01..) and the item's name.
struct LedgerItem {
    QString code, name;
    bool operator==(const LedgerItem &) const = default;
};

// A ledger ready to print. Each row's allowances and deductions follow the item lists here.
struct Ledger {
    bool daily = false;
    QString title;
    QString company;  // the workplace's trade name
    QList<LedgerItem> allowances, deductions;
    QList<PayslipRow> rows;
};

struct LedgerResult {
    QString message;  // kLedgerNoDayJob or kLedgerNoRows; empty when there is a ledger
    Ledger ledger;
    bool ok() const { return message.isEmpty(); }
};

// Reads the ledger of a valid selection: the regular one with every allowance and deduction
// item of the caches, the day-rate one with the items flagged on the first job type of pay
// type "05" (at most kDayLedgerAllowanceSlots / kDayLedgerDeductionSlots). Rows in
// employee-number order. Throws DbError.
LedgerResult readLedger(TdmZeze &dm, const LedgerSelection &selection);

// The code of the job type named name in the job list, "" when there is none.
QString jobCodeByName(const TdmZeze &dm, const QString &name);
