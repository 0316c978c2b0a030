/*
 * Exercises a list of tickable entries addressed by row index, where checkedStates reads the ticks
 * back in entry order. Ticks are set one at a time, as a whole list of booleans, or by a key press
 * on the current row. Each test builds its own list, so no ticks pass from one to another.
 */
#include "KeyPress.h"
#include "ui/CheckList.h"

#include <gtest/gtest.h>

namespace {

const QStringList kItems = {QStringLiteral("직책수당"), QStringLiteral("가족수당"),
                            QStringLiteral("식대")};

TEST(CheckList, LineIStandsForEntryI)
{
    CheckList list;
    list.setItems(kItems);
    EXPECT_EQ(list.items(), kItems);
    EXPECT_EQ(list.checkedStates(), (QList<bool>{false, false, false}));
    list.setChecked(2, true);
    list.setChecked(0, true);
    // Entry 0 is ticked and then cleared, so unticking through the same call is covered and only
    // entry 2 stays set.
    list.setChecked(0, false);
    EXPECT_EQ(list.checkedStates(), (QList<bool>{false, false, true}));
    EXPECT_TRUE(list.checked(2));
    // Out of range: read as unchecked, never set.
    list.setChecked(3, true);
    list.setChecked(-1, true);
    EXPECT_FALSE(list.checked(3));
    EXPECT_FALSE(list.checked(-1));
    EXPECT_EQ(list.count(), 3);
}

TEST(CheckList, StatesAreSetByPositionAndRefillingUnchecksEverything)
{
    CheckList list;
    list.setItems(kItems);
    list.setCheckedStates({true, false, true});
    EXPECT_EQ(list.checkedStates(), (QList<bool>{true, false, true}));
    // A shorter list of states leaves the rest unchecked.
    list.setCheckedStates({false, true});
    EXPECT_EQ(list.checkedStates(), (QList<bool>{false, true, false}));
    list.uncheckAll();
    EXPECT_EQ(list.checkedStates(), (QList<bool>{false, false, false}));
    list.setCheckedStates({true, true, true});
    // Everything is ticked beforehand, so two false states can only come from the refill itself.
    list.setItems(kItems.mid(0, 2));
    EXPECT_EQ(list.checkedStates(), (QList<bool>{false, false}));
    list.setItems({});
    EXPECT_TRUE(list.checkedStates().isEmpty());
}

TEST(CheckList, SpaceTicksTheCurrentLine)
{
    CheckList list;
    list.setItems(kItems);
    list.show();
    list.setFocus();
    // Space acts on the current row, so row 1 has to be made current before the key is sent.
    list.setCurrentRow(1);
    pressKey(&list, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_EQ(list.checkedStates(), (QList<bool>{false, true, false}));
}

}  // namespace
