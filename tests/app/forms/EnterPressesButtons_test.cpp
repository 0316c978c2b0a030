// The dialogs made of buttons: Enter presses the focused one.

#include "app/forms/TAdmiFM.h"
#include "app/forms/TfrmPack.h"
#include "payroll/forms/TfrmPayClose.h"
#include "support/ui/WindowTest.h"
#include "ui/KeyPress.h"

#include <QPushButton>
#include <QSignalSpy>

namespace {

class EnterPressesButtonsTest : public WindowTest<> {};

TEST_F(EnterPressesButtonsTest, TheMonthClosingDialogOpensWithItsNextMonthChosenAndEnterMovesIt)
{
    TfrmPayClose dialog(ctx, {"2026-10", "2026-11"}, {"2026-08"});
    activate(dialog);
    auto *open = child<QWidget>(dialog, "lstOpen");
    open->setFocus();
    pressKeyIn(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.focusWidget(), child<QPushButton>(dialog, "btnToClosed"));
    pressKeyIn(&dialog, Qt::Key_Return);  // ">" moves the month chosen at the opening
    EXPECT_EQ(dialog.closedList(), QStringList({"2026-08", "2026-10"}));
    pressKeyIn(&dialog, Qt::Key_Return);  // and then the next one
    EXPECT_EQ(dialog.closedList(), QStringList({"2026-08", "2026-10", "2026-11"}));
    EXPECT_TRUE(dialog.openList().isEmpty());
    pressKeyIn(&dialog, Qt::Key_Return);  // nothing left to move: nothing happens
    EXPECT_EQ(dialog.closedList().size(), 3);

    child<QPushButton>(dialog, "btnToOpen")->setFocus();
    pressKeyIn(&dialog, Qt::Key_Return);  // "<" moves back the month closed last at the opening
    EXPECT_EQ(dialog.openList(), QStringList({"2026-08"}));
}

TEST_F(EnterPressesButtonsTest, ThePasswordDialogAndTheCompactionWindowPressTheFocusedButton)
{
    {
        TAdmiFM form(ctx);
        activate(form);
        for (const char *name : {"OkBtn", "SaveBtn", "CloseBtn"}) {
            SCOPED_TRACE(name);
            auto *b = child<QPushButton>(form, QString::fromLatin1(name));
            b->setEnabled(true);
            QSignalSpy pressed(b, &QPushButton::clicked);
            b->setFocus();
            pressKey(b, Qt::Key_Return);
            EXPECT_EQ(pressed.count(), 1);
        }
        EXPECT_FALSE(form.isVisible());  // 닫기 closed it
    }
    TfrmPack pack(ctx);
    activate(pack);
    EXPECT_EQ(pack.focusWidget(), child<QPushButton>(pack, "btnExe"));  // the notes take no focus
    auto *close = child<QPushButton>(pack, "btnClose");
    QSignalSpy closed(close, &QPushButton::clicked);
    close->setFocus();
    pressKey(close, Qt::Key_Return);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(pack.isVisible());
}

}  // namespace
