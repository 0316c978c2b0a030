/*
 * Checks that forced amounts are kept once for each employee and item, that the payroll look-up
 * reads what was stored, and how an item name leads to its code. Each test gets a fresh workplace
 * with one employee, and the store works on that workplace's dm.
 */
#include "payroll/ForcedAmountStore.h"

#include "attendance/DailyEntryWorkplace.h"

class ForcedAmountStoreTest : public ::testing::Test {
protected:
    DailyEntryWorkplace w;
    // Built from w.dm, so it must stay declared after w: members are constructed in this order and
    // destroyed in reverse.
    ForcedAmountStore store{*w.dm};

    void SetUp() override { w.addEmployee("0001", "김민수"); }
};

TEST_F(ForcedAmountStoreTest, ASecondAmountForTheSameEmployeeAndItemOverwrites)
{
    store.save("0001", "N04", Money::won(100000), "임시 직책");
    store.save("0001", "G03", Money::won(45000), "");
    store.save("0001", "N04", Money::won(150000), "팀장 대행");

    EXPECT_EQ(w.rows("select EmpNo, Code, Keum, Bigo from Force order by Code"),
              QStringList({"0001|G03|45000|", "0001|N04|150000|팀장 대행"}));
    // The payroll reads the same amount.
    EXPECT_EQ(w.dm->forceSu("0001", "N04"), Money::won(150000));

    const QList<ForcedRow> rows = store.rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].EmpName, "김민수");
    EXPECT_EQ(rows[1].CodeName, "직책수당");
    EXPECT_EQ(forcedIndex(rows, "0001", "N04"), 1);

    store.remove("0001", "N04");
    // After removal the look-up gives zero, not an error.
    EXPECT_EQ(w.dm->forceSu("0001", "N04"), Money());
    EXPECT_EQ(forcedIndex(store.rows(), "0001", "N04"), -1);
}

TEST_F(ForcedAmountStoreTest, TwoItemsOfOneNameStoreUnderTheFirstRowsCode)
{
    // Gives N12 the name N04 already has. The list then shows the name twice, but it can lead to
    // one code only.
    w.exec("update SuDang set SuGongName = '직책수당', Gubun = '1' where SuGongNo = 'N12'");
    const QStringList names = store.itemNames();
    EXPECT_EQ(names.count("직책수당"), 2);
    EXPECT_TRUE(names.contains("특근수당"));
    EXPECT_FALSE(names.contains(""));
    EXPECT_EQ(store.codeOfName("직책수당"), "N04");
    EXPECT_EQ(store.codeOfName("없는수당"), "");
}
