/*
 * Drives the daily workers' attendance grid and the wage window on the sample workplace, with
 * prepared answers in place of message boxes and modal windows. Edits go in through the grid's
 * item model, and the tests then compare the cell text, the window's own rows and the GunTae2
 * table. Answers and modal scripts must be set before the click that needs them, because the click
 * runs the whole exchange before it returns.
 */
#include "dailywork/forms/TfrmGunTaeIn2.h"
#include "dailywork/forms/Tfrmilyong.h"

#include "dailywork/DailyWageRun.h"
#include "reports/forms/TReportPreview.h"
#include "support/ui/WindowTest.h"
#include "ui/FrozenColumnsView.h"
#include "ui/MaskedEdit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>

namespace {

// The sample workplace: three daily workers with attendance in 2026-11.
struct SampleWorkplace : Workplace {
    SampleWorkplace() : Workplace(Sample) {}
};

class DailyWindowsTest : public WindowTest<SampleWorkplace> {
protected:
    QString dayCell(TfrmGunTaeIn2 &f, int row, int day) const
    {
        // Day n sits in model column 2 + n, so day 1 is column 3 and day 31 is column 33. The
        // tests use the same offset when they edit or hide a day.
        return f.cells->item(row, 2 + day)->text();
    }
};

}  // namespace

TEST_F(DailyWindowsTest, GridEditsAreCheckedKeptAndSavedInOneGo)
{
    TfrmGunTaeIn2 f(ctx);
    activate(f);
    f.medYear->setText(QStringLiteral("2026-11"));
    f.btnSearchClick();
    ASSERT_EQ(f.rows().size(), 3);
    EXPECT_TRUE(f.dbGrid1->isColumnHidden(2 + 31));   // November has no 31st
    EXPECT_FALSE(f.dbGrid1->isColumnHidden(2 + 30));

    // Text and negative numbers are refused with a message, the cell keeps its value.
    const QString before = dayCell(f, 0, 2);
    for (const char *bad : {"abc", "-1"}) {
        f.cells->item(0, 2 + 2)->setText(QString::fromLatin1(bad));
        EXPECT_EQ(dayCell(f, 0, 2), before) << bad;
        EXPECT_EQ(prompter.messages().last(),
                  QStringLiteral("근무일수는 0부터 99까지의 수로 입력하세요 (소수 넷째 자리까지): ") + bad);
    }
    EXPECT_FALSE(f.hasUnsavedChanges());
    f.cells->item(0, 2 + 2)->setText(QStringLiteral("0.7"));
    EXPECT_TRUE(f.hasUnsavedChanges());
    // An accepted entry lives only in the window at first: the table must keep the old value until
    // btnSaveClick.
    EXPECT_EQ(w.value("select p2 from GunTae2 where EmpNo = '0013'").toDouble(), before.toDouble());

    // A failing save says so, keeps the entry and never says it was saved.
    w.failWhen("refuse", "insert", "GunTae2", "refused");
    // Drops the refusals collected by the loop above, so that the single message expected below
    // can only come from the failed save.
    prompter.clear();
    EXPECT_FALSE(f.btnSaveClick());
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_TRUE(prompter.messages().first().startsWith(QStringLiteral("근태를 저장하지 못했습니다.")));
    EXPECT_TRUE(prompter.questions().isEmpty());
    EXPECT_TRUE(f.hasUnsavedChanges());
    w.stopFailing("refuse", "GunTae2");

    prompter.answer(false);  // keep the window open
    // Nothing is typed again after the failure: the 0.7 still held by the grid is what this second
    // save writes.
    EXPECT_TRUE(f.btnSaveClick());
    EXPECT_EQ(prompter.questions().last(), QStringLiteral("저장되었습니다. 화면을 닫으시겠습니까?"));
    EXPECT_EQ(w.value("select p2 from GunTae2 where EmpNo = '0013'").toDouble(), 0.7);
}

TEST_F(DailyWindowsTest, PrintSavesTheGridBeforeTheWageWindowOpens)
{
    TfrmGunTaeIn2 f(ctx);
    activate(f);
    f.medYear->setText(QStringLiteral("2026-11"));
    f.btnSearchClick();
    f.cells->item(0, 2 + 1)->setText(QStringLiteral("1"));
    f.cells->item(0, 2 + 13)->setText(QStringLiteral("1"));
    QString stored;
    // The script runs while the wage window is open, so stored shows what the table held at that
    // moment. Reading it after btnPrintClick returned would not prove that the save came first.
    modal.script(QStringLiteral("Tfrmilyong"), [&](QDialog &d) {
        stored = w.value("select DayNum from GunTae2 where EmpNo = '0013'").toString();
        EXPECT_EQ(static_cast<Tfrmilyong &>(d).medYear->text(), QStringLiteral("2026-11"));
        return int(QDialog::Rejected);
    });
    f.btnPrintClick();
    EXPECT_EQ(modal.opened(), QStringList{"Tfrmilyong"});
    // The saved DayNum has to match the row's total with both new entries counted in.
    EXPECT_EQ(stored, f.rows().first().total().toString());
    EXPECT_FALSE(f.hasUnsavedChanges());
}

TEST_F(DailyWindowsTest, WageWindowKeepsTheStoredNamesAndPreviewsTheStatement)
{
    // The month is calculated once up front so that site names are stored for it. setMonth must
    // then bring them back into the edit fields.
    ASSERT_TRUE(runDailyWages(*w.dm, QStringLiteral("2026-11"), PeriodSettings{1, 1, 1, 0},
                              SiteNames{true, QStringLiteral("물류센터 신축"), true,
                                        QStringLiteral("박소장")})
                    .done);
    Tfrmilyong f(ctx);
    activate(f);
    f.setMonth(QStringLiteral("2026-11"));
    EXPECT_EQ(f.edGongSa->text(), QStringLiteral("물류센터 신축"));
    EXPECT_EQ(f.edSoJang->text(), QStringLiteral("박소장"));

    prompter.answer(true);  // print after calculating
    modal.script(QStringLiteral("TReportPreview"), [](QDialog &) { return int(QDialog::Rejected); });
    f.btnCalcClick();
    EXPECT_EQ(prompter.questions(), QStringList{"계산이 완료되었습니다. 출력하시겠습니까?"});
    EXPECT_EQ(modal.opened(), QStringList{"TReportPreview"});
    // btnCalcClick has calculated the month again by now, and the site name must have survived
    // that second run.
    EXPECT_EQ(w.value("select GongSa from Payilm where PayMonth = '2026-11'").toString(),
              QStringLiteral("물류센터 신축"));

    // A month not calculated is refused with the message of the print button.
    prompter.clear();
    f.medYear->setText(QStringLiteral("2026-10"));
    f.btnPreviewClick();
    EXPECT_EQ(prompter.messages(),
              QStringList{"2026-10월분 계산자료가 없습니다.\r먼저 계산해 주세요."});
    // Closing months is for the administrator only.
    EXPECT_FALSE(f.btnReadOnly->isEnabled());
}
