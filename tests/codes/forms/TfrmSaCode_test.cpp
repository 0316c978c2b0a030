/*
 * Drives the personnel code window through its widgets and slots, then checks the table INSACODE,
 * the focus and the recorded prompts. The window has a tab for each of the groups "01" to "08",
 * and the names of its controls end in the group's two digits, so the fixture finds a control by
 * stem and group. A test shows a tab first, because the button slots take no argument and work on
 * the tab that is showing. Answers for the prompter are set before the click, since the question
 * is asked and answered inside that call.
 */
#include "codes/forms/TfrmSaCode.h"

#include "codes/forms/CodesWindowFixture.h"
#include "support/ui/TextsWhole.h"
#include "data/TdmZeze.h"
#include "support/ui/ReportedFailure.h"

#include <QPushButton>
#include <QTabWidget>

class TfrmSaCodeTest : public CodesWindowTest {
protected:
    // Built from the base fixture's ctx, which exists before this member and outlives it, so the
    // window may use it until the test ends.
    TfrmSaCode window{ctx};

    void SetUp() override { activate(window); }

    // A missing child, or one of another type than T, is recorded as a failure under its name. The
    // test is not stopped there: the null pointer still goes back to the caller.
    template <typename T = QWidget>
    T *child(const QString &name) const
    {
        T *w = window.findChild<T *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // The argument is the group's two digits: edNo("04") looks for "edNo04".
    QLineEdit *edNo(const char *nn) const { return child<QLineEdit>(QStringLiteral("edNo") + nn); }
    QLineEdit *edName(const char *nn) const
    {
        return child<QLineEdit>(QStringLiteral("edName") + nn);
    }
    QTableWidget *grid(const char *nn) const
    {
        return child<QTableWidget>(QStringLiteral("dbGrid") + nn);
    }
    // The index counts from 0 and the groups from "01", so index 3 shows group "04". Events queued
    // by the change are run before the test reads the rows or the focus.
    void showTab(int index) const
    {
        child<QTabWidget>("PageControl1")->setCurrentIndex(index);
        QApplication::processEvents();
    }
    // Asks the table and not the grid, so a save that only changed the screen would be noticed.
    QString nameOf(const QString &gubn, const QString &code) const
    {
        return w.value("select name from INSACODE where gubn = ? and code = ?", {gubn, code})
            .toString();
    }
    int rowsOf(const QString &gubn) const
    {
        return w.count("select count(*) from INSACODE where gubn = ?", {gubn});
    }
};

TEST_F(TfrmSaCodeTest, OpensOnTheFirstGroupWithEveryTabNamed)
{
    EXPECT_EQ(window.windowTitle(), "인사관련코드 등록");
    EXPECT_EQ(window.currentGroup(), "01");
    EXPECT_EQ(window.focusWidget(), edNo("01"));
    // Compared with the table's own count, so that the test does not depend on how many codes the
    // fixture stores. Column 0 of the grid holds the code and column 1 the name.
    EXPECT_EQ(grid("01")->rowCount(), rowsOf("01"));
    EXPECT_EQ(grid("01")->item(0, 1)->text(), "운전면허 1종 보통");

    const QStringList captions{"자격/면허관련", "가족관련", "학력관련", "병역관련",
                               "채용관련",      "보증관련", "발령관련", "상벌관련"};
    auto *pages = child<QTabWidget>("PageControl1");
    // Stops the test on another count, because the loop below uses the pages by index.
    ASSERT_EQ(pages->count(), 8);
    for (int i = 0; i < 8; ++i) {
        // Page i belongs to group i + 1: i = 3 gives "04", the page "tab04" and controls such as
        // "btnSave04".
        const QString nn = QStringLiteral("0%1").arg(i + 1);
        EXPECT_EQ(pages->tabText(i), captions[i]);
        EXPECT_EQ(pages->widget(i)->objectName(), "tab" + nn);
        for (const char *stem : {"edNo", "edName", "dbGrid", "btnClear", "btnSave", "btnDel",
                                 "btnClose"})
            EXPECT_NE(window.findChild<QWidget *>(stem + nn), nullptr) << stem << i + 1;
    }
    EXPECT_EQ(edNo("04")->maxLength(), 2);
    EXPECT_EQ(edName("04")->maxLength(), 30);
}

TEST_F(TfrmSaCodeTest, SavingRenamesWithinTheTabsGroupOnly)
{
    showTab(1);
    EXPECT_EQ(window.currentGroup(), "02");
    EXPECT_EQ(grid("02")->rowCount(), rowsOf("02"));
    // Taken before the saves, to tell a rename from a new row: group "02" must keep its count and
    // group "03" must grow by one.
    const int rows02 = rowsOf("02");
    const int rows03 = rowsOf("03");
    edNo("02")->setText("01");
    // The blanks around the name must be gone once it is stored.
    edName("02")->setText(" 부친 ");
    window.btnSaveClick();
    EXPECT_EQ(nameOf("02", "01"), "부친");
    EXPECT_EQ(rowsOf("02"), rows02);
    // After the save the grid stands on the saved row, while the boxes are empty and ready for the
    // next code.
    EXPECT_EQ(grid("02")->item(grid("02")->currentRow(), 1)->text(), "부친");
    EXPECT_EQ(edNo("02")->text(), "");
    EXPECT_EQ(edName("02")->text(), "");
    EXPECT_EQ(window.focusWidget(), edNo("02"));

    showTab(2);
    edNo("03")->setText("1");  // stored as typed: another code than "01"
    edName("03")->setText("무학");
    window.btnSaveClick();
    EXPECT_EQ(nameOf("03", "1"), "무학");
    EXPECT_EQ(nameOf("03", "01"), "초졸");
    EXPECT_EQ(rowsOf("03"), rows03 + 1);
    // Neither the rename nor the new row asked or reported anything.
    EXPECT_TRUE(prompter.all().isEmpty());
}

TEST_F(TfrmSaCodeTest, AnEmptyCodeOrNameSavesNothingAndSaysNothing)
{
    const int before = w.count("select count(*) from INSACODE");
    // First a name without a code, then a code whose name is two blanks, which is empty only once
    // trimmed.
    for (auto [code, name] : {std::pair{"", "이름"}, std::pair{"09", "  "}}) {
        edNo("01")->setText(code);
        edName("01")->setText(name);
        window.btnSaveClick();
    }
    EXPECT_EQ(w.count("select count(*) from INSACODE"), before);
    EXPECT_TRUE(prompter.all().isEmpty());
}

TEST_F(TfrmSaCodeTest, DeleteAsksWithTheRowsNameAndNoKeepsTheRow)
{
    showTab(3);
    grid("04")->setCurrentCell(1, 0);  // "02" 미필
    // This text is no code of the group. The question below still names the row selected in the
    // grid, so deleting follows the grid and not the box.
    edNo("04")->setText("x");
    prompter.answer(false);
    window.btnDelClick();
    EXPECT_EQ(prompter.captions(), QStringList("항목 삭제 여부 문의"));
    EXPECT_EQ(prompter.questions(),
              QStringList("미필 항목을 삭제하시겠습니까?\r삭제 이후에는 복구할 수 없습니다."));
    EXPECT_EQ(nameOf("04", "02"), "미필");
    EXPECT_EQ(edNo("04")->text(), "");  // the boxes are emptied either way
    EXPECT_EQ(window.focusWidget(), edNo("04"));

    // The row is not selected again: after the refusal it is still the current one, and the same
    // click now deletes it.
    prompter.answer(true);
    window.btnDelClick();
    EXPECT_EQ(rowsOf("04"), 3);
    EXPECT_EQ(w.count("select count(*) from INSACODE where gubn = '04' and code = '02'"), 0);
    EXPECT_EQ(grid("04")->rowCount(), 3);
}

TEST_F(TfrmSaCodeTest, DeleteWithoutRowsDoesNothing)
{
    // Emptied before the tab is shown, so that its grid fills without any row.
    w.dm->qryExec("delete from INSACODE where gubn = '06'");
    showTab(5);
    edNo("06")->setText("01");
    window.btnDelClick();
    EXPECT_TRUE(prompter.all().isEmpty());
    // With no row to delete the slot leaves before it empties the boxes, unlike a delete that was
    // answered with no.
    EXPECT_EQ(edNo("06")->text(), "01");
}

TEST_F(TfrmSaCodeTest, AFailedDeleteSaysSoAndKeepsTheRows)
{
    w.failWhen("NoDelete", "delete", "INSACODE", "kept");
    // Agreeing to the question is what lets the delete reach the table, where it fails.
    prompter.answer(true);
    window.btnDelClick();
    EXPECT_TRUE(reportedFailure(prompter.messages(),
                                "삭제중에 오류가 발생하여 삭제할 수가 없습니다.\r현재화면을 다시 "
                                "열어서 삭제하여 주십시요."));
    // The grid must still match the table, and the failed delete must not leave its transaction
    // open for the next statement.
    EXPECT_EQ(grid("01")->rowCount(), rowsOf("01"));
    EXPECT_FALSE(w.dm->inTransaction());
}

TEST_F(TfrmSaCodeTest, EnterInTheCodeBoxFindsTheRowOrMovesOn)
{
    showTab(6);
    // "03" is the third code of the group, hence row 2 of the grid below.
    edNo("07")->setText("03");
    press(window, Qt::Key_Return);
    EXPECT_EQ(edName("07")->text(), "전보");
    // The name found is selected, so typing replaces it at once.
    EXPECT_EQ(edName("07")->selectedText(), "전보");
    EXPECT_EQ(window.focusWidget(), edName("07"));
    EXPECT_EQ(grid("07")->currentRow(), 2);

    press(window, Qt::Key_Escape);
    EXPECT_EQ(window.focusWidget(), edNo("07"));
    // "3" and "03" are different codes. A code that is not found leaves the name empty and still
    // moves on, which is how a new code gets entered.
    edNo("07")->setText("3");  // as typed: no such code
    edName("07")->clear();
    press(window, Qt::Key_Return);
    EXPECT_EQ(window.focusWidget(), edName("07"));
    EXPECT_EQ(edName("07")->text(), "");

    edName("07")->setText("파견");
    press(window, Qt::Key_Return);  // to the save button, which Enter then presses
    EXPECT_EQ(window.focusWidget(), child<QPushButton>("btnSave07"));
    press(window, Qt::Key_Return);
    EXPECT_EQ(nameOf("07", "3"), "파견");
}

TEST_F(TfrmSaCodeTest, TheGridsRowGoesIntoTheBoxesOnEnterOrDoubleClick)
{
    grid("01")->setCurrentCell(2, 0);
    grid("01")->setFocus();
    press(window, Qt::Key_Return);
    EXPECT_EQ(edNo("01")->text(), "03");
    EXPECT_EQ(edName("01")->text(), "정보처리기사");
    EXPECT_EQ(window.focusWidget(), edName("01"));

    // Empties the boxes, so that what the double click puts in cannot be left over from Enter.
    window.btnClearClick();
    EXPECT_EQ(edNo("01")->text(), "");
    EXPECT_EQ(edName("01")->text(), "");
    EXPECT_EQ(window.focusWidget(), edNo("01"));

    grid("01")->setCurrentCell(0, 0);
    // The slot takes the grid's current row, set just above.
    window.dbGridDblClick();
    EXPECT_EQ(edNo("01")->text(), "01");
    EXPECT_EQ(edName("01")->selectedText(), "운전면허 1종 보통");
}

TEST_F(TfrmSaCodeTest, FunctionKeysWorkAnywhereAndEscNeverCloses)
{
    showTab(4);
    edNo("05")->setText("05");
    edName("05")->setText("인턴");
    // The focus is on a button, outside the boxes and the grid, and F3 must save all the same.
    child<QWidget>("btnClear05")->setFocus();
    press(window, Qt::Key_F3);
    EXPECT_EQ(nameOf("05", "05"), "인턴");

    prompter.answer(false);
    press(window, Qt::Key_F5);
    // A count of one also shows that the save by F3 asked nothing.
    EXPECT_EQ(prompter.questions().size(), 1);

    press(window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    press(window, Qt::Key_F9);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(TfrmSaCodeTest, AfterClosingOnTheLastTabEveryGroupsNamesAreFound)
{
    showTab(7);
    EXPECT_EQ(window.currentGroup(), "08");
    window.btnCloseClick();
    // The window closed on group "08". A lookup still limited to that group would miss this name
    // from "02".
    EXPECT_EQ(w.dm->getZezeName("02", "03"), "배우자");
    EXPECT_EQ(w.dm->getZezeName("08", "01"), "표창");
}

TEST_F(TfrmSaCodeTest, KoreanTextsStandWhole)
{
    for (int tab : {0, 3}) {
        SCOPED_TRACE(tab);
        showTab(tab);
        const char *nn = tab == 0 ? "01" : "04";
        // The second row is copied into the boxes, so that they hold stored text when the texts
        // are checked.
        grid(nn)->setCurrentCell(1, 0);
        window.dbGridDblClick();
        QApplication::processEvents();
        expectTextsWhole(window);
    }
}
