/*
 * Keeps a list of checkable names whose ticks are read and written by line number. The bulk
 * methods go through checked() and setChecked(), which hold the range checks. Operator ticks are
 * noticed in edit(), by comparing the states before and after the base class has handled the
 * event.
 */
#include "ui/CheckList.h"

CheckList::CheckList(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void CheckList::setItems(const QStringList &names)
{
    clear();
    for (const QString &name : names) {
        auto *item = new QListWidgetItem(name, this);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // An explicit state is needed for the box to be drawn; the checkable flag alone does not
        // show one.
        item->setCheckState(Qt::Unchecked);
    }
}

QStringList CheckList::items() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << item(i)->text();
    return out;
}

bool CheckList::checked(int i) const
{
    return i >= 0 && i < count() && item(i)->checkState() == Qt::Checked;
}

void CheckList::setChecked(int i, bool on)
{
    if (i >= 0 && i < count())
        item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

QList<bool> CheckList::checkedStates() const
{
    QList<bool> out;
    for (int i = 0; i < count(); ++i)
        out << checked(i);
    return out;
}

void CheckList::setCheckedStates(const QList<bool> &states)
{
    for (int i = 0; i < count(); ++i)
        setChecked(i, i < states.size() && states.at(i));
}

void CheckList::uncheckAll()
{
    setCheckedStates({});
}

bool CheckList::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // A click or the space bar ticks a line through the delegate, inside this call.
    const QList<bool> before = checkedStates();
    const bool edited = QListWidget::edit(index, trigger, event);
    // Edit calls that change no tick stay silent. setChecked() does not pass through here, so
    // ticks set by the program emit nothing.
    if (checkedStates() != before)
        emit checkedByOperator();
    return edited;
}
