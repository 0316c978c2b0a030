/*
 * Checks that saveTong stores a list of ticks, one per cached allowance item in cache order, into
 * the Tong column of SuDang. It compares the ticks with the cache, writes the differences and
 * reloads the cache, even when a write fails halfway.
 */
#include "codes/TongChoice.h"

#include "data/DbError.h"
#include "support/Workplace.h"

#include <gtest/gtest.h>

namespace {

class TongChoiceTest : public ::testing::Test {
protected:
    Workplace w;
    // Returns the live cache by reference, so a later call sees what saveTong reloaded.
    const CodeCache<AllowanceEntry, 20> &items() const { return w.dm->caches().AllowanceCache; }
    QString tongOf(const QString &code) const
    {
        return w.value("select Tong from SuDang where SuGongNo = ?", {code}).toString();
    }
};

TEST_F(TongChoiceTest, WritesTheChangedChoicesAndReloadsTheCache)
{
    // The tests index the first items directly, so a shorter cache has to stop here.
    ASSERT_GE(items().size(), 3);
    const QString first = items().at(0).SuGongNo, second = items().at(1).SuGongNo;
    QList<bool> ticks(items().size(), false);
    ticks[1] = true;
    saveTong(*w.dm, ticks);
    EXPECT_EQ(tongOf(first), "0");
    EXPECT_EQ(tongOf(second), "1");
    EXPECT_EQ(items().at(1).Tong, "1");

    // A row changed behind the cache's back is not written when its tick matches the cache:
    // only choices the operator changed are stored.
    w.dm->qryExec("update SuDang set Tong = '1' where SuGongNo = ?", {first});
    ticks[1] = false;
    saveTong(*w.dm, ticks);
    EXPECT_EQ(tongOf(first), "1");
    EXPECT_EQ(tongOf(second), "0");
    EXPECT_EQ(items().at(0).Tong, "1");  // reloaded from the table
}

TEST_F(TongChoiceTest, AFailureKeepsTheRowsDoneAndTheCacheMatchesTheTable)
{
    // Copies of the codes, which stay valid when the cache is reloaded.
    const QString first = items().at(0).SuGongNo, second = items().at(1).SuGongNo;
    // Refuses the update for the second item alone, so the first is already written when the error
    // comes.
    w.failWhen("refuse", "update of Tong", "SuDang", "no",
               QStringLiteral("new.SuGongNo = '%1'").arg(second));
    QList<bool> ticks(items().size(), true);
    EXPECT_THROW(saveTong(*w.dm, ticks), DbError);
    EXPECT_EQ(tongOf(first), "1");
    EXPECT_EQ(tongOf(second), "0");
    EXPECT_EQ(items().at(0).Tong, "1");
    EXPECT_EQ(items().at(1).Tong, "0");
}

}  // namespace
