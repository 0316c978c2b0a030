/*
 * Checks how appendItemFlags turns a list of ticks into matching lists of column names and values.
 * Ticks pair with codes by position; codes beyond the last tick follow the UnlistedItems choice,
 * and ticks beyond the last code are dropped. Both lists start with an entry of their own, which
 * shows that results are appended.
 */
#include "data/ItemFlags.h"

#include <gtest/gtest.h>

namespace {

struct FlagCase {
    const char *name;
    QList<bool> ticks;
    // With one tick for three codes, Skip adds N01 alone, whereas WriteZero adds all three columns
    // as 1, 0, 0.
    UnlistedItems unlisted;
    QStringList columns;
    QStringList values;
};

}  // namespace

TEST(ItemFlagsTest, ColumnsAndValuesFromTheTicks)
{
    const QStringList codes{QStringLiteral("N01"), QStringLiteral("N02"), QStringLiteral("N03")};
    const QList<FlagCase> cases = {
        {"all ticks", {true, false, true}, UnlistedItems::Skip, codes, {"1", "0", "1"}},
        {"short list, zeros", {true}, UnlistedItems::WriteZero, codes, {"1", "0", "0"}},
        {"short list, skipped", {true}, UnlistedItems::Skip, {"N01"}, {"1"}},
        {"cleared list writes nothing", {}, UnlistedItems::Skip, {}, {}},
        {"cleared list, zeros", {}, UnlistedItems::WriteZero, codes, {"0", "0", "0"}},
        {"more ticks than items", {false, true, true, true}, UnlistedItems::Skip, codes,
         {"0", "1", "1"}},
    };
    for (const FlagCase &c : cases) {
        QStringList columns{QStringLiteral("JikNo")};
        QVariantList values{QStringLiteral("01")};
        appendItemFlags(codes, c.ticks, c.unlisted, columns, values);
        EXPECT_EQ(columns, QStringList{QStringLiteral("JikNo")} + c.columns) << c.name;
        QStringList texts;
        for (int i = 1; i < values.size(); ++i)
            texts << values.at(i).toString();
        EXPECT_EQ(texts, c.values) << c.name;
        // Flags are texts, never numbers, and the values already there stay first.
        EXPECT_EQ(values.first().toString(), QStringLiteral("01")) << c.name;
        for (int i = 1; i < values.size(); ++i)
            EXPECT_EQ(values.at(i).typeId(), QMetaType::QString) << c.name;
    }
}
