/*
 * Drives the deduction item window through its widgets and keys, then checks what it shows, what
 * it asks or refuses, and what ends up in the tables. The inherited SetUp opens a window before
 * each test; a test that changes SuDang by SQL opens it again, because the grid holds its own
 * copies of the texts. Answers are scripted on the prompter before the action that asks. Tests of
 * refusals and failures take w.itemTables() first and compare it afterwards.
 */
#include "payroll/forms/TPayExpFM.h"

#include "data/TdmZeze.h"
#include "payroll/forms/ItemWindowFixture.h"
#include "support/ui/ReportedFailure.h"

namespace {

class TPayExpFMTest : public ItemWindowTest<TPayExpFM> {
protected:
    // Code, name, kind, amount and rate with their enabled state, and the two boxes.
    QString entryLine() const
    {
        auto on = [](QWidget *w) { return w->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"); };
        auto tick = [](QCheckBox *b) { return b->isChecked() ? QStringLiteral("v") : QStringLiteral("-"); };
        // A fixed deduction of 20,000 won reads G05|상조회비|일정액|20000/on|/off|--: the amount is open,
        // the rate is off and blank, and neither box is ticked. The first mark is cbWorkDay, the
        // second chkGunTae.
        return QStringList{combo("cbGongCode")->currentText(), edit("edGongName")->text(),
                           combo("cbGongExp")->currentText(),
                           amount("cedMoney")->value().toString() + "/" + on(amount("cedMoney")),
                           edit("cedRate")->text() + "/" + on(edit("cedRate")),
                           tick(box("cbWorkDay")) + tick(box("chkGunTae"))}
            .join('|');
    }
    // A deduction G05 "상조회비" of a fixed 20,000 won, and the window opened again on it.
    void defineG05()
    {
        // The update needs a G05 row to be there already: a slot without a name is kept in SuDang
        // but not listed, and naming it puts it in the grid.
        w.dm->qryExec("update SuDang set SuGongName = '상조회비', GuType = '1', vMoney = 20000 "
                      "where SuGongNo = 'G05'");
        open();
    }
};

}  // namespace

TEST_F(TPayExpFMTest, ShowsTheTenCodesAndTheDefinedDeductions)
{
    EXPECT_EQ(window->windowTitle(), "급여공제항목등록");
    EXPECT_EQ(combo("cbGongCode")->count(), 10);
    EXPECT_EQ(combo("cbGongCode")->itemText(9), "G10");
    EXPECT_EQ(combo("cbGongExp")->itemText(7), "통상급여 금액");
    EXPECT_EQ(gridCodes(), QStringList({"G01", "G02", "G03", "G04"}));
    EXPECT_EQ(gridTitles(), QStringList({"공제코드", "공 제 명", "계산 방식", "금 액", "비율(%)"}));
    EXPECT_EQ(gridLine("G01"), "G01|국민연금|자체계산|0|100");
    EXPECT_EQ(gridLine("G04"), "G04|결근공제|일정액|0|100");
    EXPECT_EQ(box("chkGunTae")->text(), "근태와 연결");
    EXPECT_EQ(window->focusWidget(), combo("cbGongCode"));
}

TEST_F(TPayExpFMTest, PickingARowShowsItsAmountOrItsRate)
{
    defineG05();
    w.dm->qryExec("update SuDang set GuType = '6', Rate1 = 3, WorkDay = 1 where SuGongNo = 'G04'");
    open();
    const struct {
        const char *code;
        const char *entry;
    } cases[] = {
        {"G05", "G05|상조회비|일정액|20000/on|/off|--"},
        {"G04", "G04|결근공제|기본급의 %|0/off|3/on|vv"},
        // The insurance items have a kind of their own, which the entry box does not list.
        {"G02", "G02|고용보험||0/off|100/on|--"},
    };
    for (const auto &c : cases) {
        standOn(c.code);
        // press() sends the key to the focused widget, and a newly opened window has its focus in
        // the code box, so the grid must take it first.
        grid()->setFocus();
        press(Qt::Key_Return);
        EXPECT_EQ(entryLine(), c.entry) << c.code;
    }
}

TEST_F(TPayExpFMTest, TheInsuranceItemsAreNeitherChangedNorDeleted)
{
    const QStringList before = w.itemTables();
    // Even with an empty name the refusal comes first.
    choose(combo("cbGongCode"), "G02");
    edit("edGongName")->clear();
    press(Qt::Key_F3);
    EXPECT_EQ(prompter.messages(), QStringList("4대보험 항목은 수정하실 수 없습니다."));

    prompter.clear();
    standOn("G03");
    // A yes stands ready, so a delete that asked instead of refusing would go through and show in
    // the table comparison.
    prompter.answer(true);
    press(Qt::Key_F5);
    EXPECT_EQ(prompter.all(), QStringList("기본적인 코드로 설정되어 있어서 삭제할 수 없습니다."));
    EXPECT_EQ(w.itemTables(), before);
}

// Each case lacks one value. The last two also show that a rate does not stand in for a missing
// amount, nor an amount for a missing rate.
TEST_F(TPayExpFMTest, RefusedSavesSayWhyAndFocusTheField)
{
    const QStringList before = w.itemTables();
    const struct {
        const char *code, *name, *kind;
        Money amount;
        const char *rate;
        const char *message;
        const char *focus;
    } cases[] = {
        {"", "회비", "일정액", Money::won(1), "", "공제 코드를 선택하세요.", "cbGongCode"},
        {"G06", "", "일정액", Money::won(1), "", "공제명을 입력하세요.", "edGongName"},
        {"G06", "회비", "", Money::won(1), "", "공제계산방식을 선택하세요.", "cbGongExp"},
        {"G06", "회비", "일정액", {}, "3", "금액을 입력하세요.", "cedMoney"},
        {"G06", "회비", "월 연봉금액", Money::won(1), "", "비율을 입력하세요.", "cedRate"},
    };
    for (const auto &c : cases) {
        prompter.clear();
        choose(combo("cbGongCode"), "G06");
        // findText gives -1 for a text the box does not list, which leaves no code chosen;
        // choose() would fail its own assertion there. Choosing G06 just before empties what the
        // previous case left in the entry.
        combo("cbGongCode")->setCurrentIndex(combo("cbGongCode")->findText(c.code));
        edit("edGongName")->setText(c.name);
        if (*c.kind)
            choose(combo("cbGongExp"), c.kind);
        amount("cedMoney")->setValue(c.amount);
        edit("cedRate")->setText(c.rate);
        // This also takes the focus away from the field under test, so the focus check cannot pass
        // by chance.
        box("chkGunTae")->setFocus();
        press(Qt::Key_Return);  // Enter in the attendance box saves
        EXPECT_EQ(prompter.messages(), QStringList(c.message)) << c.message;
        EXPECT_EQ(window->focusWidget(), child(c.focus)) << c.message;
    }
    EXPECT_EQ(w.itemTables(), before);
}

TEST_F(TPayExpFMTest, APercentDeductionStoresItsRateAndNoAmount)
{
    choose(combo("cbGongCode"), "G07");
    EXPECT_EQ(entryLine(), "G07|||0/on|100/on|--");
    edit("edGongName")->setText("노조비");
    choose(combo("cbGongExp"), "일정액");
    EXPECT_FALSE(edit("cedRate")->isEnabled());
    // The 9,000 is entered while the amount is open. The percent kind chosen later turns the box
    // off, and saving then stores 0 in vMoney.
    amount("cedMoney")->setValue(Money::won(9000));
    choose(combo("cbGongExp"), "통상급여 금액");
    EXPECT_TRUE(edit("cedRate")->isEnabled());
    EXPECT_FALSE(amount("cedMoney")->isEnabled());
    choose(combo("cbGongExp"), "기본급의 %");
    edit("cedRate")->setText("3");
    box("chkGunTae")->setChecked(true);
    window->btnSaveClick();

    EXPECT_TRUE(prompter.all().isEmpty()) << prompter.all().join(";").toStdString();
    const QVariantMap row = w.slotRow("G07");
    EXPECT_EQ(row["SuGongName"].toString(), "노조비");
    EXPECT_EQ(row["GuType"].toString(), "6");
    EXPECT_DOUBLE_EQ(row["Rate1"].toDouble(), 3);
    EXPECT_EQ(Money::fromSql(row["vMoney"]), Money());
    EXPECT_EQ(row["MinTime"].toInt(), 1);
    // Gubun 2 marks a deduction in SuDang; the allowances have 1.
    EXPECT_EQ(row["Gubun"].toString(), "2");
    EXPECT_EQ(gridLine("G07"), "G07|노조비|기본급의 %|0|3");
    // The entry is cleared, the rate keeps what it showed.
    EXPECT_EQ(entryLine(), "|||0/off|3/on|--");
    EXPECT_EQ(window->focusWidget(), combo("cbGongCode"));
}

TEST_F(TPayExpFMTest, DeleteClearsTheItemFromEveryEmployeeAndJobType)
{
    defineG05();
    const QStringList before = w.itemTables();
    standOn("G05");
    // Loads G05 into the entry, so that the check after the answer can tell a cleared entry from
    // one that was never filled.
    window->ExDBGrid1DblClick();
    prompter.answer(false);
    window->btnDelClick();
    EXPECT_EQ(prompter.captions(), QStringList("삭제 여부 문의"));
    EXPECT_EQ(prompter.questions(), QStringList("상조회비항목을 삭제 하시겠습니까?"));
    EXPECT_EQ(w.itemTables(), before);
    EXPECT_EQ(entryLine(), "|||0/on|/off|--");  // cleared whatever the answer

    standOn("G05");
    prompter.answer(true);
    window->btnDelClick();
    EXPECT_EQ(prompter.messages(), QStringList());
    EXPECT_EQ(gridCodes(), QStringList({"G01", "G02", "G03", "G04"}));
    // Both conditions must hold in the same row: G05 is no longer selected and the neighbouring
    // G04 still is.
    EXPECT_EQ(w.count("select count(*) from SaWon where G05 = '0' and G04 = '1'"), 3);
    EXPECT_EQ(w.count("select count(*) from JikJong where G05 = '0' and G04 = '1'"), 2);
}

TEST_F(TPayExpFMTest, AFailedDeleteSaysSoAndChangesNothing)
{
    // Clearing the item in JikJong is one step of the delete. With that step refused, the
    // unchanged tables show that no other step was kept.
    w.refuseJobTypeUpdates();
    const QStringList before = w.itemTables();
    standOn("G04");
    prompter.answer(true);
    window->btnDelClick();
    EXPECT_TRUE(reportedFailure(prompter.messages(), "삭제중 에러발생 => 삭제를 취소합니다."));
    EXPECT_EQ(w.itemTables(), before);
    EXPECT_TRUE(gridCodes().contains("G04"));
}

TEST_F(TPayExpFMTest, TheItemListsAreCurrentAfterTheWindowCloses)
{
    standOn("G04");
    prompter.answer(true);
    window->btnDelClick();
    // Index 3 is G04 as the fourth deduction, still in the cache although the delete is done.
    // Closing the window brings the cache up to date.
    EXPECT_EQ(w.dm->caches().DeductionCache.indexOf("G04"), 3);  // not before closing
    child<QPushButton>("btnClose")->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(w.dm->caches().DeductionCache.names(),
              QStringList({"국민연금", "고용보험", "건강보험"}));
}
