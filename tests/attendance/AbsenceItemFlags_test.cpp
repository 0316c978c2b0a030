/*
 * Checks how saveMinDayFlags brings three lists of ticks into the columns MinDay1 to MinDay3 of
 * SuDang. The ticks are compared with the allowance cache, the differing ones are written, and the
 * cache is loaded again. The tests read both the table and the cache, as either could be wrong
 * alone.
 */
#include "attendance/AbsenceItemFlags.h"

#include "data/DbError.h"
#include "support/Workplace.h"

#include <gtest/gtest.h>

namespace {

class AbsenceItemFlagsTest : public ::testing::Test {
protected:
    Workplace w;
    const CodeCache<AllowanceEntry, 20> &items() const { return w.dm->caches().AllowanceCache; }
    // which runs from 1 to 3 and completes the column name, while the tick lists count from 0:
    // ticks[2] belongs to MinDay3.
    int flag(int which, const QString &code) const
    {
        return w.count(QStringLiteral("select MinDay%1 from SuDang where SuGongNo = ?").arg(which),
                       {code});
    }
    std::array<QList<bool>, 3> none() const
    {
        // One entry per cached item, in cache order.
        const QList<bool> off(items().size(), false);
        return {off, off, off};
    }
};

TEST_F(AbsenceItemFlagsTest, WritesEachChangedFlagAndReloadsTheCache)
{
    ASSERT_GE(items().size(), 3);
    const QString a = items().at(0).SuGongNo, c = items().at(2).SuGongNo;
    auto ticks = none();
    ticks[0][0] = true;  // item 0 withheld after one day
    ticks[2][2] = true;  // item 2 after three days
    saveMinDayFlags(*w.dm, ticks);
    EXPECT_EQ(flag(1, a), 1);
    EXPECT_EQ(flag(2, a), 0);
    EXPECT_EQ(flag(3, c), 1);
    EXPECT_TRUE(items().at(0).MinDay1);
    EXPECT_TRUE(items().at(2).MinDay3);
    EXPECT_FALSE(items().at(2).MinDay1);
}

TEST_F(AbsenceItemFlagsTest, FlagsThatMatchTheCacheAreNotWritten)
{
    const QString b = items().at(1).SuGongNo;
    // Changed behind the cache's back; the ticks equal the cache, so the row is left alone.
    w.dm->qryExec("update SuDang set MinDay2 = 1 where SuGongNo = ?", {b});
    saveMinDayFlags(*w.dm, none());
    EXPECT_EQ(flag(2, b), 1);
    EXPECT_TRUE(items().at(1).MinDay2);  // the reload shows the table
}

TEST_F(AbsenceItemFlagsTest, ARefusedFlagLeavesEveryFlagAsItWas)
{
    const QString a = items().at(0).SuGongNo, b = items().at(1).SuGongNo;
    w.failWhen("refuse", "update of MinDay3", "SuDang", "no");
    auto ticks = none();
    ticks[0][0] = true;
    ticks[2][1] = true;
    EXPECT_THROW(saveMinDayFlags(*w.dm, ticks), DbError);
    // This flag alone would have been accepted; the refusal of the other has to undo it too.
    EXPECT_EQ(flag(1, a), 0);
    EXPECT_EQ(flag(3, b), 0);
    EXPECT_FALSE(items().at(0).MinDay1);
    EXPECT_FALSE(w.dm->inTransaction());
}

}  // namespace
