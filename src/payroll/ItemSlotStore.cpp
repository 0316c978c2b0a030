/*
 * Reads SuDang rows into ItemSlot values and writes checked entries back. All reading goes through
 * readSlots, whose callers supply the condition. Both saves run their check first and reach the
 * database only when it passes; they then update the row of the given code and set its Gubun, by
 * which definedItems later selects it. A delete takes several steps that belong together and so
 * runs in a transaction.
 */
#include "payroll/ItemSlotStore.h"

#include "data/StoredRows.h"
#include "data/TdmZeze.h"

#include <QVariant>

namespace {

// readSlots fetches by position, so a column added or moved here shifts the indexes used there.
const QString kSlotColumns = QStringLiteral(
    "SuGongNo, SuGongName, Gubun, GuType, vMoney, Rate1, GuTax, TaxHando, WorkDay, ynGoYong, "
    "ynHour, MinTime, ExtTime, NigTime, HolTime, HETime, HNTime");

QList<ItemSlot> readSlots(TdmZeze &dm, const QString &where, const QVariantList &binds = {})
{
    // The where text becomes part of the statement; values belong in binds, one for each question
    // mark.
    StoredRows q(dm.ZezeConn(), {QStringLiteral("SuDang")},
                 QStringLiteral("select ") + kSlotColumns + QStringLiteral(" from SuDang ") + where,
                 binds, {QStringLiteral("SuGongNo"), QStringLiteral("SuGongName")});
    QList<ItemSlot> found;
    while (q.next()) {
        ItemSlot s;
        s.SuGongNo = q.text(0);
        s.SuGongName = q.text(1);
        s.Gubun = q.text(2);
        s.GuType = q.text(3);
        s.vMoney = q.won(4);
        s.Rate1 = q.rate(5);
        s.GuTax = q.text(6);
        s.TaxHando = q.won(7);
        s.WorkDay = q.flag(8);
        s.ynGoYong = q.flag(9);
        s.ynHour = q.flag(10);
        s.MinTime = q.flag(11);
        s.ExtTime = q.flag(12);
        s.NigTime = q.flag(13);
        s.HolTime = q.flag(14);
        s.HETime = q.flag(15);
        s.HNTime = q.flag(16);
        found << s;
    }
    return found;
}

// A rate box left empty stands for the whole amount. Bound as its exact decimal text, so
// what is stored is the number typed, never a binary fraction's neighbour.
QString rateOrHundred(const QString &text)
{
    // Text that rateOf cannot read becomes 100 too. A deduction calculated by rate does not get
    // this far with such text, since checkDeduction refuses it.
    const auto rate = rateOf(text);
    return rate ? rate->toString() : QStringLiteral("100");
}

int bit(bool b)
{
    return b ? 1 : 0;
}

// The kind as it is stored: one digit.
QString kindCode(int kind)
{
    // The reverse of digitIndex: entry 0 is stored as "1". The kind must not be -1, which would
    // come out as "0", the code kindGridName shows as 자체계산; both checks refuse it beforehand.
    return QString::number(kind + 1);
}

}  // namespace

// Only a reference is kept, so dm must outlive the store.
ItemSlotStore::ItemSlotStore(TdmZeze &dm) : dm_(dm) {}

QList<ItemSlot> ItemSlotStore::definedItems(ItemGroup group) const
{
    return readSlots(dm_, group == ItemGroup::Allowance
                              ? QStringLiteral("where Gubun = '1' and trim(SuGongName) <> '' "
                                               "order by SuGongNo")
                              : QStringLiteral("where Gubun = '2' and trim(SuGongName) <> '' "
                                               "order by SuGongNo"));
}

std::optional<ItemSlot> ItemSlotStore::slot(const QString &code) const
{
    const QList<ItemSlot> found = readSlots(dm_, QStringLiteral("where SuGongNo = ?"), {code});
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

std::optional<EntryRefusal> ItemSlotStore::saveAllowance(const AllowanceEntryForm &form)
{
    if (auto refusal = checkAllowance(form))
        return refusal;
    // Values are bound by position and must follow the order of the question marks. The limit is
    // written as 0 unless the tax kind is the partly tax-free one, so an earlier limit does not
    // linger. Amount and rate are both stored, whatever the kind.
    dm_.qryExec(
        QStringLiteral("update SuDang set SuGongName = ?, GuType = ?, vMoney = ?, Rate1 = ?, "
                       "TaxHando = ?, WorkDay = ?, ynGoYong = ?, ynHour = ?, ExtTime = ?, "
                       "NigTime = ?, HolTime = ?, HETime = ?, HNTime = ?, GuTax = ?, Gubun = ? "
                       "where SuGongNo = ?"),
        {form.name, kindCode(form.kind), form.amount.toSql(), rateOrHundred(form.rateText),
         (form.tax == kPartlyTaxFree ? form.taxLimit : Money()).toSql(), bit(form.workDay),
         bit(form.goYong), bit(form.hour), bit(form.extTime), bit(form.nigTime),
         bit(form.holTime), bit(form.heTime), bit(form.hnTime), QString::number(form.tax + 1),
         QStringLiteral("1"), form.code});
    return std::nullopt;
}

std::optional<EntryRefusal> ItemSlotStore::saveDeduction(const DeductionEntryForm &form)
{
    if (auto refusal = checkDeduction(form))
        return refusal;
    const bool fixed = form.kind == kFixedAmountKind;
    // The tax kind, its limit and the extra-work links are not in this statement and keep their
    // stored values.
    dm_.qryExec(QStringLiteral("update SuDang set SuGongName = ?, GuType = ?, vMoney = ?, "
                               "Rate1 = ?, WorkDay = ?, MinTime = ?, Gubun = ? "
                               "where SuGongNo = ?"),
                {form.name, kindCode(form.kind), (fixed ? form.amount : Money()).toSql(),
                 fixed ? QStringLiteral("100") : rateOrHundred(form.rateText), bit(form.workDay),
                 bit(form.gunTae), QStringLiteral("2"), form.code});
    return std::nullopt;
}

ItemSlotStore::DeleteResult ItemSlotStore::deleteItem(const QString &code)
{
    if (isBuiltInDeduction(code))
        return DeleteResult::BuiltIn;
    // The guard covers all three resets, and commit comes last: an exception in one of them skips
    // it, so a half-cleared slot is not kept.
    TransactionGuard tx(dm_);
    dm_.initTblSuGong(code);
    dm_.InitField0(QStringLiteral("SaWon"), code);
    dm_.InitField0(QStringLiteral("JikJong"), code);
    tx.commit();
    return DeleteResult::Deleted;
}
