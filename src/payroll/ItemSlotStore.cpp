#include "payroll/ItemSlotStore.h"

#include "data/TdmZeze.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace {

bool flag(const QSqlRecord &r, const char *column)
{
    return r.value(QLatin1String(column)).toInt() != 0;
}

ItemSlot slotOf(const QSqlRecord &r)
{
    ItemSlot s;
    s.SuGongNo = r.value(QStringLiteral("SuGongNo")).toString();
    s.SuGongName = r.value(QStringLiteral("SuGongName")).toString();
    s.Gubun = r.value(QStringLiteral("Gubun")).toString();
    s.GuType = r.value(QStringLiteral("GuType")).toString();
    s.vMoney = Money::fromSql(r.value(QStringLiteral("vMoney")));
    s.Rate1 = r.value(QStringLiteral("Rate1")).toDouble();
    s.GuTax = r.value(QStringLiteral("GuTax")).toString();
    s.TaxHando = Money::fromSql(r.value(QStringLiteral("TaxHando")));
    s.WorkDay = flag(r, "WorkDay");
    s.ynGoYong = flag(r, "ynGoYong");
    s.ynHour = flag(r, "ynHour");
    s.MinTime = flag(r, "MinTime");
    s.ExtTime = flag(r, "ExtTime");
    s.NigTime = flag(r, "NigTime");
    s.HolTime = flag(r, "HolTime");
    s.HETime = flag(r, "HETime");
    s.HNTime = flag(r, "HNTime");
    return s;
}

// A rate box left empty stands for the whole amount.
double rateOrHundred(const QString &text)
{
    const auto rate = rateOf(text);
    return rate ? rate->toDouble() : 100.0;
}

int bit(bool b)
{
    return b ? 1 : 0;
}

// The kind as it is stored: one digit.
QString kindCode(int kind)
{
    return QString::number(kind + 1);
}

}  // namespace

ItemSlotStore::ItemSlotStore(TdmZeze &dm) : dm_(dm) {}

QList<ItemSlot> ItemSlotStore::definedItems(ItemGroup group) const
{
    const QString sql =
        group == ItemGroup::Allowance
            ? QStringLiteral("select * from SuDang where gubun='1' and trim(sugongname)<>'' "
                             "order by SuGongNo")
            : QStringLiteral("select  * from SuDang where Gubun='2' and trim(SuGongName) <> '' "
                             "        order by SuGongNo");
    QList<ItemSlot> items;
    QSqlQuery q = dm_.qryOpen(sql);
    while (q.next())
        items << slotOf(q.record());
    return items;
}

std::optional<ItemSlot> ItemSlotStore::slot(const QString &code) const
{
    QSqlQuery q = dm_.qryOpen(QStringLiteral("select * from SuDang where SuGongNo = ?"), {code});
    if (!q.next())
        return std::nullopt;
    return slotOf(q.record());
}

std::optional<EntryRefusal> ItemSlotStore::saveAllowance(const AllowanceEntryForm &form)
{
    if (auto refusal = checkAllowance(form))
        return refusal;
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
    dm_.qryExec(QStringLiteral("update SuDang set SuGongName = ?, GuType = ?, vMoney = ?, "
                               "Rate1 = ?, WorkDay = ?, MinTime = ?, Gubun = ? "
                               "where SuGongNo = ?"),
                {form.name, kindCode(form.kind), (fixed ? form.amount : Money()).toSql(),
                 fixed ? 100.0 : rateOrHundred(form.rateText), bit(form.workDay),
                 bit(form.gunTae), QStringLiteral("2"), form.code});
    return std::nullopt;
}

ItemSlotStore::DeleteResult ItemSlotStore::deleteItem(const QString &code)
{
    if (isBuiltInDeduction(code))
        return DeleteResult::BuiltIn;
    TransactionGuard tx(dm_);
    dm_.initTblSuGong(code);
    dm_.InitField0(QStringLiteral("SaWon"), code);
    dm_.InitField0(QStringLiteral("JikJong"), code);
    tx.commit();
    return DeleteResult::Deleted;
}
