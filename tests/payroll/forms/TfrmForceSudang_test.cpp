/*
 * Checks the window that keeps a set amount for one employee and one pay item in the Force table.
 * Each test prepares its rows, opens the window and works it through its fields, keys or button
 * methods. The outcome is read back from the table with stored(), and in places from the grid and
 * the prompter.
 */
#include "payroll/forms/TfrmForceSudang.h"

#include "attendance/forms/DailyEntryWindowFixture.h"
#include "ui/CurrencyEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

class TfrmForceSudangTest : public DailyEntryWindowTest {
protected:
    // Belongs to the derived fixture, so it is destroyed before the base members, such as ctx,
    // that it was built on.
    std::unique_ptr<TfrmForceSudang> win;

    void SetUp() override
    {
        w.addEmployee("0001", "김민수");
        w.addEmployee("0002", "이영희");
    }
    // Not part of SetUp(), so a test can first change the items or insert amounts the window
    // should show.
    void open()
    {
        win = std::make_unique<TfrmForceSudang>(ctx);
        activate(*win);
    }
    QLineEdit *name() const { return child<QLineEdit>(*win, "edEmpName"); }
    QLabel *number() const { return child<QLabel>(*win, "lblEmpNo"); }
    QComboBox *item() const { return child<QComboBox>(*win, "cBoxSudang"); }
    CurrencyEdit *amount() const { return child<CurrencyEdit>(*win, "cedKeum"); }
    QLineEdit *note() const { return child<QLineEdit>(*win, "edBigo"); }
    QTableWidget *grid() const { return child<QTableWidget>(*win, "DBGrid1"); }
    QStringList stored() const
    {
        // One string per row with the fields joined by bars; an empty note leaves a bar at the
        // end, as in 0002|N04|70000|.
        return w.rows("select EmpNo, Code, Keum, Bigo from Force order by EmpNo, Code");
    }
    // Entered as the operator does: the name and Enter, the item, the amount, the note and Enter.
    void enter(const QString &who, const QString &itemName, qint64 won, const QString &why)
    {
        name()->setFocus();
        name()->setText(who);
        // Enter looks the typed name up and moves on to the item; the focus check catches a lookup
        // that failed.
        pressKey(name(), Qt::Key_Return);
        EXPECT_EQ(win->focusWidget(), item());
        item()->setCurrentIndex(item()->findText(itemName));
        amount()->setValue(Money::won(won));
        note()->setFocus();
        note()->setText(why);
        // Enter on the note is what saves the entry.
        pressKey(note(), Qt::Key_Return);
    }
};

TEST_F(TfrmForceSudangTest, ASecondAmountForTheSameEmployeeAndItemOverwrites)
{
    open();
    EXPECT_EQ(win->windowTitle(), "급여항목금액 강제입력");
    // "0" means that no employee is chosen.
    EXPECT_EQ(number()->text(), "0");
    EXPECT_EQ(item()->currentIndex(), -1);
    EXPECT_TRUE(item()->findText("직책수당") >= 0 && item()->findText("국민연금") >= 0);

    enter("김민수", "직책수당", 100000, "임시");
    EXPECT_EQ(name()->text(), "");
    EXPECT_EQ(number()->text(), "0");
    EXPECT_EQ(item()->currentIndex(), -1);
    EXPECT_EQ(note()->text(), "임시");  // the note is kept for the next entry
    enter("김민수", "직책수당", 150000, "팀장 대행");

    // Still one row for 0001 and N04: the second entry replaced both the amount and the note.
    EXPECT_EQ(stored(), QStringList({"0001|N04|150000|팀장 대행"}));
    EXPECT_EQ(gridRows(grid(), {0, 1, 2, 3}), QStringList({"김민수|직책수당|150,000|팀장 대행"}));
    // The data module's own lookup must return the new amount too, not just the table and the
    // grid.
    EXPECT_EQ(w.dm->forceSu("0001", "N04"), Money::won(150000));
    EXPECT_TRUE(prompter.all().isEmpty()) << prompter.all().join(" / ").toStdString();
}

TEST_F(TfrmForceSudangTest, TwoItemsOfOneNameStoreUnderTheFirstCode)
{
    // Gives N12 the name N04 already has, before the window opens, so the item list holds that
    // name twice.
    w.exec("update SuDang set SuGongName = '직책수당', Gubun = '1' where SuGongNo = 'N12'");
    open();
    // Both lines are offered; either stores under the first row's code.
    int other = -1;
    // Keeps the last match, while findText() returns the first; the assertion after it proves they
    // are two different lines.
    for (int i = 0; i < item()->count(); ++i)
        if (item()->itemText(i) == "직책수당")
            other = i;
    ASSERT_GT(other, item()->findText("직책수당"));
    name()->setText("이영희");
    win->btnSawonSearClick();
    item()->setCurrentIndex(other);
    amount()->setValue(Money::won(70000));
    win->btnSaveClick();
    // The second line was picked, yet the amount is stored under N04, because the name decides the
    // code.
    EXPECT_EQ(stored(), QStringList({"0002|N04|70000|"}));
}

TEST_F(TfrmForceSudangTest, SaveNeedsAnEmployeeAndAnItem)
{
    open();
    name()->setText("김민수");  // typed, never chosen
    item()->setCurrentIndex(0);
    win->btnSaveClick();
    EXPECT_EQ(prompter.messages(), QStringList({"먼저 강제입력할 사원을 선택해 주세요."}));
    EXPECT_EQ(win->focusWidget(), name());

    prompter.clear();
    // The name is still in its field, so the search now chooses the employee and the next save
    // gets as far as the item check.
    win->btnSawonSearClick();
    item()->setCurrentIndex(-1);
    win->btnSaveClick();
    EXPECT_EQ(prompter.messages(), QStringList({"강제입력할 수당 또는 공제명을 선택해 주세요."}));
    EXPECT_EQ(win->focusWidget(), item());
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(TfrmForceSudangTest, ShowClearAndDeleteWorkOnTheListedRow)
{
    w.exec("insert into Force (EmpNo, Code, Keum, Bigo) values ('0001', 'N04', 100000, 'a'), "
           "('0002', 'G03', 45000, 'b')");
    open();
    // Row 1 is the amount of employee 0002, which Enter on the grid loads into the fields.
    grid()->setCurrentCell(1, 0);
    grid()->setFocus();
    pressKey(grid(), Qt::Key_Return);
    EXPECT_EQ(name()->text(), "이영희");
    EXPECT_EQ(number()->text(), "0002");
    EXPECT_EQ(item()->currentText(), "건강보험");
    EXPECT_EQ(amount()->value(), Money::won(45000));
    EXPECT_EQ(note()->text(), "");  // the note is not loaded

    note()->setText("메모");
    // F8 empties the entry and returns to the name, but leaves the note as typed.
    pressKeyIn(win.get(), Qt::Key_F8);
    EXPECT_EQ(name()->text(), "");
    EXPECT_EQ(number()->text(), "0");
    EXPECT_EQ(item()->currentIndex(), -1);
    EXPECT_EQ(note()->text(), "메모");
    EXPECT_EQ(win->focusWidget(), name());

    grid()->setCurrentCell(0, 0);
    win->btnDelClick();  // answered No
    EXPECT_EQ(prompter.captions(), QStringList({"삭제여부 문의"}));
    EXPECT_EQ(prompter.questions(), QStringList({"김민수사원의 직책수당 항목을 삭제하시겠습니까?"}));
    prompter.answer(true);
    // F5 asks the same question for the current row, still the first; answered yes this time, it
    // leaves only the row of 0002.
    pressKeyIn(win.get(), Qt::Key_F5);
    EXPECT_EQ(stored(), QStringList({"0002|G03|45000|b"}));
}

TEST_F(TfrmForceSudangTest, EnterOnTheDeleteOrCloseButtonMovesOnInsteadOfActing)
{
    open();
    // Stores one row first, so that a delete set off by Enter would have something to remove and
    // show in the count.
    enter("김민수", item()->itemText(0), 10000, "");
    ASSERT_EQ(stored().size(), 1);
    expectEnterPassesOver(*win, {"btnDel", "btnClose"});
    EXPECT_EQ(stored().size(), 1);
}

}  // namespace
