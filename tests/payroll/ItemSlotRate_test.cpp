// The item windows read and write an item's rate as the exact decimal the payroll uses, never
// through a binary fraction: what the operator typed is what the window shows again and what
// the run multiplies by.

#include "payroll/ItemSlotStore.h"
#include "payroll/PayrollLoader.h"

#include "payroll/ItemSlotsWorkplace.h"

namespace {

TEST(ItemSlotRate, TheTypedRateIsTheWindowsAndTheRunsExactDecimal)
{
    ItemSlotsWorkplace w;
    ItemSlotStore store(*w.dm);
    for (const char *typed : {"33.3333", "0.0001", "150", "2.5"}) {
        SCOPED_TRACE(typed);
        AllowanceEntryForm f;
        f.code = QStringLiteral("N12");
        f.name = QStringLiteral("자격수당");
        f.kind = 5;
        f.amount = Money::won(30000);
        f.rateText = QString::fromLatin1(typed);
        ASSERT_FALSE(store.saveAllowance(f));
        w.dm->ReGetSuGong();

        const auto slot = store.slot(QStringLiteral("N12"));
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot->Rate1.toString().toStdString(), typed);
        const PayItemDefs items = PayrollLoader::loadItems(*w.dm);
        const AllowanceEntry *item = items.allowance(QStringLiteral("N12"));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Rate1.toString().toStdString(), typed);
    }
}

}  // namespace
