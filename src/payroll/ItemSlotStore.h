#pragma once

#include "data/Money.h"
#include "payroll/ItemEntry.h"

#include <QList>
#include <QString>
#include <optional>

class TdmZeze;

// One SuDang row as the item windows show it.
struct ItemSlot {
    QString SuGongNo;
    QString SuGongName;
    QString Gubun;
    QString GuType;
    Money vMoney;
    Decimal Rate1 = Decimal::fromInt(100);  // the exact percent the run uses
    QString GuTax;
    Money TaxHando;
    bool WorkDay = false, ynGoYong = false, ynHour = false, MinTime = false;
    bool ExtTime = false, NigTime = false, HolTime = false, HETime = false, HNTime = false;
};

// Which half of SuDang a window works on.
enum class ItemGroup { Allowance, Deduction };

// Reads and writes the item slots of SuDang. The thirty rows always exist: a save updates the
// slot's row, a delete resets it. A refused statement throws DbError; a delete then leaves
// the data as it was.
class ItemSlotStore {
public:
    explicit ItemSlotStore(TdmZeze &dm);

    // The defined items of one group (a name that is not blank) in code order: the grid.
    QList<ItemSlot> definedItems(ItemGroup group) const;
    // The row of a slot, defined or not.
    std::optional<ItemSlot> slot(const QString &code) const;

    // Checks the entry, then writes the slot's name, kind, amount, rate, tax kind and limit,
    // the options and the five attendance links, and marks it an allowance. Nothing else of
    // the row changes. Returns the refusal when the entry does not pass.
    std::optional<EntryRefusal> saveAllowance(const AllowanceEntryForm &form);
    // The same for a deduction: name, kind, amount or rate (whichever the kind uses; the other
    // becomes 0 or 100), the working-day and attendance boxes, marked a deduction.
    std::optional<EntryRefusal> saveDeduction(const DeductionEntryForm &form);

    enum class DeleteResult { Deleted, BuiltIn };
    // Resets the slot to an unused item and clears its flag in every employee and job type,
    // all in one transaction (begun unless one is open). The insurance deductions G01..G03
    // are refused and left alone.
    DeleteResult deleteItem(const QString &code);

private:
    TdmZeze &dm_;
};
