/*
 * Drives the employee card and record book windows through their common base class and checks what
 * they would print. A script stands in for the preview dialog: it condenses the report it was
 * given into a Shown, appends that to previews and closes. The tests then compare previews with
 * the expected pages and numbers, and the prompter's messages with the expected refusals. Loops
 * over both windows share the prompter and previews, so these are cleared where an earlier pass
 * would leave something behind.
 */
#include "reports/forms/TZeZeCardFM.h"
#include "reports/forms/TZeZeKiRokFM.h"

#include "app/forms/ProgramWindows.h"
#include "reports/PersonnelRange.h"
#include "reports/PersonnelReportWorkplace.h"
#include "reports/ReportChecks.h"
#include "reports/forms/TReportPreview.h"
#include "ui/DateEdit.h"
#include "ui/DateGuard.h"
#include "ui/KeyPress.h"
#include "ui/KoreanFont.h"
#include "ui/ModalRunner.h"
#include "ui/Prompter.h"
#include "ui/Session.h"
#include "ui/WindowContext.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// What one preview showed.
struct Shown {
    QString window, caption;
    int pages = 0;
    QStringList numbers;  // EmpNo fields in print order
    QString issueDate;
};

// Both windows, driven alike: the card (book false) and the record book (book true).
class PersonnelReportWindows : public ::testing::Test {
protected:
    PersonnelReportWorkplace w;
    ScriptedPrompter prompter;
    ScriptedModalRunner modal;
    Session session;
    const OtherWindows windows = programWindows();
    // Built from the members above, so it must stay declared after them.
    WindowContext ctx{*w.dm, prompter, modal, session, w.programFolder(), windows};
    QList<Shown> previews;

    static void SetUpTestSuite() { applyKoreanFont(*qApp); }

    void SetUp() override
    {
        // Runs whenever a window opens its preview. The text of each report is also checked for
        // fit here, so every test that prints covers that too.
        modal.script("TReportPreview", [this](QDialog &d) {
            const Report &r = static_cast<TReportPreview &>(d).report();
            expectTextFits(r);
            Shown s{d.objectName(), r.title, int(r.pages.size()), {}, {}};
            for (const ReportPage &p : r.pages)
                for (const ReportElement &e : p.elements) {
                    if (e.name == "EmpNo")
                        s.numbers << e.text;
                    // Keeps the first issue date that is not empty; later pages are not compared
                    // with it.
                    if (e.name == "IssueDate" && s.issueDate.isEmpty())
                        s.issueDate = e.text;
                }
            previews << s;
            return int(QDialog::Rejected);
        });
    }

    // The window is shown and activated, and its events processed, because the tests check which
    // field has the focus.
    std::unique_ptr<PersonnelReportWindow> open(bool book)
    {
        std::unique_ptr<PersonnelReportWindow> win;
        if (book)
            win = std::make_unique<TZeZeKiRokFM>(ctx);
        else
            win = std::make_unique<TZeZeCardFM>(ctx);
        win->show();
        win->activateWindow();
        QApplication::processEvents();
        return win;
    }

    // Picks both ends by their unique names (the picker returns at once).
    static void pick(PersonnelReportWindow &win, const QString &first, const QString &last)
    {
        win.Name1Edit->setText(first);
        // The flag chooses the end: false turns Name1Edit into a number in StartEdit, true turns
        // Name2Edit into one in EndEdit.
        win.StartBtnClick(false);
        win.Name2Edit->setText(last);
        win.StartBtnClick(true);
    }
};

TEST_F(PersonnelReportWindows, BothEndsAreNeeded)
{
    for (bool book : {false, true}) {
        SCOPED_TRACE(book ? "record book" : "card");
        auto win = open(book);
        prompter.clear();
        // With both ends empty only the missing start is told. The second print has a start, so it
        // tells of the missing end and moves the focus to that name.
        win->PrintBtnClick();
        win->Name1Edit->setText("김민준");
        win->StartBtnClick(false);
        win->PrintBtnClick();
        EXPECT_EQ(prompter.messages(), QStringList({kRangeNoStart, kRangeNoEnd}));
        EXPECT_EQ(win->focusWidget(), win->Name2Edit);
        EXPECT_TRUE(previews.isEmpty());
    }
}

TEST_F(PersonnelReportWindows, ARangeGivenBackwardsPrintsAsInOrder)
{
    for (bool book : {false, true}) {
        SCOPED_TRACE(book ? "record book" : "card");
        previews.clear();
        auto win = open(book);
        // These names are employees 0003 and 0001. The fields keep the order given, as checked
        // next; only the printed range is put in order.
        pick(*win, "박지훈", "김민준");
        EXPECT_EQ(win->StartEdit->text(), "0003");
        EXPECT_EQ(win->EndEdit->text(), "0001");
        win->PrintBtnClick();
        pick(*win, "김민준", "박지훈");
        win->PrintBtnClick();
        ASSERT_EQ(previews.size(), 2);
        // A retired employee in the range is printed too: the range is of numbers.
        EXPECT_EQ(previews[0].numbers, QStringList({"0001", "0002", "0003"}));
        EXPECT_EQ(previews[1].numbers, previews[0].numbers);
        // Two pages for each of three employees.
        EXPECT_EQ(previews[0].pages, 6);
        EXPECT_EQ(previews[0].window, book ? "TZeZeKiRokPrFM" : "TSaWonCardPrFM");
        EXPECT_EQ(previews[0].caption, book ? "인사기록부 출력물" : "사원카드 출력물");
        EXPECT_TRUE(prompter.messages().isEmpty());
    }
}

TEST_F(PersonnelReportWindows, TheBlankFormNeedsNoRange)
{
    for (bool book : {false, true}) {
        previews.clear();
        auto win = open(book);
        // With this box checked the form is printed empty: one set of two pages, with no employee
        // number or issue date, though both ends are blank.
        win->MunSerCB->setChecked(true);
        win->PrintBtnClick();
        ASSERT_EQ(previews.size(), 1);
        EXPECT_EQ(previews[0].pages, 2);
        EXPECT_TRUE(previews[0].numbers.isEmpty());
        EXPECT_EQ(previews[0].issueDate, "");
        EXPECT_TRUE(prompter.messages().isEmpty());
    }
}

TEST_F(PersonnelReportWindows, ARangeWithoutEmployeesIsToldNotPrinted)
{
    for (bool book : {false, true}) {
        auto win = open(book);
        prompter.clear();
        // The numbers are set directly, without the picker, so the range is complete but holds
        // nobody. This gives a different message from a missing end.
        win->StartEdit->setText("5000");
        win->EndEdit->setText("5999");
        win->PrintBtnClick();
        EXPECT_EQ(prompter.messages(), QStringList({kRangeNoEmployee}));
        EXPECT_TRUE(previews.isEmpty());
    }
}

TEST_F(PersonnelReportWindows, APickerClosedWithoutChoiceEmptiesTheEnd)
{
    // Stands for the operator closing the employee picker, which opens when a name matches nobody.
    modal.script("TfrmEmp", [](QDialog &) { return int(QDialog::Rejected); });
    auto win = open(false);
    // Both ends hold 0001 first, so the checks below show that the failed choice drops the old end
    // number and leaves the start alone.
    pick(*win, "김민준", "김민준");
    win->Name2Edit->setText("없는사람");
    win->StartBtnClick(true);
    EXPECT_TRUE(modal.opened().contains("TfrmEmp"));
    EXPECT_EQ(win->Name2Edit->text(), "");
    EXPECT_EQ(win->EndEdit->text(), "");
    EXPECT_EQ(win->StartEdit->text(), "0001");
}

TEST_F(PersonnelReportWindows, EnterWalksNamesThenTheBoxAndPrints)
{
    for (bool book : {false, true}) {
        SCOPED_TRACE(book ? "record book" : "card");
        previews.clear();
        auto win = open(book);
        // The focus is in the first name as soon as the window opens; no click is needed.
        EXPECT_EQ(win->focusWidget(), win->Name1Edit);
        win->Name1Edit->setText("이서연");
        // Enter does what the picker button does, filling in the number, and then moves on to the
        // next field.
        pressKey(win->Name1Edit, Qt::Key_Return);
        EXPECT_EQ(win->StartEdit->text(), "0002");
        EXPECT_EQ(win->focusWidget(), win->Name2Edit);
        win->Name2Edit->setText("이서연");
        pressKey(win->Name2Edit, Qt::Key_Return);
        EXPECT_EQ(win->EndEdit->text(), "0002");
        // Only the record book has an issue date, which adds one stop to the walk. It starts at
        // today and is replaced by a fixed day so that the printed text can be compared.
        if (book) {
            auto *date = static_cast<TZeZeKiRokFM &>(*win).DateEdit1;
            EXPECT_EQ(win->focusWidget(), date);
            EXPECT_EQ(date->date(), QDate::currentDate());
            date->setText("2005-03-02");
            pressKey(date, Qt::Key_Return);
        }
        EXPECT_EQ(win->focusWidget(), win->MunSerCB);
        // Enter on the box prints without checking it: the report holds employee 0002, not the
        // blank form.
        pressKey(win->MunSerCB, Qt::Key_Return);
        ASSERT_EQ(previews.size(), 1);
        EXPECT_EQ(previews[0].numbers, QStringList({"0002"}));
        EXPECT_EQ(previews[0].issueDate, book ? "2005년 03월 02일 발행" : "");
    }
}

TEST_F(PersonnelReportWindows, AnImpossibleIssueDateIsRefused)
{
    auto win = open(true);
    auto *date = static_cast<TZeZeKiRokFM &>(*win).DateEdit1;
    // The range is valid, so the date is the only thing left to refuse.
    pick(*win, "김민준", "김민준");
    prompter.clear();
    // February 2026 has 28 days. The refusal also puts the focus back on the date.
    date->setText("2026-02-30");
    win->PrintBtnClick();
    EXPECT_EQ(prompter.messages(), QStringList({DateGuard::badDateMessage()}));
    EXPECT_EQ(win->focusWidget(), date);
    EXPECT_TRUE(previews.isEmpty());
}

TEST_F(PersonnelReportWindows, AMeasurementThatIsNoNumberIsNamedNotPrintedAsZero)
{
    SKIP_ON_SERVER("the server's real column cannot hold text");
    auto win = open(false);
    pick(*win, "김민준", "김민준");
    w.addPersonal("0001", "자가");
    // Has no where clause, so it changes every row of Sawon2. It runs after the picks, leaving the
    // bad value to be met by the print.
    w.exec("update Sawon2 set sHeight = 'abc'");
    prompter.clear();
    win->PrintBtnClick();
    ASSERT_EQ(prompter.messages().size(), 1);
    // The message gives the employee number, the column and the text found, enough to locate the
    // value.
    EXPECT_EQ(prompter.messages()[0].toStdString(),
              "사원 신상 자료 (사원번호 0001), sHeight 칸: 'abc'은(는) 숫자가 아닙니다.");
    EXPECT_TRUE(previews.isEmpty());
}

TEST_F(PersonnelReportWindows, AFailingReadIsToldAndNothingPrinted)
{
    auto win = open(false);
    pick(*win, "김민준", "김민준");
    w.addPersonal("0001", "자가");
    // Dropped only after both ends are picked, so that the failure falls in the print and not in
    // the choice of employees.
    w.exec("drop table FAMILY");
    prompter.clear();
    win->PrintBtnClick();
    ASSERT_EQ(prompter.messages().size(), 1);
    // Only the opening words are compared; whatever follows them is left open.
    EXPECT_TRUE(prompter.messages()[0].startsWith("인사 자료를 읽을 수 없습니다."))
        << prompter.messages()[0].toStdString();
    EXPECT_TRUE(previews.isEmpty());
}

}  // namespace
