#include "datacare/Backup.h"

#include "data/DataFolder.h"
#include "data/DetailLine.h"
#include "data/TdmZeze.h"
#include "datacare/CareFiles.h"
#include "datacare/CareMessages.h"
#include "datacare/ServerBackup.h"
#include "datacare/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// why: Korean sentences for the operator, an engine's text only on a detail line (withDetail).
CareResult failure(bool asArchive, const QString &why)
{
    const QString &text = asArchive ? CareText::kArchiveBackupFailed : CareText::kBackupFailed;
    return CareResult::refused(why.isEmpty() ? text : text + QStringLiteral("\r") + why);
}

// A write into backupFolder that failed: the disk named when it has less room than the
// database takes, which is then the cause; else sentence with the system's or engine's words.
CareResult writeFailure(bool asArchive, const QString &backupFolder, qint64 needed,
                        const QString &sentence, const QString &why)
{
    const qint64 room = CareFiles::freeSpace(backupFolder);
    const bool full = room >= 0 && needed > room;
    return failure(asArchive, withDetail(full ? CareText::noRoomToBackUp(backupFolder) : sentence, why));
}

// The earlier backup's name as found (any case), else the name given.
QString targetIn(const QString &folder, const QString &name)
{
    const QString found = findFileNoCase(folder, name);
    return found.isEmpty() ? QDir(folder).filePath(name) : found;
}

// The copy made by snapshot (into a name that does not exist yet, "" or why not) put in
// backupFolder as the backup, plain or archived, replacing the earlier one only when whole.
CareResult write(const QString &dataFolder, const QString &backupFolder, bool asArchive,
                 qint64 needed, const std::function<QString(const QString &)> &snapshot)
{
    if (backupFolder.trimmed().isEmpty() || !QDir().mkpath(backupFolder))
        return failure(asArchive, CareText::backupFolderNotMade(backupFolder));
    // A backup beside the database would be lost with it, and its work files would mix with it.
    if (CareFiles::sameFolder(backupFolder, dataFolder))
        return CareResult::refused(CareText::kBackupIntoDataFolder);
    CareFiles::removeLeftovers(backupFolder);

    const QString notWritten = CareText::backupNotWritten(backupFolder);
    const QString copy = CareFiles::tempNameIn(backupFolder, ZipArchive::kEntryName);
    if (const QString why = snapshot(copy); !why.isEmpty())
        return writeFailure(asArchive, backupFolder, needed, notWritten, why);
    QString final = copy;
    if (asArchive) {
        final = CareFiles::tempNameIn(backupFolder, ZipArchive::kArchiveName);
        const QString why = ZipArchive::write(final, copy);
        QFile::remove(copy);
        if (!why.isEmpty())
            return writeFailure(true, backupFolder, needed, notWritten, why);
    }
    const QString target = targetIn(backupFolder, asArchive ? ZipArchive::kArchiveName
                                                             : ZipArchive::kEntryName);
    if (!CareFiles::replace(final, target)) {
        QFile::remove(final);
        return failure(asArchive, withDetail(notWritten, final));
    }
    return CareResult::done(asArchive ? CareText::kArchiveBackupDone : CareText::kBackupDone);
}

}  // namespace

namespace Backup {

CareResult precheck(const QString &dataFolder)
{
    if (CareFiles::databaseIn(dataFolder).isEmpty())
        return CareResult::refused(CareText::kNoSource);
    DatabaseUsers users;
    switch (TdmZeze::takeForCare(dataFolder, &users)) {
    case DatabaseUsers::Result::Taken:
        return CareResult::done({});
    case DatabaseUsers::Result::Busy:
        return CareResult::refused(CareText::kBackupInUse);
    case DatabaseUsers::Result::Failed:
        break;
    }
    return failure(false, users.problem());
}

CareResult run(const QString &dataFolder, const QString &backupFolder, bool asArchive)
{
    const QString database = CareFiles::databaseIn(dataFolder);
    if (database.isEmpty())
        return CareResult::refused(CareText::kNoSource);
    DatabaseUsers users;
    switch (TdmZeze::takeForCare(dataFolder, &users)) {
    case DatabaseUsers::Result::Taken:
        break;
    case DatabaseUsers::Result::Busy:
        return CareResult::refused(CareText::kBackupInUse);
    case DatabaseUsers::Result::Failed:
        return failure(asArchive, users.problem());
    }
    return write(dataFolder, backupFolder, asArchive, QFileInfo(database).size(),
                 [&database](const QString &copy) { return CareFiles::snapshot(database, copy); });
}

CareResult precheck(const DataFolder &folder)
{
    return folder.onServer ? CareResult::done({}) : precheck(folder.folder);
}

CareResult run(const DataFolder &folder, const QString &backupFolder, bool asArchive)
{
    if (!folder.onServer)
        return run(folder.folder, backupFolder, asArchive);
    // The server's size is not known here; its snapshot is at least a little.
    return write(folder.folder, backupFolder, asArchive, 1, [&folder](const QString &copy) {
        return ServerBackup::snapshot(folder.server, copy);
    });
}

}  // namespace Backup
