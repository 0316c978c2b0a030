/*
 * Checks how typed codes are brought to their stored form and how the code list store saves, lists
 * and removes rows. The store tests run once for departments and once for positions, each on a new
 * workplace, and look at the tables directly as well as through the store. Two further tests cover
 * what a rename or a removal leaves untouched in the rest of the data.
 */
#include "codes/CodeListStore.h"

#include "data/DbError.h"
#include "support/Workplace.h"

#include <gtest/gtest.h>

TEST(CodeNormalise, OneCharacterCodesGetALeadingZero)
{
    // Blanks are trimmed before the length is judged: " 1" becomes "1" and then "01", while "  "
    // becomes empty and stays empty rather than turning into zeros.
    const struct {
        const char *typed;
        const char *stored;
    } cases[] = {
        {"1", "01"}, {" 1", "01"}, {"1 ", "01"}, {"01", "01"}, {"12", "12"},
        {"A", "0A"}, {"", ""},     {"  ", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(normaliseCode(QString::fromUtf8(c.typed)), QString::fromUtf8(c.stored))
            << "typed '" << c.typed << "'";
}

TEST(CodeNormalise, CodeIsCheckedBeforeName)
{
    // With both fields blank the answer is NoCode, which shows the order of the checks.
    EXPECT_EQ(checkCodeEntry(" ", " "), CodeCheck::NoCode);
    EXPECT_EQ(checkCodeEntry("", "영업부"), CodeCheck::NoCode);
    EXPECT_EQ(checkCodeEntry("1", "  "), CodeCheck::NoName);
    EXPECT_EQ(checkCodeEntry("1", "영업부"), CodeCheck::Ok);
}

// Departments and positions behave alike.
class CodeListStoreTest : public ::testing::TestWithParam<bool> {
protected:
    // Declaration order matters: store is built from both w and table, so it has to come after
    // them.
    Workplace w;
    CodeListTable table = GetParam() ? CodeListTable::dept() : CodeListTable::posi();
    CodeListStore store{*w.dm, table};

    int rowsWithCode(const QString &code) const
    {
        // Table and column names cannot be bound as parameters, so they are put into the text;
        // only the code is bound.
        return w.count(QStringLiteral("select count(*) from %1 where %2 = ?")
                           .arg(table.table, table.codeColumn),
                       {code});
    }
};

TEST_P(CodeListStoreTest, SavingAnExistingCodeRenamesInsteadOfAdding)
{
    // All three spellings normalise to "01", so they reach one row and the last name wins.
    store.save(normaliseCode("1"), "첫째");
    store.save(normaliseCode("01"), "둘째");
    store.save(normaliseCode("1"), "셋째");
    EXPECT_EQ(rowsWithCode("01"), 1);
    EXPECT_EQ(rowsWithCode("1"), 0);
    EXPECT_EQ(store.nameOf("01"), std::optional<QString>("셋째"));
    // The lookup does not normalise, so callers must pass the stored form.
    EXPECT_EQ(store.nameOf("1"), std::nullopt);
}

TEST_P(CodeListStoreTest, RowsComeSortedByCode)
{
    // Clears the codes already there so that the exact comparison below holds. rows() returns a
    // list of its own, which the loop keeps while rows are deleted.
    for (const auto &c : store.rows())
        store.remove(c.code);
    store.save("20", "나");
    store.save("03", "가");
    store.save("11", "다");
    const QList<CodeRow> expected{{"03", "가"}, {"11", "다"}, {"20", "나"}};
    EXPECT_EQ(store.rows(), expected);
}

TEST_P(CodeListStoreTest, RemoveDeletesOnlyThatRow)
{
    store.save("40", "지울 것");
    store.save("41", "남길 것");
    store.remove("40");
    store.remove("99");  // absent: nothing happens
    EXPECT_EQ(rowsWithCode("40"), 0);
    EXPECT_EQ(rowsWithCode("41"), 1);
}

TEST_P(CodeListStoreTest, JoinsAnOpenTransactionAndLeavesItOpen)
{
    ASSERT_TRUE(w.dm->beginUnlessOpen());
    store.save("50", "취소될 것");
    // Had save() committed, the transaction would be closed here and the rollback could no longer
    // undo the row.
    EXPECT_TRUE(w.dm->inTransaction());
    w.dm->rollback();
    EXPECT_EQ(rowsWithCode("50"), 0);
}

TEST_P(CodeListStoreTest, ARefusedStatementThrowsAndLeavesNoTransaction)
{
    // The table is out of reach for a moment.
    w.dm->qryExec(QStringLiteral("alter table %1 rename to Gone").arg(table.table));
    EXPECT_THROW(store.save("51", "이름"), DbError);
    EXPECT_THROW(store.remove("01"), DbError);
    // A transaction left open by either failure would turn the next save into part of it.
    EXPECT_FALSE(w.dm->inTransaction());
    w.dm->qryExec(QStringLiteral("alter table Gone rename to %1").arg(table.table));
    store.save("51", "그다음");
    EXPECT_EQ(rowsWithCode("51"), 1);
}

INSTANTIATE_TEST_SUITE_P(DeptAndPosi, CodeListStoreTest, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "Dept" : "Posi"; });

TEST(PositionStore, RenamingKeepsThePositionsAmounts)
{
    Workplace w;
    CodeListStore store(*w.dm, CodeListTable::posi());
    w.dm->qryExec("update Posi set Gibon = ?, N03 = ? where PosiNo = ?", {1500000, 30000, "05"});
    // Position 05 keeps its amounts only if save() updates the name in place; deleting and
    // inserting the row again would lose them.
    store.save("05", "본부장");
    EXPECT_EQ(w.value("select PosiName from Posi where PosiNo = '05'").toString(), "본부장");
    EXPECT_EQ(w.count("select Gibon from Posi where PosiNo = '05'"), 1500000);
    EXPECT_EQ(w.count("select N03 from Posi where PosiNo = '05'"), 30000);
}

TEST(DeptStore, ADepartmentInUseCanBeDeleted)
{
    Workplace w;
    CodeListStore store(*w.dm, CodeListTable::dept());
    store.save("01", "영업부");
    w.dm->qryExec("insert into SaWon (EmpNo, EmpName, DeptNo) values (?, ?, ?)",
                  {"0001", "홍길동", "01"});
    store.remove("01");
    // The employee keeps the code "01" although its department is gone, and looking up the name
    // then gives empty text.
    EXPECT_EQ(w.value("select DeptNo from SaWon where EmpNo = '0001'").toString(), "01");
    EXPECT_EQ(w.dm->codeToName("Dept", "DeptNo", "01", "DeptName"), "");
}
