#include "ZezeFixture.h"

#include "data/DataFolder.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSysInfo>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

int payMonthTables(const QString &dbPath)
{
    int count = 0;
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(dbPath);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral(
            "select count(*) from sqlite_master where type = 'table' and lower(name) = 'paymonth'"));
        if (q.next())
            count = q.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(name);
    return count;
}

TEST(DataFolderOpen, MissingDavolIni)
{
    ZezeFolder f;
    ZezeFolder::createDatabase(f.data() + QStringLiteral("ZEZE.MDB"));
    TdmZeze dm(f.program());
    const OpenResult r = dm.open();
    EXPECT_EQ(r.error, OpenError::DavolIniMissing);
    EXPECT_EQ(r.message, QStringLiteral("DAVOL.INI 화일이 존재하지 않아 더 이상 진행을 할 수 없습니다."));
    EXPECT_FALSE(dm.isOpen());
}

TEST(DataFolderOpen, FilesAreFoundWithoutRegardToCase)
{
    ZezeFolder f;
    f.writeDavol("[davol]\ndatapath=" + f.data().toUtf8() + "\n", QStringLiteral("DAVOL.INI"));
    ZezeFolder::createDatabase(f.data() + QStringLiteral("zeze.mdb"));
    auto dm = f.openModule();
    EXPECT_TRUE(dm->isOpen());
    EXPECT_EQ(QFileInfo(dm->dataFolder().databasePath).fileName(), QStringLiteral("zeze.mdb"));
    EXPECT_EQ(dm->settingsPath(), f.program() + QStringLiteral("telva.ini"));
}

TEST(DataFolderOpen, DatabaseMissingNamesTheDataPath)
{
    const char *const datapaths[] = {
        "EMPTY/",  // a folder without ZEZE.MDB
        "DATA",    // no closing separator: names DATAZEZE.MDB beside DATA
        "GONE/",   // no such folder
    };
    for (const char *datapath : datapaths) {
        ZezeFolder f;
        ZezeFolder::createDatabase(f.data() + QStringLiteral("ZEZE.MDB"));
        QDir().mkpath(f.program() + QStringLiteral("EMPTY"));
        const QString full = f.program() + QString::fromUtf8(datapath);
        f.writeDavol("[DAVOL]\r\nDATAPATH=" + full.toUtf8() + "  \r\n");
        TdmZeze dm(f.program());
        const OpenResult r = dm.open();
        EXPECT_EQ(r.error, OpenError::DatabaseMissing) << datapath;
        EXPECT_EQ(r.message, full + QStringLiteral(" 위치에 ZEZE.MDB 데이터베이스 화일이 존재하지 "
                                                   "않습니다. 화일 위치를 다시 점검 하세요."))
            << datapath;
    }
}

// Lines that are not settings, and no DATAPATH at all: the default DATA/ beside the program.
TEST(DataFolderOpen, GarbageDavolIniFallsBackToDataFolder)
{
    const QByteArray contents[] = {
        QByteArray("this is not an ini file\n=\n[\n[DAVOL\nDATAPATH\n"),
        QByteArray("\x00\xff\xfe garbage \x81\x82\n", 15),
        QByteArray(),
        QByteArray("[OTHER]\nDATAPATH=/nowhere/\n"),
    };
    for (const QByteArray &content : contents) {
        ZezeFolder f;
        f.standard();
        f.writeDavol(content);
        auto dm = f.openModule();
        EXPECT_TRUE(dm->isOpen()) << content.toStdString();
        EXPECT_EQ(dm->dataFolder().databasePath, f.data() + QStringLiteral("ZEZE.MDB"));
    }
}

TEST(DataFolderOpen, BackslashesAndRelativeDataPath)
{
    ZezeFolder f;
    f.standard();
    f.writeDavol("[DAVOL]\r\nDATAPATH=DATA\\\r\n");
    auto dm = f.openModule();
    EXPECT_TRUE(dm->isOpen());
}

// A file that is not an intact database of ours is refused and left exactly as it was.
TEST(DataFolderOpen, DamagedOrForeignDatabaseIsLeftByteIdentical)
{
    ZezeFolder source;
    ZezeFolder::createDatabase(source.data() + QStringLiteral("good.db"),
                               {suDangRow(QStringLiteral("N01"), QStringLiteral("기본수당"),
                                          QStringLiteral("1"))});
    const QByteArray good = fileBytes(source.data() + QStringLiteral("good.db"));
    ASSERT_GT(good.size(), 8192);

    QByteArray random(20000, '\0');
    for (int i = 0; i < random.size(); ++i)
        random[i] = char((i * 7919 + 13) % 251);

    ZezeFolder foreign;
    const QString foreignPath = foreign.data() + QStringLiteral("f.db");
    foreign.writeFile(foreignPath, QByteArray());
    {
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(foreignPath);
            ASSERT_TRUE(db.open());
            QSqlQuery(db).exec(QStringLiteral("create table Notes(t TEXT)"));
        }
        QSqlDatabase::removeDatabase(name);
    }

    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"empty file", QByteArray()},
        {"truncated database", good.left(good.size() / 2)},
        {"database cut inside its header", good.left(60)},
        {"random bytes", random},
        {"text file", QByteArray("[DAVOL]\nDATAPATH=C:\\PAY\\\n")},
        {"a database of another program", fileBytes(foreignPath)},
    };
    for (const auto &c : cases) {
        ZezeFolder f;
        f.writeDavol("[DAVOL]\nDATAPATH=" + f.data().toUtf8() + "\n");
        const QString db = f.data() + QStringLiteral("ZEZE.MDB");
        f.writeFile(db, c.bytes);
        TdmZeze dm(f.program());
        const OpenResult r = dm.open();
        EXPECT_EQ(r.error, OpenError::NotOurDatabase) << c.what;
        EXPECT_EQ(r.message, QStringLiteral("ZEZE.MDB 화일이 손상되었거나 인사 데이터베이스가 "
                                            "아닙니다.\r프로그램을 종료합니다."))
            << c.what;
        EXPECT_FALSE(dm.isOpen()) << c.what;
        EXPECT_EQ(fileBytes(db), c.bytes) << c.what;
        EXPECT_EQ(QDir(f.data()).entryList(QDir::Files), QStringList{QStringLiteral("ZEZE.MDB")})
            << c.what << ": nothing written beside it";
    }
}

TEST(DataFolderOpen, MissingPayMonthIsCreatedOnce)
{
    ZezeFolder f;
    f.standard({QStringLiteral("drop table PayMonth")});
    const QString db = f.data() + QStringLiteral("ZEZE.MDB");
    ASSERT_EQ(payMonthTables(db), 0);
    {
        auto dm = f.openModule();
        dm->qryExec(QStringLiteral("insert into PayMonth values (?)"), {QStringLiteral("2005-03")});
        QSqlQuery q = dm->qryOpen(QStringLiteral("select * from PayMonth"));
        ASSERT_EQ(q.record().count(), 1);
        EXPECT_EQ(q.record().fieldName(0), QStringLiteral("rMonth"));
    }
    {
        auto dm = f.openModule();  // a second start keeps the table and its row
        QSqlQuery q = dm->qryOpen(QStringLiteral("select rMonth from paymonth"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("2005-03"));
    }
    EXPECT_EQ(payMonthTables(db), 1);
}

TEST(DataFolderOpen, NoNamedJobTypeIsANoticeNotAFailure)
{
    ZezeFolder f;
    f.standard({QStringLiteral("insert into JikJong (JikNo, JikName) values ('01', '  ')")});
    TdmZeze dm(f.program());
    const OpenResult r = dm.open();
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.notice, QStringLiteral("직종테이블에 등록된 항목이 없습니다.\r최소한 1개의 직종이 "
                                       "존재해야 합니다."));
    EXPECT_TRUE(dm.isOpen());
}

TEST(LockFile, HeldWhileOpenRemovedOnClose)
{
    ZezeFolder f;
    f.standard();
    const QString ldb = f.data() + QStringLiteral("Zeze.ldb");
    EXPECT_FALSE(TdmZeze::lockFileHeld(f.data()));
    {
        auto dm = f.openModule();
        EXPECT_TRUE(QFile::exists(ldb));
        EXPECT_TRUE(TdmZeze::lockFileHeld(f.data()));
        dm->close();
        EXPECT_FALSE(QFile::exists(ldb));
        EXPECT_FALSE(TdmZeze::lockFileHeld(f.data()));
    }
}

// A lock file counts while the process it names runs; one left by a dead process is stale.
TEST(LockFile, OnlyALiveOwnerHoldsIt)
{
    QProcess child;
    child.start(QStringLiteral("true"), {});
    ASSERT_TRUE(child.waitForStarted());
    const qint64 deadPid = child.processId();
    ASSERT_TRUE(child.waitForFinished());

    const struct {
        const char *what;
        qint64 pid;
        bool held;
    } cases[] = {
        {"this process", QCoreApplication::applicationPid(), true},
        {"a dead process", deadPid, false},
    };
    for (const auto &c : cases) {
        ZezeFolder f;
        f.standard();
        // The form QLockFile writes: pid, application name, host name.
        const QByteArray owner = QByteArray::number(c.pid) + '\n' +
                                 QCoreApplication::applicationName().toUtf8() + '\n' +
                                 QSysInfo::machineHostName().toUtf8() + '\n';
        f.writeFile(f.data() + QStringLiteral("Zeze.ldb"), owner);
        EXPECT_EQ(TdmZeze::lockFileHeld(f.data()), c.held) << c.what;
    }
}

TEST(LockFile, OpenTakesOverAStaleFile)
{
    ZezeFolder f;
    f.standard();
    f.writeFile(f.data() + QStringLiteral("Zeze.ldb"), "not a lock file of a running process");
    auto dm = f.openModule();
    EXPECT_TRUE(dm->isOpen());
}

} // namespace
