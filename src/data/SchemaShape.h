#pragma once

#include <QMap>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// What the catalog of a database file says about its make: its tables with their columns, the
// indexes, the triggers and views, and the journal mode. Two files of the same shape behave the
// same under the program's statements; a trigger, a missing unique index or a column of another
// type is what lets a file look like ours while it adds to every amount or keeps double rows.
// The engine's own tables (sqlite_sequence, sqlite_stat*) are not part of it.
struct SchemaShape {
    struct Column {
        QString name;
        QString type;
        QString defaultValue;  // as declared; null when none
        bool notNull = false;
        int primaryKey = 0;  // position in the primary key, 0 when not part of it
        int hidden = 0;      // non-zero for a column the engine computes
        // "NUMERIC NOT NULL DEFAULT 0" and the like, for a message.
        QString declaration() const;
        bool operator==(const Column &) const;
    };
    struct Table {
        QString name;
        QString kind;  // "table" for an ordinary table; "virtual", "without rowid", "strict", ...
        QMap<QString, Column> columns;  // by lower-case name
    };
    struct Index {
        QString name;
        QString table;
        bool unique = false;
        bool partial = false;
        QStringList keys;  // each key column as "name collation asc|desc"
        // "UNIQUE ON Pay (PayMonth, Gubun, EmpNo)" and the like, for a message.
        QString declaration() const;
        bool operator==(const Index &) const;
    };

    QMap<QString, Table> tables;    // by lower-case name
    QMap<QString, Index> indexes;   // by lower-case name
    QStringList triggers;
    QStringList views;
    QString journalMode;  // lower case, as PRAGMA journal_mode gives it

    // Reads the shape of the file engine's database on db, already open, from its catalog.
    // Throws DbError when the catalog cannot be read.
    static SchemaShape read(const QSqlDatabase &db);
};

// What a file may differ by and still be one of ours.
struct ShapeAllowance {
    // The journal mode the program leaves its file in.
    QString journalMode;
    // Whether a table (a whole one) of the program may be missing: an older file lacks it.
    bool (*mayLackTable)(const QString &table) = nullptr;
    // Whether a column of a present table may be missing.
    bool (*mayLackColumn)(const QString &table, const QString &column) = nullptr;
};

// What actual has that the program's shapes do not, or lacks, one Korean sentence each (no
// full stop), in a fixed order: triggers, views, journal mode, tables, columns, indexes.
// A table, column or index matches when it equals its counterpart in any of shapes (the
// schema as written, and the forms the later additions give an older file). Empty: none.
QStringList shapeDifferences(const SchemaShape &actual, const QList<SchemaShape> &shapes,
                             const ShapeAllowance &allowance);

// The differences for a message: the first few joined, with how many more there are.
QString describeDifferences(const QStringList &differences);
