/*
 * Tests the window that issues career, employment and retirement certificates, from choosing an
 * employee to the printed preview. SetUp stores four employees, scripts the preview to record its
 * fields and the employee picker to close without a choice, then opens the employment window; a
 * test that needs another kind opens it again. choose() types a name and presses Enter, which
 * looks the employee up, and printing then either adds to previews or leaves a message in
 * prompter. Both lists grow until cleared, so tests with several steps clear them in between.
 */
#include "reports/forms/TJeungMyeongSerFM.h"

#include "personnel/PersonnelWorkplace.h"
#include "reports/ReportChecks.h"
#include "reports/forms/TReportPreview.h"
#include "support/ui/WindowTest.h"
#include "ui/DateEdit.h"
#include "ui/KeyPress.h"

#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// What one preview showed.
struct Shown {
    QString window, caption, title, name, periodEnd, dateLine;
};

class TJeungMyeongSerFMTest : public WindowTest<PersonnelWorkplace> {
protected:
    // Replaced by each call of open(), so a pointer to one of its fields must not be kept across
    // such a call.
    std::unique_ptr<TJeungMyeongSerFM> win;
    QList<Shown> previews;
    int pickers = 0;

    void SetUp() override
    {
        w.exec("update Com set 상호 = ?, 대표 = ?", {"한빛상사", "김대표"});
        // The optional last argument is the leaving date. 김철수 has none and counts as still
        // employed, while 이영희 left on 2025-12-31; the period and refusal tests rest on this
        // difference.
        w.addEmployee("0001", "김철수", "2010-03-02");
        w.addEmployee("0002", "이영희", "2011-01-01", "2025-12-31");
        w.addEmployee("0003", "박민수", "2012-01-01");
        w.addEmployee("0004", "박민수", "2013-01-01");  // a name two employees bear
        modal.script("TReportPreview", [this](QDialog &d) {
            const Report &r = static_cast<TReportPreview &>(d).report();
            expectTextFits(r);
            const ReportPage &p = r.pages.first();
            // The blank form passes through here too, so its fields must exist with empty text
            // rather than be left out.
            previews << Shown{d.objectName(), d.windowTitle(), p.find("Title")->text,
                              p.find("EmpName")->text, p.find("PeriodEnd")->text,
                              p.find("DateLine")->text};
            return int(QDialog::Rejected);
        });
        // The picker is closed without a choice.
        modal.script("TfrmEmp", [this](QDialog &) {
            // Counted because a name that only one employee bears must be settled without the
            // picker.
            ++pickers;
            return int(QDialog::Rejected);
        });
        open(CertificateKind::Employment);
    }

    void open(CertificateKind kind)
    {
        // The new window is built before the assignment destroys the old one, so for a moment both
        // exist.
        win = std::make_unique<TJeungMyeongSerFM>(ctx, kind);
        activate(*win);
    }

    // Korean text arrives as the input method delivers it: key events carrying the text.
    static void type(QWidget *field, const QString &text)
    {
        field->setFocus();
        // The whole text goes in as one key event, so the field handles it as typing, which
        // setText would not do.
        pressKey(field, Qt::Key_unknown, Qt::NoModifier, text);
    }

    // The name typed and Enter pressed in it, as the operator would.
    void choose(const QString &name)
    {
        // Cleared first, so that the text of an earlier choice cannot mix with the new name.
        win->CodeEdit->clear();
        type(win->CodeEdit, name);
        pressKey(win->CodeEdit, Qt::Key_Return);
    }

    // Same format as the issue date field and the dates stored in SaWon, so it serves for
    // comparing and for storing.
    QString today() const { return QDate::currentDate().toString("yyyy-MM-dd"); }
};

TEST_F(TJeungMyeongSerFMTest, CaptionFieldsAndFocusOnOpening)
{
    const struct {
        CertificateKind kind;
        const char *caption;
    } cases[] = {
        {CertificateKind::Career, "경력 증명서 발급"},
        {CertificateKind::Employment, "재직 증명서 발급"},
        {CertificateKind::Retirement, "퇴직 증명서 발급"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        open(c.kind);
        EXPECT_EQ(win->windowTitle(), c.caption);
        EXPECT_EQ(win->kind(), c.kind);
        EXPECT_EQ(win->DateEdit_->text(), today());
        EXPECT_EQ(win->focusWidget(), win->CodeEdit);
        EXPECT_EQ(win->CodeEdit->maxLength(), 12);
        // Despite its name this field holds the employee number, "0001" after 김철수 is chosen; the
        // name itself is typed into CodeEdit.
        EXPECT_TRUE(win->NameEdit->isReadOnly());
        EXPECT_EQ(win->MunSerCB->text(), "빈 문서로 양식을 출력");
        EXPECT_EQ(win->btnPrint->text(), "인쇄(F8)");
    }
}

TEST_F(TJeungMyeongSerFMTest, ChosenEmployeePrintsWithTheKindsPeriod)
{
    // The end of the period follows the leaving date and not the kind: 이영희 gets 2025년 12월 31일 even
    // on an employment certificate, and 김철수 gets 현재 on a career one.
    const struct {
        CertificateKind kind;
        const char *name, *title, *end;
    } cases[] = {
        {CertificateKind::Employment, "김철수", "재 직 증 명 서", "현재"},
        {CertificateKind::Employment, "이영희", "재 직 증 명 서", "2025년 12월 31일"},
        {CertificateKind::Career, "김철수", "경 력 증 명 서", "현재"},
        {CertificateKind::Retirement, "이영희", "퇴 직 증 명 서", "2025년 12월 31일"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.title) + c.name);
        open(c.kind);
        previews.clear();
        choose(QString::fromUtf8(c.name));
        EXPECT_EQ(win->focusWidget(), win->UseEdit);
        EXPECT_FALSE(win->NameEdit->text().isEmpty());
        type(win->UseEdit, "은행 제출용");
        // Sent to the text field and not to the button, so the shortcut has to work while the
        // operator is still typing.
        pressKey(win->UseEdit, Qt::Key_F8);
        EXPECT_TRUE(prompter.all().isEmpty()) << prompter.all().join("|").toStdString();
        ASSERT_EQ(previews.size(), 1);
        const Shown &s = previews.first();
        EXPECT_EQ(s.window, "TJeungMyeongPrFM");
        EXPECT_EQ(s.title, QString::fromUtf8(c.title));
        EXPECT_EQ(s.name, QString::fromUtf8(c.name));
        EXPECT_EQ(s.periodEnd, QString::fromUtf8(c.end));
        EXPECT_EQ(s.dateLine, QDate::currentDate().toString("yyyy년 MM월 dd일"));
    }
}

// The steps share one window and build on each other, so their order matters: each begins with the
// fields as the step before left them.
TEST_F(TJeungMyeongSerFMTest, EveryRefusalSaysWhyAndPrintsNothing)
{
    // Nothing typed.
    win->btnPrintClick();
    EXPECT_EQ(prompter.messages(), QStringList{"사원 코드가 누락 되었습니다"});
    EXPECT_EQ(win->focusWidget(), win->CodeEdit);

    // A name typed without the picker has no number.
    prompter.clear();
    // No Enter follows, so no lookup takes place and the number stays empty.
    type(win->CodeEdit, "김철수");
    win->btnPrintClick();
    EXPECT_EQ(prompter.messages(), QStringList{"등록이 안된 사원 코드입니다."});

    // A name typed over the one picked no longer names that employee.
    prompter.clear();
    choose("김철수");
    ASSERT_EQ(win->NameEdit->text(), "0001");
    win->CodeEdit->setFocus();
    // The program's focus selects the whole name; the operator's End keeps all but the last.
    QTest::keyClick(win->CodeEdit, Qt::Key_End);
    QTest::keyClick(win->CodeEdit, Qt::Key_Backspace);
    // Changing a single letter must drop the number, or the certificate would be printed for an
    // employee whose name is no longer in the field.
    EXPECT_EQ(win->NameEdit->text(), "");
    win->btnPrintClick();
    EXPECT_EQ(prompter.messages(), QStringList{"등록이 안된 사원 코드입니다."});

    // A picker closed without a choice empties both fields.
    prompter.clear();
    choose("박민수");
    // Still one after two choices: 김철수 was found directly, and only the shared name 박민수 opened the
    // picker.
    EXPECT_EQ(pickers, 1);
    EXPECT_EQ(win->CodeEdit->text(), "");
    EXPECT_EQ(win->NameEdit->text(), "");

    // An issue date that is no date.
    prompter.clear();
    choose("김철수");
    win->DateEdit_->setText("2026-02-30");
    win->btnPrintClick();
    // value(0) gives an empty string when there is no message, so a missing refusal fails the
    // comparison instead of stopping the program.
    EXPECT_EQ(prompter.messages().value(0), "발행일자가 올바른 날짜가 아닙니다.");
    EXPECT_EQ(win->focusWidget(), win->DateEdit_);

    // Issued before the employee joined.
    prompter.clear();
    // One day before 김철수's entry on 2010-03-02, the nearest date that must be refused.
    win->DateEdit_->setText("2010-03-01");
    win->btnPrintClick();
    EXPECT_EQ(prompter.messages(),
              QStringList{"발행일자가 입사일보다 앞섭니다.\r증명서를 발급할 수 없습니다."});
    EXPECT_TRUE(previews.isEmpty());
}

TEST_F(TJeungMyeongSerFMTest, RetirementOfSomeoneStillEmployedIsRefused)
{
    open(CertificateKind::Retirement);
    choose("김철수");
    win->btnPrintClick();
    EXPECT_EQ(prompter.messages(),
              QStringList{"발행일자에 재직 중인 사원입니다.\r퇴직 증명서를 발급할 수 없습니다."});
    EXPECT_TRUE(previews.isEmpty());
    // On his leaving day he may have it.
    w.exec("update SaWon set OutDate = ? where EmpNo = '0001'", {today()});
    // The employee is not chosen again after the update, so the print succeeds only if the leaving
    // date is read from the table at printing time.
    prompter.clear();
    win->btnPrintClick();
    EXPECT_TRUE(prompter.all().isEmpty()) << prompter.all().join("|").toStdString();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews.first().periodEnd, QDate::currentDate().toString("yyyy년 MM월 dd일"));
}

TEST_F(TJeungMyeongSerFMTest, BlankFormNeedsNoEmployeeAndEnterOnTheBoxPrints)
{
    open(CertificateKind::Retirement);
    win->MunSerCB->setChecked(true);
    win->MunSerCB->setFocus();
    // No employee has been chosen, yet nothing is refused: the ticked box lifts that demand. The
    // kind still decides the title.
    pressKey(win->MunSerCB, Qt::Key_Return);
    EXPECT_TRUE(prompter.all().isEmpty()) << prompter.all().join("|").toStdString();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews.first().title, "퇴 직 증 명 서");
    EXPECT_EQ(previews.first().name, "");
    EXPECT_EQ(previews.first().periodEnd, "");
    EXPECT_EQ(previews.first().dateLine, "");
}

TEST_F(TJeungMyeongSerFMTest, AFailingReadIsReportedNotPrinted)
{
    choose("김철수");
    // Spoiled after the choice, so that the lookup succeeds and the failure falls in the read made
    // for printing. The message must quote the bad value so that the operator can find it.
    w.exec("update SaWon set InDate = '2010-02-30' where EmpNo = '0001'");
    win->btnPrintClick();
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_TRUE(prompter.messages().first().contains("2010-02-30"))
        << prompter.messages().first().toStdString();
    w.exec("drop table SaWon");
    prompter.clear();
    win->btnPrintClick();
    ASSERT_EQ(prompter.messages().size(), 1);
    // Only the opening is compared, since what follows it is not fixed by this test.
    EXPECT_TRUE(prompter.messages().first().startsWith("사원 자료를 읽을 수 없습니다."))
        << prompter.messages().first().toStdString();
    EXPECT_TRUE(previews.isEmpty());
}

TEST_F(TJeungMyeongSerFMTest, F9ClosesTheFilledWindow)
{
    choose("김철수");
    type(win->UseEdit, "은행 제출용");
    // Pressed inside a filled field, so neither the focus there nor the text already entered may
    // hold up the closing.
    pressKey(win->UseEdit, Qt::Key_F9);
    EXPECT_FALSE(win->isVisible());
}

}  // namespace
