/*
 * Drives the employee address book window and checks which employees reach its preview. The
 * fixture stores five employees whose entry and leaving dates lie around today, and a scripted
 * preview collects the EmpNo texts from every page before rejecting the dialog. Tests then vary
 * the in-service box and the two ends of the number range, and compare the collected lists, order
 * included.
 */
#include "reports/forms/TSaWonJuSoFM.h"

#include "reports/ReportChecks.h"
#include "reports/forms/TReportPreview.h"
#include "support/ui/ReportedFailure.h"
#include "support/ui/WindowTest.h"
#include "ui/KeyPress.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class TSaWonJuSoFMTest : public WindowTest<> {
protected:
    std::unique_ptr<TSaWonJuSoFM> win;
    QList<QStringList> shown;  // EmpNo fields of each preview
    QStringList shownAs;

    void SetUp() override
    {
        ASSERT_TRUE(w.ready());
        // Dates are offsets from the current day, so who counts as in service does not change with
        // the day the tests run.
        const QDate today = QDate::currentDate();
        const auto day = [&](int offset) { return today.addDays(offset).toString(Qt::ISODate); };
        // The highest-but-one number goes in first, so a list in insertion order would not match
        // the ascending lists expected later.
        add("0004", "내일입사", day(1), "    -  -  ");
        add("0001", "재직", "2020-01-01", "    -  -  ");
        add("0002", "어제퇴사", "2020-01-01", day(-1));
        add("0003", "오늘퇴사", "2020-01-01", day(0));
        // A leaving date can be empty text or a mask with blanks, as for 0001; both must count as
        // still employed.
        add("0005", "빈퇴사일", "2020-01-01", "");
        modal.script("TReportPreview", [this](QDialog &d) {
            const Report &r = static_cast<TReportPreview &>(d).report();
            expectTextFits(r);
            QStringList numbers;
            for (const ReportPage &p : r.pages)
                for (const ReportElement &e : p.elements)
                    if (e.name == "EmpNo")
                        numbers << e.text;
            shown << numbers;
            shownAs << d.objectName() + "|" + d.windowTitle();
            return int(QDialog::Rejected);
        });
        win = std::make_unique<TSaWonJuSoFM>(ctx);
        activate(*win);
    }

    void add(const QString &no, const QString &name, const QString &in, const QString &out)
    {
        w.exec("insert into SaWon (EmpNo, EmpName, InDate, OutDate) values (?, ?, ?, ?)",
               {no, name, in, out});
    }
};

TEST_F(TSaWonJuSoFMTest, OpensForEveryoneInServiceWithTheFirstNameFocused)
{
    EXPECT_EQ(win->windowTitle(), "사원 주소록");
    EXPECT_EQ(win->focusWidget(), win->Name1Edit);
    EXPECT_TRUE(win->cbSawon->isChecked());
    EXPECT_EQ(win->cbSawon->text(), "현 재직 사원만 출력");
    EXPECT_EQ(win->Name1Edit->toolTip(), "사원코드를 입력하세요.");
    EXPECT_TRUE(win->StartEdit->isReadOnly());
    EXPECT_TRUE(win->EndEdit->isReadOnly());
}

TEST_F(TSaWonJuSoFMTest, SelectionFollowsTheBoxAndTheRange)
{
    win->PrintBtnClick();
    win->cbSawon->setChecked(false);
    win->PrintBtnClick();
    win->EndEdit->setText("0003");
    win->PrintBtnClick();
    win->StartEdit->setText("0003");
    win->EndEdit->clear();
    win->cbSawon->setChecked(true);
    win->PrintBtnClick();
    EXPECT_TRUE(prompter.all().isEmpty());
    ASSERT_EQ(shown.size(), 4);
    // With the box ticked, 0002 left yesterday and 0004 starts tomorrow, so both drop out. 0003
    // leaves today and still counts.
    EXPECT_EQ(shown.at(0), (QStringList{"0001", "0003", "0005"}));
    EXPECT_EQ(shown.at(1), (QStringList{"0001", "0002", "0003", "0004", "0005"}));
    // Only the end is set and the box is clear: the range is open at the start, includes 0003
    // itself, and lets 0002 back in.
    EXPECT_EQ(shown.at(2), (QStringList{"0001", "0002", "0003"}));
    // Only the start is set and the box is ticked again, so 0004 lies in the range but is dropped
    // for starting tomorrow.
    EXPECT_EQ(shown.at(3), (QStringList{"0003", "0005"}));
    EXPECT_EQ(shownAs.first(), "TSaWonJuSoPrFM|사원 주소록 출력물");
}

TEST_F(TSaWonJuSoFMTest, EnterPicksInEitherNameAndPrintsOnTheBox)
{
    win->Name1Edit->setText("어제퇴사");
    pressKey(win->Name1Edit, Qt::Key_Return);
    EXPECT_EQ(win->StartEdit->text(), "0002");
    EXPECT_EQ(win->focusWidget(), win->Name2Edit);
    win->Name2Edit->setText("내일입사");
    pressKey(win->Name2Edit, Qt::Key_Return);
    EXPECT_EQ(win->EndEdit->text(), "0004");
    EXPECT_EQ(win->focusWidget(), win->cbSawon);
    pressKey(win->cbSawon, Qt::Key_Return);
    ASSERT_EQ(shown.size(), 1);
    // The range 0002 to 0004 has both its ends out of service, leaving 0003 alone. The picker
    // therefore accepts people whom the list leaves out, and Enter on the box prints without
    // clearing it.
    EXPECT_EQ(shown.first(), QStringList{"0003"});
}

TEST_F(TSaWonJuSoFMTest, AFailingReadIsToldAndNothingShown)
{
    // The table is dropped after the window has opened, so it is the read for printing that fails.
    w.exec("drop table Posi");
    win->PrintBtnClick();
    EXPECT_TRUE(reportedFailure(prompter.messages(), "사원 자료를 읽을 수 없습니다."));
    EXPECT_TRUE(shown.isEmpty());
}

}  // namespace
