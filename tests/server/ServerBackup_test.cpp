/*
 * Checks that a workplace kept on the database server can be backed up and restored without losing
 * or changing a row. The steps run partly through zezectl and partly by calling Backup and Restore
 * directly. The tests list table rows as text with tableRows and compare whole lists, so a lost
 * row, an altered value or a new row number shows up as a difference. An open connection makes a
 * restore refuse, so the helpers that read the workplaces close theirs before they return.
 */
#include "ServerFixture.h"

#include "data/DataFolder.h"
#include "data/TdmZeze.h"
#include "datacare/Backup.h"
#include "datacare/CareMessages.h"
#include "datacare/Restore.h"
#include "datacare/TableRows.h"
#include "support/TestEngine.h"
#include "support/Zezectl.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QString out(const CtlRun &r) { return r.out + r.err; }

class ServerBackupTest : public ServerTest {
protected:
    QTemporaryDir dir;
    QString path(const char *name) const { return dir.path() + QLatin1Char('/') + QLatin1String(name); }
    QString serverProgram() const { return path("s"); }
    QString fileProgram() const { return path("f"); }

    void zezectl(const QStringList &args)
    {
        const CtlRun r = runZezectl(args);
        ASSERT_EQ(r.code, 0) << args.join(' ').toStdString() << ": " << out(r).toStdString();
    }
    void initServer(bool sample)
    {
        QStringList args{"init", serverProgram(), "--server", connInfo()};
        if (sample)
            args << "--sample";
        zezectl(args);
    }

    // Every row of the server workplace; its connection closed again, as a restore wants.
    QStringList serverRows()
    {
        const QStringList rows = tableRows(db());
        closeDb();
        return rows;
    }
    QStringList fileRows()
    {
        QStringList rows;
        {
            // The handle lives in a block of its own: Qt wants no QSqlDatabase copy left when
            // removeDatabase drops the connection name.
            QSqlDatabase f = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("FileRows"));
            f.setDatabaseName(fileProgram() + QStringLiteral("/DATA/ZEZE.MDB"));
            EXPECT_TRUE(f.open());
            rows = tableRows(f);
            f.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("FileRows"));
        return rows;
    }

    DataFolder serverFolder()
    {
        DataFolder folder;
        const OpenResult r = DataFolder::resolve(serverProgram(), &folder);
        EXPECT_TRUE(r.ok()) << r.message.toStdString();
        EXPECT_TRUE(folder.onServer);
        return folder;
    }
    CareResult restore(const QString &from)
    {
        const QString program = serverProgram();
        // Restore is handed a way to open the workplace. The TdmZeze is local to the callback, so
        // its connection ends there and does not keep out the next restore.
        return Restore::run(serverFolder(), from, Restore::Source::Folder, [&program] {
            TdmZeze dm(program);
            return dm.open();
        });
    }
};

// A paid month makes amounts, dates and every kind of column travel: the backup of each engine
// restores on the other row for row, row numbers included, and the server numbers new rows
// after those restored.
TEST_F(ServerBackupTest, BackupMovesBetweenFileAndServerRowForRow)
{
    zezectl({"init", fileProgram(), "--sample"});
    zezectl({"payroll", fileProgram(), "--month", "2026-11"});
    zezectl({"backup", fileProgram(), "--to", path("fromFile")});
    initServer(false);
    zezectl({"restore", serverProgram(), "--from", path("fromFile")});
    const QStringList file = fileRows();
    // Without Pay rows the two lists could agree and still say nothing about a paid month.
    ASSERT_GT(file.filter(QStringLiteral("Pay#")).size(), 0);
    EXPECT_EQ(serverRows(), file);

    QSqlQuery add(db());
    ASSERT_TRUE(add.exec(QStringLiteral("insert into Dept (DeptNo, DeptName) values ('99', '서버에서') returning rowid")));
    ASSERT_TRUE(add.next());
    // The sample departments are expected to be numbered from 1 without gaps: with 5 of them
    // restored, the new one must get 6. A counter left where an empty database starts would give a
    // number already taken.
    EXPECT_EQ(add.value(0).toLongLong(), file.filter(QStringLiteral("Dept#")).size() + 1);
    add.finish();
    closeDb();
    zezectl({"backup", serverProgram(), "--to", path("fromServer"), "--zip"});
    zezectl({"restore", fileProgram(), "--from", path("fromServer/ZezeBack.zip")});
    // Read after the new department went in, so the file workplace must now hold that row as well;
    // the count below then needs checking on one side only.
    const QStringList server = serverRows();
    EXPECT_EQ(fileRows(), server);
    EXPECT_EQ(server.filter(QStringLiteral("서버에서")).size(), 1);
}

// A backup that is not ours, a value a column cannot hold and a failure of the server halfway
// through all leave the server's rows as they were, and say why.
TEST_F(ServerBackupTest, RefusedRestoreLeavesTheServerAsItWas)
{
    initServer(true);
    const QString good = path("good");
    ASSERT_TRUE(Backup::run(serverFolder(), good, false).ok);
    const QString goodFile = good + QStringLiteral("/Zeze.mdb");
    // The intact file is kept in memory, because the cases below overwrite it on disk. A failed
    // read gives an empty array, which the next assertion catches.
    const QByteArray goodBytes = [&] {
        QFile f(goodFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_GT(goodBytes.size(), 0);
    // The QFile closes when the lambda returns, so the bytes are on disk before a restore reads
    // them. A failed assertion in here leaves only the lambda, not the test.
    const auto writeBackup = [&](const QByteArray &bytes) {
        QFile f(goodFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    // Starts from the intact bytes each time, so that the damage of one case is not carried into
    // the next.
    const auto changeBackup = [&](const QString &sql) {
        writeBackup(goodBytes);
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("Bad"));
        b.setDatabaseName(goodFile);
        ASSERT_TRUE(b.open());
        ASSERT_TRUE(QSqlQuery(b).exec(sql)) << sql.toStdString();
        b.close();
        // The handle is emptied first, since removeDatabase expects the connection to be unused.
        b = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("Bad"));
    };
    // Headline and cause are looked for as one string, so the cause has to follow the headline
    // directly.
    const QString notOurs = CareText::kRestoreFailed + "\r" + CareText::kBackupNotOurs;

    struct Case {
        const char *what;
        std::function<void()> make;
        QStringList said;  // parts of the message
    };
    // The trigger case stands last because nothing here drops the trigger again; a later case
    // could fail on it instead of on its own damage.
    const Case cases[] = {
        {"truncated", [&] { writeBackup(goodBytes.left(goodBytes.size() / 2)); }, {notOurs}},
        {"foreign", [&] { changeBackup(QStringLiteral("drop table Dept")); }, {notOurs}},
        {"text in an amount",
         [&] { changeBackup(QStringLiteral("update HoBong set Gibon = '만원' where rowid = 2")); },
         {CareText::kRestoreFailed, QStringLiteral("HoBong"), QStringLiteral("'만원'"), CareText::kOriginalKept}},
        {"the server fails halfway",
         [&] {
             // The backup itself is intact here, so the failure can only come from the trigger
             // when rows go into SaWon.
             writeBackup(goodBytes);
             for (const QString &s : TestEngine::failingTrigger(db(), "cut", "insert", "SaWon", "restore cut"))
                 ASSERT_TRUE(QSqlQuery(db()).exec(s)) << s.toStdString();
             // Left open, this connection would get the restore refused as in use before it
             // reached the trigger.
             closeDb();
         },
         {CareText::kRestoreFailed, QStringLiteral("SaWon"), QStringLiteral("restore cut"), CareText::kOriginalKept}},
    };
    // One list serves all cases: each must leave the rows unchanged, so the state before the first
    // is also the state before the others.
    const QStringList before = serverRows();
    ASSERT_GT(before.filter(QStringLiteral("SaWon#")).size(), 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        const CareResult r = restore(good);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.fatal);
        for (const QString &part : c.said)
            EXPECT_TRUE(r.message.contains(part)) << r.message.toStdString();
        // Reading the rows opens the connection again and closes it, which leaves the way free for
        // the next case.
        EXPECT_EQ(serverRows(), before);
    }
}

// Another program on the database keeps a restore out, as on the file; a backup reads its own
// snapshot and goes ahead.
TEST_F(ServerBackupTest, AnotherConnectionKeepsRestoreOutButNotBackup)
{
    initServer(true);
    ASSERT_TRUE(Backup::run(serverFolder(), path("b"), true).ok);
    const QStringList before = serverRows();
    {
        // The second connection lasts for this block only; the checks after it rely on its being
        // gone.
        TdmZeze other(serverProgram());
        ASSERT_TRUE(other.open().ok());
        // The precheck and the restore itself must both refuse, so a program that connects between
        // the two is still noticed.
        EXPECT_EQ(Restore::precheck(serverFolder()).message, CareText::kRestoreInUse);
        EXPECT_EQ(restore(path("b")).message, CareText::kRestoreInUse);
        const CareResult backup = Backup::run(serverFolder(), path("b"), false);
        EXPECT_TRUE(backup.ok) << backup.message.toStdString();
    }
    EXPECT_TRUE(Restore::precheck(serverFolder()).ok);
    // No row changed between the two backups into this folder, so the restored rows must equal the
    // first list.
    const CareResult r = restore(path("b"));
    EXPECT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(serverRows(), before);
}

}  // namespace
