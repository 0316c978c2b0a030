#pragma once

#include "data/Money.h"

#include <QString>
#include <QVariant>

// Values read for a calculation or a window outside the checked reader (StoredRows), with the
// same checks (data/CellValues) and a refusal named by the caller's row and caption. A text that is not a number, an
// amount the money type cannot hold, a count outside its range or a date that does not exist
// throws DataValueError naming the row, the column's caption and the value as stored
// ("사원 0003 홍길동: 기본급 'abc'은(는) 숫자가 아닙니다."); nothing is read as 0 in its place.

// Which row a value comes from: "사원 0003 홍길동".
QString employeeRow(const QString &empNo, const QString &empName);

// NULL and blank text are 0.
Money checkedMoney(const QVariant &value, const QString &row, const QString &caption);

inline constexpr int kMaxCount = 20;  // family members, children

// A whole count within lo..hi; NULL and blank text are 0 (which must then lie in the range).
int checkedCount(const QVariant &value, const QString &row, const QString &caption, int lo = 0,
                 int hi = kMaxCount);

// A decimal factor (an item's rate); NULL and blank text are 0.
Decimal checkedDecimal(const QVariant &value, const QString &row, const QString &caption);

// A stored date as "yyyy-mm-dd", or "" for an empty field (empty text or the blank mask).
// Blanks before a digit of the month or day count as zeros ("2005- 3- 1"), as the masked
// field stores them; a half-typed field ("2026-1 -  "), text or a day the month does not have
// is refused.
QString checkedDate(const QString &text, const QString &row, const QString &caption);
