/*
 * Checks the functions that fill combo boxes and check lists from the data module's caches, and
 * the one that ticks the items stored for a job type or an employee. Each test gets a fresh
 * Workplace, writes the rows it needs with qryExec(), runs a fill on a control and compares the
 * lines or ticks. Expected values come partly from the caches and partly from fixed names, so
 * order and content are both covered.
 */
#include "support/Workplace.h"
#include "ui/CheckList.h"
#include "ui/ListFillers.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

// A fresh workplace with the delivered codes and items, and its data module.
class ListFillers : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(w.ready());
    }

    static QStringList lines(const QComboBox &combo)
    {
        QStringList out;
        for (int i = 0; i < combo.count(); ++i)
            out << combo.itemText(i);
        return out;
    }
    // A pick list that had free text and other lines before.
    static void dirty(QComboBox &combo)
    {
        // Leaves both traces a fill could miss, so a test can tell whether the old lines and the
        // editable style were cleared or kept.
        combo.setEditable(true);
        combo.addItems({QStringLiteral("옛 항목"), QStringLiteral("또 하나")});
    }
    // clbAdd() lists names in cache order, so a code's index in the cache is also its line in the
    // check list.
    int allowanceLine(const QString &code) const
    {
        return w.dm->caches().AllowanceCache.indexOf(code);
    }
    int deductionLine(const QString &code) const
    {
        return w.dm->caches().DeductionCache.indexOf(code);
    }

    Workplace w;
};

TEST_F(ListFillers, PickListsHoldTheCacheNamesInCacheOrderWithoutFreeText)
{
    // Department 02 goes in before 01, and 03 has a blank name. The expected count below is 2, so
    // a blank name gets no line.
    w.dm->qryExec(QStringLiteral("insert into Dept (DeptNo, DeptName) values (?, ?), (?, ?), (?, ?)"),
                  {QStringLiteral("02"), QStringLiteral("생산부"), QStringLiteral("01"),
                   QStringLiteral("관리부"), QStringLiteral("03"), QStringLiteral(" ")});
    // The rows went straight into the table; the cache must be read again before names() and the
    // fill can show them.
    w.dm->ReGetDept();

    const auto &c = w.dm->caches();
    const std::initializer_list<std::tuple<void (*)(TdmZeze &, QComboBox *), QStringList, int>>
        cases = {{&cbAdd, c.JobCache.names(), 1},
                 {&cbAddDept, c.DeptCache.names(), 2},
                 {&cbAddPosi, c.PosiCache.names(), 11},
                 {&cbAddHo, c.HobongCache.names(), 31}};
    int n = 0;
    for (const auto &[fill, names, count] : cases) {
        QComboBox combo;
        dirty(combo);
        fill(*w.dm, &combo);
        EXPECT_FALSE(combo.isEditable()) << "case " << n;
        EXPECT_EQ(lines(combo), names) << "case " << n;
        EXPECT_EQ(combo.count(), count) << "case " << n;
        ++n;
    }

    QComboBox job, posi, ho;
    cbAdd(*w.dm, &job);
    cbAddPosi(*w.dm, &posi);
    cbAddHo(*w.dm, &ho);
    EXPECT_EQ(lines(job), QStringList{QStringLiteral("일반사무직")});
    EXPECT_EQ(posi.itemText(0), QStringLiteral("대표"));
    EXPECT_EQ(ho.itemText(30), QStringLiteral("30호봉"));
    // The code stored for a line is the code of the cache entry at that line.
    QComboBox dept;
    cbAddDept(*w.dm, &dept);
    EXPECT_EQ(lines(dept).size(), 2);
    // Matches by code rather than by position, so the check does not depend on the order in which
    // the cache holds the two departments.
    for (int i = 0; i < dept.count(); ++i) {
        const QString code = c.DeptCache.codeAt(i);
        EXPECT_EQ(dept.itemText(i),
                  code == QStringLiteral("01") ? QStringLiteral("관리부") : QStringLiteral("생산부"));
    }
}

TEST_F(ListFillers, ItemListsByKind)
{
    CheckList list;
    clbAdd(*w.dm, '1', &list);
    EXPECT_EQ(list.items(), w.dm->caches().AllowanceCache.names());
    EXPECT_EQ(list.count(), 10);
    EXPECT_EQ(list.items().at(allowanceLine(QStringLiteral("N04"))), QStringLiteral("직책수당"));

    // A tick set before the refill must not survive it: all states are false afterwards.
    list.setChecked(0, true);
    clbAdd(*w.dm, '2', &list);
    EXPECT_EQ(list.items(), w.dm->caches().DeductionCache.names());
    EXPECT_EQ(list.items().mid(0, 3), (QStringList{QStringLiteral("국민연금"),
                                                   QStringLiteral("고용보험"),
                                                   QStringLiteral("건강보험")}));
    EXPECT_EQ(list.checkedStates(), QList<bool>(list.count(), false));

    // A kind other than '1' or '2', here '3', leaves the list empty instead of keeping the
    // deductions.
    clbAdd(*w.dm, '3', &list);
    EXPECT_EQ(list.count(), 0);
}

TEST_F(ListFillers, PersonnelCodeGroupKeepsTheComboStyle)
{
    QComboBox combo;
    dirty(combo);
    cbAddGubn(*w.dm, QStringLiteral("INSACODE"), QStringLiteral("name"), &combo,
              QStringLiteral("04"));
    EXPECT_EQ(lines(combo), (QStringList{QStringLiteral("군필"), QStringLiteral("미필"),
                                         QStringLiteral("면제"), QStringLiteral("해당없음")}));
    // Unlike the four fills in the first test, this one replaces the lines but leaves the combo
    // editable.
    EXPECT_TRUE(combo.isEditable());

    cbAddGubn(*w.dm, QStringLiteral("INSACODE"), QStringLiteral("name"), &combo,
              QStringLiteral("99"));
    EXPECT_EQ(combo.count(), 0);
}

TEST_F(ListFillers, ChosenItemsOfAJobTypeOrEmployeeAreChecked)
{
    w.dm->qryExec(QStringLiteral("update JikJong set N04 = '1', N09 = '1', G02 = '1' where JikNo = '01'"));
    w.dm->qryExec(QStringLiteral("insert into SaWon (EmpNo, EmpName, N01, G04) values (?, ?, '1', '1')"),
                  {QStringLiteral("0001"), QStringLiteral("홍길동")});

    CheckList allowances, deductions;
    clbAdd(*w.dm, '1', &allowances);
    clbAdd(*w.dm, '2', &deductions);

    // Builds the expected states: all false except the given lines. With count 4 and lines {1} it
    // gives false, true, false, false.
    const auto only = [](int count, std::initializer_list<int> lines) {
        QList<bool> states(count, false);
        for (int i : lines)
            states[i] = true;
        return states;
    };

    // The first character picks the source ('1' job type, '2' employee), the second the kind ('1'
    // allowances, '2' deductions); the last argument is the number within that source.
    chkReadJik(*w.dm, '1', '1', &allowances, QStringLiteral("01"));
    EXPECT_EQ(allowances.checkedStates(),
              only(allowances.count(), {allowanceLine("N04"), allowanceLine("N09")}));
    chkReadJik(*w.dm, '1', '2', &deductions, QStringLiteral("01"));
    EXPECT_EQ(deductions.checkedStates(), only(deductions.count(), {deductionLine("G02")}));

    // An employee's own choice replaces what was checked before.
    chkReadJik(*w.dm, '2', '1', &allowances, QStringLiteral("0001"));
    // N04 and N09 were ticked from the job type just before; N01 alone may be left now.
    EXPECT_EQ(allowances.checkedStates(), only(allowances.count(), {allowanceLine("N01")}));
    chkReadJik(*w.dm, '2', '2', &deductions, QStringLiteral("0001"));
    EXPECT_EQ(deductions.checkedStates(), only(deductions.count(), {deductionLine("G04")}));

    // No such employee: nothing checked.
    chkReadJik(*w.dm, '2', '1', &allowances, QStringLiteral("9999"));
    EXPECT_EQ(allowances.checkedStates(), only(allowances.count(), {}));
}

}  // namespace
