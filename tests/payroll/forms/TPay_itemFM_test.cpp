/*
 * Drives the allowance item window from the choice of a code to the stored SuDang row, and on
 * through delete, the per-position amounts window and closing. Choosing a code or picking a grid
 * row fills the entry; saving works on the entry, while delete works on the row the grid stands
 * on. Keys go to the focused widget through press(), so tests place the focus first where it
 * matters. The item cache is checked before and after closing, since a save alone leaves it as it
 * was.
 */
#include "payroll/forms/TPay_itemFM.h"

#include "data/TdmZeze.h"
#include "payroll/forms/ItemWindowFixture.h"
#include "payroll/forms/TfrmHoSu.h"
#include "support/ui/ReportedFailure.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

class TPay_itemFMTest : public ItemWindowTest<TPay_itemFM> {
protected:
    // findChildren gives the radio buttons in the order they were added to the group box, so a
    // change of that order changes what i means. Here 0 is taxable and 2 partly taxable, and at()
    // does not allow an index past the last button.
    QRadioButton *taxRadio(int i) const
    {
        return child<QGroupBox>("rgTax")->findChildren<QRadioButton *>().at(i);
    }
    // What the entry shows, in one line: code, name, kind, amount, rate, tax, limit and the
    // enabled state of amount, rate, limit and the amounts button.
    QString entryLine() const
    {
        auto on = [](QWidget *w) { return w->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"); };
        // A per-position item reads N04|직책수당|직급에 따라|0/off|2.5/on|0|0/off|on: no amount, a rate of
        // 2.5, tax index 0, the limit off and the amounts button enabled.
        return QStringList{combo("cbSuCode")->currentText(), edit("edSuName")->text(),
                           combo("cbSuExp")->currentText(),
                           amount("cedMoney")->value().toString() + "/" + on(amount("cedMoney")),
                           edit("cedRate")->text() + "/" + on(edit("cedRate")),
                           QString::number(window->taxIndex()),
                           amount("cedTaxHando")->value().toString() + "/" + on(amount("cedTaxHando")),
                           on(child("btnSuMoney"))}
            .join('|');
    }
    QStringList ticked() const
    {
        QStringList names;
        // The names come out in this order whatever the order of ticking, so expected lists must
        // follow it, as in cb1 before cbHour.
        for (const char *b : {"cb1", "cb2", "cb3", "cb4", "cb5", "cbWorkDay", "cbGo", "cbHour"})
            if (box(b)->isChecked())
                names << b;
        return names;
    }
};

}  // namespace

TEST_F(TPay_itemFMTest, ShowsTheTwentyCodesAndOnlyTheDefinedAllowances)
{
    EXPECT_EQ(window->windowTitle(), "급여항목등록");
    EXPECT_EQ(combo("cbSuCode")->count(), 20);
    EXPECT_EQ(combo("cbSuCode")->currentIndex(), -1);
    EXPECT_EQ(combo("cbSuExp")->count(), 8);
    EXPECT_EQ(gridCodes(), QStringList({"N01", "N02", "N03", "N04", "N05", "N06", "N07", "N08",
                                        "N09", "N10"}));
    EXPECT_EQ(gridTitles(), QStringList({"수당 코드", "수 당 명", "계산방식", "금액", "비율(%)",
                                         "과세 구분", "비과세 한도"}));
    // The grid words this kind 직급에 따른 while the entry box lists it as 직급에 따라, so a text expected
    // from gridLine() cannot be reused for entryLine(). The limits differ too: the grid groups the
    // digits.
    EXPECT_EQ(gridLine("N04"), "N04|직책수당|직급에 따른|0|100|과세|0");
    EXPECT_EQ(gridLine("N08"), "N08|식대보조금|일정액|0|100|부분비과세|100,000");
    EXPECT_EQ(edit("edSuName")->maxLength(), 30);
    EXPECT_EQ(edit("cedRate")->text(), "100");
    EXPECT_EQ(child<QGroupBox>("rgTax")->title(), "과세 구분");
    EXPECT_EQ(child<QPushButton>("btnSuMoney")->text(), "수당 금액 입력");
    EXPECT_EQ(box("cb3")->text(), "휴일근로시간");
    EXPECT_EQ(box("cbGo")->text(), "고용보험 공제 항목");
    EXPECT_EQ(child<QPushButton>("btnSave")->text(), "저장(F3)");
    EXPECT_EQ(window->focusWidget(), combo("cbSuCode"));
}

TEST_F(TPay_itemFMTest, PickingARowShowsItByItsKindAndTaxRules)
{
    // Both items get an amount and a rate, so the cases show that the kind decides which one
    // appears: N08 shows 15000 and a blank rate, N04 shows 0 and 2.5.
    w.dm->qryExec("update SuDang set vMoney = 15000, Rate1 = 2.5 where SuGongNo in ('N04', 'N08')");
    open();
    const struct {
        const char *code;
        bool byEnter;
        const char *entry;
        QStringList ticked;
    } cases[] = {
        // A fixed amount: the rate box is off and shows nothing; a partly taxable limit is on.
        {"N08", false, "N08|식대보조금|일정액|15000/on|/off|2|100000/on|off", {"cbWorkDay"}},
        // A per-position kind: the amount is off and empty, the amounts button on.
        {"N04", true, "N04|직책수당|직급에 따라|0/off|2.5/on|0|0/off|on", {}},
        {"N01", true, "N01|특근수당|일정액|0/on|/off|0|0/off|off", {"cb1", "cbHour"}},
    };
    for (const auto &c : cases) {
        standOn(c.code);
        if (c.byEnter) {
            grid()->setFocus();
            press(Qt::Key_Return);
        } else {
            window->ExDBGrid1DblClick();
        }
        EXPECT_EQ(entryLine(), c.entry) << c.code;
        // The ticks must be those of the picked row alone: cbWorkDay from N08 has to be gone when
        // N04 is shown.
        EXPECT_EQ(ticked(), c.ticked) << c.code;
    }
}

TEST_F(TPay_itemFMTest, ChoosingAnUndefinedCodeClearsTheEntryAndSavingDefinesIt)
{
    choose(combo("cbSuCode"), "N03");
    EXPECT_EQ(edit("edSuName")->text(), "휴일수당");
    // Choosing a defined code also moves the grid to its row; N03 is the third line, so row 2.
    EXPECT_EQ(grid()->currentRow(), 2);

    choose(combo("cbSuCode"), "N12");
    EXPECT_EQ(entryLine(), "N12|||0/on|100/off|0|0/off|off");
    EXPECT_TRUE(ticked().isEmpty());

    edit("edSuName")->setText("자격수당");
    choose(combo("cbSuExp"), "기본급의 %");
    edit("cedRate")->setText("");
    taxRadio(2)->click();
    EXPECT_TRUE(amount("cedTaxHando")->isEnabled());
    amount("cedTaxHando")->setValue(Money::won(50000));
    box("cb2")->setChecked(true);
    box("cb5")->setFocus();
    press(Qt::Key_Return);  // Enter in the last link saves

    EXPECT_TRUE(prompter.all().isEmpty()) << prompter.all().join(";").toStdString();
    const QVariantMap row = w.slotRow("N12");
    EXPECT_EQ(row["SuGongName"].toString(), "자격수당");
    EXPECT_EQ(row["GuType"].toString(), "6");
    EXPECT_DOUBLE_EQ(row["Rate1"].toDouble(), 100);  // an empty rate is the whole base
    // The tax choice is stored one higher than its index, so index 2 becomes GuTax 3.
    EXPECT_EQ(row["GuTax"].toString(), "3");
    EXPECT_EQ(Money::fromSql(row["TaxHando"]), Money::won(50000));
    EXPECT_EQ(row["NigTime"].toInt(), 1);
    // Saving refills the grid without a new window. In the entry, the rate that was left empty
    // then shows 100, and the limit keeps its 50,000 but goes off, because the tax choice returns
    // to index 0.
    EXPECT_TRUE(gridCodes().contains("N12"));
    // Afterwards no code is chosen and the entry is empty again.
    EXPECT_EQ(entryLine(), "|||0/off|100/on|0|50000/off|off");
}

TEST_F(TPay_itemFMTest, RefusedSavesSayWhyAndFocusTheField)
{
    const QStringList before = w.itemTables();
    const struct {
        const char *code, *name, *kind;
        const char *message;
        const char *focus;
    } cases[] = {
        {"", "이름", "일정액", "수당 코드를 선택하세요.", "cbSuCode"},
        {"N15", "", "일정액", "수당명을 입력하세요.", "edSuName"},
        {"N15", "이름", "", "수당계산방식을 선택하세요.", "cbSuExp"},
    };
    for (const auto &c : cases) {
        prompter.clear();
        choose(combo("cbSuCode"), "N15");
        // The code is set without the activated signal that choose() sends, and a text the box
        // does not list gives index -1, so the case without a code has none chosen.
        combo("cbSuCode")->setCurrentIndex(combo("cbSuCode")->findText(c.code));
        edit("edSuName")->setText(c.name);
        combo("cbSuExp")->setCurrentIndex(combo("cbSuExp")->findText(c.kind));
        // F3 saves from a box that is none of the expected targets, so the focus seen afterwards
        // was moved by the refusal.
        box("cbGo")->setFocus();
        press(Qt::Key_F3);
        EXPECT_EQ(prompter.messages(), QStringList(c.message)) << c.message;
        EXPECT_EQ(window->focusWidget(), child(c.focus)) << c.message;
    }
    EXPECT_EQ(w.itemTables(), before);
}

TEST_F(TPay_itemFMTest, ATaxableItemKeepsNoLimitAndADisabledAmountIsStillStored)
{
    standOn("N10");  // partly taxable, limit 200,000
    window->ExDBGrid1DblClick();
    amount("cedMoney")->setValue(Money::won(7000));
    choose(combo("cbSuExp"), "통상급여 금액");  // the amount box goes off, keeping 7,000
    EXPECT_FALSE(amount("cedMoney")->isEnabled());
    taxRadio(0)->click();
    // Turning the item taxable leaves the 200,000 in the box; the limit is dropped only by the
    // save, which stores 0 in TaxHando.
    EXPECT_EQ(amount("cedTaxHando")->value(), Money::won(200000));
    window->btnSaveClick();
    const QVariantMap row = w.slotRow("N10");
    // The deduction window stores 0 for an amount its kind turns off; this one stores what the box
    // still holds.
    EXPECT_EQ(Money::fromSql(row["vMoney"]), Money::won(7000));
    EXPECT_EQ(Money::fromSql(row["TaxHando"]), Money());
    EXPECT_EQ(row["GuTax"].toString(), "1");
    EXPECT_EQ(row["ynGoYong"].toInt(), 1);
}

TEST_F(TPay_itemFMTest, DeleteAnsweredNoChangesNothing)
{
    const QStringList before = w.itemTables();
    standOn("N06");
    prompter.answer(false);
    press(Qt::Key_F5);
    EXPECT_EQ(prompter.captions(), QStringList("질문"));
    // The question is the item's name with the fixed text joined directly to it: 가족수당 and 항목을 삭제
    // 하시겠습니까?
    EXPECT_EQ(prompter.questions(), QStringList("가족수당항목을 삭제 하시겠습니까?"));
    EXPECT_EQ(w.itemTables(), before);
    EXPECT_TRUE(gridCodes().contains("N06"));
}

TEST_F(TPay_itemFMTest, DeleteTakesTheGridRowAndClearsEverySelectionOfIt)
{
    standOn("N06");
    choose(combo("cbSuCode"), "N02");  // the code box does not choose what is deleted
    // Choosing N02 in the code box has moved the grid to N02, so it must be put back on N06 before
    // the delete.
    standOn("N06");
    prompter.answer(true);
    window->btnDelClick();
    EXPECT_EQ(prompter.messages(), QStringList());
    EXPECT_FALSE(gridCodes().contains("N06"));
    EXPECT_TRUE(w.slotRow("N06")["SuGongName"].toString().isEmpty());
    EXPECT_EQ(w.count("select count(*) from SaWon where N06 = '0'"), 3);
    EXPECT_EQ(w.count("select count(*) from JikJong where N06 = '0'"), 2);
    EXPECT_EQ(w.slotRow("N02")["SuGongName"].toString(), "시간외수당");
    EXPECT_EQ(combo("cbSuCode")->currentIndex(), -1);
}

TEST_F(TPay_itemFMTest, AFailedDeleteSaysSoAndChangesNothing)
{
    // The delete also has to clear N03 in JikJong. With that update refused it must fail as a
    // whole, leaving the item in the grid and the tables as they were.
    w.refuseJobTypeUpdates();
    const QStringList before = w.itemTables();
    standOn("N03");
    prompter.answer(true);
    window->btnDelClick();
    EXPECT_TRUE(reportedFailure(prompter.messages(), "삭제중 에러발생 => 삭제를 취소합니다."));
    EXPECT_EQ(w.itemTables(), before);
    EXPECT_TRUE(gridCodes().contains("N03"));
}

TEST_F(TPay_itemFMTest, DeleteWithoutDefinedItemsSaysThereIsNothing)
{
    // A slot counts as defined only while it has a name, so emptying the names of Gubun 1 leaves
    // this window without items; the deductions under Gubun 2 keep theirs.
    w.dm->qryExec("update SuDang set SuGongName = '' where Gubun = '1'");
    open();
    window->btnDelClick();
    EXPECT_EQ(prompter.all(), QStringList("등록된 항목이 없어서 자료를 삭제 할 수 없습니다."));
}

TEST_F(TPay_itemFMTest, TheAmountsButtonWantsANameThenOpensThePerPositionWindow)
{
    choose(combo("cbSuCode"), "N04");
    edit("edSuName")->clear();
    window->btnSuMoneyClick();
    EXPECT_EQ(prompter.messages(), QStringList("수당이름을 입력하세요"));
    EXPECT_EQ(window->focusWidget(), edit("edSuName"));
    EXPECT_TRUE(modal.opened().isEmpty());

    edit("edSuName")->setText("직책수당");
    QString caption, code, name;
    // The script must be set before the click, as it runs while the amounts window is open. It
    // copies the texts into strings of the test, which are compared after the call returns, and
    // ends the window as cancelled.
    modal.script("TfrmHoSu", [&](QDialog &d) {
        auto &hosu = static_cast<TfrmHoSu &>(d);
        caption = hosu.windowTitle();
        code = hosu.lblSuNo()->text();
        name = hosu.lblSuName()->text();
        return int(QDialog::Rejected);
    });
    window->btnSuMoneyClick();
    EXPECT_EQ(modal.opened(), QStringList("TfrmHoSu"));
    EXPECT_EQ(caption, "직급에 따른 수당 입력");
    EXPECT_EQ(code, "N04");
    EXPECT_EQ(name, "직책수당");
}

TEST_F(TPay_itemFMTest, EnterOnAFocusedButtonNeverPressesIt)
{
    choose(combo("cbSuCode"), "N04");
    // A disabled button cannot take the focus, and the first case would then check nothing.
    ASSERT_TRUE(child("btnSuMoney")->isEnabled());
    const QStringList before = gridCodes();
    // The amounts button is passed over like a field; delete and close keep the focus.
    const struct {
        const char *button;
        bool movesOn;
    } cases[] = {{"btnSuMoney", true}, {"btnDel", false}, {"btnClose", false}};
    for (const auto &c : cases) {
        QWidget *button = child(c.button);
        button->setFocus();
        QApplication::processEvents();
        press(Qt::Key_Return);
        EXPECT_EQ(window->focusWidget() != button, c.movesOn) << c.button;
        // Each button would betray a press in its own way: the amounts button by an opened window,
        // delete by a question or a message, and close by hiding this window.
        EXPECT_TRUE(modal.opened().isEmpty()) << c.button;
        EXPECT_TRUE(prompter.all().isEmpty()) << c.button;
        EXPECT_TRUE(window->isVisible()) << c.button;
        EXPECT_EQ(gridCodes(), before) << c.button;
    }
}

TEST_F(TPay_itemFMTest, TheItemListsAreCurrentAfterTheWindowCloses)
{
    choose(combo("cbSuCode"), "N11");
    edit("edSuName")->setText("야간수당");
    choose(combo("cbSuExp"), "시급제");
    window->btnSaveClick();
    EXPECT_EQ(w.dm->caches().AllowanceCache.indexOf("N11"), -1);  // not before closing
    press(Qt::Key_F9);
    EXPECT_FALSE(window->isVisible());
    const auto &cache = w.dm->caches().AllowanceCache;
    // Ten allowances were defined and N11 makes eleven, so it stands at index 10. The size is
    // asserted, not just expected, because at(10) needs it.
    ASSERT_EQ(cache.size(), 11);
    EXPECT_EQ(cache.at(10).SuGongName, "야간수당");
    EXPECT_EQ(cache.at(10).GuType, "3");
}
