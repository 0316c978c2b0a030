#pragma once

#include "data/DbError.h"
#include "data/Schema.h"
#include "data/SqlEngine.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <gtest/gtest.h>

// Every row of every table of ours on db, row numbers included, one text per row in table and
// row order ("Dept#3 deptno=01 deptname=총무부"): what two databases are compared by, on either
// engine. Column names in lower case, as the server keeps them; NULL shown as <null>.
inline QStringList tableRows(const QSqlDatabase &db)
{
    QStringList out;
    for (const QString &table : Schema::zezeTables()) {
        QStringList names, labels;
        try {
            for (const Schema::ColumnInfo &c : Schema::columnInfo(db, table)) {
                names << sqlName(c.name);
                labels << c.name.toLower();
            }
        } catch (const DbError &e) {
            ADD_FAILURE() << table.toStdString() << ": " << e.driverText().toStdString();
            continue;
        }
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("select rowid, %1 from %2 order by rowid")
                        .arg(names.join(QStringLiteral(", ")), sqlName(table)))) {
            ADD_FAILURE() << table.toStdString() << ": " << q.lastError().text().toStdString();
            continue;
        }
        while (q.next()) {
            QString row = table + QLatin1Char('#') + q.value(0).toString();
            for (int i = 0; i < labels.size(); ++i)
                row += QLatin1Char(' ') + labels[i] + QLatin1Char('=')
                       + (q.isNull(i + 1) ? QStringLiteral("<null>") : q.value(i + 1).toString());
            out << row;
        }
    }
    return out;
}
