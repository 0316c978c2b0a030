/*
 * Puts an AmountTableBatch behind Qt's table model interface. Views read cells through data and
 * hand edits to setData, which passes them to the batch and announces the cell only if the batch
 * took it. load starts over from the database, and finish ends the editing by writing or
 * forgetting what is pending. The model keeps no cell values itself.
 */
#include "payroll/AmountTableModel.h"

AmountTableModel::AmountTableModel(AmountTableBatch batch, QObject *parent)
    : QAbstractTableModel(parent), batch_(std::move(batch))
{
}

void AmountTableModel::load()
{
    beginResetModel();
    // beginResetModel must be paired with endResetModel on the failing path too, or attached views
    // would stay in the middle of a reset.
    try {
        batch_.load();
    } catch (...) {
        endResetModel();
        throw;
    }
    endResetModel();
}

void AmountTableModel::finish(bool write)
{
    if (write) {
        batch_.apply();
        return;
    }
    // Writing leaves the shown values as they are and needs no signal, but discarding can change
    // cells anywhere, so the whole grid is announced. An empty table has no valid corner indexes
    // and is left out.
    batch_.discard();
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int AmountTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : batch_.rowCount();
}

int AmountTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : batch_.columnCount();
}

QVariant AmountTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return batch_.value(index.row(), index.column());
}

bool AmountTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    if (!batch_.setValue(index.row(), index.column(), value))
        return false;
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags AmountTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Follows the same conditions as the batch's setValue, so that a view opens no editor on a
    // cell whose edit would be refused.
    if (index.isValid() && index.column() > 0 && batch_.column(index.column()).editable)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant AmountTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < batch_.columnCount())
        return batch_.column(section).title;
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool AmountTableModel::insertRows(int, int, const QModelIndex &)
{
    return false;
}

bool AmountTableModel::removeRows(int, int, const QModelIndex &)
{
    return false;
}

// With 4 columns and wrapColumn 2, Enter leads from row 0, column 1 to column 2, and from row 0,
// column 3 to row 1, column 2.
QModelIndex AmountTableModel::enterTarget(const QModelIndex &current, int wrapColumn) const
{
    if (!current.isValid())
        return {};
    if (current.column() + 1 < columnCount())
        return index(current.row(), current.column() + 1);
    if (current.row() + 1 < rowCount())
        return index(current.row() + 1, wrapColumn);
    return {};
}
