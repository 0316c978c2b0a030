/*
 * Runs the item slot store against a database that the fixture sets up anew for each test. Most
 * tests share one pattern: overwrite a slot with marker values or take the tables as lists of text
 * lines, call the store, then compare the row column by column and the lines one by one. That
 * catches a column or row that should have stayed as it was, not just a wrong value in the
 * expected place. The last test needs no database and checks the code lists, kind names and rate
 * parsing that the forms and grids rely on.
 */
#include "payroll/ItemSlotStore.h"

#include "data/DbError.h"
#include "data/TdmZeze.h"
#include "payroll/ItemSlotsWorkplace.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Compared with columns whose value changed, not with columns written. The list matches only while
// the saved value of each column differs from its scribbled one, for example WorkDay going from 1
// to 0.
const QStringList kAllowanceColumns = {"GuTax",   "GuType",   "Gubun",   "HETime", "HNTime",
                                       "HolTime", "NigTime",  "ExtTime", "Rate1",  "SuGongName",
                                       "TaxHando", "WorkDay", "vMoney",  "ynGoYong", "ynHour"};
// GuTax, TaxHando and the overtime columns are absent because a deduction save leaves them alone:
// a scribbled GuTax of '9' has to survive it.
const QStringList kDeductionColumns = {"GuType", "Gubun",   "MinTime", "Rate1",
                                       "SuGongName", "WorkDay", "vMoney"};

// changedColumns returns its names in sorted order, so an expected list must be sorted too before
// the two can be equal. The list is taken by value, which keeps the constants above unchanged.
QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}

// The kind is the zero-based position in the entry list, with -1 for nothing chosen. It is stored
// one higher, so kind 5 becomes GuType '6'. The remaining fields keep the form's defaults until a
// test sets them.
AllowanceEntryForm allowance(const QString &code, const QString &name, int kind)
{
    AllowanceEntryForm f;
    f.code = code;
    f.name = name;
    f.kind = kind;
    return f;
}

// Amount and rate can both be filled in, as the two boxes of the window can, so that a test can
// show which of them the kind makes the store ignore.
DeductionEntryForm deduction(const QString &code, const QString &name, int kind,
                             Money amount = {}, const QString &rate = {})
{
    DeductionEntryForm f;
    f.code = code;
    f.name = name;
    f.kind = kind;
    f.amount = amount;
    f.rateText = rate;
    return f;
}

class ItemSlotStoreTest : public ::testing::Test {
protected:
    // Must stay above the store: members are initialised in declaration order, and the store is
    // built from this workplace's database object.
    ItemSlotsWorkplace w;
    ItemSlotStore store{*w.dm};
};

}  // namespace

TEST_F(ItemSlotStoreTest, AllowanceSaveWritesItsFifteenColumnsOfThatRowOnly)
{
    // The markers have to be in place before both snapshots are taken. Otherwise the scribbling
    // itself would count as a change made by the save.
    w.scribble("N12");
    const QStringList before = w.table("SuDang", "SuGongNo");
    const QVariantMap rowBefore = w.slotRow("N12");

    AllowanceEntryForm f = allowance("N12", "자격수당", 5);
    f.amount = Money::won(30000);
    f.rateText = "4.5";
    f.tax = kPartlyTaxFree;
    f.taxLimit = Money::won(100000);
    ASSERT_FALSE(store.saveAllowance(f));

    const QVariantMap row = w.slotRow("N12");
    // Works in both directions: a listed column the save missed and an unlisted column it touched,
    // such as Tong or Bigo1, both make the lists differ.
    EXPECT_EQ(changedColumns(rowBefore, row), sorted(kAllowanceColumns));
    EXPECT_EQ(row["SuGongName"].toString(), "자격수당");
    EXPECT_EQ(row["GuType"].toString(), "6");
    EXPECT_EQ(Money::fromSql(row["vMoney"]), Money::won(30000));
    EXPECT_DOUBLE_EQ(row["Rate1"].toDouble(), 4.5);
    EXPECT_EQ(row["GuTax"].toString(), "3");
    EXPECT_EQ(Money::fromSql(row["TaxHando"]), Money::won(100000));
    EXPECT_EQ(row["Gubun"].toString(), "1");
    for (const char *c : {"WorkDay", "ynGoYong", "ynHour", "ExtTime", "NigTime", "HolTime",
                          "HETime", "HNTime"})
        EXPECT_EQ(row[c].toInt(), 0) << c;

    // Every other row is as it was.
    const QStringList after = w.table("SuDang", "SuGongNo");
    ASSERT_EQ(before.size(), after.size());
    // Each row is one text line that starts with its key. The position found in the earlier list
    // also serves for the later one, because the rows are ordered by SuGongNo and the save keeps
    // that code.
    const int i = int(before.indexOf(QRegularExpression("^SuGongNo=N12 .*")));
    ASSERT_GE(i, 0);
    QStringList othersBefore = before, othersAfter = after;
    othersBefore.removeAt(i);
    othersAfter.removeAt(i);
    EXPECT_EQ(othersBefore, othersAfter);
}

TEST_F(ItemSlotStoreTest, AllowanceBoxesLandInTheirOwnColumns)
{
    // One box ticked at a time shows which column each one reaches.
    const struct {
        // A pointer to member lets one loop tick a different box on each pass through f.*(c.box).
        bool AllowanceEntryForm::*box;
        const char *column;
    } cases[] = {
        {&AllowanceEntryForm::workDay, "WorkDay"}, {&AllowanceEntryForm::goYong, "ynGoYong"},
        {&AllowanceEntryForm::hour, "ynHour"},     {&AllowanceEntryForm::extTime, "ExtTime"},
        {&AllowanceEntryForm::nigTime, "NigTime"}, {&AllowanceEntryForm::holTime, "HolTime"},
        {&AllowanceEntryForm::heTime, "HETime"},   {&AllowanceEntryForm::hnTime, "HNTime"},
    };
    const QStringList all = {"WorkDay", "ynGoYong", "ynHour", "ExtTime",
                             "NigTime", "HolTime",  "HETime", "HNTime"};
    for (const auto &c : cases) {
        // The form is new on each pass but the slot is the same, so the box ticked on the previous
        // pass must also return from 1 to 0. A save that wrote only ticked boxes would fail on the
        // second case.
        AllowanceEntryForm f = allowance("N15", "연결", 0);
        f.*(c.box) = true;
        ASSERT_FALSE(store.saveAllowance(f));
        const QVariantMap row = w.slotRow("N15");
        for (const QString &col : all)
            EXPECT_EQ(row[col].toInt(), col == c.column ? 1 : 0) << c.column << " / " << col.toStdString();
    }
}

TEST_F(ItemSlotStoreTest, AllowanceValueRules)
{
    // The fields from kind to limit are what is entered; the last three are what must be stored.
    // An empty Money stands for zero.
    const struct {
        const char *name;
        int kind;
        Money amount;
        const char *rate;
        int tax;
        Money limit;
        Money vMoney;
        double rate1;
        Money taxHando;
    } cases[] = {
        // A percent kind saved without a rate pays the whole base.
        {"empty rate", 5, {}, "", 0, {}, {}, 100, {}},
        // A taxable item keeps no limit, whatever the limit box shows.
        {"taxable limit", 0, Money::won(5000), "", 0, Money::won(50000), Money::won(5000), 100, {}},
        {"non-taxable limit", 0, {}, "", 1, Money::won(50000), {}, 100, {}},
        {"partly taxable", 0, {}, "", 2, Money::won(100000), {}, 100, Money::won(100000)},
        // The amount box may be disabled by the kind and still show a number: it is stored.
        {"amount of a rate kind", 7, Money::won(12000), "3", 0, {}, Money::won(12000), 3, {}},
        {"fractional rate", 5, {}, "2.1875", 0, {}, {}, 2.1875, {}},
    };
    for (const auto &c : cases) {
        // All cases save into the same slot, so a value left behind by the previous case shows.
        // After "partly taxable" has stored a limit of 100,000, the next case must bring TaxHando
        // back to zero.
        AllowanceEntryForm f = allowance("N11", "항목", c.kind);
        f.amount = c.amount;
        f.rateText = c.rate;
        f.tax = c.tax;
        f.taxLimit = c.limit;
        ASSERT_FALSE(store.saveAllowance(f)) << c.name;
        const QVariantMap row = w.slotRow("N11");
        EXPECT_EQ(Money::fromSql(row["vMoney"]), c.vMoney) << c.name;
        EXPECT_DOUBLE_EQ(row["Rate1"].toDouble(), c.rate1) << c.name;
        EXPECT_EQ(Money::fromSql(row["TaxHando"]), c.taxHando) << c.name;
        // Tax and kind are positions counted from 0 in the form and from 1 in the table: tax 2 is
        // stored as '3', kind 7 as '8'.
        EXPECT_EQ(row["GuTax"].toString(), QString::number(c.tax + 1)) << c.name;
        EXPECT_EQ(row["GuType"].toString(), QString::number(c.kind + 1)) << c.name;
    }
}

TEST_F(ItemSlotStoreTest, DeductionSaveWritesItsSevenColumnsAndTheKindPicksAmountOrRate)
{
    // Both forms fill in 20,000 and "3". Kind 0 keeps the amount and stores the default rate of
    // 100; kind 5 keeps the rate of 3 and stores a zero amount.
    const struct {
        const char *name;
        DeductionEntryForm form;
        Money vMoney;
        double rate1;
    } cases[] = {
        // A fixed amount ignores the rate box; a rate kind ignores the amount box.
        {"fixed", deduction("G05", "상조회비", 0, Money::won(20000), "3"), Money::won(20000), 100},
        {"percent", deduction("G05", "조합비", 5, Money::won(20000), "3"), {}, 3},
    };
    for (const auto &c : cases) {
        // Repeated for each case. Without it the second save would be compared with the first
        // one's result, and a column such as Gubun, '2' both times, would no longer count as
        // changed.
        w.scribble("G05");
        const QStringList before = w.itemTables();
        const QVariantMap rowBefore = w.slotRow("G05");
        DeductionEntryForm f = c.form;
        f.workDay = true;
        ASSERT_FALSE(store.saveDeduction(f)) << c.name;
        const QVariantMap row = w.slotRow("G05");
        QStringList expected = kDeductionColumns;
        expected.removeAll("WorkDay");  // scribbled 1, saved 1
        EXPECT_EQ(changedColumns(rowBefore, row), sorted(expected)) << c.name;
        EXPECT_EQ(row["SuGongName"].toString(), f.name) << c.name;
        EXPECT_EQ(row["GuType"].toString(), QString::number(f.kind + 1)) << c.name;
        EXPECT_EQ(Money::fromSql(row["vMoney"]), c.vMoney) << c.name;
        EXPECT_DOUBLE_EQ(row["Rate1"].toDouble(), c.rate1) << c.name;
        EXPECT_EQ(row["WorkDay"].toInt(), 1) << c.name;
        EXPECT_EQ(row["MinTime"].toInt(), 0) << c.name;
        EXPECT_EQ(row["Gubun"].toString(), "2") << c.name;
        // Nothing outside the row moved.
        const QStringList after = w.itemTables();
        // Counts changed rows across the three tables. The one allowed difference is the slot's
        // own line, so a save that also altered an employee or job type would raise the count.
        int differing = 0;
        for (int i = 0; i < before.size(); ++i)
            differing += before[i] != after[i];
        EXPECT_EQ(differing, 1) << c.name;
    }
}

TEST_F(ItemSlotStoreTest, RefusedEntriesShowTheirMessageAndWriteNothing)
{
    // Taken once and compared after the whole loop, so a write by any of the refused saves is
    // found at the end.
    const QStringList before = w.itemTables();
    // Several entries are wrong in more than one way, which fixes the order of the checks. An
    // empty deduction code is reported as a missing code although the name and kind are missing
    // too, and G02 is refused as an insurance item before its empty name is noticed.
    const struct {
        const char *name;
        // The lambdas only describe the calls; each save runs inside the loop below, against the
        // fixture's store.
        std::function<std::optional<EntryRefusal>()> save;
        EntryRefusal refusal;
    } cases[] = {
        {"allowance without code", [&] { return store.saveAllowance(allowance("", "이름", 0)); },
         {"수당 코드를 선택하세요.", ItemField::Code}},
        {"allowance without name", [&] { return store.saveAllowance(allowance("N11", " ", 0)); },
         {"수당명을 입력하세요.", ItemField::Name}},
        {"allowance without kind", [&] { return store.saveAllowance(allowance("N11", "이름", -1)); },
         {"수당계산방식을 선택하세요.", ItemField::Kind}},
        // The insurance items are refused before anything else is looked at.
        {"G01", [&] { return store.saveDeduction(deduction("G01", "국민연금", 0, Money::won(1))); },
         {"4대보험 항목은 수정하실 수 없습니다.", std::nullopt}},
        {"G02 without name", [&] { return store.saveDeduction(deduction("G02", "", -1)); },
         {"4대보험 항목은 수정하실 수 없습니다.", std::nullopt}},
        {"G03", [&] { return store.saveDeduction(deduction("G03", "건강", 5, {}, "3")); },
         {"4대보험 항목은 수정하실 수 없습니다.", std::nullopt}},
        {"deduction without code", [&] { return store.saveDeduction(deduction("", "", -1)); },
         {"공제 코드를 선택하세요.", ItemField::Code}},
        {"deduction without name", [&] { return store.saveDeduction(deduction("G05", "", -1)); },
         {"공제명을 입력하세요.", ItemField::Name}},
        {"deduction without kind", [&] { return store.saveDeduction(deduction("G05", "회비", -1)); },
         {"공제계산방식을 선택하세요.", ItemField::Kind}},
        {"fixed without amount",
         [&] { return store.saveDeduction(deduction("G05", "회비", 0, {}, "3")); },
         {"금액을 입력하세요.", ItemField::Amount}},
        {"rate kind without rate",
         [&] { return store.saveDeduction(deduction("G05", "회비", 7, Money::won(500), "")); },
         {"비율을 입력하세요.", ItemField::Rate}},
    };
    for (const auto &c : cases) {
        const auto refusal = c.save();
        // A save that succeeds returns an empty optional, so reading the message requires this
        // check to stop the test first.
        ASSERT_TRUE(refusal) << c.name;
        EXPECT_EQ(refusal->message, c.refusal.message) << c.name;
        EXPECT_EQ(refusal->focus, c.refusal.focus) << c.name;
    }
    EXPECT_EQ(w.itemTables(), before);
}

TEST_F(ItemSlotStoreTest, DeleteResetsTheSlotAndClearsEverySelectionOfIt)
{
    // One code from each group. The second pass starts with N05 already deleted, which is why the
    // snapshot is taken inside the loop rather than once before it.
    for (const QString code : {"N05", "G05"}) {
        w.scribble(code);
        const QStringList before = w.itemTables();
        ASSERT_EQ(store.deleteItem(code), ItemSlotStore::DeleteResult::Deleted);

        const QVariantMap row = w.slotRow(code);
        EXPECT_TRUE(row["SuGongName"].toString().isEmpty());
        // The group is not cleared with the rest: an emptied slot still belongs to allowances
        // ('1') or deductions ('2') according to the first letter of its code.
        EXPECT_EQ(row["Gubun"].toString(), code.startsWith('G') ? "2" : "1");
        EXPECT_EQ(row["GuType"].toString(), "1");
        EXPECT_EQ(row["Tong"].toString(), "0");
        EXPECT_EQ(row["GuTax"].toString(), "1");
        EXPECT_DOUBLE_EQ(row["Rate1"].toDouble(), 100);
        for (const char *c : {"vMoney", "Money1", "TaxHando", "WorkDay", "MinDay1", "MinDay2",
                              "MinDay3", "MinTime", "ExtTime", "NigTime", "HolTime", "HETime",
                              "HNTime"})
            EXPECT_EQ(row[c].toDouble(), 0) << c;

        // The item code is itself a column name in SaWon and JikJong, holding '1' where the item
        // is chosen. That is why it is put into the statement text and not bound as a value.
        EXPECT_EQ(w.count(QStringLiteral("select count(*) from SaWon where %1 <> '0'").arg(code)), 0);
        EXPECT_EQ(w.count(QStringLiteral("select count(*) from JikJong where %1 <> '0'").arg(code)), 0);
        // The other items' selections stay chosen.
        EXPECT_EQ(w.count("select count(*) from SaWon where N04 = '1' and G04 = '1'"), 3);
        EXPECT_EQ(w.count("select count(*) from JikJong where N06 = '1' and G06 = '1'"), 2);
        // One slot row, three employees and two job types changed; nothing else.
        const QStringList after = w.itemTables();
        int differing = 0;
        for (int i = 0; i < before.size(); ++i)
            differing += before[i] != after[i];
        // A row counts once however many of its columns changed, so the sum is the slot, the three
        // employees and the two job types that had chosen it.
        EXPECT_EQ(differing, 1 + 3 + 2) << code.toStdString();
        EXPECT_FALSE(w.dm->inTransaction());
    }
}

TEST_F(ItemSlotStoreTest, AFailingDeleteLeavesSlotEmployeesAndJobTypesAsTheyWere)
{
    // The job types are written last: the slot and the employees are changed by then.
    w.refuseJobTypeUpdates();
    const QStringList before = w.itemTables();
    // By the time the trigger refuses the last update, two tables have been changed. Equal
    // snapshots afterwards therefore show that the rollback covers them as well, not only the
    // failing statement.
    EXPECT_THROW(store.deleteItem("N02"), DbError);
    EXPECT_EQ(w.itemTables(), before);
    EXPECT_FALSE(w.dm->inTransaction());
}

TEST_F(ItemSlotStoreTest, TheInsuranceDeductionsCannotBeDeleted)
{
    const QStringList before = w.itemTables();
    // A built-in code is reported through the return value, unlike a database failure, which
    // throws.
    for (const char *code : {"G01", "G02", "G03"})
        EXPECT_EQ(store.deleteItem(code), ItemSlotStore::DeleteResult::BuiltIn) << code;
    EXPECT_EQ(w.itemTables(), before);
    // G04 is the first deduction outside the protected range, and N01 shows that the letter counts
    // as well as the number.
    EXPECT_FALSE(isBuiltInDeduction("G04"));
    EXPECT_FALSE(isBuiltInDeduction("N01"));
}

TEST_F(ItemSlotStoreTest, DefinedItemsAreTheNamedSlotsOfOneGroupInCodeOrder)
{
    // Written directly to the table to get a name made only of spaces. Such a slot counts as
    // unnamed, so N09 must drop out of the list although its row still exists.
    w.dm->qryExec("update SuDang set SuGongName = '   ' where SuGongNo = 'N09'");
    // Naming the last slot leaves N11 to N19 unnamed in between, so the list must skip a gap and
    // still put N20 at the end.
    ASSERT_FALSE(store.saveAllowance(allowance("N20", "마지막", 0)));
    QStringList allowances, deductions;
    for (const ItemSlot &s : store.definedItems(ItemGroup::Allowance))
        allowances << s.SuGongNo;
    for (const ItemSlot &s : store.definedItems(ItemGroup::Deduction))
        deductions << s.SuGongNo;
    EXPECT_EQ(allowances, QStringList({"N01", "N02", "N03", "N04", "N05", "N06", "N07", "N08",
                                       "N10", "N20"}));
    // The insurance items are listed like other named slots, even though they can be neither
    // edited nor deleted.
    EXPECT_EQ(deductions, QStringList({"G01", "G02", "G03", "G04"}));
}

TEST(ItemKinds, NamesAndPositions)
{
    EXPECT_EQ(allowanceCodes().size(), 20);
    EXPECT_EQ(allowanceCodes().first(), "N01");
    EXPECT_EQ(deductionCodes().last(), "G10");
    EXPECT_EQ(kindEntryNames().at(3), "직급에 따라");
    // The position is the GuType minus one: '8' gives 7. GuType '0' has a grid name but no
    // position, since it cannot be picked in the entry list, and an empty GuType has neither.
    const struct {
        const char *guType;
        const char *grid;
        int index;
    } kinds[] = {{"0", "자체계산", -1}, {"1", "일정액", 0},     {"2", "일급", 1},
                 {"3", "시간급", 2},    {"4", "직급에 따른", 3}, {"5", "호봉에 따른", 4},
                 {"8", "통상급여 금액", 7}, {"", "", -1}};
    for (const auto &k : kinds) {
        EXPECT_EQ(kindGridName(k.guType), k.grid) << k.guType;
        EXPECT_EQ(kindIndexOf(k.guType), k.index) << k.guType;
    }
    EXPECT_EQ(taxGridName("3"), "부분비과세");
    EXPECT_EQ(taxIndexOf(""), 0);  // an empty tax kind reads as taxable
    EXPECT_EQ(taxIndexOf("2"), 1);
    // A blank rate is "no rate" rather than zero, which lets a save tell an empty box from a typed
    // number.
    EXPECT_FALSE(rateOf("  "));
    EXPECT_EQ(rateOf("4.5")->toString(), "4.5");
}
