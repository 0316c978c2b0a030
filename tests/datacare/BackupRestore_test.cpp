/*
 * Runs backups and restores, as a plain database copy and as a zip archive, against workplaces
 * made for each test. The usual path is to write rows, back them up, change the rows so that old
 * and new state differ, restore, and then compare the content. Refused runs must leave both the
 * content and the list of files in the data folder as they were. Restore::run receives a callback
 * that reopens the database, which lets the tests play a reopen that fails. The last test holds
 * other connections open to see that backup and restore are refused meanwhile.
 */
#include "CareWorkplace.h"

#include "datacare/Backup.h"
#include "datacare/CareMessages.h"
#include "datacare/Restore.h"
#include "datacare/ZipArchive.h"

#include <zip.h>

namespace {

using Source = Restore::Source;

// One kind of backup for the tests that run both. The archive flag goes to Backup::run and source
// to Restore::run, so the two must name the same kind, or the restore looks for a file the backup
// did not write.
struct Way {
    const char *what;
    bool archive;
    Source source;
    QString done;
};

const Way kWays[] = {
    {"folder", false, Source::Folder, CareText::kRestoreDone},
    {"archive", true, Source::Archive, CareText::kArchiveRestoreDone},
};

Restore::Reopen reopenWith(TdmZeze &dm)
{
    // Captures dm by reference, so the module must outlive the callback. Keep matters because this
    // open happens inside a restore, whose own work files still lie in the data folder and would
    // otherwise be removed as leftovers.
    return [&dm] { return dm.open(TdmZeze::Leftovers::Keep); };
}

TEST(Backup, SecondBackupReplacesTheFirstAndLeavesOneFile)
{
    for (const Way &way : kWays) {
        SCOPED_TRACE(way.what);
        CareWorkplace w;
        w.write({"insert into Dept values ('01', '첫째')"});
        ASSERT_TRUE(Backup::run(w.folder(), w.backups(), way.archive).ok);
        w.write({"insert into Dept values ('02', '둘째')"});
        const CareResult second = Backup::run(w.folder(), w.backups(), way.archive);
        ASSERT_TRUE(second.ok) << second.message.toStdString();
        EXPECT_EQ(second.message,
                  way.archive ? CareText::kArchiveBackupDone : CareText::kBackupDone);
        const QString name = way.archive ? QStringLiteral("ZezeBack.zip") : QStringLiteral("Zeze.mdb");
        // The whole listing is compared, so a work file left in the backup folder fails this as
        // well as a second backup would.
        EXPECT_EQ(CareWorkplace::files(w.backups()), QStringList{name});

        // What the backup holds is the second state: restored, it brings both departments.
        w.write({"delete from Dept"});
        // The source is given as the folder here, for the archive too; the restore finds
        // ZezeBack.zip in it. Other tests pass the path of the archive itself.
        const CareResult r = Restore::run(w.folder(), w.backups(), way.source, reopenWith(*w.dm));
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        EXPECT_EQ(w.depts(), QStringLiteral("첫째,둘째"));
    }
}

TEST(Backup, RefusesTheDataFolderAndAFolderThatCannotBeMade)
{
    CareWorkplace w;
    const QStringList before = w.content();
    // The same folder by another spelling: a "." step and a link.
    const QString link = w.backups() + QStringLiteral("/link");
    ASSERT_TRUE(QFile::link(w.data(), link));
    // Neither spelling equals the data folder's path as text, so comparing the strings alone would
    // let both through.
    for (const QString &folder : {w.data() + QStringLiteral("/."), link}) {
        const CareResult r = Backup::run(w.folder(), folder, false);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, CareText::kBackupIntoDataFolder);
    }
    // A plain file where the folder should be.
    const QString file = w.backups() + QStringLiteral("/file");
    w.writeFile(file, "x");
    // No folder can be made below a plain file, so creating the destination fails. Only the start
    // of the message is fixed, since the cause may follow it.
    const CareResult r = Backup::run(w.folder(), file + QStringLiteral("/sub"), false);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.startsWith(CareText::kBackupFailed));
    EXPECT_EQ(w.content(), before);
    EXPECT_EQ(CareWorkplace::files(w.data()), CareWorkplace::dataFiles());
}

TEST(Restore, RoundTripBringsBackDataUsersAndCaches)
{
    for (const Way &way : kWays) {
        SCOPED_TRACE(way.what);
        CareWorkplace w;
        w.write({"insert into Dept values ('01', '총무부')",
                 "insert into ZezePass (aId, aPass, aConfirm, Name) values ('boss', 'x', 'Y', '관리자')"});
        ASSERT_TRUE(Backup::run(w.folder(), w.backups(), way.archive).ok);
        w.write({"delete from Dept", "delete from ZezePass", "insert into Dept values ('09', '다른부')"});
        // Opened once so that the cache really holds 다른부; finding 총무부 after the restore then
        // proves that the caches were loaded again. It is closed before the restore because an
        // open module counts as a user of the database.
        ASSERT_TRUE(w.dm->open().ok());
        ASSERT_EQ(w.dm->caches().DeptCache.names(), QStringList{QStringLiteral("다른부")});
        w.dm->close();

        const CareResult r = Restore::run(w.folder(), w.backups(), way.source, reopenWith(*w.dm));
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        EXPECT_EQ(r.message, way.done);
        ASSERT_TRUE(w.dm->isOpen());
        EXPECT_EQ(w.dm->caches().DeptCache.names(), QStringList{QStringLiteral("총무부")});
        EXPECT_EQ(w.rows("select aId, aConfirm from ZezePass"), QStringList{"boss|Y"});
        w.dm->close();
        // One database file, under the name it had; nothing of the work left behind.
        EXPECT_EQ(CareWorkplace::files(w.data()), CareWorkplace::dataFiles());
    }
}

// Each backup that is not a database of ours is refused and the database stays byte for byte.
TEST(Restore, RefusesMissingEmptyTruncatedAndForeignBackups)
{
    // A way to spoil the backup, and the message it must give. A backup that cannot be found has a
    // message of its own; one that is found but fails the check gets the general failure followed
    // by the reason.
    struct Case {
        const char *what;
        std::function<void(CareWorkplace &)> make;
        QString message;
    };
    const auto backupFile = [](CareWorkplace &w) { return w.backups() + QStringLiteral("/Zeze.mdb"); };
    const Case cases[] = {
        {"missing", [](CareWorkplace &) {}, CareText::kNoBackup},
        {"empty", [&](CareWorkplace &w) { w.writeFile(backupFile(w), {}); },
         CareText::kRestoreFailed + "\r" + CareText::kBackupNotOurs},
        {"truncated",
         [&](CareWorkplace &w) {
             ASSERT_TRUE(Backup::run(w.folder(), w.backups(), false).ok);
             const QByteArray whole = CareWorkplace::bytes(backupFile(w));
             // The first half keeps the beginning of the file unchanged, so a check that looked
             // only at the first bytes would accept it.
             w.writeFile(backupFile(w), whole.left(whole.size() / 2));
         },
         CareText::kRestoreFailed + "\r" + CareText::kBackupNotOurs},
        {"foreign",
         [&](CareWorkplace &w) {
             ZezeFolder::createForeignDatabase(backupFile(w), {"create table Other (a)"});
         },
         CareText::kRestoreFailed + "\r" + CareText::kBackupNotOurs},
        {"a folder named Zeze.mdb",
         [&](CareWorkplace &w) { QDir().mkpath(backupFile(w)); }, CareText::kNoBackup},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CareWorkplace w;
        c.make(w);
        // Taken after make, so that the comparison covers the restore alone.
        const QStringList before = w.content();
        const CareResult r = Restore::run(w.folder(), w.backups(), Source::Folder, reopenWith(*w.dm));
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.fatal);
        // A backup that is not ours says on a detail line what the check found.
        EXPECT_TRUE(r.message == c.message || r.message.startsWith(c.message + "\r자세한 내용: "))
            << r.message.toStdString();
        EXPECT_EQ(w.content(), before);
        EXPECT_EQ(CareWorkplace::files(w.data()), CareWorkplace::dataFiles());
    }
}

// Builds an archive at path with the entries given (name, file whose bytes it holds).
void makeZip(const QString &path, const QList<std::pair<QString, QString>> &entries)
{
    int code = 0;
    // ZIP_TRUNCATE drops what an earlier case put at the same path; without it the entries of the
    // cases would pile up.
    zip_t *za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(za, nullptr);
    for (const auto &[name, file] : entries) {
        // The range 0, -1 means the whole file. libzip reads it only in zip_close, so the file
        // must stay in place until then.
        zip_source_t *s = zip_source_file(za, QFile::encodeName(file).constData(), 0, -1);
        ASSERT_NE(s, nullptr);
        // Without the overwrite flag an equal name would be refused, but names are compared with
        // case here, so Zeze.mdb and zeze.MDB can both go in. On success the archive owns the
        // source.
        ASSERT_GE(zip_file_add(za, name.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(za), 0);
}

TEST(Restore, ArchiveGivesOnlyItsBareZezeMdbEntry)
{
    CareWorkplace w;
    // The good copy: one department. The decoys: a foreign database, a text.
    w.write({"insert into Dept values ('01', '진짜')"});
    ASSERT_TRUE(Backup::run(w.folder(), w.backups(), false).ok);
    const QString good = w.backups() + QStringLiteral("/good.db");
    // Moved off the name Zeze.mdb so that it serves only as material for the archives.
    ASSERT_TRUE(QFile::rename(w.backupFile(), good));
    const QString foreign = w.backups() + QStringLiteral("/foreign.db");
    ZezeFolder::createForeignDatabase(foreign, {"create table Other (a)"});
    w.write({"delete from Dept"});

    // A folder of its own, so that its listing shows at once whether anything was unpacked beside
    // the archive.
    const QString archive = w.backups() + QStringLiteral("/in/ZezeBack.zip");
    struct Case {
        const char *what;
        QList<std::pair<QString, QString>> entries;
        bool restored;
        QString message;
    };
    // An entry matches when its whole name is Zeze.mdb in any case, with no folder part. In the
    // first case only ZEZE.MDB does, and the others hold the foreign database, so taking one of
    // them would fail. In the second the content is good and the names alone cause the refusal.
    const Case cases[] = {
        {"extra entries and escaping names",
         {{"../Zeze.mdb", foreign}, {"readme.txt", foreign}, {"DATA/zeze.mdb", foreign},
          {"ZEZE.MDB", good}, {"/tmp/Zeze.mdb", foreign}},
         true, CareText::kArchiveRestoreDone},
        {"only escaping names", {{"../Zeze.mdb", good}, {"sub/Zeze.mdb", good}}, false,
         CareText::kArchiveWithoutDatabase},
        {"two entries that match", {{"Zeze.mdb", good}, {"zeze.MDB", foreign}}, false,
         CareText::kArchiveRestoreFailed + "\r" + CareText::archiveTwoEntries(archive)},
        {"foreign database as the entry", {{"Zeze.mdb", foreign}}, false,
         CareText::kArchiveRestoreFailed + "\r" + CareText::kBackupNotOurs},
    };
    QDir().mkpath(QFileInfo(archive).path());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        makeZip(archive, c.entries);
        const QStringList before = w.content();
        const CareResult r = Restore::run(w.folder(), archive, Source::Archive, reopenWith(*w.dm));
        // A successful restore leaves the module open, and the next case's restore would then find
        // the database in use.
        w.dm->close();
        EXPECT_EQ(r.ok, c.restored);
        EXPECT_TRUE(r.message == c.message || r.message.startsWith(c.message + "\r자세한 내용: "))
            << r.message.toStdString();
        if (c.restored)
            EXPECT_EQ(w.depts(), QStringLiteral("진짜"));
        else
            EXPECT_EQ(w.content(), before);
        // Nothing written anywhere else: not beside the archive, not above the data folder.
        EXPECT_EQ(CareWorkplace::files(w.data()), CareWorkplace::dataFiles());
        // Where ../Zeze.mdb would land if the entry's name were joined to the data folder.
        EXPECT_FALSE(QFile::exists(w.data() + QStringLiteral("/../Zeze.mdb")));
        EXPECT_EQ(CareWorkplace::files(QFileInfo(archive).path()), QStringList{"ZezeBack.zip"});
        // The first case brings 진짜 back; emptying the table again gives every case the same start.
        w.write({"delete from Dept"});
    }
}

TEST(Restore, MissingOrDamagedArchiveIsSaid)
{
    CareWorkplace w;
    const QStringList before = w.content();
    EXPECT_EQ(Restore::run(w.folder(), w.backups(), Source::Archive, reopenWith(*w.dm)).message,
              CareText::kNoArchive);
    // Starts with the letters PK as a zip does, but has no archive structure behind them, so it is
    // found and then fails on reading.
    w.writeFile(w.backups() + QStringLiteral("/ZezeBack.zip"), "PK not really an archive");
    const CareResult r = Restore::run(w.folder(), w.backups(), Source::Archive, reopenWith(*w.dm));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.startsWith(CareText::kArchiveRestoreFailed + "\r"));
    EXPECT_EQ(w.content(), before);
}

// A reopen that fails puts the kept original back and opens it; when nothing opens the result
// is fatal.
TEST(Restore, FailedReopenPutsTheOriginalBack)
{
    SKIP_ON_SERVER("the old database file kept beside the new one; the server's restore is one "
                   "transaction (server tests)");
    CareWorkplace w;
    w.write({"insert into Dept values ('01', '백업')"});
    ASSERT_TRUE(Backup::run(w.folder(), w.backups(), false).ok);
    // From here the backup says 백업 and the live database 원본, so the name shows which of the two is
    // in place.
    w.write({"update Dept set DeptName = '원본'"});
    const QStringList before = w.content();

    int calls = 0;
    const OpenResult refused = OpenResult::failure(OpenError::CannotConnect, QStringLiteral("열 수 없음"));
    CareResult r = Restore::run(w.folder(), w.backups(), Source::Folder, [&] {
        // The first call stands for opening the restored database and fails; the second opens the
        // original after it was put back. Hence exactly two calls.
        return ++calls == 1 ? refused : w.dm->open();
    });
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.fatal);
    EXPECT_EQ(r.message, CareText::kRestoreFailed + "\r열 수 없음\r" + CareText::kOriginalKept);
    EXPECT_EQ(calls, 2);
    w.dm->close();
    EXPECT_EQ(w.content(), before);
    EXPECT_EQ(CareWorkplace::files(w.data()), CareWorkplace::dataFiles());

    // Now the original cannot be opened either, which makes the result fatal: the program is left
    // without an open database. The data is not lost, as the last check reads 원본 from it.
    r = Restore::run(w.folder(), w.backups(), Source::Folder, [&] { return refused; });
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.fatal);
    EXPECT_EQ(w.depts(), QStringLiteral("원본"));
}

// Every connection registers, not only the first: with two programs open and the first gone,
// the second still keeps backup, restore and compaction out. A closed one no longer does.
TEST(CareLock, RefusesWhileAnyOtherConnectionIsOpen)
{
    SKIP_ON_SERVER("users are registered in a file beside the database file; the server counts "
                   "its own connections (server tests)");
    CareWorkplace w;
    ASSERT_TRUE(Backup::run(w.folder(), w.backups(), false).ok);
    // Held by pointer so that it can end before the second, which was opened later.
    auto first = std::make_unique<TdmZeze>(w.programFolder());
    ASSERT_TRUE(first->open().ok());
    TdmZeze second(w.programFolder());
    ASSERT_TRUE(second.open().ok());
    first.reset();  // the owner of Zeze.ldb ends

    const QStringList before = w.content();
    EXPECT_EQ(Backup::precheck(w.folder()).message, CareText::kBackupInUse);
    // run is called without heeding precheck's answer, so it has to find the other user by itself.
    EXPECT_EQ(Backup::run(w.folder(), w.backups(), true).message, CareText::kBackupInUse);
    EXPECT_EQ(Restore::precheck(w.folder()).message, CareText::kRestoreInUse);
    EXPECT_EQ(Restore::run(w.folder(), w.backups(), Source::Folder, reopenWith(*w.dm)).message,
              CareText::kRestoreInUse);
    // Only the plain backup made at the start; the refused archive run left no ZezeBack.zip.
    EXPECT_EQ(CareWorkplace::files(w.backups()), QStringList{"Zeze.mdb"});
    EXPECT_EQ(w.content(), before);

    second.close();
    EXPECT_TRUE(Backup::precheck(w.folder()).ok);
    // While care runs, a program that starts is told the file is in use.
    DatabaseUsers care;
    // Succeeds only because the second module is closed by now. care holds the database until the
    // test ends, so the open below meets it.
    ASSERT_EQ(TdmZeze::takeForCare(w.data(), &care), DatabaseUsers::Result::Taken);
    TdmZeze late(w.programFolder());
    const OpenResult refused = late.open();
    EXPECT_EQ(refused.error, OpenError::DatabaseInUse) << refused.message.toStdString();
}

}  // namespace
