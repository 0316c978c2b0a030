/*
 * Refuses what the file side alone can tell first, then creates the tables and copies their rows
 * to the server in one transaction, and changes davol.ini only after the commit. Until that last
 * step the workplace still runs from its file, so an earlier failure leaves it as it was.
 * ServerTables::toServer copies one table at a time, while run owns both connections, the
 * transaction and the cleanup.
 */
#include "datacare/ServerCopy.h"

#include "data/DataFolder.h"
#include "data/DatabaseCheck.h"
#include "data/DbError.h"
#include "data/Schema.h"
#include "data/ServerDatabase.h"
#include "data/SqlEngine.h"
#include "data/TdmZeze.h"
#include "datacare/ServerTables.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace ServerCopy {

CareResult run(const QString &programFolder, const ServerSettings &server)
{
    DataFolder folder;
    if (const OpenResult r = DataFolder::resolve(programFolder, &folder); !r.ok())
        return CareResult::refused(r.message);
    if (folder.onServer)
        return CareResult::refused(QStringLiteral("이 사업장의 자료는 이미 서버 %1 에 있습니다.")
                                       .arg(folder.server.describe()));
    // Declared at function level, so it outlives the copy and the change of davol.ini.
    DatabaseUsers users;
    if (TdmZeze::takeForCare(folder.folder, &users) != DatabaseUsers::Result::Taken)
        return CareResult::refused(QStringLiteral(
            "다른 프로그램이 자료를 사용하고 있어 서버로 옮길 수 없습니다. 모든 프로그램을 닫고 다시 하세요."));
    QString why;
    if (!isZezeDatabase(folder.databasePath, &why))
        return CareResult::refused(notOurDatabaseMessage(why));

    const QString fileName = QStringLiteral("ServerCopyFile-") + QUuid::createUuid().toString();
    const QString serverName = QStringLiteral("ServerCopyTo-") + QUuid::createUuid().toString();
    bool created = false;
    CareResult result;
    int tables = 0, rows = 0;
    {
        // This block ends the life of both handles before removeDatabase, which Qt wants called
        // when no handle or query still uses the connection.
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
            // PostgreSQL also undoes table creation in a rollback. A refused value therefore takes
            // the new tables away with the rows, and a later attempt does not find them in
            // zezeTablesPresent.
            try {
                if (!Schema::createZezeInTransaction(db, &why))
                    throw ServerTables::Refusal{QStringLiteral("서버에 테이블을 만들 수 없습니다: ") + why};
                const QStringList present = file.tables(QSql::Tables);
                for (const QString &table : Schema::zezeTables()) {
                    if (!present.contains(table, Qt::CaseInsensitive))
                        continue;  // a later addition the file lacks: the server has it empty
                    // Tables of 10, 0 and 5 rows give rows 15 and tables 3: an empty table counts,
                    // one the file lacks does not.
                    rows += ServerTables::toServer(file, db, table);
                    ++tables;
                }
                if (!db.commit())
                    throw DbError(db.lastError(), QStringLiteral("COMMIT"));
                result = CareResult::done({});
            } catch (const ServerTables::Refusal &r) {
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
        // Comes after the connection is closed, because PostgreSQL will not drop a database that
        // has sessions. One that existed before this run is never dropped.
        if (created && !dropServerDatabase(server, &why))
            result.message += QStringLiteral("\r서버에 만든 데이터베이스 %1 을(를) 지우지 못했습니다: %2").arg(server.database, why);
        result.message += QStringLiteral("\r서버에는 아무것도 쓰지 않았습니다.");
        return result;
    }
    const QString davol = findFileNoCase(folder.programFolder, QStringLiteral("davol.ini"));
    // The rows are already committed, so a failure here undoes nothing. Running the copy again
    // would be refused because the tables are present.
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
