#include "datacare/ServerCopy.h"

#include "data/DataFolder.h"
#include "data/DatabaseCheck.h"
#include "data/DbError.h"
#include "data/Schema.h"
#include "data/ServerDatabase.h"
#include "data/SqlEngine.h"
#include "data/TdmZeze.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

// A value the server's column refuses; what() is the Korean message.
struct Refusal {
    QString message;
};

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

// Copies one table; returns the rows copied. Throws DbError or Refusal.
int copyTable(const QSqlDatabase &file, const QSqlDatabase &server, const QString &table)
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
    while (types.next())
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
    while (rows.next()) {
        const qint64 rowid = rows.value(0).toLongLong();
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

}  // namespace

namespace ServerCopy {

CareResult run(const QString &programFolder, const ServerSettings &server)
{
    DataFolder folder;
    if (const OpenResult r = DataFolder::resolve(programFolder, &folder); !r.ok())
        return CareResult::refused(r.message);
    if (folder.onServer)
        return CareResult::refused(QStringLiteral("이 사업장의 자료는 이미 서버 %1 에 있습니다.")
                                       .arg(folder.server.describe()));
    DatabaseUsers users;
    if (TdmZeze::takeForCare(folder.folder, &users) != DatabaseUsers::Result::Taken)
        return CareResult::refused(QStringLiteral(
            "다른 프로그램이 자료를 사용하고 있어 서버로 옮길 수 없습니다. 모든 프로그램을 닫고 다시 하세요."));
    QString why;
    if (!isZezeDatabase(folder.databasePath, &why))
        return CareResult::refused(notOurDatabaseMessage());

    const QString fileName = QStringLiteral("ServerCopyFile-") + QUuid::createUuid().toString();
    const QString serverName = QStringLiteral("ServerCopyTo-") + QUuid::createUuid().toString();
    bool created = false;
    CareResult result;
    int tables = 0, rows = 0;
    {
        QSqlDatabase file = openDataFile(folder.databasePath, fileName);
        QSqlDatabase db = openOrCreateServerDatabase(server, serverName, &created, &why);
        if (!file.isOpen()) {
            result = CareResult::refused(notOurDatabaseMessage());
        } else if (!db.isOpen()) {
            result = CareResult::refused(why);
        } else if (const QStringList present = zezeTablesPresent(db); !present.isEmpty()) {
            result = CareResult::refused(
                QStringLiteral("서버 %1 의 데이터베이스에 이미 인사 자료(%2 등)가 있습니다. 기존 데이터를 덮어쓰지 않습니다.")
                    .arg(server.describe(), present.first()));
        } else if (!db.transaction()) {
            result = CareResult::refused(dbFailureCause(db.lastError()));
        } else {
            try {
                if (!Schema::createZezeInTransaction(db, &why))
                    throw Refusal{QStringLiteral("서버에 테이블을 만들 수 없습니다: ") + why};
                const QStringList present = file.tables(QSql::Tables);
                for (const QString &table : Schema::zezeTables()) {
                    if (!present.contains(table, Qt::CaseInsensitive))
                        continue;  // a later addition the file lacks: the server has it empty
                    rows += copyTable(file, db, table);
                    ++tables;
                }
                if (!db.commit())
                    throw DbError(db.lastError(), QStringLiteral("COMMIT"));
                result = CareResult::done({});
            } catch (const Refusal &r) {
                db.rollback();
                result = CareResult::refused(r.message);
            } catch (const DbError &e) {
                db.rollback();
                result = CareResult::refused(failureMessage(QStringLiteral("서버로 옮기는 중에 오류가 발생했습니다."), e));
            }
        }
        file.close();
        db.close();
    }
    QSqlDatabase::removeDatabase(fileName);
    QSqlDatabase::removeDatabase(serverName);
    if (!result.ok) {
        if (created && !dropServerDatabase(server, &why))
            result.message += QStringLiteral("\r서버에 만든 데이터베이스 %1 을(를) 지우지 못했습니다: %2").arg(server.database, why);
        result.message += QStringLiteral("\r서버에는 아무것도 쓰지 않았습니다.");
        return result;
    }
    const QString davol = findFileNoCase(folder.programFolder, QStringLiteral("davol.ini"));
    if (!writeServerSection(davol, server))
        return CareResult::refused(
            QStringLiteral("자료는 서버 %1 로 옮겼지만 %2 에 서버를 쓸 수 없습니다. [SERVER]를 손으로 넣으세요.")
                .arg(server.describe(), davol));
    return CareResult::done(
        QStringLiteral("%1개 표의 자료 %2줄을 서버 %3 로 옮겼습니다. davol.ini가 이제 서버를 가리킵니다 "
                       "(ZEZE.MDB는 그대로 남아 있습니다).")
            .arg(tables)
            .arg(rows)
            .arg(server.describe()));
}

}  // namespace ServerCopy
