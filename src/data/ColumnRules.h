#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// What each stored column may hold, read from the schema resource: its kind from the column's
// type, refined by the "-- [kind]" note beside it (see resources/schema/zeze.sql), and the
// Korean name the words after the notes give a table or column. The checked
// reader (StoredRows) and the value check of the whole file (StoredValues) take every limit
// from here, so a column's rule is written once, beside its definition.

enum class CellKind {
    Text,
    Won,    // an amount in won, exact to its decimals
    Count,  // a whole number
    Rate,   // a decimal (an item's percent, eyesight, a day's share)
    Time,   // "h:mm", at most 24:00
    Date,   // "yyyy-mm-dd" or the blank mask
    Flag,   // 0 or 1
};

struct ColumnRule {
    QString name;  // as the schema spells it
    CellKind kind = CellKind::Text;
    bool mayBeNegative = false;  // numbers of a table of run results
    qint64 lo = 0;               // a count's limits
    qint64 hi = 2'147'483'647;
    QString label;  // its Korean name for a message, "" when the schema gives none
};

class ColumnRules {
public:
    // The rules of the ZEZE.MDB schema.
    static const ColumnRules &zeze();
    // The rules of a schema script (for a test's own).
    static ColumnRules parse(const QString &script);

    // The rule of table.column, names compared without regard to case (a server folds them).
    // Nothing when the table has no such column.
    const ColumnRule *find(const QString &table, const QString &column) const;
    bool hasTable(const QString &table) const;
    // The table's columns as the schema names them, in table order.
    QStringList columns(const QString &table) const;
    // The columns of the table's unique index: what names one of its rows; empty when none.
    QStringList key(const QString &table) const;
    QStringList tables() const { return tableOrder_; }
    // The table's Korean name for a message, "" when the schema gives none.
    QString label(const QString &table) const { return tables_.value(table.toLower()).label; }

private:
    struct Table {
        QString name;
        QString label;
        QStringList columns;
        QHash<QString, ColumnRule> rules;  // by lower-case column name
        QStringList key;
    };
    QHash<QString, Table> tables_;  // by lower-case table name
    QStringList tableOrder_;
};

// The Korean words of a kind, for a message: "금액", "시간" ...
QString cellKindName(CellKind kind);
