/*
 * Checks how text is measured in half-width units and how grid cells turn those units into column
 * widths: a wider text widens a column and a narrower one leaves it alone, a merged cell spreads
 * its need evenly, and an untouched column keeps the minimum.
 */
#include "reports/ColumnWidths.h"

#include <gtest/gtest.h>

namespace {

TEST(ColumnWidths, KoreanCountsDoubleAndMergedCellsShare)
{
    const struct {
        QString text;
        // Blanks count one: four syllables x 2 + 3 blanks = 11.
        int units;
    } texts[] = {{"", 0}, {"1,234,567", 9}, {"홍길동", 6}, {"총 지 급 액", 11}, {"ＡＢ", 4},
                 {QString::fromUcs4(U"\U00020000"), 2}};
    for (const auto &t : texts)
        EXPECT_EQ(ColumnWidths::textUnits(t.text), t.units) << t.text.toStdString();

    ColumnWidths w(4);
    w.fit(0, 0, "홍길동");             // 6 + padding
    w.fit(0, 0, "ab");                 // narrower: no change
    w.fit(1, 2, "1234567890");         // 10 + padding over two columns
    w.fit(3, 3, "가나", 22);           // twice the standard size
    EXPECT_DOUBLE_EQ(w.width(0), 6 + ColumnWidths::kPadding);
    EXPECT_DOUBLE_EQ(w.width(1), (10 + ColumnWidths::kPadding) / 2);
    EXPECT_DOUBLE_EQ(w.width(2), (10 + ColumnWidths::kPadding) / 2);
    EXPECT_DOUBLE_EQ(w.width(3), 8 + ColumnWidths::kPadding);
    ColumnWidths empty(1);
    EXPECT_DOUBLE_EQ(empty.width(0), ColumnWidths::kMinimum);
}

}  // namespace
