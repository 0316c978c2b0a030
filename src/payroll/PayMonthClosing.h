#pragma once

#include <QString>
#include <QStringList>

class TdmZeze;

// The months closed against recalculation, correction and deletion (table PayMonth).

struct ClosingLists {
    QStringList open;    // months with Pay rows that are not closed, sorted
    QStringList closed;  // PayMonth.rMonth, sorted
};

// The two lists of the closing dialog. Throws DbError.
ClosingLists loadClosingLists(TdmZeze &dm);

// Rewrites PayMonth to hold exactly `closed`: any open transaction is committed first, then in
// one transaction of its own every row is deleted and one row per month inserted. On failure
// the transaction is rolled back, PayMonth keeps its rows and the message is returned; empty
// on success.
QString rewriteClosedMonths(TdmZeze &dm, const QStringList &closed);

extern const QString kClosingFailed;
