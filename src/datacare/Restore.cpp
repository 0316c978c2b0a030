#include "datacare/Restore.h"

#include "data/DetailLine.h"
#include "data/PathKind.h"
#include "data/TdmZeze.h"
#include "datacare/CareFiles.h"
#include "datacare/CareMessages.h"
#include "datacare/ServerBackup.h"
#include "datacare/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace {

CareResult failure(Restore::Source source, const QString &why)
{
    const QString &text = source == Restore::Source::Archive ? CareText::kArchiveRestoreFailed
                                                             : CareText::kRestoreFailed;
    return CareResult::refused(why.isEmpty() ? text : text + QStringLiteral("\r") + why);
}

CareResult takeForCare(const QString &dataFolder, DatabaseUsers &users, Restore::Source source)
{
    switch (TdmZeze::takeForCare(dataFolder, &users)) {
    case DatabaseUsers::Result::Taken:
        return CareResult::done({});
    case DatabaseUsers::Result::Busy:
        return CareResult::refused(CareText::kRestoreInUse);
    case DatabaseUsers::Result::Failed:
        break;
    }
    return failure(source, users.problem());
}

// The backup brought into the data folder as work, a copy of its own. Refusals as results.
CareResult fetch(const QString &from, Restore::Source source, const QString &work)
{
    if (source == Restore::Source::Folder) {
        const QString file = findFileNoCase(from, ZipArchive::kEntryName);
        if (file.isEmpty() || pathKind(file) != PathKind::Regular)
            return CareResult::refused(CareText::kNoBackup);
        if (!QFile::copy(file, work) || !CareFiles::syncFile(work)) {
            QFile::remove(work);
            return failure(source, file);
        }
        return CareResult::done({});
    }
    QString archive = from;
    if (QFileInfo(from).isDir())
        archive = findFileNoCase(from, ZipArchive::kArchiveName);
    if (archive.isEmpty() || pathKind(archive) != PathKind::Regular)
        return CareResult::refused(CareText::kNoArchive);
    QString why;
    switch (ZipArchive::extractDatabase(archive, work, &why)) {
    case ZipArchive::ReadResult::Ok:
        return CareResult::done({});
    case ZipArchive::ReadResult::NoEntry:
        return CareResult::refused(CareText::kArchiveWithoutDatabase);
    case ZipArchive::ReadResult::Failed:
        break;
    }
    return failure(source, why);
}

// A second name for the database's content: a hard link costs nothing; a file system without
// links gets a copy.
bool keep(const QString &database, const QString &kept)
{
    if (::link(QFile::encodeName(database).constData(), QFile::encodeName(kept).constData()) == 0)
        return true;
    return QFile::copy(database, kept) && CareFiles::syncFile(kept);
}

// The backup fetched into the data folder and proved ours; its path, or "" with *refused set.
QString provenCopy(const QString &dataFolder, const QString &from, Restore::Source source,
                   CareResult *refused)
{
    const QString work = CareFiles::tempNameIn(dataFolder, ZipArchive::kEntryName);
    if (CareResult fetched = fetch(from, source, work); !fetched.ok) {
        *refused = fetched;
        return {};
    }
    if (const QString why = CareFiles::problemOf(work); !why.isEmpty()) {
        QFile::remove(work);
        *refused = failure(source, withDetail(CareText::kBackupNotOurs, why));
        return {};
    }
    return work;
}

CareResult done(Restore::Source source)
{
    return CareResult::done(source == Restore::Source::Archive ? CareText::kArchiveRestoreDone
                                                                : CareText::kRestoreDone);
}

// Refused while another connection uses the server's database, as the file while another
// program has it open: asked first, so the operator hears it before anything about the backup.
CareResult serverPrecheck(const DataFolder &folder, Restore::Source source)
{
    QString why;
    switch (ServerBackup::otherUsers(folder.server, &why)) {
    case -1:
        return failure(source, why);
    case 0:
        return CareResult::done({});
    default:
        return CareResult::refused(CareText::kRestoreInUse);
    }
}

// The server has no file to swap: the rows go over in one transaction, refused as the file is
// while another program uses the database.
CareResult runOnServer(const DataFolder &folder, const QString &from, Restore::Source source,
                       const Restore::Reopen &reopen)
{
    if (CareResult free = serverPrecheck(folder, source); !free.ok)
        return free;
    CareFiles::removeLeftovers(folder.folder);
    CareResult refused;
    const QString work = provenCopy(folder.folder, from, source, &refused);
    if (work.isEmpty())
        return refused;
    bool inUse = false;
    const QString why = ServerBackup::load(folder.server, work, &inUse);
    QFile::remove(work);
    if (inUse)
        return CareResult::refused(CareText::kRestoreInUse);
    if (!why.isEmpty())
        return failure(source, why + QStringLiteral("\r") + CareText::kOriginalKept);
    const OpenResult opened = reopen();
    if (opened.ok())
        return done(source);
    // The restored rows are in; a program that cannot open them has nothing to go on with.
    CareResult fatal = failure(source, opened.message);
    fatal.fatal = true;
    return fatal;
}

}  // namespace

namespace Restore {

CareResult precheck(const DataFolder &folder)
{
    return folder.onServer ? serverPrecheck(folder, Source::Folder) : precheck(folder.folder);
}

CareResult run(const DataFolder &folder, const QString &from, Source source, const Reopen &reopen)
{
    return folder.onServer ? runOnServer(folder, from, source, reopen)
                           : run(folder.folder, from, source, reopen);
}


CareResult precheck(const QString &dataFolder)
{
    DatabaseUsers users;
    return takeForCare(dataFolder, users, Source::Folder);
}

CareResult run(const QString &dataFolder, const QString &from, Source source, const Reopen &reopen)
{
    DatabaseUsers users;
    if (CareResult taken = takeForCare(dataFolder, users, source); !taken.ok)
        return taken;
    CareFiles::removeLeftovers(dataFolder);
    QString database = CareFiles::databaseIn(dataFolder);

    CareResult refused;
    const QString work = provenCopy(dataFolder, from, source, &refused);
    if (work.isEmpty())
        return refused;

    // A journal left beside the database belongs to the old content: it is rolled back now, or
    // it would be played into the new file after the rename.
    QString kept;
    if (!database.isEmpty()) {
        const QString why = CareFiles::resolveJournal(database);
        kept = CareFiles::tempNameIn(dataFolder, ZipArchive::kEntryName);
        if (!why.isEmpty() || !keep(database, kept)) {
            QFile::remove(work);
            QFile::remove(kept);
            return failure(source, why);
        }
    } else {
        database = QDir(dataFolder).filePath(QStringLiteral("ZEZE.MDB"));
    }
    if (!CareFiles::replace(work, database)) {
        QFile::remove(work);
        QFile::remove(kept);
        return failure(source, database);
    }

    // The program registers as a user when it opens: the care lock goes first.
    users.release();
    const OpenResult opened = reopen();
    if (opened.ok()) {
        QFile::remove(kept);
        return done(source);
    }
    if (!kept.isEmpty() && CareFiles::replace(kept, database) && reopen().ok())
        return failure(source, opened.message + QStringLiteral("\r") + CareText::kOriginalKept);
    CareResult fatal = failure(source, opened.message);
    fatal.fatal = true;
    return fatal;
}

}  // namespace Restore
