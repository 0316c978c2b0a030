/*
 * Checks a code table whose rows are identified by group and code together. Writes go through the
 * store, and the results are read back through the store, by counting rows in INSACODE, or through
 * the data module's name lookup. A fresh workplace already holds codes in several groups, so the
 * tests compare with counts taken beforehand or list the existing rows too.
 */
#include "codes/InsaCodeStore.h"

#include "support/Workplace.h"

#include <gtest/gtest.h>

class InsaCodeStoreTest : public ::testing::Test {
protected:
    Workplace w;
    InsaCodeStore store{*w.dm};

    int rowsOf(const QString &gubn, const QString &code) const
    {
        return w.count("select count(*) from INSACODE where gubn = ? and code = ?", {gubn, code});
    }
};

TEST_F(InsaCodeStoreTest, TabsMapToGroupsZeroOneToZeroEight)
{
    EXPECT_EQ(InsaCodeStore::groupOfTab(0), "01");
    EXPECT_EQ(InsaCodeStore::groupOfTab(7), "08");
}

TEST_F(InsaCodeStoreTest, TheSameCodeInAnotherGroupIsAnotherRow)
{
    // Group 03 already has rows, so growth by exactly one is what proves that "77" was added.
    const int before03 = w.count("select count(*) from INSACODE where gubn = '03'");
    store.save("02", "01", "부친");
    store.save("03", "77", "박사");
    EXPECT_EQ(rowsOf("02", "01"), 1);
    EXPECT_EQ(store.nameOf("02", "01"), std::optional<QString>("부친"));
    EXPECT_EQ(store.nameOf("03", "01"), std::optional<QString>("초졸"));  // untouched
    EXPECT_EQ(w.count("select count(*) from INSACODE where gubn = '03'"), before03 + 1);
}

TEST_F(InsaCodeStoreTest, StoresTheTrimmedCodeAsTypedWithoutPadding)
{
    store.save("05", " 7 ", "  파견직  ");
    EXPECT_EQ(rowsOf("05", "7"), 1);
    // No padding: "7" and "07" would be two different codes.
    EXPECT_EQ(rowsOf("05", "07"), 0);
    EXPECT_EQ(store.nameOf("05", "7"), std::optional<QString>("파견직"));
}

TEST_F(InsaCodeStoreTest, AnEmptyCodeOrNameWritesNothing)
{
    const int before = w.count("select count(*) from INSACODE");
    // Two blanks trim to an empty code, which is refused.
    store.save("05", "  ", "이름");
    store.save("05", "09", "   ");
    EXPECT_FALSE(InsaCodeStore::canSave("", "이름"));
    EXPECT_FALSE(InsaCodeStore::canSave("09", " "));
    EXPECT_EQ(w.count("select count(*) from INSACODE"), before);
}

TEST_F(InsaCodeStoreTest, RowsListOnlyTheGroupInCodeOrder)
{
    // Saved as 10 before 05, so the expected list can't come from insertion order.
    store.save("06", "10", "보증서");
    store.save("06", "05", "공탁");
    const QList<CodeRow> expected{{"01", "인보증"}, {"02", "보증보험"}, {"05", "공탁"},
                                  {"10", "보증서"}};
    EXPECT_EQ(store.rows("06"), expected);
}

TEST_F(InsaCodeStoreTest, ADeletedCodeLeavesRecordsWithAnEmptyName)
{
    EXPECT_EQ(w.dm->getZezeName("01", "03"), "정보처리기사");
    store.remove("01", "03");
    EXPECT_EQ(rowsOf("01", "03"), 0);
    // A record that still refers to the removed code gets an empty name.
    EXPECT_EQ(w.dm->getZezeName("01", "03"), "");
    EXPECT_EQ(rowsOf("01", "04"), 1);
}
