/*
 * Drives the yearly insurance premium window for its three kinds, from the typed year to the
 * previewed report. The fixture stores pay for March 2026, opens the pension window and scripts
 * the preview, which records the report's title, employee names and March amounts, and whether the
 * window looked busy meanwhile. Tests type a year as key presses, start the preview by key or
 * call, and compare messages and records. Those that need another kind call open() again, which
 * replaces the window.
 */
#include "reports/forms/TfrmPrInsu.h"

#include "insurance/StatementWorkplace.h"
#include "reports/ReportChecks.h"
#include "reports/forms/TReportPreview.h"
#include "support/ui/WindowTest.h"
#include "ui/KeyPress.h"
#include "ui/MaskedEdit.h"

#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

namespace {

// What one preview showed.
struct Shown {
    // The dialog's object name, its window title, and the title printed on the first page; the
    // last two come from different places and are compared separately.
    QString window, caption, title;
    QStringList names;
    QStringList march;  // Mon3 of every employee
};

class TfrmPrInsuTest : public WindowTest<StatementWorkplace> {
protected:
    std::unique_ptr<TfrmPrInsu> win;
    QList<Shown> previews;
    // Noted inside the preview script because the busy state is gone again by the time the print
    // call returns to the test.
    bool busyDuringPreview = false;

    void SetUp() override
    {
        w.addEmployee("0001", "김민수");
        w.addEmployee("0002", "이영희");
        w.addPay("2026-03", "0001", 120000);
        w.addPay("2026-03", "0002", 100000);
        w.addPay("2026-03", "0009", 100000);  // left: no SaWon row
        // The script captures the fixture, not a window, so it reads whichever window win holds
        // when the preview opens, including one put there by a later open().
        modal.script("TReportPreview", [this](QDialog &d) {
            const Report &r = static_cast<TReportPreview &>(d).report();
            expectTextFits(r);
            Shown s{d.objectName(), d.windowTitle(), r.pages.first().find("Title")->text, {}, {}};
            for (const ReportPage &p : r.pages)
                for (const ReportElement &e : p.elements) {
                    if (e.name == "EmpName")
                        s.names << e.text;
                    if (e.name == "Mon3")
                        s.march << e.text;
                }
            previews << s;
            busyDuringPreview = !win->btnPreview->isEnabled() && win->sb1->isVisible();
            return int(QDialog::Rejected);
        });
        open(InsuKind::Kuk);
    }

    void open(InsuKind kind)
    {
        // The new window is built before the assignment destroys the old one, so for a moment both
        // exist.
        win = std::make_unique<TfrmPrInsu>(ctx, kind);
        activate(*win);
    }

    // The year typed key by key into the emptied field, as the operator would.
    void type(const QString &keys)
    {
        win->medYear->setFocus();
        win->medYear->clear();
        // Puts the cursor at the first place of the mask without selecting anything, so the keys
        // fill the year from the left. Real key events are used so that the field itself can turn
        // letters away.
        win->medYear->home(false);
        QTest::keyClicks(win->medYear, keys);
    }

    void expectReady()
    {
        // The reverse of what busyDuringPreview records. It is checked after refusals and a failed
        // read too, since a window left busy could not start another preview.
        EXPECT_TRUE(win->btnPreview->isEnabled());
        EXPECT_FALSE(win->sb1->isVisible());
    }
};

TEST_F(TfrmPrInsuTest, CaptionAndKindFollowTheMenuCommand)
{
    const struct {
        InsuKind kind;
        const char *lbl1, *caption;
    } cases[] = {
        {InsuKind::Kuk, "1", "국민연금 보험료 납입내역"},
        {InsuKind::Go, "2", "고용보험 보험료 납입내역"},
        {InsuKind::Gun, "3", "건강보험 보험료 납입내역"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        open(c.kind);
        EXPECT_EQ(win->windowTitle(), c.caption);
        EXPECT_EQ(win->lbl1->text(), c.lbl1);
        // The label carries the kind's number, 1 to 3, but stays hidden from the operator.
        EXPECT_FALSE(win->lbl1->isVisible());
        EXPECT_EQ(win->medYear->editMask(), "9999");
        EXPECT_EQ(win->focusWidget(), win->medYear);
        EXPECT_EQ(win->btnPreview->text(), "미리보기(F11)");
        EXPECT_EQ(win->btnClose->text(), "종 료(F9) ");
        EXPECT_EQ(win->sb1->currentMessage(), "  잠시만 기다려 주세요..시간이 조금 걸립니다.");
        expectReady();
    }
}

TEST_F(TfrmPrInsuTest, ShortYearsAndLettersAreRefusedAndThePreviewWorksAfterwards)
{
    // The rows share one window, so each also shows that the refusal before it left the field
    // usable. "20a6" loses its letter and is refused as a short year; "1899" has four digits and
    // is still refused. "2025" is a valid year, but pay exists only for 2026.
    const struct {
        const char *keys;
        const char *message;  // "" when nothing is said
    } cases[] = {
        {"201", "올바른 연도가 아닙니다. 다시 입력해 주세요."},
        {"abcd", ""},  // the field takes no letters: it stays empty
        {"20a6", "올바른 연도가 아닙니다. 다시 입력해 주세요."},
        {"1899", "올바른 연도가 아닙니다. 다시 입력해 주세요."},
        {"", ""},
        {"2025", "해당하는 사원이 없으므로 출력을 종료합니다."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        prompter.clear();
        type(QString::fromUtf8(c.keys));
        pressKey(win->medYear, Qt::Key_F11);
        EXPECT_EQ(prompter.messages(),
                  *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
        EXPECT_EQ(win->focusWidget(), win->medYear);
        expectReady();
    }
    EXPECT_TRUE(previews.isEmpty());

    prompter.clear();
    type("2026");
    pressKey(win->medYear, Qt::Key_F11);
    EXPECT_TRUE(prompter.all().isEmpty()) << prompter.all().join("|").toStdString();
    ASSERT_EQ(previews.size(), 1);
    const Shown &s = previews.first();
    EXPECT_EQ(s.window, "TfrmqPrInsu");
    EXPECT_EQ(s.caption, "국민연금 보험료 납입내역");
    EXPECT_EQ(s.title, "국민연금 보험료 납입내역");
    // Number 0009 has pay for March but no employee row, so only two names may appear.
    EXPECT_EQ(s.names, QStringList({"김민수", "이영희"}));
    EXPECT_EQ(s.march, QStringList({"120,000", "100,000"}));
    EXPECT_TRUE(busyDuringPreview);
    expectReady();
}

TEST_F(TfrmPrInsuTest, EnterInTheYearPreviewsTheKindOfTheWindow)
{
    open(InsuKind::Gun);
    // Typing nothing still empties the field, so Enter meets a blank year.
    type("");
    pressKey(win->medYear, Qt::Key_Return);  // nothing typed: nothing happens
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_TRUE(prompter.all().isEmpty());
    type("2026");
    pressKey(win->medYear, Qt::Key_Return);
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews.first().title, "건강보험 보험료 납입내역");
    // The same pay rows give 120,000 and 100,000 in the pension window, so the doubled amounts
    // show that the figures follow the kind and not just the title.
    EXPECT_EQ(previews.first().march, QStringList({"240,000", "200,000"}));
}

TEST_F(TfrmPrInsuTest, APremiumThatIsNoNumberNamesItsEmployee)
{
    SKIP_ON_SERVER("the server's money column cannot hold text");
    // Only one of the two employees gets a bad amount, yet the whole preview must be given up,
    // with a message that tells whose row to mend.
    w.dm->qryExec("update Pay set G01 = 'x' where EmpNo = '0002'");
    type("2026");
    win->btnPreviewClick();
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_TRUE(prompter.messages().first().contains("0002")) << prompter.messages().first().toStdString();
    EXPECT_TRUE(previews.isEmpty());
}

TEST_F(TfrmPrInsuTest, AFailingReadIsReportedNotPreviewed)
{
    type("2026");
    // The window is already open, so the failure comes from the read that the preview starts.
    w.dm->qryExec("drop table SaWon");
    win->btnPreviewClick();
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_TRUE(prompter.messages().first().startsWith("급여 자료를 읽을 수 없습니다."));
    EXPECT_TRUE(previews.isEmpty());
    expectReady();
}

TEST_F(TfrmPrInsuTest, F9Closes)
{
    ASSERT_TRUE(win->isVisible());
    // The key goes to the year field and not to the button, so closing must work while the
    // operator is still typing.
    pressKey(win->medYear, Qt::Key_F9);
    EXPECT_FALSE(win->isVisible());
}

}  // namespace
