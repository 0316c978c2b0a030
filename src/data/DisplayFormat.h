#pragma once

#include "data/Money.h"

#include <QString>

// Number display formats of the grids and edits: "#,###", "###,##0", "#,###,##0", "##0", "#0",
// "0.0". A "#" is an optional digit and a "0" a digit always shown, so "#,###" shows 0 as an
// empty text while "###,##0" shows "0"; a "," anywhere in the whole part groups by thousands;
// the part after "." gives the decimals ("0" always shown, "#" only when not zero). Values are
// rounded half away from zero to the decimals shown, as the formats always displayed them
// ("#,##0" shows 1,234.9 as "1,235"; "#.0" shows 0.8 as ".8"). Of a mask with sections
// ("#,##0;") the first serves. Reports, grids and edits all format through these two.
QString formatMoney(Money value, const QString &format);
QString formatNumber(double value, const QString &format);


// Dates, numbers and currency as in Korea, for every window and every printed page.
void setKoreanLocale();
