#include "datacare/Restore.h"

#include "data/DetailLine.h"
#include "data/PathKind.h"
#include "data/TdmZeze.h"
#include "data/WorkplaceFiles.h"
#include "datacare/CareFiles.h"
#include "datacare/CareMessages.h"
#include "datacare/LiveDatabase.h"
#include "datacare/ServerBackup.h"
#include "datacare/ZipArchive.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace {

using Source = Restore::Source;

// why: Korean sentences for the operator, an engine's text only on a detail line (withDetail).
CareResult failure(Source source, const QString &why)
{
    const QString &text = source == Source::Archive ? CareText::kArchiveRestoreFailed
                                                    : CareText::kRestoreFailed;
    return CareResult::refused(why.isEmpty() ? text : text + QStringLiteral("\r") + why);
}

// An open's refusal says the program ends; where a restore goes on after it, it does not.
QString goingOn(QString message)
{
    const QString end = QStringLiteral("\r프로그램을 종료합니다.");
    if (message.endsWith(end))
        message.chop(end.size());
    return message;
}

CareResult takeForCare(const QString &dataFolder, DatabaseUsers &users, Source source)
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

// A regular file of folder named name in any case; "" when none.
QString regularIn(const QString &folder, const QString &name)
{
    const QString file = findFileNoCase(folder, name);
    return !file.isEmpty() && pathKind(file) == PathKind::Regular ? file : QString();
}

// Whether path, as given or where its links lead, lies in the data folder.
bool inDataFolder(const QString &path, const QString &dataFolder)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    return insideFolder(path, dataFolder) || (!real.isEmpty() && insideFolder(real, dataFolder));
}

// The backup file from names (*source Either is settled here), refused when there is none or
// when it lies in the data folder.
CareResult locate(const QString &dataFolder, const QString &from, Source *source, QString *file)
{
    if (from.trimmed().isEmpty() || inDataFolder(from, dataFolder))
        return CareResult::refused(CareText::restoreFromDataFolder(from, dataFolder));
    const QFileInfo info(from);
    if (*source == Source::Either) {
        if (info.isDir()) {
            const QString copy = regularIn(from, ZipArchive::kEntryName);
            const QString archive = regularIn(from, ZipArchive::kArchiveName);
            if (!copy.isEmpty() && !archive.isEmpty())
                return CareResult::refused(CareText::bothBackupsIn(copy, archive));
            *source = archive.isEmpty() ? Source::Folder : Source::Archive;
        } else {
            *source = info.suffix().compare(QStringLiteral("zip"), Qt::CaseInsensitive) == 0
                          ? Source::Archive
                          : Source::Folder;
        }
    }
    const bool archive = *source == Source::Archive;
    *file = info.isDir() ? regularIn(from, archive ? ZipArchive::kArchiveName : ZipArchive::kEntryName)
                         : from;
    if (file->isEmpty() || pathKind(*file) != PathKind::Regular)
        return CareResult::refused(archive ? CareText::kNoArchive : CareText::kNoBackup);
    // A link in the backup folder to the database is the database too.
    if (inDataFolder(*file, dataFolder))
        return CareResult::refused(CareText::restoreFromDataFolder(*file, dataFolder));
    return CareResult::done({});
}

// The backup file brought into the data folder as work, a copy of its own. Its size is weighed
// against the room on the data folder's disk before a byte is written.
CareResult fetch(const QString &file, Source source, const QString &work, const QString &dataFolder)
{
    const qint64 room = CareFiles::freeSpace(dataFolder);
    QString why;
    if (source == Source::Folder) {
        const qint64 size = QFileInfo(file).size();
        bool full = room >= 0 && size > room;
        if (full)
            why = QStringLiteral("%1 bytes needed, %2 free").arg(size).arg(room);
        else
            why = CareFiles::copyFile(file, work, &full);
        if (why.isEmpty())
            return CareResult::done({});
        return failure(source, withDetail(full ? CareText::noRoomToRestore(dataFolder)
                                               : CareText::backupNotCopied(file),
                                          why));
    }
    switch (ZipArchive::extractDatabase(file, work, room, &why)) {
    case ZipArchive::ReadResult::Ok:
        return CareResult::done({});
    case ZipArchive::ReadResult::NoEntry:
        return CareResult::refused(CareText::kArchiveWithoutDatabase);
    case ZipArchive::ReadResult::Ambiguous:
        return failure(source, CareText::archiveTwoEntries(file));
    case ZipArchive::ReadResult::TooLarge:
        return failure(source, withDetail(CareText::archiveEntryTooLarge(file), why));
    case ZipArchive::ReadResult::NoRoom:
        return failure(source, withDetail(CareText::noRoomToRestore(dataFolder), why));
    case ZipArchive::ReadResult::Failed:
        break;
    }
    return failure(source, withDetail(CareText::archiveNotRead(file), why));
}

// A second name for the database's content: a hard link costs nothing; a file system without
// links gets a copy.
bool keep(const QString &database, const QString &kept)
{
    if (::link(QFile::encodeName(database).constData(), QFile::encodeName(kept).constData()) == 0)
        return true;
    return CareFiles::copyFile(database, kept).isEmpty();
}

// The backup fetched into the data folder and proved ours; its path, or "" with *refused set.
QString provenCopy(const QString &dataFolder, const QString &file, Source source,
                   CareResult *refused)
{
    const QString work = CareFiles::tempNameIn(dataFolder, ZipArchive::kEntryName);
    if (CareResult fetched = fetch(file, source, work, dataFolder); !fetched.ok) {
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

CareResult done(Source source)
{
    return CareResult::done(source == Source::Archive ? CareText::kArchiveRestoreDone
                                                       : CareText::kRestoreDone);
}

// Refused while another connection uses the server's database, as the file while another
// program has it open: asked first, so the operator hears it before anything about the backup.
CareResult serverPrecheck(const DataFolder &folder, Source source)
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
CareResult runOnServer(const DataFolder &folder, const QString &from, Source source,
                       const Restore::Reopen &reopen)
{
    // Another connection first, as the file's lock is: the operator hears it before anything
    // about the backup.
    if (CareResult free = serverPrecheck(folder, source); !free.ok)
        return free;
    QString file;
    if (CareResult found = locate(folder.folder, from, &source, &file); !found.ok)
        return found;
    CareFiles::removeLeftovers(folder.folder);
    CareResult refused;
    const QString work = provenCopy(folder.folder, file, source, &refused);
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

// What stood under the database's name, out of the way of the restored file: an intact
// database of ours under a temporary second name (*kept), anything else under a dated name
// (*aside). "" or why not; nothing has moved then.
QString clearTheWay(const LiveDatabase::Found &live, const QString &dataFolder, QString *kept,
                    QString *aside)
{
    switch (live.state) {
    case LiveDatabase::State::Missing:
        return {};
    case LiveDatabase::State::Unusable:
        *aside = LiveDatabase::asideName(live.path, QDateTime::currentDateTime());
        if (LiveDatabase::move(live.path, *aside))
            return {};
        aside->clear();
        return CareText::databaseNotKept(live.path);
    case LiveDatabase::State::Intact:
        break;
    }
    // A journal left beside the database belongs to the old content: it is rolled back now (the
    // copy it was judged on showed that it can be), or it would be played into the new file
    // after the rename; what the engine leaves of it goes with the kept file.
    const QString why = CareFiles::resolveJournal(live.path);
    *kept = CareFiles::tempNameIn(dataFolder, ZipArchive::kEntryName);
    if (why.isEmpty() && keep(live.path, *kept) && LiveDatabase::move(live.path, *kept, true))
        return {};
    QFile::remove(*kept);
    kept->clear();
    return withDetail(CareText::databaseNotKept(live.path), why);
}

// Puts the kept original back over the restored database.
bool putBack(const QString &kept, const QString &database)
{
    // Journals beside the database now belong to the restored content.
    for (const QString &suffix : LiveDatabase::journalSuffixes())
        QFile::remove(database + suffix);
    return LiveDatabase::move(kept, database);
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


CareResult checkSource(const DataFolder &folder, const QString &from, Source source)
{
    QString file;
    return locate(folder.folder, from, &source, &file);
}

CareResult precheck(const QString &dataFolder)
{
    DatabaseUsers users;
    return takeForCare(dataFolder, users, Source::Folder);
}

CareResult run(const QString &dataFolder, const QString &from, Source source, const Reopen &reopen)
{
    QString file;
    if (CareResult found = locate(dataFolder, from, &source, &file); !found.ok)
        return found;
    // Taken whatever the state of the database: the lock is a file of its own beside it.
    DatabaseUsers users;
    if (CareResult taken = takeForCare(dataFolder, users, source); !taken.ok)
        return taken;
    CareFiles::removeLeftovers(dataFolder);

    CareResult refused;
    const QString work = provenCopy(dataFolder, file, source, &refused);
    if (work.isEmpty())
        return refused;

    // Only now, with a proven backup at hand, is the database looked at and moved.
    const LiveDatabase::Found live = LiveDatabase::examine(dataFolder);
    if (live.full) {
        QFile::remove(work);
        return failure(source, withDetail(CareText::noRoomToRestore(dataFolder), live.why));
    }
    // The restored file may be used by whoever could use the one it replaces. The work file is
    // this user's own, so this cannot be refused; were it, the file keeps the user's default.
    if (pathKind(live.path) == PathKind::Regular)
        QFile::setPermissions(work, QFile::permissions(live.path));
    QString kept, aside;
    if (const QString why = clearTheWay(live, dataFolder, &kept, &aside); !why.isEmpty()) {
        QFile::remove(work);
        return failure(source, why);
    }
    if (!CareFiles::replace(work, live.path)) {
        QFile::remove(work);
        // The name is free again, or still the original's: what moved goes back as it was.
        if (!aside.isEmpty())
            LiveDatabase::move(aside, live.path);
        if (!kept.isEmpty()) {
            LiveDatabase::move(kept, live.path, true);
            QFile::remove(kept);
        }
        return failure(source, withDetail(CareText::restoredNotPlaced(live.path), work));
    }
    const QString movedText =
        aside.isEmpty() ? QString() : QStringLiteral("\r") + CareText::movedAside(aside);

    // The program registers as a user when it opens: the care lock goes first.
    users.release();
    const OpenResult opened = reopen();
    if (opened.ok()) {
        if (!kept.isEmpty())
            LiveDatabase::removeWithJournals(kept);
        return CareResult::done(withDetail(done(source).message + movedText, live.why));
    }
    // An intact original goes back; a damaged one would not open either and stays aside.
    if (!kept.isEmpty() && putBack(kept, live.path) && reopen().ok())
        return failure(source, goingOn(opened.message) + QStringLiteral("\r") + CareText::kOriginalKept);
    const QString opening = goingOn(opened.message);
    CareResult fatal = failure(source, opening + movedText + opened.message.mid(opening.size()));
    fatal.fatal = true;
    return fatal;
}

}  // namespace Restore
