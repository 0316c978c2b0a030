#pragma once

#include "payroll/AmountTableBatch.h"

#include <QAbstractTableModel>

// An amount table with held edits as a grid's model: the cells of editable columns take the
// operator's edits into the batch; rows can be neither inserted nor removed (such requests are
// refused without a word).
class AmountTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit AmountTableModel(AmountTableBatch batch, QObject *parent = nullptr);

    AmountTableBatch &batch() { return batch_; }
    const AmountTableBatch &batch() const { return batch_; }

    // Reads the table again (pending edits dropped); throws DbError.
    void load();
    // The operator's answer to the close question: Yes writes every pending edit at once, No
    // forgets them. A failed write throws DbError and keeps the edits pending.
    void finish(bool write);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = {}) override;
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;

    // Where Enter leads from a cell: the next column, and from the last column wrapColumn of
    // the next row; nowhere (an invalid index) past the last row.
    QModelIndex enterTarget(const QModelIndex &current, int wrapColumn) const;

private:
    AmountTableBatch batch_;
};
