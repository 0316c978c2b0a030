/*
 * Drives the leave and attendance notice window against a small test database and inspects the
 * report it hands to the preview. The fixture adds two employees, scripts the preview dialog and
 * opens the window. Each preview is then copied into shown and rejected at once, so a print runs
 * to its end without an operator. Tests fill in the fields, trigger a print by call or key, and
 * read either the prompter's messages or the text and marks on the first page. Whatever a test
 * sets in the window stays for its next print.
 */
#include "reports/forms/TKeunTaeFM.h"

#include "reports/ReportChecks.h"
#include "reports/forms/TReportPreview.h"
#include "support/ui/WindowTest.h"
#include "ui/DateEdit.h"
#include "ui/KeyPress.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class TKeunTaeFMTest : public WindowTest<> {
protected:
    std::unique_ptr<TKeunTaeFM> win;
    // Grows by one entry per preview, in step with shownAs, so an empty list means that no print
    // got as far as the preview.
    QList<Report> shown;
    QStringList shownAs;

    void SetUp() override
    {
        // A fatal failure here ends SetUp and skips the test body, so no test goes on with win
        // still null.
        ASSERT_TRUE(w.ready());
        w.exec("insert into SaWon (EmpNo, EmpName, InDate) values ('0001', '김하늘', '2010-04-01')");
        // The empty entry date is deliberate: the second print of the filled form needs an
        // employee without one.
        w.exec("insert into SaWon (EmpNo, EmpName, InDate) values ('0002', '이바다', '')");
        modal.script("TReportPreview", [this](QDialog &d) {
            const Report &r = static_cast<TReportPreview &>(d).report();
            expectTextFits(r);
            shown << r;
            // Object name and title are joined so that one comparison covers both, as in
            // "TKeunTaePrFM|근태신고계 출력물".
            shownAs << d.objectName() + "|" + d.windowTitle();
            return int(QDialog::Rejected);
        });
        win = std::make_unique<TKeunTaeFM>(ctx);
        activate(*win);
    }

    // The employee as the picker leaves it: name and number.
    void choose(const QString &empNo, const QString &name)
    {
        win->NameEdit->setText(name);
        // Read-only stops typing but not setText, so the number can be put in without going
        // through the picker.
        win->CodeEdit->setText(empNo);
    }

    QString text(const char *name) const
    {
        const ReportElement *e = shown.last().pages.first().find(QString::fromUtf8(name));
        return e ? e->text : QStringLiteral("<none>");
    }
};

TEST_F(TKeunTaeFMTest, OpensOnTodayWithTheFirstKindAndTheNameFocused)
{
    EXPECT_EQ(win->windowTitle(), "근태신고계");
    EXPECT_EQ(win->focusWidget(), win->NameEdit);
    EXPECT_EQ(win->kind(), 0);
    for (DateEdit *d : {win->ded1, win->ded2, win->ded3})
        EXPECT_EQ(d->date(), QDate::currentDate());
    EXPECT_FALSE(win->MunSerCB->isChecked());
    EXPECT_EQ(win->MunSerCB->text(), "빈 문서로 양식을 출력");
    EXPECT_EQ(win->edTel->maxLength(), 20);
    EXPECT_TRUE(win->CodeEdit->isReadOnly());
    EXPECT_EQ(win->PrintBtn->text(), "인쇄(F8)");
    EXPECT_EQ(win->CloseBtn->text(), "종 료(F9)");
}

TEST_F(TKeunTaeFMTest, EveryMessageStopsThePrintAndFocusesWhatToMend)
{
    struct Case {
        const char *what;
        QString empNo;
        int kind;
        QDate from, to;
        const char *message;
    };
    const QDate d2(2013, 5, 2), d4(2013, 5, 4);
    // Each row breaks one condition and leaves the others valid, so its message can have only one
    // cause. Number 0009 is well formed but SetUp never adds it.
    const Case cases[] = {
        {"no employee", "", 0, d2, d4, "사원 코드가 누락 되었습니다"},
        {"no kind", "0001", -1, d2, d4, "근태구분을 선택해주세요."},
        {"unknown employee", "0009", 0, d2, d4, "등록이 안된 사원 코드입니다."},
        {"reversed period", "0001", 0, d4, d2, "근태 기간의 마지막 날이 첫 날보다 앞섭니다."},
    };
    // Runs parallel to cases by index, so a new row needs its widget here and a higher loop bound.
    // A missing kind sends focus to the first kind button, a reversed period to its end date.
    QWidget *const expectedFocus[] = {win->NameEdit, win->findChild<QWidget *>("rgGubun0"),
                                      win->NameEdit, win->ded2};
    for (int i = 0; i < 4; ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.what);
        prompter.clear();
        // Focus is moved to the button before each case; otherwise focus left by the case before,
        // such as NameEdit, could make the check below pass.
        win->PrintBtn->setFocus();
        choose(c.empNo, c.empNo.isEmpty() ? "" : "누구");
        win->setKind(c.kind);
        win->ded1->setDate(c.from);
        win->ded2->setDate(c.to);
        win->PrintBtnClick();
        EXPECT_EQ(prompter.messages(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(win->focusWidget(), expectedFocus[i]);
    }
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(TKeunTaeFMTest, HalfTypedDateIsRefusedBeforeAnythingIsRead)
{
    choose("0001", "김하늘");
    // Only the third date is spoiled. The first two still hold today's date from opening, so the
    // message and the focus must come from this field.
    win->ded3->setText("2013-1 -  ");
    win->PrintBtnClick();
    EXPECT_EQ(prompter.messages(), QStringList{"올바른 날짜를 입력해 주세요."});
    EXPECT_EQ(win->focusWidget(), win->ded3);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(TKeunTaeFMTest, FilledFormShowsTheEmployeeThePeriodAndTheRing)
{
    choose("0001", "김하늘");
    // Kinds count from 0 in the window but from 1 on the page, so index 5 must put the ring inside
    // the element Kind6.
    win->setKind(5);
    win->ded1->setDate({2013, 5, 2});
    win->ded2->setDate({2013, 5, 4});
    win->ded3->setDate({2013, 4, 30});
    win->edTel->setText("010-1111-2222");
    win->edPlace->setText("본가");
    win->edDae->setText("정대리");
    win->PrintBtnClick();
    EXPECT_TRUE(prompter.all().isEmpty()) << prompter.all().join("|").toStdString();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shownAs, QStringList{"TKeunTaePrFM|근태신고계 출력물"});
    EXPECT_EQ(text("EmpName"), "김하늘");
    EXPECT_EQ(text("InDate"), "2010년 4월 1일");
    // Both ends of the period count: 2, 3 and 4 May make three days, not the two that plain
    // subtraction gives.
    EXPECT_EQ(text("Days"), "3일간");
    EXPECT_EQ(text("Period1"), "2013년 5월 2일 부터");
    EXPECT_EQ(text("Written"), "2013년 4월 30일");
    EXPECT_EQ(text("Tel"), "010-1111-2222");
    EXPECT_EQ(text("Place"), "본가");
    EXPECT_EQ(text("Deputy"), "정대리");
    const ReportElement *mark = shown.last().pages.first().find("KindMark");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(shown.last().pages.first().find("Kind6")->rect.contains(mark->rect));

    // An empty entry date leaves its cell empty; the form still prints.
    choose("0002", "이바다");
    win->PrintBtnClick();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(text("InDate"), "");
    EXPECT_EQ(text("EmpName"), "이바다");
}

TEST_F(TKeunTaeFMTest, BlankFormSkipsEveryCheckAndNamesNobody)
{
    choose("0001", "김하늘");
    // No kind and a period running from 4 May back to 2 May would each stop a normal print.
    // Ticking the box must let both through, and the chosen employee must still stay off the page.
    win->setKind(-1);
    win->ded1->setDate({2013, 5, 4});
    win->ded2->setDate({2013, 5, 2});
    win->MunSerCB->setChecked(true);
    win->PrintBtnClick();
    EXPECT_TRUE(prompter.all().isEmpty());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_FALSE(shown.last().pages.first().texts().join("").contains("김하늘"));
    EXPECT_EQ(shown.last().pages.first().find("KindMark"), nullptr);  // none was chosen
    // The dates are set, yet the day count is left as a gap to fill in by hand.
    EXPECT_EQ(text("Days"), "(     )일간");

    // A blank form still rings a kind when one is chosen: index 4 falls on Kind5.
    win->setKind(4);
    win->PrintBtnClick();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown.last().pages.first().find("Kind5")->rect.contains(
        shown.last().pages.first().find("KindMark")->rect));
}

TEST_F(TKeunTaeFMTest, KeysPickPrintAndClose)
{
    // Enter in the name field opens the picker; an exact unique name is taken at once and the
    // focus goes on to the kind.
    win->NameEdit->setFocus();
    win->NameEdit->setText("김하늘");
    pressKey(win->NameEdit, Qt::Key_Return);
    EXPECT_EQ(win->CodeEdit->text(), "0001");
    EXPECT_EQ(win->focusWidget(), win->findChild<QWidget *>("rgGubun0"));

    // Typing over the chosen name lets go of the number.
    pressKey(win->NameEdit, Qt::Key_A, Qt::NoModifier, "a");
    EXPECT_EQ(win->CodeEdit->text(), "");
    // The name field still holds text here, so the refusal shows that printing goes by the number
    // and not by the name.
    win->PrintBtnClick();
    EXPECT_EQ(prompter.messages(), QStringList{"사원 코드가 누락 되었습니다"});
    EXPECT_TRUE(shown.isEmpty());

    // Enter on the blank-form box prints.
    win->MunSerCB->setChecked(true);
    // No employee is chosen at this point; the print gets through only because the box is ticked.
    win->MunSerCB->setFocus();
    pressKey(win->MunSerCB, Qt::Key_Return);
    EXPECT_EQ(shown.size(), 1);
    // F8 prints, F9 closes.
    pressKeyIn(win.get(), Qt::Key_F8);
    // The box is still ticked, so F8 needs no employee either and the count goes from 1 to 2.
    EXPECT_EQ(shown.size(), 2);
    pressKeyIn(win.get(), Qt::Key_F9);
    EXPECT_FALSE(win->isVisible());
}

}  // namespace
