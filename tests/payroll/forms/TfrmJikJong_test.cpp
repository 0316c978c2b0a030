/*
 * Exercises the job type window on two rows of JikJong: 01 as the fixture delivers it and 02
 * prepared in SetUp. The code box and the grid select the same row and fill the name, pay form,
 * bonus, item lists and step range; saving and deleting write that row back. Expectations are read
 * from the widgets, from the table and from the data module's caches, which closing the window
 * reloads. SetUp changes the table before open(), since the window has to find the prepared row
 * when it opens.
 */
#include "payroll/forms/TfrmJikJong.h"

#include "data/TdmZeze.h"
#include "payroll/AmountTableModel.h"
#include "payroll/forms/JobTypeWindowFixture.h"
#include "payroll/forms/TfrmHobong.h"
#include "ui/CheckList.h"
#include "ui/CurrencyEdit.h"
#include "support/ui/ReportedFailure.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

class TfrmJikJongTest : public JobTypeWindowTest {
protected:
    std::unique_ptr<TfrmJikJong> window;
    QTableWidget *grid = nullptr;
    QComboBox *code = nullptr, *payType = nullptr, *ho1 = nullptr, *ho2 = nullptr;
    QLineEdit *name = nullptr;
    CurrencyEdit *bonus = nullptr;
    CheckList *su = nullptr, *gong = nullptr;

    void SetUp() override
    {
        // Job type 02 in use as a pay-step type with a range, N02 and G01 chosen.
        probe.exec(QStringLiteral(
            "update JikJong set JikName = '생산직', PayType = '03', Bonus = 300, "
            "HoStart = '02', HoEnd = '05', N02 = '1', G01 = '1' where JikNo = '02'"));
        open();
    }
    // Also used to open the window a second time within a test. The child pointers are fetched
    // anew each time, because replacing window destroys the widgets the old ones pointed to.
    void open()
    {
        window = std::make_unique<TfrmJikJong>(ctx);
        activate(*window);
        grid = child<QTableWidget>(*window, "dgJik");
        code = child<QComboBox>(*window, "cbJikCode");
        payType = child<QComboBox>(*window, "cbPayType");
        ho1 = child<QComboBox>(*window, "cbHo1");
        ho2 = child<QComboBox>(*window, "cbHo2");
        name = child<QLineEdit>(*window, "edJikName");
        bonus = child<CurrencyEdit>(*window, "cedBonus");
        su = child<CheckList>(*window, "clbSu");
        gong = child<CheckList>(*window, "clbGong");
    }
    // One string per row with the cells joined by a bar. The cell is used without a null check, so
    // the grid must hold an item in each column of each row.
    QStringList gridTexts() const
    {
        QStringList rows;
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid->columnCount(); ++c)
                cells << grid->item(r, c)->text();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    QStringList jikJong() const
    {
        return w.table(QStringLiteral("JikJong"), QStringLiteral("JikNo"));
    }
    // The column name is put into the SQL text because a bound parameter can stand for a value but
    // not for a name. Always reads job type 02.
    QString column(const QString &col) const
    {
        return w.value(QStringLiteral("select %1 from JikJong where JikNo = '02'").arg(col))
            .toString();
    }
};

TEST_F(TfrmJikJongTest, ShowsTheJobTypesAndTheFirstRowInTheBoxes)
{
    EXPECT_EQ(window->windowTitle(), "직종 등록");
    EXPECT_EQ(gridTexts(), QStringList({"01|일반사무직|기본급제|0", "02|생산직|호봉제|300"}));
    QStringList titles;
    for (int c = 0; c < grid->columnCount(); ++c)
        titles << grid->horizontalHeaderItem(c)->text();
    EXPECT_EQ(titles, QStringList({"직종 코드", "직 종 명", "급여지급형태", "상 여 금(%)"}));
    EXPECT_EQ(payType->count(), 6);
    EXPECT_EQ(payType->itemText(5), "일당제(노무비만)");
    EXPECT_EQ(code->currentText(), "01");
    EXPECT_EQ(name->text(), "일반사무직");
    EXPECT_EQ(name->maxLength(), 12);
    EXPECT_EQ(bonus->maxLength(), 4);
    EXPECT_EQ(su->items(), w.dm->caches().AllowanceCache.names());
    EXPECT_EQ(gong->items(), w.dm->caches().DeductionCache.names());
    // Steps run from 0 to 30, which makes 31 entries, and the index in the box equals the step
    // number. Job type 01 has no range, so nothing is selected.
    EXPECT_EQ(ho1->count(), 31);
    EXPECT_EQ(ho1->currentIndex(), -1);
    for (const char *b : {"btnHobong", "btnJikgub", "btnSave", "btnDel", "btnClose"})
        EXPECT_NE(window->findChild<QPushButton *>(b), nullptr) << b;
}

TEST_F(TfrmJikJongTest, ChoosingACodeShowsItsRowWithItemsAndStepRange)
{
    code->setCurrentIndex(1);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(name->text(), "생산직");
    EXPECT_EQ(payType->currentText(), "호봉제");
    EXPECT_EQ(bonus->value(), Money::won(300));
    // Position 1 in the list is N02, as the list starts at N01. The count in the next line makes
    // sure that no other item is ticked along with it.
    EXPECT_EQ(su->checkedStates().indexOf(true), 1);  // N02
    EXPECT_EQ(su->checkedStates().count(true), 1);
    EXPECT_EQ(gong->checkedStates().indexOf(true), 0);  // G01
    // The stored '02' appears as the entry for step 2, without its leading zero.
    EXPECT_EQ(ho1->currentText(), "2호봉");
    EXPECT_EQ(ho2->currentText(), "5호봉");

    // Now the other way round, from the grid to the code box. The ticks and the range of job type
    // 02 must be cleared, not left standing for 01.
    grid->setCurrentCell(0, 0);
    EXPECT_EQ(code->currentText(), "01");
    EXPECT_EQ(su->checkedStates().count(true), 0);
    EXPECT_EQ(ho1->currentIndex(), -1);
}

TEST_F(TfrmJikJongTest, ThePayFormEnablesTheStepRangeAndTheReferenceWindows)
{
    auto *range = child<QGroupBox>(*window, "rgHobong");
    auto *steps = child<QPushButton>(*window, "btnHobong");
    auto *positions = child<QPushButton>(*window, "btnJikgub");
    // Only index 2, the pay-step form, opens the range and the step window, and only index 1, pay
    // by position, opens the position window. The stored PayType is the index plus one in two
    // digits, so index 2 is '03'.
    const struct {
        int index;
        bool steps, positions;
    } forms[] = {{0, false, false}, {1, false, true},  {2, true, false},
                 {3, false, false}, {4, false, false}, {5, false, false}};
    for (const auto &f : forms) {
        // The window opens on job type 01 with index 0 already selected, and setting the same
        // index emits no change signal. The first case therefore checks the state left by opening.
        payType->setCurrentIndex(f.index);
        EXPECT_EQ(range->isEnabled(), f.steps) << f.index;
        EXPECT_EQ(steps->isEnabled(), f.steps) << f.index;
        EXPECT_EQ(positions->isEnabled(), f.positions) << f.index;
    }
}

TEST_F(TfrmJikJongTest, F3SavesTheBoxesListsAndRangeIntoTheRowAndNothingElse)
{
    code->setCurrentIndex(1);
    // Logging starts after SetUp has made its own update, so the columns collected are those
    // written by the save alone.
    probe.logWrites(QStringLiteral("JikJong"));
    const QString row01 = jikJong().first();
    name->setText(QStringLiteral("현장직"));
    payType->setCurrentIndex(1);
    bonus->setValue(Money::won(150));
    // Shorter than the list of items: the three states stand for N01 to N03 and are read back
    // below as "101".
    su->setCheckedStates({true, false, true});
    gong->setCheckedStates({false, true});
    // The two ends of the step list. Index 0 is stored as "00" and index 30 as "30", which gives
    // the "0030" expected below; step 0 must not be mistaken for no selection.
    ho1->setCurrentIndex(0);
    ho2->setCurrentIndex(30);

    press(*window, Qt::Key_F3);

    // The fixed columns plus one column for each cached allowance and deduction, whose SuGongNo is
    // the column name. Comparing whole sets fails on a column left out as well as on one written
    // needlessly.
    QSet<QString> expected{"JikNo", "JikName", "PayType", "Bonus", "HoStart", "HoEnd"};
    for (const auto &e : w.dm->caches().AllowanceCache)
        expected << e.SuGongNo;
    for (const auto &e : w.dm->caches().DeductionCache)
        expected << e.SuGongNo;
    EXPECT_EQ(probe.writtenColumns(), expected);
    EXPECT_EQ(column("JikName"), "현장직");
    EXPECT_EQ(column("PayType"), "02");
    EXPECT_EQ(column("Bonus"), "150");
    EXPECT_EQ(column("N01") + column("N02") + column("N03"), "101");
    EXPECT_EQ(column("G01") + column("G02"), "01");
    EXPECT_EQ(column("HoStart") + column("HoEnd"), "0030");
    EXPECT_EQ(jikJong().first(), row01);
    EXPECT_TRUE(prompter.all().isEmpty());
    EXPECT_EQ(gridTexts().at(1), "02|현장직|직급제|150");

    // Shown again as saved when the window opens anew.
    window->close();
    // A new window has to read the values from the database, so this shows that "00" and "30" are
    // also understood on the way back.
    open();
    code->setCurrentIndex(1);
    EXPECT_EQ(ho1->currentText(), "0호봉");
    EXPECT_EQ(ho2->currentText(), "30호봉");
    EXPECT_EQ(payType->currentText(), "직급제");
}

TEST_F(TfrmJikJongTest, EnterWalksTheFieldsRestsOnDeleteAndSavesInTheDeductionList)
{
    name->setFocus();
    press(*window, Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), payType);

    auto *del = child<QPushButton>(*window, "btnDel");
    del->setFocus();
    press(*window, Qt::Key_Return);
    // The focus stays on the delete button, and the empty prompter shows that Enter did not press
    // it either.
    EXPECT_EQ(window->focusWidget(), del);
    EXPECT_TRUE(prompter.all().isEmpty());  // no delete question

    name->setText(QStringLiteral("사무직"));
    // Enter in the deduction list is the last step of the walk and saves. The code box was never
    // moved, so the row written is 01.
    gong->setFocus();
    press(*window, Qt::Key_Return);
    EXPECT_EQ(w.value(QStringLiteral("select JikName from JikJong where JikNo = '01'")).toString(),
              "사무직");
}

TEST_F(TfrmJikJongTest, ARefusedSaveIsReportedAndTheRowKeepsItsValues)
{
    const QStringList before = jikJong();
    // Set after the snapshot, so the save reaches the database and fails there instead of being
    // stopped by a check in the window.
    probe.refuseUpdates(QStringLiteral("JikJong"));
    name->setText(QStringLiteral("바뀐이름"));
    window->btnSaveClick();
    EXPECT_TRUE(reportedFailure(prompter.messages(), "저장중 에러가 발생하여 저장을 취소합니다."));
    EXPECT_EQ(jikJong(), before);
    // A failed save must also end its transaction. If it stayed open, later work on the same
    // connection would fall into it.
    EXPECT_FALSE(w.dm->inTransaction());
}

TEST_F(TfrmJikJongTest, DeleteAsksAndOnYesEmptiesTheJobTypeButKeepsItsRow)
{
    code->setCurrentIndex(1);
    const QStringList before = jikJong();
    // First the key with No, which must leave the table as it was, then the button's slot with
    // Yes.
    prompter.answer(false);
    press(*window, Qt::Key_F5);
    EXPECT_EQ(prompter.captions(), QStringList("삭제 여부"));
    EXPECT_EQ(prompter.questions(), QStringList("정말로 삭제하시겠습니까?"));
    EXPECT_EQ(jikJong(), before);

    prompter.answer(true);
    window->btnDelClick();
    // The row itself stays with an empty name, the first pay form and no bonus, so the code 02 can
    // be filled in again.
    EXPECT_EQ(gridTexts().at(1), "02||기본급제|0");
    EXPECT_EQ(column("PayType"), "01");
    // Empty and not "00", because "00" would mean step 0. The item columns in the next line do go
    // to '0', one digit for N02 and one for G01.
    EXPECT_EQ(column("HoStart") + column("HoEnd"), "");
    EXPECT_EQ(column("N02") + column("G01"), "00");
    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(su->checkedStates().count(true), 0);
    EXPECT_EQ(jikJong().first(), before.first());
}

TEST_F(TfrmJikJongTest, TheStepAndPositionButtonsOpenTheirWindows)
{
    // The pay-step window renames a step; the range boxes show the new name afterwards.
    modal.script(QStringLiteral("TfrmHobong"), [this](QDialog &d) {
        auto &steps = static_cast<TfrmHobong &>(d);
        // Row 2 of the model is step 2, since the steps start at 0, and that is the step job type
        // 02 starts its range with.
        steps.model()->setData(steps.model()->index(2, 1), QStringLiteral("신입"));
        // Given before the close, so that a question asked about the edited steps is answered with
        // Yes.
        prompter.answer(true);
        steps.btnCloseClick();
        return int(QDialog::Accepted);
    });
    code->setCurrentIndex(1);
    window->btnHobongClick();
    window->btnJikgubClick();
    EXPECT_EQ(modal.opened(), QStringList({"TfrmHobong", "TfrmPosiGibon"}));
    EXPECT_EQ(ho1->itemText(2), "신입");
    // The selection survives the refilling of the box: still step 2, now under its new name.
    EXPECT_EQ(ho1->currentText(), "신입");
}

TEST_F(TfrmJikJongTest, ClosingReloadsTheJobTypesAndTheItems)
{
    probe.exec(QStringLiteral("update SuDang set SuGongName = '근속수당' where SuGongNo = 'N15'"));
    name->setText(QStringLiteral("관리직"));
    window->btnSaveClick();
    // The table already holds the new allowance but the cache does not. Without this check,
    // finding N15 after the close would not prove that closing did the reload.
    ASSERT_EQ(w.dm->caches().AllowanceCache.indexOf(QStringLiteral("N15")), -1);

    press(*window, Qt::Key_F9);

    EXPECT_FALSE(window->isVisible());
    // 관리직 was saved into row 01 by the window, and the job cache picks it up only with the close.
    EXPECT_EQ(w.dm->caches().JobCache.names(), QStringList({"관리직", "생산직"}));
    EXPECT_EQ(
        w.dm->caches().AllowanceCache.at(w.dm->caches().AllowanceCache.indexOf("N15")).SuGongName,
        "근속수당");
    EXPECT_TRUE(prompter.all().isEmpty());
}

TEST_F(TfrmJikJongTest, ClosingWithNoJobTypeNamedSaysSo)
{
    // Blanks the names of both job types behind the open window, so the close finds rows but none
    // with a name, which counts as having no job type.
    probe.exec(QStringLiteral("update JikJong set JikName = ''"));
    window->reject();
    EXPECT_EQ(
        prompter.messages(),
        QStringList("직종테이블에 등록된 항목이 없습니다.\r최소한 1개의 직종이 존재해야 합니다."));
}
