/*
 * Drives the salary advance window through its own widgets and slots, then compares the GaBul
 * table with what the grid shows. Tests that need existing advances insert them before open(), and
 * the widget accessors work only after it, because they look the children up in win. Keys are sent
 * where key handling matters, while slots such as btnSaveClick are called directly where only
 * their effect does. Questions and messages land in prompter, which the tests read back and, for a
 * delete, give an answer to.
 */
#include "payroll/forms/TfrmGabul.h"

#include "attendance/forms/DailyEntryWindowFixture.h"
#include "ui/CurrencyEdit.h"
#include "ui/DateEdit.h"

#include <QLineEdit>

namespace {

class TfrmGabulTest : public DailyEntryWindowTest {
protected:
    std::unique_ptr<TfrmGabul> win;

    // Only the employees are added here. The window is left to open(), so a test can still put
    // rows into GaBul that the window should find when it opens.
    void SetUp() override
    {
        w.addEmployee("0001", "김민수");
        w.addEmployee("0002", "이영희");
    }
    void open()
    {
        win = std::make_unique<TfrmGabul>(ctx);
        activate(*win);
    }
    DateEdit *date() const { return child<DateEdit>(*win, "dedGabulDate"); }
    QLineEdit *name() const { return child<QLineEdit>(*win, "edEmpName"); }
    QLineEdit *number() const { return child<QLineEdit>(*win, "edEmpNo"); }
    CurrencyEdit *amount() const { return child<CurrencyEdit>(*win, "cedGabulKeum"); }
    QLineEdit *reason() const { return child<QLineEdit>(*win, "edBigo"); }
    QTableWidget *grid() const { return child<QTableWidget>(*win, "DBGrid1"); }
    QStringList listed() const { return gridRows(grid(), {0, 1, 2, 3, 4}); }
    // Reads the table itself in date and number order, so it can be compared line by line with
    // listed(). The amount comes back raw here, 250000, where the grid shows 250,000.
    QStringList stored() const
    {
        return w.rows("select GabulDate, EmpNo, EmpName, GabulKeum, Bigo from GaBul "
                      "order by GabulDate, EmpNo");
    }
    // An advance entered as the operator does: the name and Enter, the amount, the reason
    // and Enter.
    void enter(const QString &day, const QString &who, qint64 won, const QString &why)
    {
        date()->setText(day);
        name()->setFocus();
        name()->setText(who);
        pressKey(name(), Qt::Key_Return);
        // Enter must already have moved the focus on to the amount. A name that is not accepted
        // would show up here rather than as a missing row later.
        EXPECT_EQ(win->focusWidget(), amount());
        amount()->setValue(Money::won(won));
        // Setting the amount by code moves no focus, so the reason has to be focused by hand
        // before its Enter, which is the key that saves.
        reason()->setFocus();
        reason()->setText(why);
        pressKey(reason(), Qt::Key_Return);
    }
};

TEST_F(TfrmGabulTest, OneAdvancePerDateAndEmployeeTheSecondOverwriting)
{
    open();
    EXPECT_EQ(win->windowTitle(), "가불");
    EXPECT_EQ(date()->date(), QDate::currentDate());

    enter("2026-11-05", "김민수", 300000, "생활자금");
    EXPECT_EQ(name()->text(), "");
    EXPECT_EQ(number()->text(), "");
    EXPECT_TRUE(amount()->value().isZero());
    EXPECT_EQ(reason()->text(), "");
    EXPECT_EQ(win->focusWidget(), name());
    enter("2026-11-05", "이영희", 100000, "");
    // Same date and employee as the first entry, so 300000 becomes 250000 and the reason is
    // replaced, leaving two rows instead of three.
    enter("2026-11-05", "김민수", 250000, "병원비");

    EXPECT_EQ(stored(), QStringList({"2026-11-05|0001|김민수|250000|병원비",
                                     "2026-11-05|0002|이영희|100000|"}));
    EXPECT_EQ(listed(), QStringList({"2026-11-05|0001|김민수|250,000|병원비",
                                     "2026-11-05|0002|이영희|100,000|"}));
    EXPECT_TRUE(prompter.all().isEmpty()) << prompter.all().join(" / ").toStdString();
}

TEST_F(TfrmGabulTest, LeavingTheNameLoadsTheAdvanceOfThatDateAndEmployee)
{
    w.exec("insert into GaBul (GabulDate, EmpNo, EmpName, GabulKeum, Bigo) values "
           "('2026-11-05', '0002', '이영희', 100000, '교통비'), "
           "('2026-11-12', '0001', '김민수', 300000, '생활자금')");
    open();
    date()->setText("2026-11-12");
    // setText moves no focus, so the exit slot is called by hand. The date alone is enough to
    // select its row, here row 1.
    win->dedGabulDateExit();
    EXPECT_EQ(grid()->currentRow(), 1);

    date()->setText("2026-11-05");
    name()->setText("이영희");
    pressKey(name(), Qt::Key_Return);
    win->edEmpNameExit();
    EXPECT_EQ(grid()->currentRow(), 0);
    EXPECT_EQ(amount()->value(), Money::won(100000));
    EXPECT_EQ(reason()->text(), "교통비");
}

TEST_F(TfrmGabulTest, SaveChecksDateEmployeeAndAmountInTurn)
{
    open();
    // Each case spoils a single field and keeps the others valid, so the message and the focused
    // widget can be traced to that field.
    const struct {
        const char *date, *who;
        qint64 won;
        const char *message, *focus;
    } cases[] = {
        {"2026-02-30", "김민수", 1000, "올바른 날짜를 입력해 주세요.", "dedGabulDate"},
        {"2026-11-", "김민수", 1000, "올바른 날짜를 입력해 주세요.", "dedGabulDate"},
        {"2026-11-05", "", 1000, "사원을 선택하세요 .", "edEmpName"},
        {"2026-11-05", "김민수", 0, "가불 금액을 입력하세요.", "cedGabulKeum"},
    };
    for (const auto &c : cases) {
        // Fields and messages of the previous case are cleared first, otherwise its name or its
        // message would count for this one.
        win->ClearGabulFields();
        prompter.clear();
        date()->setText(c.date);
        if (*c.who) {
            name()->setText(c.who);
            win->edEmpNameEnter();
        }
        amount()->setValue(Money::won(c.won));
        win->btnSaveClick();
        EXPECT_EQ(prompter.messages(), QStringList({c.message})) << c.date << c.who;
        EXPECT_EQ(win->focusWidget()->objectName(), c.focus) << c.message;
    }
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(TfrmGabulTest, DeleteNamesTheListedRowNotTheEnteredFields)
{
    w.exec("insert into GaBul (GabulDate, EmpNo, EmpName, GabulKeum, Bigo) values "
           "('2026-11-05', '0002', '이영희', 100000, ''), "
           "('2026-11-12', '0001', '김민수', 300000, '')");
    open();
    date()->setText("2026-11-05");
    name()->setText("이영희");
    win->edEmpNameEnter();
    // The fields now name 이영희 on 11-05 while the grid stands on 김민수 on 11-12. The question and the
    // delete must both follow the grid.
    grid()->setCurrentCell(1, 0);

    pressKeyIn(win.get(), Qt::Key_F5);  // answered No
    EXPECT_EQ(prompter.captions(), QStringList({"가불항목 삭제여부 질의"}));
    EXPECT_EQ(prompter.questions(),
              QStringList({"2026-11-12일자 김민수사원의 가불 항목을 삭제하시겠습니까?"}));
    EXPECT_EQ(stored().size(), 2);

    prompter.answer(true);
    win->btnDelClick();
    EXPECT_EQ(stored(), QStringList({"2026-11-05|0002|이영희|100000|"}));
    EXPECT_EQ(name()->text(), "");
    EXPECT_EQ(win->focusWidget(), name());

    // Enter in the list shows its row.
    grid()->setFocus();
    // The delete emptied the name field, so the number 0002 can only come from the one row left in
    // the grid.
    pressKey(grid(), Qt::Key_Return);
    EXPECT_EQ(number()->text(), "0002");
    EXPECT_EQ(date()->text(), "2026-11-05");
}

TEST_F(TfrmGabulTest, EnterOnTheDeleteOrCloseButtonMovesOnInsteadOfActing)
{
    w.exec("insert into GaBul (GabulDate, EmpNo, EmpName, GabulKeum, Bigo) values "
           "('2026-11-05', '0002', '이영희', 100000, '')");
    open();
    expectEnterPassesOver(*win, {"btnDel", "btnClose"});
    // The row is still there, so Enter on the delete button removed nothing.
    EXPECT_EQ(stored().size(), 1);
}

}  // namespace
