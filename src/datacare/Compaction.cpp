#include "datacare/Compaction.h"

#include "data/DatabaseCheck.h"
#include "data/DbError.h"
#include "data/DetailLine.h"
#include "data/TdmZeze.h"
#include "data/WorkFiles.h"
#include "datacare/CareFiles.h"
#include "datacare/CareMessages.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

CareResult failed(const QString &why)
{
    return CareResult::refused(withDetail(CareText::kPackFailed, why));
}

// The database, taken for care: the refusals as a result, else ok with the path as message.
CareResult take(const QString &dataFolder, DatabaseUsers &users)
{
    const QString database = CareFiles::databaseIn(dataFolder);
    if (database.isEmpty())
        return CareResult::refused(CareText::kPackNoSource);
    switch (TdmZeze::takeForCare(dataFolder, &users)) {
    case DatabaseUsers::Result::Taken:
        // Taken, no other program is at work: what a cut-off run left is nobody's.
        WorkFiles::removeLeftovers(dataFolder);
        return CareResult::done(database);
    case DatabaseUsers::Result::Busy:
        return CareResult::refused(CareText::kPackInUse);
    case DatabaseUsers::Result::Failed:
        break;
    }
    return failed(users.problem());
}

QString vacuum(const QString &database)
{
    QString why;
    const QString name = QStringLiteral("ZezePack-") + QUuid::createUuid().toString();
    {
        QSqlDatabase db = openDataFile(database, name);
        QSqlQuery q(db);
        if (!db.isOpen())
            why = dbFailureCause(db.lastError());
        // The rebuilt copy of salaries and resident numbers stays in this process's memory.
        else if (!q.exec(QStringLiteral("PRAGMA temp_store = MEMORY"))
                 || !q.exec(QStringLiteral("VACUUM")))
            why = dbFailureCause(q.lastError());
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return why;
}

}  // namespace

namespace Compaction {

CareResult check(const QString &dataFolder)
{
    DatabaseUsers users;
    const CareResult taken = take(dataFolder, users);
    if (!taken.ok)
        return taken;
    if (const QString why = CareFiles::problemOf(taken.message); !why.isEmpty())
        return failed(why);
    return CareResult::done(CareText::kCheckPassed);
}

CareResult run(const QString &dataFolder)
{
    DatabaseUsers users;
    const CareResult taken = take(dataFolder, users);
    if (!taken.ok)
        return taken;
    const QString &database = taken.message;
    // Opening resolves a journal left by a cut-off write before the check reads the file.
    if (const QString why = CareFiles::problemOf(database); !why.isEmpty())
        return failed(why);
    // The engine's refusal is a Korean cause already (a full disk, a lock), its words below it.
    if (const QString why = vacuum(database); !why.isEmpty())
        return CareResult::refused(CareText::kPackFailed + QStringLiteral("\r") + why);
    return CareResult::done(CareText::kPackDone);
}

}  // namespace Compaction
