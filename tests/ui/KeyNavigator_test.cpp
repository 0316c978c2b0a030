/*
 * Sends key events through a sample entry window and checks, chiefly by where the focus is
 * afterwards, how the window treats Enter, Esc, function keys and arrows. Each test builds its own
 * EntryWindow, registers rules through keys() where it needs them, places the focus, presses keys
 * and compares focused(), counters or field text. Default behaviour comes first, then exceptions
 * per window and per field, then cell editors, a second window and closing.
 */
#include "KeyPress.h"
#include "ui/CurrencyEdit.h"
#include "ui/DateEdit.h"
#include "ui/KeyNavigator.h"
#include "ui/ZezeDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A window in the shape of the entry screens: a name, a date, an amount, a pick list, an
// option, a grid, a remark and the save and close buttons, in that tab order.
class EntryWindow : public ZezeDialog {
public:
    EntryWindow()
    {
        auto *layout = new QVBoxLayout(this);
        // Adding a control to the layout makes the window its parent, which passes ownership to
        // the window and appends the control to the focus chain. The order of this list is
        // therefore the tab order the tests rely on.
        for (QWidget *w : std::initializer_list<QWidget *>{edName, dedDate, cedAmount, cbList,
                                                           cbOption, grid, edMemo, btnSave,
                                                           btnClose})
            layout->addWidget(w);
        cbList->addItems({QStringLiteral("가"), QStringLiteral("나")});
        grid->setColumnCount(1);
        grid->setRowCount(2);
        connect(btnSave, &QPushButton::clicked, this, [this] { ++saveClicks; });
        connect(btnClose, &QPushButton::clicked, this, [this] { close(); });
        show();
        activateWindow();
        QApplication::processEvents();
    }

    void focusOn(QWidget *w)
    {
        w->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    // The window's own record of its focus child, which holds even when the window system has not
    // made this window active.
    QWidget *focused() const { return focusWidget(); }

    QLineEdit *edName = new QLineEdit;
    DateEdit *dedDate = new DateEdit;
    CurrencyEdit *cedAmount = new CurrencyEdit(QStringLiteral("#,###"));
    QComboBox *cbList = new QComboBox;
    QCheckBox *cbOption = new QCheckBox(QStringLiteral("선택"));
    QTableWidget *grid = new QTableWidget;
    QLineEdit *edMemo = new QLineEdit;
    QPushButton *btnSave = new QPushButton(QStringLiteral("저장(F3)"));
    QPushButton *btnClose = new QPushButton(QStringLiteral("닫기(F9)"));
    int saveClicks = 0;
};

// The list stops at edMemo because the buttons after it have rules of their own. Six Enters lead
// there and six Escs lead back; checking each step shows where a move was skipped or doubled.
TEST(KeyNavigator, EnterWalksForwardAndEscBackThroughTheTabOrder)
{
    EntryWindow w;
    const QList<QWidget *> order = {w.edName, w.dedDate, w.cedAmount, w.cbList,
                                    w.cbOption, w.grid,   w.edMemo};
    w.focusOn(w.edName);
    for (int i = 1; i < order.size(); ++i) {
        pressKeyIn(&w, Qt::Key_Return);
        EXPECT_EQ(w.focused(), order.at(i)) << "Enter from field " << i - 1;
    }
    for (int i = order.size() - 2; i >= 0; --i) {
        pressKeyIn(&w, Qt::Key_Escape);
        EXPECT_EQ(w.focused(), order.at(i)) << "Esc back to field " << i;
    }
    // The keypad's Enter is Enter too.
    pressKeyIn(&w, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(w.focused(), w.dedDate);
    EXPECT_TRUE(w.isVisible()) << "neither key may close the window";
}

TEST(KeyNavigator, EnterIsNeverTypedAndEscDoesNotCloseTheWindow)
{
    EntryWindow w;
    w.focusOn(w.edName);
    typeText(w.edName, QStringLiteral("ab"));
    pressKeyIn(&w, Qt::Key_Return);
    EXPECT_EQ(w.edName->text(), QStringLiteral("ab"));

    // A multi-line remark keeps its own Enter (a line break) but not the window's.
    auto *memo = new QPlainTextEdit(&w);
    w.layout()->addWidget(memo);
    memo->show();
    w.focusOn(memo);
    pressKeyIn(&w, Qt::Key_Return);
    EXPECT_EQ(w.focused(), memo);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("\n"));

    w.focusOn(w.edName);
    pressKeyIn(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.result(), 0);
}

TEST(KeyNavigator, EnterOnAFocusedButtonMovesOnWithoutPressingIt)
{
    EntryWindow w;
    // A button that neither saves nor destroys (Enter on 저장 saves: ButtonRoles_test).
    w.btnSave->setText(QStringLiteral("조회(F2)"));
    w.focusOn(w.btnSave);
    pressKeyIn(&w, Qt::Key_Return);
    EXPECT_EQ(w.saveClicks, 0);
    EXPECT_EQ(w.focused(), w.btnClose);
    pressKeyIn(&w, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(w.isVisible()) << "Enter on close must not close";
    EXPECT_NE(w.focused(), w.btnClose);
    // Space still presses a button: Enter is navigation, not the button's key.
    w.focusOn(w.btnSave);
    // pressKeyIn() sends the release too, which is when a push button emits clicked.
    pressKeyIn(&w, Qt::Key_Space);
    EXPECT_EQ(w.saveClicks, 1);
}

TEST(KeyNavigator, EnterPressesOnlyTheButtonsAWindowNames)
{
    EntryWindow w;
    // Naming btnSave makes Enter click it and keeps the focus there. btnClose is not in the list,
    // so the same key on it must leave the window open.
    w.keys().pressOnEnter({w.btnSave});
    w.focusOn(w.btnSave);
    pressKeyIn(&w, Qt::Key_Return);
    EXPECT_EQ(w.saveClicks, 1);
    EXPECT_EQ(w.focused(), w.btnSave);
    w.focusOn(w.btnClose);
    pressKeyIn(&w, Qt::Key_Return);
    EXPECT_TRUE(w.isVisible());
}

TEST(KeyNavigator, FunctionKeysRunWhatTheWindowRegisteredFromAnyField)
{
    EntryWindow w;
    QStringList ran;
    // The init-capture copies the name into each handler, which therefore does not depend on the
    // loop variable; ran is shared by reference and records the order of the calls.
    for (auto [key, name] : {std::pair{Qt::Key_F2, "search"}, std::pair{Qt::Key_F3, "save"},
                             std::pair{Qt::Key_F5, "delete"}, std::pair{Qt::Key_F8, "clear"},
                             std::pair{Qt::Key_F9, "close"}})
        w.keys().onKey(key, [&ran, name = QString::fromLatin1(name)] { ran << name; });

    w.grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("1")));
    w.grid->setCurrentCell(0, 0);
    for (QWidget *field : std::initializer_list<QWidget *>{w.edName, w.cbList, w.grid}) {
        w.focusOn(field);
        ran.clear();
        // F4 has no handler, so six keys must leave five names, in the order pressed.
        for (int key : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F5, Qt::Key_F8, Qt::Key_F9, Qt::Key_F4})
            pressKeyIn(&w, key);
        EXPECT_EQ(ran, (QStringList{"search", "save", "delete", "clear", "close"}))
            << field->metaObject()->className();
        EXPECT_EQ(w.focused(), field);
    }
    // F2 in a grid searches instead of opening the cell for editing.
    QApplication::processEvents();
    EXPECT_TRUE(w.grid->viewport()->findChildren<QLineEdit *>().isEmpty());

    // A combination.
    int ended = 0;
    // Modifiers are part of the registered key: Ctrl+End runs the handler and plain End does not,
    // so two presses count one.
    w.keys().onKey(Qt::CTRL | Qt::Key_End, [&] { ++ended; });
    w.focusOn(w.edName);
    pressKeyIn(&w, Qt::Key_End, Qt::ControlModifier);
    pressKeyIn(&w, Qt::Key_End);
    EXPECT_EQ(ended, 1);
}

// A field's handler replaces the default step for that key alone. Saving from edMemo leaves the
// focus there, while Esc, which has no handler on that field, still goes back.
TEST(KeyNavigator, AFieldCanTakeEnterOrEscOver)
{
    EntryWindow w;
    int saves = 0, picks = 0, closes = 0;
    w.keys().onEnter(w.edMemo, [&] { ++saves; });  // Enter in the last field saves
    w.keys().onEnter(w.edName, [&] {             // Enter in the name field opens the picker
        ++picks;
        // The handler has taken the place of the normal move, so it has to advance the focus
        // itself.
        w.keys().focusNext();
    });
    w.keys().onEscape(w.edName, [&] { ++closes; });

    w.focusOn(w.edMemo);
    pressKeyIn(&w, Qt::Key_Return);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(w.focused(), w.edMemo);
    pressKeyIn(&w, Qt::Key_Escape);
    EXPECT_EQ(w.focused(), w.grid) << "Esc there still moves back";

    w.focusOn(w.edName);
    pressKeyIn(&w, Qt::Key_Return);
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(w.focused(), w.dedDate);
    w.focusOn(w.edName);
    pressKeyIn(&w, Qt::Key_Escape);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(w.focused(), w.edName);
}

TEST(KeyNavigator, APassedThroughFieldGetsEveryKeyItself)
{
    EntryWindow w;
    int saves = 0, returns = 0;
    w.keys().onKey(Qt::Key_F3, [&] { ++saves; });
    w.keys().passThrough(w.edName);
    // The field's own Enter: moves to the memo, the window must not move once more.
    QObject::connect(w.edName, &QLineEdit::returnPressed, &w, [&] {
        ++returns;
        w.edMemo->setFocus();
    });
    w.focusOn(w.edName);
    pressKeyIn(&w, Qt::Key_Return);
    EXPECT_EQ(returns, 1);
    // A second move by the window would have taken the focus on from edMemo to btnSave.
    EXPECT_EQ(w.focused(), w.edMemo);
    // F3 and Esc are now the field's as well, so the registered save must not run and Esc must not
    // move the focus.
    w.focusOn(w.edName);
    pressKeyIn(&w, Qt::Key_F3);
    EXPECT_EQ(saves, 0);
    pressKeyIn(&w, Qt::Key_Escape);
    EXPECT_EQ(w.focused(), w.edName);
    EXPECT_TRUE(w.isVisible());

    // Passing false ends the exemption. The focus is still on edName, so the same F3 now reaches
    // the registered handler.
    w.keys().passThrough(w.edName, false);
    pressKeyIn(&w, Qt::Key_F3);
    EXPECT_EQ(saves, 1);
}

TEST(KeyNavigator, UpAndDownMoveOnlyBetweenTheListedFieldsAndStopAtTheEnds)
{
    EntryWindow w;
    // The order of this list sets the path. Up on the first field and Down on the last leave the
    // focus where it is rather than wrap round.
    w.keys().setArrowFields({w.edName, w.dedDate, w.cedAmount});
    w.focusOn(w.edName);
    pressKeyIn(&w, Qt::Key_Up);
    EXPECT_EQ(w.focused(), w.edName);
    pressKeyIn(&w, Qt::Key_Down);
    EXPECT_EQ(w.focused(), w.dedDate);
    pressKeyIn(&w, Qt::Key_Down);
    EXPECT_EQ(w.focused(), w.cedAmount);
    pressKeyIn(&w, Qt::Key_Down);
    EXPECT_EQ(w.focused(), w.cedAmount);
    pressKeyIn(&w, Qt::Key_Up);
    EXPECT_EQ(w.focused(), w.dedDate);

    // Elsewhere the arrows are the control's own: the pick list changes its line.
    w.focusOn(w.cbList);
    pressKeyIn(&w, Qt::Key_Down);
    EXPECT_EQ(w.focused(), w.cbList);
    EXPECT_EQ(w.cbList->currentIndex(), 1);
}

TEST(KeyNavigator, ACellEditorKeepsEnterAndEscAndTheGridItselfNavigates)
{
    EntryWindow w;
    w.focusOn(w.grid);
    w.grid->setCurrentCell(0, 0);
    w.grid->setItem(0, 0, new QTableWidgetItem);
    // Opening the editor moves the focus into a line edit inside the grid, so focused() no longer
    // returns the grid.
    w.grid->editItem(w.grid->item(0, 0));
    QApplication::processEvents();
    auto *editor = qobject_cast<QLineEdit *>(w.focused());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("12"));
    pressKey(editor, Qt::Key_Return);
    // The item delegate queues the commit and the closing of the editor, so the cell text and the
    // focus can be checked only after the events have run.
    QApplication::processEvents();
    EXPECT_EQ(w.grid->item(0, 0)->text(), QStringLiteral("12")) << "the editor committed";
    EXPECT_EQ(w.focused(), w.grid);
    pressKeyIn(&w, Qt::Key_Return);
    EXPECT_EQ(w.focused(), w.edMemo);
}

TEST(KeyNavigator, KeysOfAnotherWindowAreLeftAlone)
{
    EntryWindow first;
    int saves = 0;
    first.keys().onKey(Qt::Key_F3, [&] { ++saves; });
    // Both windows are alive at once, so the first one's handler is registered while the keys go
    // to the second. Enter must move the second window's focus by a single field.
    EntryWindow second;
    second.focusOn(second.edName);
    pressKeyIn(&second, Qt::Key_F3);
    pressKeyIn(&second, Qt::Key_Return);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(second.focused(), second.dedDate);
}

TEST(ZezeDialog, IsNotDeletedOnCloseAndKeepsItsFieldsReadable)
{
    EntryWindow w;
    // w is a local object that its scope destroys, so deletion on close would free it twice.
    // Staying alive also lets a caller read the entries after closing.
    EXPECT_FALSE(w.testAttribute(Qt::WA_DeleteOnClose));
    w.edName->setText(QStringLiteral("홍길동"));
    w.close();
    QApplication::processEvents();
    EXPECT_EQ(w.edName->text(), QStringLiteral("홍길동"));
}

}  // namespace
