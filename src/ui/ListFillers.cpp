/*
 * Fills combo boxes and check lists through the data module. Most routines copy a cache's names in
 * order, while cbAddGubn runs its own query. chkReadJik adds no items, so clbAdd must have filled
 * the list with the same kind first.
 */
#include "ui/ListFillers.h"

#include "data/TdmZeze.h"
#include "ui/CheckList.h"

#include <QComboBox>
#include <QSqlQuery>

namespace {

void fillPickList(QComboBox *combo, const QStringList &names)
{
    combo->setEditable(false);
    // addItems appends, so without this a second fill would double the lines.
    combo->clear();
    combo->addItems(names);
}

}  // namespace

void cbAdd(TdmZeze &dm, QComboBox *combo)
{
    fillPickList(combo, dm.caches().JobCache.names());
}

void cbAddDept(TdmZeze &dm, QComboBox *combo)
{
    fillPickList(combo, dm.caches().DeptCache.names());
}

void cbAddPosi(TdmZeze &dm, QComboBox *combo)
{
    fillPickList(combo, dm.caches().PosiCache.names());
}

void cbAddHo(TdmZeze &dm, QComboBox *combo)
{
    fillPickList(combo, dm.caches().HobongCache.names());
}

void clbAdd(TdmZeze &dm, char kind, CheckList *list)
{
    if (kind == '1')
        list->setItems(dm.caches().AllowanceCache.names());
    else if (kind == '2')
        list->setItems(dm.caches().DeductionCache.names());
    else
        list->setItems({});
}

void cbAddGubn(TdmZeze &dm, const QString &table, const QString &field, QComboBox *combo,
               const QString &gubn)
{
    // A placeholder cannot stand for a column or table name, so those two become part of the SQL
    // text and only gubn is bound.
    QSqlQuery q = dm.qryOpen(QStringLiteral("select %1 from %2 where gubn = ?").arg(field, table),
                             {gubn});
    combo->clear();
    while (q.next())
        combo->addItem(q.value(0).toString());
}

void chkReadJik(TdmZeze &dm, char source, char kind, CheckList *list, const QString &key)
{
    list->uncheckAll();
    list->setCheckedStates(dm.chkReadJik(source, kind, key));
}
