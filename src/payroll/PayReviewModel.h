#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QVariant>
#include <optional>

class PayReviewSession;

// The review grid's model over a review session: the columns' captions, how each shows and
// what may be typed into it. A typed value that is not a whole number in the column's range
// (working days within the row's month, months 1 to 12, whole won) is refused with
// valueRefused and the cell keeps its value.
class PayReviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PayReviewModel(PayReviewSession &session, QObject *parent = nullptr);

    PayReviewSession &session() { return session_; }
    // After a search, save or discard: the rows as the session holds them.
    void reload();
    // The row was left: recalculated and kept by the session until saved; the failure, if any.
    QString leaveRow(int row);
    // Takes a row out through the session, deleted by the save; the failure, if any.
    QString deleteRow(int row);

    int columnOf(const QString &column) const;
    // PayType and Gubun are never shown; the tax detail columns only with showTaxDetail.
    bool isColumnHidden(int column, bool showTaxDetail) const;

    // The value a cell's text stands for, or the refusal's message.
    struct Typed {
        QVariant value;
        QString refusal;
    };
    Typed typedValue(const QModelIndex &index, const QString &text) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    void valueRefused(const QString &message);

private:
    PayReviewSession &session_;
};

extern const QString kMoneyRefused;
