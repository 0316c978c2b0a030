/*
 * Runs the payroll ledger window without an operator: SetUp stores pay for three employees in
 * 2026-03, scripts the answer to the preview dialog and opens the window. A test then sets month
 * and filters, usually through print(), and the scripted answer copies what the report shows into
 * previews before it closes the dialog. Refusals end up as messages in prompter, so previews tells
 * what was printed and prompter what was turned down. The script must be registered before the
 * print that opens the preview.
 */
#include "reports/forms/TImKeumFM.h"

#include "ui/Session.h"
#include "reports/LedgerWorkplace.h"
#include "reports/ReportChecks.h"
#include "reports/ReportPainter.h"
#include "reports/forms/TReportPreview.h"
#include "ui/KeyPress.h"
#include "ui/KoreanFont.h"
#include "ui/MaskedEdit.h"
#include "ui/ModalRunner.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"
#include "app/forms/ProgramWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace {

// What one preview showed.
struct Shown {
    QString window;     // the report form's name
    QString caption;
    QString title;
    QStringList names;  // EmpName fields in print order
    // Gathered over the whole report, so a heading printed on two pages would be listed twice.
    QStringList allowanceNames;
};

class TImKeumFMTest : public ::testing::Test {
protected:
    // Job types "사무직" (01) and "일용직" (02, by day rate, allowances 2 and 3 flagged).
    LedgerWorkplace w{4, 2, {2, 3}, {1}};
    ScriptedPrompter prompter;
    ScriptedModalRunner modal;
    Session session;
    const OtherWindows windows = programWindows();
    // Members are built in the order declared, so everything handed over here has to stand above
    // it. The window comes below it and is therefore destroyed before it.
    WindowContext ctx{*w.dm, prompter, modal, session, w.folder.program(), windows};
    std::unique_ptr<TImKeumFM> win;
    QList<Shown> previews;
    // Starts as true so that a test expecting false also fails when the preview never opened.
    bool printEnabledDuringPreview = true;

    static void SetUpTestSuite() { applyKoreanFont(*qApp); }

    void SetUp() override
    {
        // Stored out of number order (0002 before 0001), so a list in number order cannot come
        // from the order of insertion.
        w.addJobPay("2026-03", "0002", "이영희", "01");
        w.addJobPay("2026-03", "0001", "김민수", "01");
        w.addJobPay("2026-03", "0003", "박일용", "02", 90000);
        // Runs later, when a print opens the preview; by then win is set, though it is still null
        // here. Returning Rejected closes the preview without printing.
        modal.script("TReportPreview", [this](QDialog &d) {
            const Report &r = static_cast<TReportPreview &>(d).report();
            expectTextFits(r);
            Shown s{d.objectName(), d.windowTitle(), r.pages.first().find("TitleQrLB")->text, {}, {}};
            for (const ReportPage &p : r.pages)
                for (const ReportElement &e : p.elements) {
                    if (e.name == "EmpName")
                        s.names << e.text;
                    if (e.name.startsWith("qn"))
                        s.allowanceNames << e.text;
                }
            previews << s;
            // Read while PrintBtnClick is still running, the only moment at which the button's
            // state during the preview can be seen.
            printEnabledDuringPreview = win->PrintBtn->isEnabled();
            return int(QDialog::Rejected);
        });
        win = std::make_unique<TImKeumFM>(ctx);
        win->show();
        win->activateWindow();
        QApplication::processEvents();
    }

    // The job argument sets two controls: -1 leaves the filter off, -2 ticks it with nothing
    // chosen (index -1), and 0 or more ticks it and picks that row. Focus goes to the button
    // first, so a refusal that sends it to another field can be told from one that leaves it
    // alone.
    void print(const QString &month, bool daily = false, int job = -1)
    {
        prompter.clear();
        win->PrintBtn->setFocus();
        win->MonthEdit->setText(month);
        win->cbilYong->setChecked(daily);
        win->cbJik->setChecked(job != -1);
        win->cBoxJik->setCurrentIndex(job < 0 ? -1 : job);
        win->PrintBtnClick();
    }
};

TEST_F(TImKeumFMTest, OpensOnTheMonthWithTheJobListHiddenUntilTicked)
{
    EXPECT_EQ(win->windowTitle(), "급여 대장");
    EXPECT_EQ(win->focusWidget(), win->MonthEdit);
    EXPECT_EQ(win->MonthEdit->editMask(), "9999-99");
    EXPECT_FALSE(win->cbilYong->isChecked());
    EXPECT_FALSE(win->cbJik->isChecked());
    EXPECT_FALSE(win->cBoxJik->isVisible());
    ASSERT_EQ(win->cBoxJik->count(), 2);
    EXPECT_EQ(win->cBoxJik->itemText(0), "사무직");
    EXPECT_EQ(win->cBoxJik->itemText(1), "일용직");
    EXPECT_EQ(win->cBoxJik->currentIndex(), -1);
    win->cbJik->click();
    EXPECT_TRUE(win->cBoxJik->isVisible());
    win->cbJik->click();
    EXPECT_FALSE(win->cBoxJik->isVisible());
}

TEST_F(TImKeumFMTest, EveryMessageOfTheSelection)
{
    struct Case {
        const char *month;
        bool daily;
        int job;  // -1: no filter, -2: filter without a choice, else the list index
        const char *message;
        const char *focus;  // where the focus goes, "" when it stays
    };
    // The second row lacks both month and job type yet expects only the month message, so the
    // month must be checked first. "2026-" has a year but no month and is passed over without a
    // word.
    const Case cases[] = {
        {"", false, -1, "해당하는 월을 입력하세요", "MonthEdit"},
        {"    -  ", true, -2, "해당하는 월을 입력하세요", "MonthEdit"},
        {"2026-", false, -1, "", ""},
        {"2026-03", false, -2, "직종을 선택하세요.", "cBoxJik"},
        {"2026-04", false, -1, "등록된 자료가 없습니다.", ""},
        {"2026-04", true, -1, "등록된 자료가 없습니다.", ""},
        // The office job type has no day-rate rows.
        {"2026-03", true, 0, "등록된 자료가 없습니다.", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.month) + (c.daily ? " daily " : " ") + std::to_string(c.job));
        print(QString::fromUtf8(c.month), c.daily, c.job);
        EXPECT_EQ(prompter.messages(),
                  *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
        EXPECT_EQ(win->focusWidget()->objectName(), *c.focus ? c.focus : "PrintBtn");
        // A refusal must leave the button usable for the next try.
        EXPECT_TRUE(win->PrintBtn->isEnabled());
    }
    EXPECT_TRUE(previews.isEmpty());
    // Without a job type of pay type "05" the day-rate ledger is refused.
    w.dm->qryExec("update JikJong set PayType = '01' where JikNo = '02'");
    // This selection prints a ledger in the day-rate test below; only the changed pay type makes
    // it fail here.
    print("2026-03", true);
    EXPECT_EQ(prompter.messages(), QStringList{"직종폼에 일용직이 등록되지 않았습니다."});
    EXPECT_TRUE(previews.isEmpty());
}

TEST_F(TImKeumFMTest, RegularLedgerOfAMonthTypedWithOneDigit)
{
    print("2026-3");
    EXPECT_TRUE(prompter.all().isEmpty());
    ASSERT_EQ(previews.size(), 1);
    const Shown &s = previews.first();
    EXPECT_EQ(s.window, "TImKeumPrFM");
    EXPECT_EQ(s.caption, "임금 대장 출력물");
    EXPECT_EQ(s.title, "2026년 3월 급여대장");
    // The regular ledger puts the number after the name and includes the day-rate employee; the
    // day-rate ledger prints the bare name.
    EXPECT_EQ(s.names, QStringList({"김민수(0001)", "이영희(0002)", "박일용(0003)"}));
    EXPECT_EQ(s.allowanceNames, QStringList({"수당1", "수당2", "수당3", "수당4"}));
    EXPECT_FALSE(printEnabledDuringPreview);
    EXPECT_TRUE(win->PrintBtn->isEnabled());
}

TEST_F(TImKeumFMTest, JobFilterPrintsOnlyTheChosenJobType)
{
    // Row 1 is printed before row 0, so the second preview shows both that an earlier filter does
    // not linger and that index 0 counts as a real choice.
    print("2026-03", false, 1);
    print("2026-03", false, 0);
    ASSERT_EQ(previews.size(), 2);
    EXPECT_EQ(previews.at(0).names, QStringList({"박일용(0003)"}));
    EXPECT_EQ(previews.at(1).names, QStringList({"김민수(0001)", "이영희(0002)"}));
}

TEST_F(TImKeumFMTest, DayRateLedgerTwiceShowsTheSameFlaggedColumns)
{
    // Printed twice because columns kept from the first run would show as extra names in the
    // second. Of the four allowances only the flagged 2 and 3 may appear.
    print("2026-03", true);
    print("2026-03", true);
    ASSERT_EQ(previews.size(), 2);
    for (const Shown &s : previews) {
        EXPECT_EQ(s.window, "TImKeumilPrFM");
        EXPECT_EQ(s.caption, "급여 대장 출력물");
        EXPECT_EQ(s.title, "2026년 3월 일용직 급여대장");
        EXPECT_EQ(s.names, QStringList({"박일용"}));
        EXPECT_EQ(s.allowanceNames, QStringList({"수당2", "수당3"}));
    }
}

TEST_F(TImKeumFMTest, PayrollWindowPrintsAMonthWithoutShowingTheWindow)
{
    // A second window beside the fixture's. The preview script still looks at the fixture's
    // button, so printEnabledDuringPreview says nothing about this one.
    TImKeumFM hidden(ctx);
    hidden.setPayMonth("2026-03");
    hidden.PrintLedger();
    EXPECT_FALSE(hidden.isVisible());
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews.first().window, "TImKeumPrFM");
    EXPECT_EQ(previews.first().names.size(), 3);
}

TEST_F(TImKeumFMTest, EnterAndDownLeaveTheMonthEscGoesBack)
{
    win->MonthEdit->setFocus();
    win->MonthEdit->setText("2026-03");
    pressKey(win->MonthEdit, Qt::Key_Return);
    EXPECT_EQ(win->focusWidget(), win->cbilYong);
    EXPECT_EQ(win->MonthEdit->text(), "2026-03");
    pressKey(win->cbilYong, Qt::Key_Escape);
    EXPECT_EQ(win->focusWidget(), win->MonthEdit);
    pressKey(win->MonthEdit, Qt::Key_Down);
    EXPECT_EQ(win->focusWidget(), win->cbilYong);
    EXPECT_TRUE(previews.isEmpty());
}

// The ledger the window prints stands whole on paper: every text fits its box and shows in it.
TEST_F(TImKeumFMTest, ItsLedgerStandsWholeOnPaper)
{
    // The script below takes the place of the fixture's, so previews stays empty in this test. The
    // flag proves that the checks inside it ran at all.
    bool shown = false;
    modal.script("TReportPreview", [&](QDialog &d) {
        shown = true;
        const Report &r = static_cast<TReportPreview &>(d).report();
        expectTextFits(r);
        expectTextsInked(r.pages.first());
        return int(QDialog::Rejected);
    });
    win->MonthEdit->setText("2026-03");
    win->PrintBtnClick();
    EXPECT_TRUE(shown);
}

}  // namespace
