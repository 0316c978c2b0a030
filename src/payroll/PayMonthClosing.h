#pragma once

#include <QString>
#include <QStringList>

class TdmZeze;

// The months closed against recalculation, correction and deletion: of the payroll in table
// PayMonth, of the daily wages in PayMonthil. Both hold one column, rMonth.

// Which closing: the table of closed months and the table whose months can be closed. Fixed
// names of the program only; they are written into the statements.
struct ClosingTables {
    const char *closed;
    const char *paid;
};
inline constexpr ClosingTables kPayClosing{"PayMonth", "Pay"};
inline constexpr ClosingTables kDailyClosing{"PayMonthil", "Payilm"};

struct ClosingLists {
    QStringList open;    // months with Pay rows that are not closed, sorted
    QStringList closed;  // PayMonth.rMonth, sorted
};

// The two lists of the closing dialog. Throws DbError.
ClosingLists loadClosingLists(TdmZeze &dm, ClosingTables tables = kPayClosing);

// Rewrites the closed table to hold exactly `closed`: any open transaction is committed first, then in
// one transaction of its own every row is deleted and one row per month inserted. On failure
// the transaction is rolled back, the table keeps its rows and the message, then its cause, is
// returned; empty on success.
QString rewriteClosedMonths(TdmZeze &dm, const QStringList &closed,
                            ClosingTables tables = kPayClosing);

// What the closing dialog changed, applied to the closed months as they stand when the write
// lock is held: the months the operator closed (in `chosen`, not in `loaded`) are added, the
// ones he opened (in `loaded`, not in `chosen`) removed, and a month another PC closed or
// opened since `loaded` was read keeps that state. Same transaction and messages as
// rewriteClosedMonths; with nothing changed nothing is written.
QString applyClosedMonths(TdmZeze &dm, const QStringList &loaded, const QStringList &chosen,
                          ClosingTables tables = kPayClosing);

// The closed months, sorted. Throws DbError.
QStringList closedMonths(TdmZeze &dm, ClosingTables tables);

extern const QString kClosingFailed;
