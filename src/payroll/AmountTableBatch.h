#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

class TdmZeze;

// A column of an amount table as a grid shows it.
struct AmountColumn {
    enum Kind { Text, Amount };
    QString name;   // column of the table
    QString title;  // grid title
    Kind kind = Amount;
    bool editable = true;
    int maxLength = 0;  // text columns: characters kept; 0 for no limit
};

// The rows of a pay-step (HoBong) or position (Posi) table with edits held back: what the
// operator types is pending until apply writes it all in one transaction, or discard forgets
// it and the table stays exactly as it was. Column 0 is the row's code; it is never edited,
// and no row is ever added or removed.
class AmountTableBatch {
public:
    AmountTableBatch(TdmZeze &dm, QString table, QList<AmountColumn> columns);

    // HoBong: code, name, base pay and bonus of every pay step.
    static AmountTableBatch paySteps(TdmZeze &dm);
    // Posi: the same for the positions.
    static AmountTableBatch positions(TdmZeze &dm);
    // The amount that allowance item code (N01..N20) pays at each pay step (byStep) or
    // position; only that column can be edited. None for a code that names no allowance slot.
    static std::optional<AmountTableBatch>
    itemAmounts(TdmZeze &dm, bool byStep, const QString &code, const QString &itemName);

    // Reads every row in code order; pending edits are dropped. Throws DbError.
    void load();

    const QString &table() const { return table_; }
    int rowCount() const { return int(current_.size()); }
    int columnCount() const { return int(columns_.size()); }
    const AmountColumn &column(int c) const { return columns_.at(c); }

    // The value shown: the pending one where there is one, else the stored one. Amounts are
    // what the database holds (an integer or a decimal text), null where it holds null.
    QVariant value(int row, int column) const;
    // Holds an edit: an amount is taken exactly (digits, or a value as the database gives
    // it), a text is cut to the column's length. False for a read-only column or a cell out of
    // range. An edit back to the stored value is no longer pending.
    bool setValue(int row, int column, const QVariant &value);
    bool isPending(int row, int column) const;
    bool hasPending() const;

    // Writes every pending cell, only those, in one transaction (begun unless one is open);
    // afterwards nothing is pending. A failure throws DbError, writes nothing and keeps the
    // edits pending.
    void apply();
    // Forgets every pending edit.
    void discard();

private:
    bool same(int column, const QVariant &a, const QVariant &b) const;
    bool inRange(int row, int column) const;

    TdmZeze &dm_;
    QString table_;
    QList<AmountColumn> columns_;
    QList<QVariantList> stored_;
    QList<QVariantList> current_;
};
