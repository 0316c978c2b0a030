#pragma once

#include "payroll/ItemCalc.h"
#include "payroll/PayReview.h"

#include <optional>

class TdmZeze;

// How the columns a review correction changed came about: an amount the operator typed, a
// per-day item or a tax the recalculation worked out again.
struct ReviewCalcChange {
    QString code;
    std::optional<ItemCalc> calc;  // nothing: the column is empty now
};

// The changes between the row as stored and as recalculated, given the row as the operator
// left it (before the recalculation).
QList<ReviewCalcChange> reviewCalcChanges(const ReviewRow &stored, const ReviewRow &typed,
                                          const ReviewRow &result, const PayItemDefs &items,
                                          const ReviewEmployee &employee);

// Writes them over the stored calculations of the row, in the review's transaction; a row
// stored before calculations were kept stays without. Throws DbError.
void storeReviewCalcs(TdmZeze &dm, const ReviewRow &row, const QList<ReviewCalcChange> &changes);
