#include "payroll/forms/TfrmCalcPay.h"

#include "ui/Session.h"
#include "payroll/OtherPc.h"
#include "payroll/SampleRunWorkplace.h"
#include "payroll/PayReviewSession.h"
#include "payroll/PayrollRun.h"
#include "payroll/forms/TfrmPayClose.h"
#include "ui/DateEdit.h"
#include "ui/FrozenColumnsView.h"
#include "ui/KoreanFont.h"
#include "ui/ModalRunner.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"
#include "app/forms/ProgramWindows.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace {

const QString kSaveQuestion = QStringLiteral("수정한 사항을 저장하시겠습니까?");

// The sample's month 2026-11 calculated; the window then shows its review tab.
class TfrmCalcPayReviewTest : public ::testing::Test {
protected:
    SampleRunWorkplace w;
    ScriptedPrompter prompter;
    ScriptedModalRunner modal;
    Session session;
    const OtherWindows windows = programWindows();
    WindowContext ctx{*w.dm, prompter, modal, session, w.folder(), windows};
    std::unique_ptr<TfrmCalcPay> window;

    static void SetUpTestSuite() { applyKoreanFont(*qApp); }

    void open()
    {
        window = std::make_unique<TfrmCalcPay>(ctx);
        window->show();
        QApplication::processEvents();
    }

    // Runs the month through the first tab, which moves on to the review and shows the month
    // just run. Unless kept, that review is ended again (it holds no changes, so nothing is
    // asked), so that a test's own statements do not run inside its transaction.
    void calculate(bool keepReview = false)
    {
        const bool again = monthHasPayRows(*w.dm, "2026-11");
        if (again)
            prompter.answer(true);  // "예" to calculating the month again
        open();
        window->chooseMonth(2026, 11);
        window->btnCalcClick();
        ASSERT_EQ(prompter.messages(), QStringList{"급여 계산이 완료되었습니다."});
        ASSERT_EQ(prompter.questions(), again ? QStringList{replaceQuestion(2026, 11)} : QStringList());
        ASSERT_TRUE(window->reviewOpen());
        prompter.clear();
        if (!keepReview)
            window->ts2Exit();
        EXPECT_TRUE(prompter.questions().isEmpty());
    }

    template <class T>
    T *child(const char *name) const
    {
        T *c = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    QTableView *grid() const { return child<QTableView>("dbGrid1"); }
    QAbstractItemModel *model() const { return grid()->model(); }

    int col(const QString &title) const
    {
        for (int c = 0; c < model()->columnCount(); ++c)
            if (model()->headerData(c, Qt::Horizontal).toString() == title)
                return c;
        ADD_FAILURE() << title.toStdString();
        return -1;
    }

    int rowOf(const QString &empNo) const
    {
        for (int r = 0; r < model()->rowCount(); ++r)
            if (model()->index(r, col("사원번호")).data().toString() == empNo)
                return r;
        ADD_FAILURE() << empNo.toStdString();
        return -1;
    }

    Money cell(int row, const QString &title) const
    {
        return Money::fromSql(model()->index(row, col(title)).data(Qt::EditRole));
    }

    // Types a value into a cell and leaves it, as the operator does.
    void type(int row, const QString &title, const QVariant &value)
    {
        const QModelIndex at = model()->index(row, col(title));
        grid()->setCurrentIndex(at);
        model()->setData(at, value, Qt::EditRole);
        grid()->setCurrentIndex(model()->index(row, col("기본급")));
    }

    Money stored(const QString &empNo, const QString &column) const
    {
        QSqlQuery q = w.dm->qryOpen(QStringLiteral("select %1 from Pay where PayMonth = "
                                                   "'2026-11' and EmpNo = ?")
                                        .arg(column),
                                    {empNo});
        EXPECT_TRUE(q.next());
        return Money::fromSql(q.value(0));
    }

    void leaveTab(bool answer)
    {
        prompter.answer(answer);
        child<QTabWidget>("PageControl1")->setCurrentIndex(0);
    }
};

} // namespace

TEST_F(TfrmCalcPayReviewTest, AFinishedRunOpensTheReviewWhoseSearchShowsTheMonth)
{
    calculate(true);
    EXPECT_EQ(child<QTabWidget>("PageControl1")->currentWidget()->objectName(), "ts2");
    EXPECT_EQ(child<QTabWidget>("PageControl1")->tabText(1), "급여/상여 조회(수정)");
    EXPECT_EQ(child<QComboBox>("cbYear2")->currentText(), "2026년");
    EXPECT_EQ(child<QComboBox>("cbMonth2")->currentText(), "11월");
    EXPECT_FALSE(child<QPushButton>("btnReadOnly")->isEnabled()) << "not an administrator";

    // The month just run shows without a search of the operator's.
    ASSERT_TRUE(window->reviewOpen());
    EXPECT_TRUE(window->reviewEditable());
    EXPECT_FALSE(w.dm->inTransaction()) << "an open review holds no write lock";
    EXPECT_EQ(model()->rowCount(), kSampleMonthEmployees.size());
    for (int r = 0; r < model()->rowCount(); ++r)
        EXPECT_EQ(model()->index(r, col("사원번호")).data().toString(), kSampleMonthEmployees[r]);
    EXPECT_EQ(model()->headerData(0, Qt::Horizontal).toString(), "지급년월");
    for (const char *title : {"사원이름", "부서명", "직급명", "근무일수", "기본급", "상여금",
                              "소득세", "주민세", "지급합계", "가불금액", "공제합계", "차감지급액"})
        EXPECT_FALSE(grid()->isColumnHidden(col(title))) << title;
    EXPECT_TRUE(grid()->isColumnHidden(col("PayType")));
    const QStringList taxDetail = {"현 소득", "이전소득세 합계", "이전소득 합계", "월수"};
    for (const QString &title : taxDetail)
        EXPECT_TRUE(grid()->isColumnHidden(col(title))) << title.toStdString();
    child<QCheckBox>("cbBonus")->setChecked(true);
    for (const QString &title : taxDetail)
        EXPECT_FALSE(grid()->isColumnHidden(col(title))) << title.toStdString();

    // Keys and names stay as stored; amounts show with separators.
    const QModelIndex name = model()->index(0, col("사원이름"));
    EXPECT_FALSE(model()->flags(name) & Qt::ItemIsEditable);
    EXPECT_TRUE(model()->flags(model()->index(0, col("소득세"))) & Qt::ItemIsEditable);
    const QModelIndex n = model()->index(0, col("지급합계"));
    EXPECT_EQ(static_cast<QStyledItemDelegate *>(grid()->itemDelegateForIndex(n))->displayText(n.data(), QLocale()),
              cell(0, "지급합계").toGrouped());
    EXPECT_GE(grid()->columnWidth(col("이전소득세 합계")), 8 * 15);

    // One employee: the number the picker filled in narrows the search to his rows.
    child<QComboBox>("cbYear2")->setCurrentIndex(-1);
    window->findChild<QLineEdit *>("edNo")->setText("0002");
    window->btnSearClick();
    EXPECT_EQ(model()->rowCount(), 1);
    window->findChild<QLineEdit *>("edNo")->setText("9999");
    window->btnSearClick();
    EXPECT_EQ(prompter.messages(), QStringList{"해당하는 내용이 없습니다."});
}

TEST_F(TfrmCalcPayReviewTest, ATypedTaxKeepsItsValueAndOnlyTheTotalsFollow)
{
    calculate();
    window->btnSearClick();
    const int r = rowOf("0001");
    const Money n = cell(r, "지급합계"), g = cell(r, "공제합계"), tax = cell(r, "소득세");
    const Money ju = cell(r, "주민세");
    type(r, "소득세", (tax + Money::won(12'345)).toSql());
    EXPECT_EQ(cell(r, "소득세"), tax + Money::won(12'345));
    EXPECT_EQ(cell(r, "주민세"), ju);
    EXPECT_EQ(cell(r, "지급합계"), n);
    EXPECT_EQ(cell(r, "공제합계"), g + Money::won(12'345));
    EXPECT_EQ(cell(r, "차감지급액"), n - g - Money::won(12'345));

    leaveTab(true);
    EXPECT_EQ(prompter.questions(), QStringList{kSaveQuestion});
    EXPECT_EQ(prompter.captions(), QStringList{"저장 여부"});
    EXPECT_FALSE(w.dm->inTransaction());
    EXPECT_EQ(stored("0001", "TaxSo"), tax + Money::won(12'345));
    EXPECT_EQ(stored("0001", "RealMoney"), n - g - Money::won(12'345));
}

TEST_F(TfrmCalcPayReviewTest, NoOnLeavingTheTabRestoresEveryRow)
{
    calculate();
    const QStringList before = w.payRows();
    window->btnSearClick();
    type(rowOf("0001"), "근무일수", 3);
    type(rowOf("0002"), "소득세", 1);
    child<QCheckBox>("cbLawSo")->setChecked(false);
    type(rowOf("0003"), "기본급", Money::won(9'000'000).toSql());
    grid()->setCurrentIndex(model()->index(rowOf("0004"), col("기본급")));
    prompter.answer(true);
    window->deleteCurrentRow();
    EXPECT_EQ(model()->rowCount(), kSampleMonthEmployees.size() - 1);
    EXPECT_TRUE(w.payRows() == before) << "nothing is written before the save";

    leaveTab(false);
    EXPECT_EQ(prompter.questions().last(), kSaveQuestion);
    EXPECT_EQ(w.payRows(), before);
    EXPECT_FALSE(window->reviewOpen());
    EXPECT_FALSE(w.dm->inTransaction());
}

TEST_F(TfrmCalcPayReviewTest, ClosingTheWindowAsksToo)
{
    calculate();
    window->btnSearClick();
    type(rowOf("0001"), "소득세", 0);
    prompter.answer(true);
    window->close();
    EXPECT_EQ(prompter.questions(), QStringList{kSaveQuestion});
    EXPECT_EQ(stored("0001", "TaxSo"), Money());
    EXPECT_FALSE(w.dm->inTransaction());
}

TEST_F(TfrmCalcPayReviewTest, AClosedMonthIsReadOnlyAndRefusesDeletes)
{
    calculate();
    w.exec("insert into PayMonth values ('2026-11')");
    window.reset();
    open();
    const QStringList before = w.payRows();
    window->chooseReviewMonth(2026, 11);
    child<QTabWidget>("PageControl1")->setCurrentIndex(1);
    window->btnSearClick();
    EXPECT_EQ(prompter.messages(),
              QStringList{"2026년 11월은 완결처리된 달이므로 수정, 삭제할 수 없습니다.\r"
                          "수정, 삭제하기 위해서는 완결처리목록에서 지워주세요."});
    ASSERT_TRUE(window->reviewOpen());
    EXPECT_FALSE(window->reviewEditable());
    EXPECT_EQ(grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(w.dm->inTransaction());

    prompter.clear();
    grid()->setCurrentIndex(model()->index(0, col("기본급")));
    window->deleteCurrentRow();
    EXPECT_EQ(prompter.messages(), QStringList{"완결처리된 달이므로 삭제하실수 없습니다."});
    EXPECT_TRUE(prompter.questions().isEmpty());
    EXPECT_EQ(model()->rowCount(), kSampleMonthEmployees.size());

    // Searching every month makes the grid editable, but rows of the closed month keep their
    // values when a cell is left.
    child<QComboBox>("cbYear2")->setCurrentIndex(-1);
    window->btnSearClick();
    ASSERT_TRUE(window->reviewEditable());
    const Money tax = cell(0, "소득세");
    type(0, "소득세", Money::won(1).toSql());
    EXPECT_EQ(cell(0, "소득세"), tax);
    window->deleteCurrentRow();
    EXPECT_EQ(prompter.messages().last(), "완결처리된 달이므로 삭제하실수 없습니다.");
    leaveTab(true);
    EXPECT_EQ(w.payRows(), before);
}

// When the closed months cannot be read, every month counts as closed: the run is disabled
// and the review only shows. Today's closed month must not become recalculable.
TEST_F(TfrmCalcPayReviewTest, UnreadableClosedMonthsCloseEveryMonth)
{
    calculate();
    w.exec("insert into PayMonth values ('2026-11')");
    window.reset();
    prompter.clear();
    const QStringList before = w.payRows();
    w.exec("alter table PayMonth rename to PayMonthGone");
    open();
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_TRUE(prompter.messages().first().startsWith(
        "완결처리된 달의 목록을 읽을 수 없습니다. 급여 계산과 수정을 할 수 없습니다.\r"))
        << prompter.messages().first().toStdString();
    EXPECT_FALSE(child<QPushButton>("btnCalc")->isEnabled());
    window->chooseMonth(2026, 11);
    window->btnCalcClick();
    EXPECT_EQ(prompter.messages().size(), 1) << prompter.all().join(" / ").toStdString();
    EXPECT_EQ(w.payRows(), before);

    // The review tries the list again, says it could not, and shows without editing.
    prompter.clear();
    window->chooseReviewMonth(2026, 11);
    child<QTabWidget>("PageControl1")->setCurrentIndex(1);
    window->btnSearClick();
    EXPECT_EQ(prompter.messages().size(), 1);
    ASSERT_TRUE(window->reviewOpen());
    EXPECT_FALSE(window->reviewEditable());
    EXPECT_EQ(grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(w.dm->inTransaction());
    grid()->setCurrentIndex(model()->index(0, col("기본급")));
    prompter.answer(true);
    window->deleteCurrentRow();
    EXPECT_TRUE(prompter.questions().isEmpty());
    EXPECT_EQ(w.payRows(), before);

    // Readable again: the month is known as closed and the run refuses it by name.
    w.exec("alter table PayMonthGone rename to PayMonth");
    prompter.clear();
    window->btnSearClick();
    EXPECT_EQ(prompter.messages(),
              QStringList{"2026년 11월은 완결처리된 달이므로 수정, 삭제할 수 없습니다.\r"
                          "수정, 삭제하기 위해서는 완결처리목록에서 지워주세요."});
    EXPECT_TRUE(child<QPushButton>("btnCalc")->isEnabled());
    child<QTabWidget>("PageControl1")->setCurrentIndex(0);
    window->btnCalcClick();
    EXPECT_TRUE(prompter.messages().last().startsWith("2026년 11월은 완결처리된 달이므로 재계산할"));
    EXPECT_EQ(w.payRows(), before);
}

// "예" to keeping the corrections whose commit then fails is told, with the cause; nothing is
// written. Leaving the tab keeps the corrections in the review to be saved again; closing the
// window drops them.
TEST_F(TfrmCalcPayReviewTest, AFailedCommitAfterYesIsReported)
{
    const bool closingTheWindow[] = {false, true};
    for (const bool closing : closingTheWindow) {
        SCOPED_TRACE(closing ? "closing the window" : "leaving the tab");
        calculate();
        const QStringList before = w.payRows();
        // A correction leaves a dangling row behind that the commit's deferred check refuses.
        w.refuseCommitsAfterPayUpdates();
        window->btnSearClick();
        type(rowOf("0001"), "소득세", 0);
        prompter.answer(true);
        if (closing)
            window->close();
        else
            child<QTabWidget>("PageControl1")->setCurrentIndex(0);
        EXPECT_EQ(prompter.questions(), QStringList{kSaveQuestion});
        ASSERT_EQ(prompter.messages().size(), 1) << prompter.all().join(" / ").toStdString();
        EXPECT_TRUE(prompter.messages().first().startsWith("수정한 사항을 저장하지 못했습니다.\r"))
            << prompter.messages().first().toStdString();
        EXPECT_FALSE(prompter.messages().first().contains("완료"));
        EXPECT_FALSE(w.dm->inTransaction());
        EXPECT_TRUE(w.payRows() == before);
        EXPECT_EQ(window->reviewOpen(), !closing);

        w.letCommitsThrough();
        if (!closing) {
            // The kept correction is asked about again at the next search, and saved now.
            prompter.clear();
            prompter.answer(true);
            window->btnSearClick();
            EXPECT_EQ(prompter.questions(), QStringList{kSaveQuestion});
            EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.all().join(" / ").toStdString();
            EXPECT_EQ(stored("0001", "TaxSo"), Money());
        }
        window.reset();
        prompter.clear();
    }
}

TEST_F(TfrmCalcPayReviewTest, TheClosingDialogRewritesTheClosedMonths)
{
    w.exec("insert into Pay (PayMonth, Gubun, EmpNo) values ('2026-09', '0', '0001')");
    w.exec("insert into Pay (PayMonth, Gubun, EmpNo) values ('2026-10', '0', '0001')");
    w.exec("insert into PayMonth values ('2026-09')");
    session.loginMode = LoginMode::Administrator;
    calculate();
    EXPECT_TRUE(child<QPushButton>("btnReadOnly")->isEnabled());
    window->btnSearClick();  // a review is open: the closing keeps its corrections
    type(rowOf("0001"), "소득세", 0);

    QStringList shownOpen, shownClosed;
    modal.script("TfrmPayClose", [&](QDialog &d) {
        auto &dialog = static_cast<TfrmPayClose &>(d);
        EXPECT_EQ(dialog.windowTitle(), "급여지급월 완결처리");
        shownOpen = dialog.openList();
        shownClosed = dialog.closedList();
        dialog.moveToClosed({"2026-11"});
        return int(QDialog::Accepted);
    });
    window->btnReadOnlyClick();
    EXPECT_EQ(shownOpen, QStringList({"2026-10", "2026-11"}));
    EXPECT_EQ(shownClosed, QStringList{"2026-09"});
    EXPECT_EQ(window->closedMonths(), QStringList({"2026-09", "2026-11"}));
    EXPECT_EQ(stored("0001", "TaxSo"), Money()) << "the review was committed first";

    // Cancelling writes the lists as they were.
    modal.script("TfrmPayClose", [](QDialog &d) {
        static_cast<TfrmPayClose &>(d).moveAllToOpen();
        return int(QDialog::Rejected);
    });
    window->btnReadOnlyClick();
    EXPECT_EQ(window->closedMonths(), QStringList({"2026-09", "2026-11"}));

    // Every month moved back: all are open again, and the month can be recalculated.
    modal.script("TfrmPayClose", [](QDialog &d) {
        static_cast<TfrmPayClose &>(d).moveAllToOpen();
        return int(QDialog::Accepted);
    });
    window->btnReadOnlyClick();
    EXPECT_TRUE(window->closedMonths().isEmpty());
    QSqlQuery q = w.dm->qryOpen("select count(*) from PayMonth");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    // After each closing the rows show again as it left them: read-only while 2026-11 was
    // closed, editable once it is open again.
    const QString closedNotice = closedMonthReviewNotice("2026-11");
    EXPECT_EQ(prompter.messages(), QStringList({closedNotice, closedNotice}));
    EXPECT_TRUE(window->reviewEditable());
    prompter.clear();
    prompter.answer(true);
    child<QTabWidget>("PageControl1")->setCurrentIndex(0);
    window->btnCalcClick();
    EXPECT_EQ(prompter.questions(), QStringList{replaceQuestion(2026, 11)});
    EXPECT_EQ(prompter.messages(), QStringList{"급여 계산이 완료되었습니다."});
}

TEST_F(TfrmCalcPayReviewTest, TheLedgerButtonPrintsTheChosenMonth)
{
    calculate();
    child<QComboBox>("cbMonth2")->setCurrentIndex(-1);
    window->btnPreviewClick();
    EXPECT_EQ(prompter.messages(), QStringList{"대상년월을 먼저 선택하세요"});
    EXPECT_EQ(QApplication::focusWidget(), child<QComboBox>("cbMonth2"));
    window->btnPreviewClick();  // no search yet: nothing happens
    EXPECT_TRUE(modal.opened().isEmpty());

    prompter.clear();
    window->chooseReviewMonth(2026, 11);
    window->btnSearClick();
    // The ledger reads what is stored: a correction is saved first on 예, and kept in the review
    // unsaved on 아니오.
    const Money tax = stored("0001", "TaxSo");
    type(rowOf("0001"), "소득세", 0);
    prompter.answer(false);
    window->btnPreviewClick();
    EXPECT_EQ(prompter.questions(), QStringList{kSaveQuestion});
    EXPECT_EQ(stored("0001", "TaxSo"), tax);
    EXPECT_TRUE(window->reviewEditable());
    prompter.answer(true);
    window->btnPreviewClick();
    EXPECT_EQ(stored("0001", "TaxSo"), Money());
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_EQ(modal.opened(), QStringList({"TReportPreview", "TReportPreview"}));
    EXPECT_TRUE(window->reviewOpen()) << "the review goes on after the ledger";
}

// Corrections are settled before a search reads anything, whatever it then finds: asked
// once, kept on 예, gone on 아니오, and no transaction is left open.
TEST_F(TfrmCalcPayReviewTest, ASearchFindingNothingAsksFirstAndSettlesTheCorrections)
{
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "예" : "아니오");
        calculate(true);
        const Money tax = stored("0001", "TaxSo");
        type(rowOf("0001"), "소득세", (tax + Money::won(700)).toSql());
        window->findChild<QLineEdit *>("edNo")->setText("9999");
        prompter.answer(yes);
        window->btnSearClick();
        EXPECT_EQ(prompter.questions(), QStringList{kSaveQuestion});
        EXPECT_EQ(prompter.messages(), QStringList{"해당하는 내용이 없습니다."});
        EXPECT_FALSE(w.dm->inTransaction());
        EXPECT_EQ(stored("0001", "TaxSo"), yes ? tax + Money::won(700) : tax);
        prompter.clear();
        window->close();  // nothing held: nothing asked
        EXPECT_TRUE(prompter.questions().isEmpty());
        window.reset();
    }
}

// 예 keeps the value still being typed in the current cell: the editor is posted first.
TEST_F(TfrmCalcPayReviewTest, YesKeepsTheValueStillInTheEditor)
{
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "closing the window" : "leaving the tab");
        calculate(true);
        const QModelIndex at = model()->index(rowOf("0002"), col("소득세"));
        grid()->setCurrentIndex(at);
        grid()->edit(at);
        auto *editor = qobject_cast<QLineEdit *>(grid()->indexWidget(at));
        ASSERT_NE(editor, nullptr);
        editor->setText(closing ? "4321" : "1234");
        prompter.answer(true);
        if (closing)
            window->close();
        else
            child<QTabWidget>("PageControl1")->setCurrentIndex(0);
        EXPECT_EQ(prompter.questions(), QStringList{kSaveQuestion});
        EXPECT_EQ(stored("0002", "TaxSo"), Money::won(closing ? 4'321 : 1'234));
        EXPECT_FALSE(w.dm->inTransaction());
        window.reset();
        prompter.clear();
    }
}

// Text that is no whole number is refused in the grid with a message; the cell keeps its value.
TEST_F(TfrmCalcPayReviewTest, ATypedValueThatIsNoWholeNumberIsRefusedWithAMessage)
{
    calculate(true);
    const int r = rowOf("0001");
    const QModelIndex days = model()->index(r, col("근무일수"));
    const QVariant before = days.data(Qt::EditRole);
    EXPECT_FALSE(model()->setData(days, "20.5"));
    EXPECT_EQ(prompter.messages(), QStringList{"근무일수는 0부터 30까지의 정수로 입력하세요."});
    EXPECT_EQ(days.data(Qt::EditRole), before);
    EXPECT_FALSE(model()->setData(model()->index(r, col("상여금")), "abc"));
    EXPECT_EQ(prompter.messages().last(), "금액을 숫자로만 바르게 입력하세요.");
}

// The save button (F3) keeps the corrections and the review goes on, without a question.
TEST_F(TfrmCalcPayReviewTest, SaveKeepsTheCorrectionsAndTheReviewGoesOn)
{
    calculate(true);
    auto *save = child<QPushButton>("btnSave");
    EXPECT_EQ(save->text(), "저장(F3)");
    ASSERT_TRUE(save->isEnabled());
    type(rowOf("0001"), "소득세", 11'110);
    save->click();
    EXPECT_EQ(stored("0001", "TaxSo"), Money::won(11'110));
    EXPECT_TRUE(window->reviewEditable());
    EXPECT_FALSE(w.dm->inTransaction()) << "the next corrections are held without a write lock";

    type(rowOf("0003"), "소득세", 22'220);
    QTest::keyClick(grid(), Qt::Key_F3);
    EXPECT_EQ(stored("0003", "TaxSo"), Money::won(22'220));
    EXPECT_TRUE(prompter.questions().isEmpty());
    EXPECT_TRUE(prompter.messages().isEmpty());

    // Nothing held after the save: leaving asks nothing.
    child<QTabWidget>("PageControl1")->setCurrentIndex(0);
    EXPECT_TRUE(prompter.questions().isEmpty());
    EXPECT_FALSE(w.dm->inTransaction());
    EXPECT_FALSE(save->isEnabled());
}

// Running a month that has rows asks first, 아니오 being the default, and 아니오 keeps them.
TEST_F(TfrmCalcPayReviewTest, RunningAMonthAgainAsksFirstWithNoAsTheDefault)
{
    calculate();
    const QStringList before = w.payRows();
    w.exec("update SaWon set Gibon = Gibon + 100000");
    child<QTabWidget>("PageControl1")->setCurrentIndex(0);
    window->btnCalcClick();
    EXPECT_EQ(prompter.questions(),
              QStringList{"2026년 11월 급여가 이미 계산되어 있습니다. 다시 계산하면 수정한 내용이 "
                          "없어집니다. 계속하시겠습니까?"});
    EXPECT_EQ(prompter.defaultNo(), QList<bool>{true});
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_EQ(w.payRows(), before);
}

// The window opens on the month last run, in both tabs, and fills the main window's area.
TEST_F(TfrmCalcPayReviewTest, TheMonthLastRunIsPreselected)
{
    calculate();
    w.exec("insert into Pay (PayMonth, Gubun, EmpNo) values ('2026-10', '0', '0001')");
    window.reset();
    QMainWindow frame;  // the main window, within the test's screen of 800 pixels
    frame.setGeometry(2, 20, 796, 700);
    window = std::make_unique<TfrmCalcPay>(ctx, &frame);
    window->show();
    QApplication::processEvents();
    EXPECT_EQ(child<QComboBox>("cbYear")->currentText(), "2026년");
    EXPECT_EQ(child<QComboBox>("cbMonth")->currentText(), "11월");
    EXPECT_EQ(child<QComboBox>("cbYear2")->currentText(), "2026년");
    EXPECT_EQ(child<QComboBox>("cbMonth2")->currentText(), "11월");
    EXPECT_EQ(child<DateEdit>("ded1")->text(), "2026-11-01");
    EXPECT_EQ(window->frameGeometry(), frame.frameGeometry());

    // The size it is closed at is the size it opens at next time.
    window->resize(796, 640);
    window->close();
    window.reset();
    window = std::make_unique<TfrmCalcPay>(ctx, &frame);
    window->show();
    QApplication::processEvents();
    EXPECT_EQ(window->size(), QSize(796, 640));
    window.reset();  // before its parent goes
}

// Month, number, name and department stay in view when the grid scrolls sideways.
TEST_F(TfrmCalcPayReviewTest, TheLeadingColumnsStayWhenTheGridScrolls)
{
    calculate(true);
    window->resize(1000, 600);
    QApplication::processEvents();
    auto *view = static_cast<FrozenColumnsView *>(grid());
    QTableView *frozen = view->frozenView();
    ASSERT_TRUE(frozen->isVisible());
    for (const char *title : {"지급년월", "사원번호", "사원이름", "부서명"})
        EXPECT_FALSE(frozen->isColumnHidden(col(title))) << title;
    EXPECT_TRUE(frozen->isColumnHidden(col("직급명")));
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    ASSERT_GT(view->horizontalScrollBar()->value(), 0) << "the grid is wider than the window";
    EXPECT_EQ(frozen->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(frozen->width(), view->columnWidth(0) + view->columnWidth(1) + view->columnWidth(2) +
                                   view->columnWidth(3));
}

// The month closed on another PC while corrections were held: the save button says so, writes
// nothing and keeps the corrections until the operator lets them go.
TEST_F(TfrmCalcPayReviewTest, ASaveRefusedForAMonthClosedElsewhereWritesNothing)
{
    calculate(true);
    const QStringList before = w.payRows();
    type(rowOf("0001"), "소득세", 11'110);
    OtherPc(w.folder()).exec("insert into PayMonth values ('2026-11')");
    child<QPushButton>("btnSave")->click();
    EXPECT_EQ(prompter.messages(), QStringList{closedMonthReviewNotice("2026-11")});
    EXPECT_TRUE(w.payRows() == before);
    EXPECT_FALSE(w.dm->inTransaction());
    EXPECT_EQ(cell(rowOf("0001"), "소득세"), Money::won(11'110)) << "the correction is still shown";

    prompter.clear();
    leaveTab(false);
    EXPECT_EQ(prompter.questions(), QStringList{kSaveQuestion});
    EXPECT_FALSE(window->reviewOpen());
    EXPECT_TRUE(w.payRows() == before);
}
