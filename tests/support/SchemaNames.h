#pragma once

#include "data/Schema.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QUuid>
#include <gtest/gtest.h>

// Column names as the schema spells them. The server folds the unquoted ones to lower case and
// adds a rowid column of its own, so a test that lists, compares or logs columns by name maps
// what the engine gives back to the schema's spelling and leaves out what the schema lacks.
namespace SchemaNames {

// table (lower case) -> column (lower case) -> the schema's spelling, read once from the schema
// made in a database of its own in memory, where names keep the case they were written in.
inline const QHash<QString, QHash<QString, QString>> &all()
{
    static const QHash<QString, QHash<QString, QString>> names = [] {
        QHash<QString, QHash<QString, QString>> out;
        const QString conn = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
            db.setDatabaseName(QStringLiteral(":memory:"));
            QString error;
            if (!db.open() || !Schema::createZeze(db, &error)) {
                ADD_FAILURE() << "the schema could not be made in memory: " << error.toStdString();
            } else {
                for (const QString &table : Schema::zezeTables()) {
                    for (const Schema::ColumnInfo &c : Schema::columnInfo(db, table))
                        out[table.toLower()][c.name.toLower()] = c.name;
                }
            }
        }
        QSqlDatabase::removeDatabase(conn);
        return out;
    }();
    return names;
}

// The schema's spelling of a column of table; empty when the schema has no such column.
inline QString column(const QString &table, const QString &name)
{
    return all().value(table.toLower()).value(name.toLower());
}

// The schema's columns of a record read from table, in the record's order, by their schema
// spelling, each with its place in the record (the server's rowid column left out).
inline QList<QPair<QString, int>> columnsOf(const QString &table, const QSqlRecord &record)
{
    QList<QPair<QString, int>> out;
    for (int i = 0; i < record.count(); ++i) {
        const QString name = column(table, record.fieldName(i));
        if (!name.isEmpty())
            out.append({name, i});
    }
    // A table the schema lacks would otherwise read as rows without columns.
    if (out.isEmpty() && !record.isEmpty())
        ADD_FAILURE() << "the schema has no table " << table.toStdString();
    return out;
}

}  // namespace SchemaNames
