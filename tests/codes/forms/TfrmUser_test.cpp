/*
 * Tests the user information form, which edits the one row of the table Com. Opening the window
 * loads the row into fourteen boxes, and saving writes them back, adding a row only if the table
 * is empty, then asks whether to close. Each test prepares the table before it calls open(),
 * because the row is read while the window opens. A failed load must block saving, and a failed
 * save must leave the stored row as it was.
 */
#include "codes/forms/TfrmUser.h"

#include "codes/forms/CodesWindowFixture.h"
#include "ui/MaskedEdit.h"
#include "support/ui/ReportedFailure.h"

#include <QPushButton>
#include <QTabWidget>

namespace {

// Stands in the order of the window's boxes() and of the limits in the first test, which are
// compared by index. A new box has to be entered in each of them at the same place.
const char *const kBoxes[] = {"SangHoEdit", "NumEdit",     "BeobInEdit",   "NameEdit",
                              "TelEdit",    "faxED",       "ZipEdit",      "JusoEdit1",
                              "JusoEdit2",  "UbTaeEdit",   "JongMokEdit",  "SeMuCodeEdit",
                              "SeMuNameEdit", "SeMuNoEdit"};

class TfrmUserTest : public CodesWindowTest {
protected:
    // Held by pointer and created in open(), so that a test can change Com or make it fail first.
    std::unique_ptr<TfrmUser> window;

    void open()
    {
        window = std::make_unique<TfrmUser>(ctx);
        activate(*window);
    }
    QLineEdit *box(const char *name) const { return window->findChild<QLineEdit *>(name); }
    int rows() const { return w.count("select count(*) from Com"); }
    // A column name cannot be bound as a parameter, so it is put into the statement, in quotes
    // because the names are Korean. Without a where clause this relies on Com having a single row.
    QString column(const char *name) const
    {
        return w.value(QStringLiteral("select \"%1\" from Com").arg(QString::fromUtf8(name)))
            .toString();
    }
    void fill()
    {
        box("SangHoEdit")->setText("한빛상사");
        box("NumEdit")->setText("123-45-67890");
        // Six digits are enough, as the mask supplies the dash: 135080 is stored as "135-080".
        static_cast<MaskedEdit *>(box("ZipEdit"))->setText("135080");
        box("JusoEdit1")->setText("서울시 강남구");
        // The leading zero must survive, which it does only if the number is kept as text.
        box("SeMuNoEdit")->setText("0123456");
    }
};

TEST_F(TfrmUserTest, ShowsTheControlsAndTheStoredRow)
{
    w.dm->qryExec("update Com set \"상호\" = '한빛상사', \"우편번호\" = '135-080', "
                  "\"세무서명\" = '역삼세무서'");
    open();
    EXPECT_EQ(window->windowTitle(), "사용자 정보입력");
    auto *pages = window->findChild<QTabWidget *>();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->count(), 1);
    EXPECT_EQ(pages->tabText(0), "사용자 내역");
    // One limit per box in the order of kBoxes. The -1 belongs to ZipEdit, whose length comes from
    // its mask, and the check below skips it.
    const int limits[] = {30, 15, 20, 18, 22, 15, -1, 100, 50, 20, 20, 20, 50, 15};
    for (int i = 0; i < 14; ++i) {
        ASSERT_NE(box(kBoxes[i]), nullptr) << kBoxes[i];
        EXPECT_EQ(window->boxes().at(i), box(kBoxes[i]));
        if (limits[i] > 0)
            EXPECT_EQ(box(kBoxes[i])->maxLength(), limits[i]) << kBoxes[i];
    }
    EXPECT_EQ(window->findChild<QPushButton *>("SaveButton")->text(), "저 장(F3)");
    EXPECT_EQ(window->findChild<QPushButton *>("btnClose")->text(), "종료(F9)");
    EXPECT_EQ(box("SangHoEdit")->text(), "한빛상사");
    EXPECT_EQ(static_cast<MaskedEdit *>(box("ZipEdit"))->text(), "135-080");
    EXPECT_EQ(box("SeMuNameEdit")->text(), "역삼세무서");
    EXPECT_EQ(window->focusWidget(), box("SangHoEdit"));
}

TEST_F(TfrmUserTest, AnEmptyTableStartsEmptyAndTheFirstSaveAddsTheOnlyRow)
{
    w.dm->qryExec("delete from Com");
    open();
    for (const char *name : kBoxes) {
        // The mask's dash stays in the post code box even without digits, so its text is not
        // empty.
        if (QString(name) != "ZipEdit")
            EXPECT_EQ(box(name)->text(), "") << name;
    }
    window->SaveButtonClick();
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(column("우편번호"), "   -   ");  // the empty post code keeps its dash
    EXPECT_EQ(column("상호"), "");

    // The second save finds the row added by the first and changes it, so the count stays at one.
    fill();
    window->SaveButtonClick();
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(column("상호"), "한빛상사");
    EXPECT_EQ(column("우편번호"), "135-080");
}

TEST_F(TfrmUserTest, SaveAsksWhetherToCloseNoStaysOnTheTradeName)
{
    open();
    fill();
    // Moves the focus away from the trade name, so that finding it there after the save means the
    // window put it back.
    box("SeMuNoEdit")->setFocus();
    prompter.answer(false);
    window->SaveButtonClick();
    EXPECT_EQ(prompter.captions(), QStringList("저장 완료"));
    EXPECT_EQ(prompter.questions(),
              QStringList("저장되었습니다..사용자 정보입력화면을 닫을까요?"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->focusWidget(), box("SangHoEdit"));
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(column("상호"), "한빛상사");
    EXPECT_EQ(column("사업자등록번호"), "123-45-67890");
    EXPECT_EQ(column("세무계좌번호"), "0123456");

    // Another name than the one just stored shows that this save was written too, before the
    // window closed.
    box("SangHoEdit")->setText("한빛");
    prompter.answer(true);
    window->SaveButtonClick();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(column("상호"), "한빛");
}

// A record that did not load is not saved over: its empty boxes would erase it.
TEST_F(TfrmUserTest, ARecordThatDidNotLoadCannotBeSavedOver)
{
    // Gives the row something to lose, so that a save of empty boxes would show.
    w.dm->qryExec("update Com set \"상호\" = '한빛'");
    // Renaming the table makes the read fail while the row itself is kept.
    w.dm->qryExec("alter table Com rename to Unreadable");
    open();
    EXPECT_TRUE(reportedFailure(prompter.all(), "사업장 정보를 읽을 수 없습니다."));
    EXPECT_FALSE(window->findChild<QPushButton *>("SaveButton")->isEnabled());
    // The table is back under its name, so a save would succeed if it were tried. The window
    // itself has to refuse, even when the slot is called past the disabled button.
    w.dm->qryExec("alter table Unreadable rename to Com");
    prompter.answer(true);
    window->SaveButtonClick();
    // Still only the message from loading: no question whether to close and no second error.
    EXPECT_EQ(prompter.all().size(), 1);
    EXPECT_EQ(column("상호"), "한빛");
    EXPECT_TRUE(window->isVisible());
}

TEST_F(TfrmUserTest, AFailedSaveRollsBackAndSaysSo)
{
    // Com already has its row, so the save is an update, and that is what fails here.
    w.failWhen("refuse", "update", "Com", "no");
    open();
    fill();
    window->SaveButtonClick();
    EXPECT_TRUE(reportedFailure(prompter.all(), "자료를 저장하는중 오류가 발생하여 저장할 수 없습니다. "
                                                "다시 시도 해 보십시요"));
    EXPECT_FALSE(w.dm->inTransaction());
    // The fixture's row has an empty trade name, and the rollback must leave it so.
    EXPECT_EQ(column("상호"), "");
    EXPECT_TRUE(window->isVisible());
}

TEST_F(TfrmUserTest, EnterAndArrowsWalkTheBoxesWithoutSelectingTheirText)
{
    // Both boxes get text, because an empty box could not show a selection and the checks would
    // prove nothing.
    w.dm->qryExec("update Com set \"사업자등록번호\" = '123-45-67890', \"법인번호\" = '110111'");
    open();
    press(*window, Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), box("NumEdit"));
    EXPECT_FALSE(box("NumEdit")->hasSelectedText());
    press(*window, Qt::Key_Down);
    EXPECT_EQ(window->focusWidget(), box("BeobInEdit"));
    EXPECT_FALSE(box("BeobInEdit")->hasSelectedText());
    // The focus is checked only after both keys: together they lead from the third box back to the
    // first.
    press(*window, Qt::Key_Up);
    press(*window, Qt::Key_Escape);
    EXPECT_EQ(window->focusWidget(), box("SangHoEdit"));

    // Enter in the last box saves.
    box("SeMuNoEdit")->setFocus();
    press(*window, Qt::Key_Return);
    // Each save asks one question, so the count tells how many saves ran: one by Enter, a second
    // by F3.
    EXPECT_EQ(prompter.questions().size(), 1);
    press(*window, Qt::Key_F3);
    EXPECT_EQ(prompter.questions().size(), 2);
    press(*window, Qt::Key_F9);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
