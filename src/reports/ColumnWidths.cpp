/*
 * Estimates the column widths a worksheet needs by counting characters instead of measuring a
 * font. Columns start at the minimum and fit() only raises them, so texts may come in any order
 * and the widest decides.
 */
#include "reports/ColumnWidths.h"

#include <algorithm>

namespace {

// East Asian wide and full-width characters: Hangul, CJK, kana, full-width forms.
bool wide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
           (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace

int ColumnWidths::textUnits(const QString &text)
{
    int units = 0;
    // UCS-4 joins surrogate pairs, so a character beyond 16 bits is counted once.
    for (const char32_t c : text.toUcs4())
        units += wide(c) ? 2 : 1;
    return units;
}

void ColumnWidths::fit(int first, int last, const QString &text, double pointSize)
{
    const int span = last - first + 1;
    // "사원 A" is 6 units: at 22 pt it needs 6 * 22 / 11 + 2 = 14, or 7 for each of two merged
    // columns.
    const double needed = textUnits(text) * pointSize / 11 + kPadding;
    for (int c = first; c <= last; ++c)
        widths_[c] = std::max(widths_.at(c), needed / span);
}
