/*
 * Drives the windows for base pay and bonus by pay step and by position, and the window for one
 * allowance per step or position, through keys, buttons and cell editors. An edit goes into the
 * window's AmountTableModel and is held there; closing asks whether to save, and only Yes writes
 * to the database. The tests therefore compare the model with table snapshots read straight from
 * the database. Answers are given to the prompter before the action that asks, because the
 * question comes up while that action is still running.
 */
#include "payroll/forms/TfrmHoSu.h"
#include "payroll/forms/TfrmHobong.h"
#include "payroll/forms/TfrmPosiGibon.h"

#include "data/TdmZeze.h"
#include "payroll/AmountTableModel.h"
#include "payroll/forms/JobTypeWindowFixture.h"
#include "ui/GridHelpers.h"
#include "support/ui/ReportedFailure.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <memory>

namespace {

// The pay-step and the position window differ in table, caption and titles only.
struct Kind {
    // Also the suffix of the test names, so it must be unique and hold letters, digits or
    // underscores only.
    const char *className;
    // Both windows come back as TfrmHobong, which works because TfrmPosiGibon derives from it; the
    // shared tests need no other type.
    std::function<std::unique_ptr<TfrmHobong>(WindowContext &)> make;
    const char *caption;
    const char *table, *key;
    QStringList titles;
};

const Kind kKinds[] = {
    {"TfrmHobong",
     [](WindowContext &c) { return std::make_unique<TfrmHobong>(c); },
     "호봉 설정",
     "HoBong",
     "HoBongNo",
     {"호봉 코드", "호 봉 명", "기 본 급", "상 여 금(%)"}},
    {"TfrmPosiGibon",
     [](WindowContext &c) { return std::make_unique<TfrmPosiGibon>(c); },
     "직급 설정",
     "Posi",
     "PosiNo",
     {"직급코드", "직 급 명", "기 본 급", "상 여 금"}},
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of Kind.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Kind &kind, std::ostream *os)
{
    *os << kind.className;
}

}  // namespace

class BasePayWindowTest : public JobTypeWindowTest, public ::testing::WithParamInterface<Kind> {
protected:
    const Kind &kind = GetParam();
    // Declared in the derived class, so it is destroyed before the fixture's ctx and database that
    // it was built on.
    std::unique_ptr<TfrmHobong> window;
    QStringList before;

    void SetUp() override
    {
        window = kind.make(ctx);
        activate(*window);
        // Taken once the window is open, so later differences come from the edits alone.
        before = rows();
    }
    QStringList rows() const { return w.table(kind.table, kind.key); }
    AmountTableModel *model() const { return window->model(); }
    // Writes to the model directly, without a cell editor; the database stays as it is until the
    // close question is answered with Yes.
    void edit(int row, int col, const QString &typed)
    {
        ASSERT_TRUE(model()->setData(model()->index(row, col), typed));
    }
    // Reads the database, not the model, by the code shown in column 0 of that row. Table and
    // column names cannot be bound in SQL, so they are put into the text and only the key is
    // bound.
    QString stored(int row, const char *col) const
    {
        const QString key = model()->data(model()->index(row, 0)).toString();
        return w
            .value(QStringLiteral("select %1 from %2 where %3 = ?").arg(col, kind.table, kind.key),
                   {key})
            .toString();
    }
};

TEST_P(BasePayWindowTest, ShowsEveryRowWithAmountsAsWholeWon)
{
    EXPECT_EQ(window->windowTitle(), kind.caption);
    EXPECT_EQ(headers(model()), kind.titles);
    EXPECT_EQ(model()->rowCount(), int(before.size()));
    EXPECT_EQ(window->grid()->currentIndex().column(), 2);
    EXPECT_EQ(window->focusWidget(), window->grid());
    edit(0, 2, QStringLiteral("2150000"));
    const QModelIndex cell = model()->index(0, 2);
    auto *delegate = qobject_cast<MoneyDelegate *>(window->grid()->itemDelegateForIndex(cell));
    ASSERT_NE(delegate, nullptr);
    // The commas come from the delegate's display alone; the model's own text has none, as the
    // grid test below shows with 2500000.
    EXPECT_EQ(delegate->displayText(cell.data(), QLocale()), "2,150,000");
}

TEST_P(BasePayWindowTest, NoAtTheCloseQuestionLeavesTheTableExactlyAsBefore)
{
    edit(0, 2, QStringLiteral("1000000"));
    edit(1, 1, QStringLiteral("새이름"));
    edit(2, 3, QStringLiteral("200"));
    prompter.answer(false);

    press(*window, Qt::Key_F9);

    EXPECT_EQ(prompter.captions(), QStringList("저장 여부"));
    EXPECT_EQ(prompter.questions(), QStringList("변경된 사항을 저장하시겠습니까?"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(rows(), before);
}

TEST_P(BasePayWindowTest, YesWritesEveryHeldEditAtOnce)
{
    const int last = model()->rowCount() - 1;
    edit(0, 2, QStringLiteral("1,000,000"));
    edit(last, 3, QStringLiteral("400"));
    edit(1, 1, QStringLiteral("새이름"));

    // One of them refused: none of them is written and the window stays open with them.
    probe.refuseUpdates(kind.table,
                        QStringLiteral("old.%1 = '%2'")
                            .arg(kind.key, model()->data(model()->index(last, 0)).toString()));
    prompter.answer(true);
    child<QPushButton>(*window, "btnClose")->click();
    EXPECT_TRUE(reportedFailure(prompter.messages(), "저장중 에러가 발생하여 저장을 취소합니다."));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(rows(), before);

    // The held edits survive the failed save, so a second Yes writes them without retyping.
    probe.allowUpdates(kind.table);
    prompter.answer(true);
    window->btnCloseClick();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(stored(0, "Gibon"), "1000000");
    EXPECT_EQ(stored(last, "Bonus"), "400");
    // QString makes this a comparison of text; two const char pointers would be compared by
    // address.
    EXPECT_EQ(stored(1, kind.table == QStringLiteral("HoBong") ? "HoBongName" : "PosiName"),
              "새이름");
    QStringList changed = rows();
    int differing = 0;
    for (int i = 0; i < changed.size(); ++i)
        differing += changed.at(i) != before.at(i);
    // The three edits lie in rows 0, 1 and last, so three changed rows mean no other row was
    // touched. This needs at least three rows in the table.
    EXPECT_EQ(differing, 3);
}

TEST_P(BasePayWindowTest, EnterGoesAlongTheRowThenToTheNextBasePay)
{
    QTableView *grid = window->grid();
    grid->setCurrentIndex(model()->index(0, 1));
    press(*window, Qt::Key_Return);
    EXPECT_EQ(grid->currentIndex(), model()->index(0, 2));
    press(*window, Qt::Key_Return);
    press(*window, Qt::Key_Return);
    // From the bonus, Enter skips the next row's code and name and lands on its base pay, so
    // amounts can be typed down the list.
    EXPECT_EQ(grid->currentIndex(), model()->index(1, 2));
}

TEST_P(BasePayWindowTest, AnAmountTypedIntoTheGridIsHeldUntilTheQuestion)
{
    QTableView *grid = window->grid();
    grid->setCurrentIndex(model()->index(1, 2));
    // This key both opens the editor and becomes the first digit: 2 followed by 500000 gives
    // 2500000.
    QTest::keyClick(grid, Qt::Key_2);  // the first key opens the cell editor
    QApplication::processEvents();
    // If the grid still had the focus, the digits below would not reach an editor.
    ASSERT_NE(QApplication::focusWidget(), grid);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("500000"));
    press(*window, Qt::Key_Return);  // the cell editor takes Enter as commit
    EXPECT_EQ(model()->data(model()->index(1, 2)).toString(), "2500000");
    EXPECT_EQ(rows(), before);
    prompter.answer(true);
    window->btnCloseClick();
    EXPECT_EQ(stored(1, "Gibon"), "2500000");
}

// Typed into a cell editor and committed with Enter, as the operator does.
void typeIntoCell(TfrmHobong &window, const QModelIndex &cell, const QString &text)
{
    QTableView *grid = window.grid();
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    QApplication::processEvents();
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // Typing then replaces the old content instead of being added to it.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // Qt's item delegates commit an Enter through a queued call, so the model has the new value
    // only after the event queue has run.
    QApplication::processEvents();
}

TEST_P(BasePayWindowTest, AnAmountPastWhatMoneyHoldsIsRefusedAndTheCellKeepsItsAmount)
{
    const QModelIndex gibon = model()->index(0, 2);
    edit(0, 2, QStringLiteral("2000000"));
    // A minus, a comma and 24 digits, more than the 19 digits of a 64-bit integer.
    typeIntoCell(*window, gibon, QStringLiteral("-1,234") + QString(20, QLatin1Char('9')));
    EXPECT_EQ(prompter.messages().size(), 1);
    // The cell goes back to the held edit, not to the amount stored in the database.
    EXPECT_EQ(model()->data(gibon).toString(), "2000000");

    // The bonus is a percent in the pay steps, where a decimal point is taken; a position's
    // bonus is an amount, where it is not.
    prompter.clear();
    const QModelIndex bonus = model()->index(0, 3);
    typeIntoCell(*window, bonus, QStringLiteral("2.5"));
    EXPECT_TRUE(prompter.messages().isEmpty());
    // For a position the point is dropped and the digits stay, so 2.5 becomes 25. Comparing as
    // Money leaves aside how the model represents the number.
    EXPECT_EQ(Money::fromSql(model()->data(bonus, Qt::EditRole)),
              *Money::parse(kind.table == QStringLiteral("HoBong") ? "2.5" : "25"));
    prompter.answer(false);
    window->btnCloseClick();
    EXPECT_EQ(rows(), before);
}

TEST_P(BasePayWindowTest, ClosingTheWindowOtherwiseAsksWhenEditsAreHeld)
{
    edit(0, 2, QStringLiteral("100"));
    prompter.answer(false);
    // Closing the window itself, without button or F9, must not lose held edits unasked.
    window->close();
    EXPECT_EQ(prompter.questions(), QStringList("변경된 사항을 저장하시겠습니까?"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(rows(), before);
}

// The empty prefix and the name generator give test names that end in the window's class name
// instead of an index.
INSTANTIATE_TEST_SUITE_P(, BasePayWindowTest, ::testing::ValuesIn(kKinds),
                         [](const auto &info) { return std::string(info.param.className); });

TEST_F(JobTypeWindowTest, TheNewStepNamesReachThePickListsAfterYes)
{
    TfrmHobong window(ctx);
    activate(window);
    window.model()->setData(window.model()->index(3, 1), QStringLiteral("특호봉"));
    prompter.answer(true);
    window.btnCloseClick();
    // Nothing here reloads the caches, so the save itself must have refreshed them.
    EXPECT_EQ(w.dm->caches().HobongCache.at(3).HoBongName, "특호봉");
}

TEST_F(JobTypeWindowTest, EnterOnThePositionWindowsButtonMovesOn)
{
    TfrmPosiGibon window(ctx);
    activate(window);
    auto *close = child<QPushButton>(window, "btnClose");
    close->setFocus();
    // Enter on the focused button must move to the grid and not press it, or going through the
    // window with Enter would close it.
    press(window, Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(prompter.all().isEmpty());
    EXPECT_EQ(window.focusWidget(), window.grid());
}

class TfrmHoSuTest : public JobTypeWindowTest {
protected:
    std::unique_ptr<TfrmHoSu> window;
    QStringList hoBong, posi;

    void SetUp() override
    {
        hoBong = w.table(QStringLiteral("HoBong"), QStringLiteral("HoBongNo"));
        posi = w.table(QStringLiteral("Posi"), QStringLiteral("PosiNo"));
    }
    // setItem comes before activate because the kind and the item decide the table, the edited
    // column and the titles. A second call replaces the window, and with it any edits it held.
    void open(const QString &kindName, const QString &code, const QString &name)
    {
        window = std::make_unique<TfrmHoSu>(ctx);
        window->setItem(kindName, code, name);
        activate(*window);
    }
    AmountTableModel *model() const { return window->model(); }
};

TEST_F(TfrmHoSuTest, TheCaptionChoosesStepsOrPositions)
{
    open(QStringLiteral("호봉에 따라"), QStringLiteral("N05"), QStringLiteral("월차수당"));
    EXPECT_EQ(window->windowTitle(), "호봉에 따른 수당 입력");
    // The label is hidden but still carries the code of the item's column, such as N05.
    EXPECT_FALSE(window->lblSuNo()->isVisible());
    EXPECT_EQ(window->lblSuNo()->text(), "N05");
    ASSERT_NE(model(), nullptr);
    EXPECT_EQ(headers(model()), QStringList({"호봉코드", "호봉명", "월차수당"}));
    EXPECT_EQ(model()->rowCount(), int(hoBong.size()));
    EXPECT_EQ(window->grid()->columnWidth(2), 80);
    // Code and name are there to identify the row; just the item's amount can be changed.
    EXPECT_FALSE(model()->flags(model()->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model()->flags(model()->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model()->flags(model()->index(0, 2)) & Qt::ItemIsEditable);

    open(QStringLiteral("직급에 따라"), QStringLiteral("N04"), QStringLiteral("직책수당"));
    EXPECT_EQ(window->windowTitle(), "직급에 따른 수당 입력");
    EXPECT_EQ(headers(model()), QStringList({"직급코드", "직급명", "직책수당"}));
    EXPECT_EQ(model()->rowCount(), int(posi.size()));
}

TEST_F(TfrmHoSuTest, YesWritesOnlyTheItemsColumnAndNoWritesNothing)
{
    open(QStringLiteral("호봉에 따라"), QStringLiteral("N05"), QStringLiteral("월차수당"));
    model()->setData(model()->index(1, 2), QStringLiteral("30000"));
    prompter.answer(false);
    press(*window, Qt::Key_F9);
    EXPECT_EQ(prompter.captions(), QStringList("저장 여부"));
    EXPECT_EQ(prompter.questions(), QStringList("저장하시겠습니까?"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(w.table(QStringLiteral("HoBong"), QStringLiteral("HoBongNo")), hoBong);

    open(QStringLiteral("호봉에 따라"), QStringLiteral("N05"), QStringLiteral("월차수당"));
    // Logging starts after the window has opened and before the edits, so the log shows what the
    // save writes.
    probe.logWrites(QStringLiteral("HoBong"));
    model()->setData(model()->index(1, 2), QStringLiteral("30000"));
    model()->setData(model()->index(2, 2), QStringLiteral("45000"));
    prompter.answer(true);
    window->btnCloseClick();
    // The log takes in columns named in an update even if their value stays the same, so rewriting
    // the unchanged name would show up here.
    EXPECT_EQ(probe.writtenColumns(), QSet<QString>{"N05"});
    QStringList expected = hoBong;
    // Relies on rows 1 and 2 of the sample holding N05=0. If they did not, replace would change
    // nothing and the comparison would fail.
    expected[1].replace(QStringLiteral("N05=0"), QStringLiteral("N05=30000"));
    expected[2].replace(QStringLiteral("N05=0"), QStringLiteral("N05=45000"));
    EXPECT_EQ(w.table(QStringLiteral("HoBong"), QStringLiteral("HoBongNo")), expected);
    EXPECT_EQ(w.table(QStringLiteral("Posi"), QStringLiteral("PosiNo")), posi);
}

TEST_F(TfrmHoSuTest, NoRowIsAddedAtTheEndAndNothingIsSaid)
{
    open(QStringLiteral("직급에 따라"), QStringLiteral("N04"), QStringLiteral("직책수당"));
    const int count = model()->rowCount();
    window->grid()->setCurrentIndex(model()->index(count - 1, 2));
    // Neither Down nor Enter on the last amount may start a new row or leave the cell, and the
    // model refuses an insert as well.
    press(*window, Qt::Key_Down);
    press(*window, Qt::Key_Return);
    EXPECT_FALSE(model()->insertRows(count, 1));
    EXPECT_EQ(model()->rowCount(), count);
    EXPECT_EQ(window->grid()->currentIndex(), model()->index(count - 1, 2));
    EXPECT_TRUE(prompter.all().isEmpty());
}

TEST_F(TfrmHoSuTest, EnterGoesRightThenToTheNextRowsAmount)
{
    open(QStringLiteral("직급에 따라"), QStringLiteral("N04"), QStringLiteral("직책수당"));
    QTableView *grid = window->grid();
    grid->setCurrentIndex(model()->index(0, 0));
    press(*window, Qt::Key_Return);
    EXPECT_EQ(grid->currentIndex(), model()->index(0, 1));
    press(*window, Qt::Key_Return);
    press(*window, Qt::Key_Return);
    // Along the row Enter also stops on the read-only code and name, but the step to the next row
    // goes straight to the amount.
    EXPECT_EQ(grid->currentIndex(), model()->index(1, 2));
}
