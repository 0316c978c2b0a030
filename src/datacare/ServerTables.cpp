#include "datacare/ServerTables.h"

#include "data/DbError.h"
#include "data/Schema.h"
#include "data/SqlEngine.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

using ServerTables::Refusal;

bool isBlank(const QVariant &v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

// The value as the server's column of that type takes it, or a refusal naming where it was.
QVariant forColumn(const QVariant &value, const QString &serverType, const QString &table, qint64 row,
                   const QString &column)
{
    if (serverType == QLatin1String("text"))
        return value.isNull() ? value : QVariant(value.toString());
    if (isBlank(value))
        return QVariant();
    static const QRegularExpression whole(QStringLiteral("^[-+]?[0-9]+$"));
    static const QRegularExpression decimal(QStringLiteral("^[-+]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][-+]?[0-9]+)?$"));
    const QString text = value.toString().trimmed();
    const bool integral = serverType == QLatin1String("bigint");
    if ((integral ? whole : decimal).match(text).hasMatch())
        return text;
    // A whole number the file keeps as a real (12.0) still fits a whole-number column.
    if (integral && decimal.match(text).hasMatch()) {
        bool ok = false;
        const double d = text.toDouble(&ok);
        if (ok && d == double(qint64(d)))
            return QVariant(qlonglong(d));
    }
    throw Refusal{QStringLiteral("%1 표의 %2번째 줄 %3 칸의 값 '%4'은(는) %5이(가) 아니어서 서버에 둘 수 없습니다.")
                      .arg(table)
                      .arg(row)
                      .arg(column, value.toString(),
                           integral ? QStringLiteral("정수") : QStringLiteral("숫자"))};
}

}  // namespace

namespace ServerTables {

int toServer(const QSqlDatabase &file, const QSqlDatabase &server, const QString &table)
{
    const QList<Schema::ColumnInfo> target = Schema::columnInfo(server, table);
    QHash<QString, Schema::ColumnInfo> byName;
    for (const Schema::ColumnInfo &c : target)
        byName.insert(c.name.toLower(), c);

    QStringList fileNames, serverNames, serverTypes;
    for (const Schema::ColumnInfo &c : Schema::columnInfo(file, table)) {
        const auto it = byName.constFind(c.name.toLower());
        if (it == byName.cend())
            continue;  // a column of the file the program no longer has
        fileNames << sqlName(c.name);
        serverNames << sqlName(it->name);
        serverTypes << QString();
    }
    // The server's data types, for the checks above.
    QSqlQuery types(server);
    const QString typeSql = QStringLiteral(
        "select column_name, data_type from information_schema.columns "
        "where table_schema = current_schema() and table_name = ?");
    types.prepare(typeSql);
    types.addBindValue(table.toLower());
    if (!types.exec())
        throw DbError(types.lastError(), typeSql);
    QHash<QString, QString> typeOf;
    while (types.next())  // raw read: the server's catalog of column types
        // raw read: the server's catalog of column types
        typeOf.insert(types.value(0).toString().toLower(), types.value(1).toString());
    for (int i = 0; i < serverNames.size(); ++i)
        serverTypes[i] = typeOf.value(QString(serverNames[i]).remove(QLatin1Char('"')).toLower());

    const QString select = QStringLiteral("select rowid, %1 from %2 order by rowid")
                               .arg(fileNames.join(QStringLiteral(", ")), sqlName(table));
    QSqlQuery rows(file);
    rows.setForwardOnly(true);
    if (!rows.exec(select))
        throw DbError(rows.lastError(), select);
    const QString insert = QStringLiteral("insert into %1 (rowid, %2) values (?%3)")
                               .arg(sqlName(table), serverNames.join(QStringLiteral(", ")),
                                    QStringLiteral(", ?").repeated(int(serverNames.size())));
    QSqlQuery put(server);
    if (!put.prepare(insert))
        throw DbError(put.lastError(), insert);
    int count = 0;
    // The table is copied as it is stored, a bad cell included: reading it typed would refuse
    // or change what the copy must move.
    while (rows.next()) {  // raw read: a whole-table copy to the server, cells as stored
        const qint64 rowid = rows.value(0).toLongLong();  // raw read: the row number being copied
        put.addBindValue(rowid);
        for (int i = 0; i < serverNames.size(); ++i)
            put.addBindValue(forColumn(rows.value(i + 1), serverTypes[i], table, rowid, fileNames[i]));
        if (!put.exec()) {
            const QSqlError e = put.lastError();
            throw Refusal{QStringLiteral("%1 표의 %2번째 줄을 서버에 쓸 수 없습니다.\r%3")
                              .arg(table)
                              .arg(rowid)
                              .arg(dbFailureCause(DbError(e, insert)))};
        }
        ++count;
    }
    if (rows.lastError().isValid())
        throw DbError(rows.lastError(), select);
    // The identity columns go on after the highest number copied.
    for (const QString &column : {QStringLiteral("rowid"), QStringLiteral("id")}) {
        if (column == QLatin1String("id") && !byName.contains(column))
            continue;
        const QString sql = QStringLiteral(
            "select setval(pg_get_serial_sequence(?, ?), coalesce((select max(%1) from %2), 0) + 1, false)")
                                .arg(column, sqlName(table));
        QSqlQuery q(server);
        q.prepare(sql);
        q.addBindValue(table.toLower());
        q.addBindValue(column);
        if (!q.exec())
            throw DbError(q.lastError(), sql);
    }
    return count;
}


int toFile(const QSqlDatabase &server, const QSqlDatabase &file, const QString &table)
{
    QHash<QString, QString> fileName;
    for (const Schema::ColumnInfo &c : Schema::columnInfo(file, table))
        fileName.insert(c.name.toLower(), c.name);
    QStringList serverNames, fileNames;
    for (const Schema::ColumnInfo &c : Schema::columnInfo(server, table)) {
        const auto it = fileName.constFind(c.name.toLower());
        if (it == fileName.cend())
            continue;  // the file is made from the same schema; nothing should land here
        serverNames << sqlName(c.name);
        fileNames << sqlName(*it);
    }
    // The file was made with the schema's own first rows (the version): the server's replace them.
    const QString clear = QStringLiteral("delete from %1").arg(sqlName(table));
    QSqlQuery del(file);
    if (!del.exec(clear))
        throw DbError(del.lastError(), clear);

    const QString select = QStringLiteral("select rowid, %1 from %2 order by rowid")
                               .arg(serverNames.join(QStringLiteral(", ")), sqlName(table));
    QSqlQuery rows(server);
    rows.setForwardOnly(true);
    if (!rows.exec(select))
        throw DbError(rows.lastError(), select);
    const QString insert = QStringLiteral("insert into %1 (rowid, %2) values (?%3)")
                               .arg(sqlName(table), fileNames.join(QStringLiteral(", ")),
                                    QStringLiteral(", ?").repeated(int(fileNames.size())));
    QSqlQuery put(file);
    if (!put.prepare(insert))
        throw DbError(put.lastError(), insert);
    int count = 0;
    // Amounts come as exact decimal text and the file's column types take them as numbers.
    // The table is copied as it is stored, a bad cell included (see toServer).
    while (rows.next()) {  // raw read: a whole-table copy from the server, cells as stored
        for (int i = 0; i <= fileNames.size(); ++i)
            put.addBindValue(rows.value(i));
        if (!put.exec())
            throw DbError(put.lastError(), insert);
        ++count;
    }
    if (rows.lastError().isValid())
        throw DbError(rows.lastError(), select);
    return count;
}

}  // namespace ServerTables
