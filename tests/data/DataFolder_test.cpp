#include "ZezeFixture.h"

#include "data/DataFolder.h"
#include "data/DbError.h"
#include "data/Schema.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The bytes of a database file made by the statements, on our schema or on an empty file.
QByteArray sqliteFile(const QStringList &statements, bool onOurSchema = false)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.db"));
    if (onOurSchema)
        ZezeFolder::createFileDatabase(path, statements);
    else
        ZezeFolder::createForeignDatabase(path, statements);
    return fileBytes(path);
}

// How many tables named PayMonth (in any case) the database path stands for has.
int payMonthTables(const QString &dbPath)
{
    int count = 0;
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = TestEngine::open(dbPath, name);
        EXPECT_TRUE(db.isOpen());
        for (const QString &table : db.tables(QSql::Tables))
            count += table.compare(QStringLiteral("PayMonth"), Qt::CaseInsensitive) == 0;
    }
    QSqlDatabase::removeDatabase(name);
    return count;
}

TEST(DataFolderOpen, MissingDavolIni)
{
    ZezeFolder f;
    ZezeFolder::createFileDatabase(f.data() + QStringLiteral("ZEZE.MDB"));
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
    ZezeFolder::createFileDatabase(f.data() + QStringLiteral("zeze.mdb"));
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
        ZezeFolder::createFileDatabase(f.data() + QStringLiteral("ZEZE.MDB"));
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
        f.standardFile();
        f.writeDavol(content);
        auto dm = f.openModule();
        EXPECT_TRUE(dm->isOpen()) << content.toStdString();
        EXPECT_EQ(dm->dataFolder().databasePath, f.data() + QStringLiteral("ZEZE.MDB"));
    }
}

TEST(DataFolderOpen, BackslashesAndRelativeDataPath)
{
    ZezeFolder f;
    f.standardFile();
    f.writeDavol("[DAVOL]\r\nDATAPATH=DATA\\\r\n");
    auto dm = f.openModule();
    EXPECT_TRUE(dm->isOpen());
}

// A program folder given relative to where a command started (zezectl payroll w): the data
// folder is taken from it once, with or without a DATAPATH, never as w/w/DATA.
TEST(DataFolderOpen, ARelativeProgramFolderIsTakenFromTheCurrentFolderOnce)
{
    const struct {
        const char *davol;
    } cases[] = {{""}, {"[DAVOL]\r\nDATAPATH=DATA/\r\n"}, {"[DAVOL]\r\nDATAPATH=DATA\\\r\n"}};
    for (const auto &c : cases) {
        ZezeFolder f;
        f.standardFile();
        f.writeDavol(c.davol);
        const QString was = QDir::currentPath();
        const QDir program(f.program());
        QDir parent = program;
        parent.cdUp();
        ASSERT_TRUE(QDir::setCurrent(parent.path()));
        DataFolder folder;
        const OpenResult r = DataFolder::resolve(program.dirName(), &folder);
        QDir::setCurrent(was);
        EXPECT_TRUE(r.ok()) << c.davol << r.message.toStdString();
        EXPECT_EQ(QFileInfo(folder.databasePath).canonicalFilePath(),
                  QFileInfo(f.data() + QStringLiteral("ZEZE.MDB")).canonicalFilePath())
            << c.davol;
    }
}

// A file that is not an intact database of ours is refused and left exactly as it was.
TEST(DataFolderOpen, DamagedOrForeignDatabaseIsLeftByteIdentical)
{
    ZezeFolder source;
    ZezeFolder::createFileDatabase(source.data() + QStringLiteral("good.db"),
                               {suDangRow(QStringLiteral("N01"), QStringLiteral("기본수당"),
                                          QStringLiteral("1"))});
    const QByteArray good = fileBytes(source.data() + QStringLiteral("good.db"));
    ASSERT_GT(good.size(), 8192);

    QByteArray random(20000, '\0');
    for (int i = 0; i < random.size(); ++i)
        random[i] = char((i * 7919 + 13) % 251);

    // Files another program made: one of its own tables, the six tables read at start-up by
    // their names but with other columns, and the whole schema with one table's columns changed.
    const QByteArray notes = sqliteFile({QStringLiteral("create table Notes(t TEXT)")});
    QStringList sameNames;
    for (const char *table : {"SaWon", "SuDang", "JikJong", "Dept", "Posi", "HoBong", "ZezePass"})
        sameNames << QStringLiteral("create table %1(Code TEXT, Memo TEXT)").arg(QLatin1String(table));
    const QByteArray sameTableNames = sqliteFile(sameNames);
    const QByteArray lackingColumns = sqliteFile(
        {QStringLiteral("drop table PayMonth"), QStringLiteral("alter table SaWon drop column Gibon")},
        true);
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"empty file", QByteArray()},
        {"truncated database", good.left(good.size() / 2)},
        {"database cut inside its header", good.left(60)},
        {"random bytes", random},
        {"text file", QByteArray("[DAVOL]\nDATAPATH=C:\\PAY\\\n")},
        {"a database of another program", notes},
        {"tables of our names with other columns", sameTableNames},
        {"our tables, one lacking a column", lackingColumns},
    };
    for (const auto &c : cases) {
        ZezeFolder f;
        f.writeDavol("[DAVOL]\nDATAPATH=" + f.data().toUtf8() + "\n");
        const QString db = f.data() + QStringLiteral("ZEZE.MDB");
        f.writeFile(db, c.bytes);
        TdmZeze dm(f.program());
        const OpenResult r = dm.open();
        EXPECT_EQ(r.error, OpenError::NotOurDatabase) << c.what;
        // What the check found follows on a detail line of its own.
        EXPECT_TRUE(r.message.startsWith(QStringLiteral("ZEZE.MDB 화일이 손상되었거나 인사 데이터베이스가 "
                                                        "아닙니다.\r자세한 내용: ")))
            << c.what << r.message.toStdString();
        EXPECT_TRUE(r.message.endsWith(QStringLiteral("\r프로그램을 종료합니다."))) << c.what;
        EXPECT_FALSE(dm.isOpen()) << c.what;
        EXPECT_EQ(fileBytes(db), c.bytes) << c.what;
        EXPECT_EQ(QDir(f.data()).entryList(QDir::Files), QStringList{QStringLiteral("ZEZE.MDB")})
            << c.what << ": nothing written beside it";
    }
}

TEST(DataFolderOpen, AFileWithoutThePayCalculationTablesGetsThemWithTheirKeys)
{
    ZezeFolder f;
    f.standard({QStringLiteral("drop table PayCalc"), QStringLiteral("drop table PayCalcMonth")});
    auto dm = f.openModule();
    ASSERT_TRUE(dm->isOpen());
    const QVariantList key{QStringLiteral("2026-11"), QStringLiteral("0001"), QStringLiteral("N01")};
    const QString insert = QStringLiteral(
        "insert into PayCalc (PayMonth, EmpNo, Code, Method) values (?, ?, ?, 'fixed')");
    dm->qryExec(insert, key);
    // The unique key came with the table: a second line of the same item is refused.
    EXPECT_THROW(dm->qryExec(insert, key), DbError);
    dm->qryExec(QStringLiteral("insert into PayCalcMonth (PayMonth, EmpNo) values (?, ?)"),
                {key[0], key[1]});
    EXPECT_THROW(dm->qryExec(QStringLiteral("insert into PayCalcMonth (PayMonth, EmpNo) values (?, ?)"),
                             {key[0], key[1]}),
                 DbError);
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
        // Its own columns: the server's row number is not one of them.
        const QList<Schema::ColumnInfo> columns = Schema::columnInfo(dm->ZezeConn(), QStringLiteral("PayMonth"));
        ASSERT_EQ(columns.size(), 1);
        EXPECT_EQ(columns.first().name.compare(QStringLiteral("rMonth"), Qt::CaseInsensitive), 0)
            << columns.first().name.toStdString();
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
    SKIP_ON_SERVER("Zeze.ldb, the lock file beside the database file");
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

// The form QLockFile writes: pid, application name, host name.
QByteArray lockOwner(qint64 pid, const QByteArray &host = QSysInfo::machineHostName().toUtf8())
{
    return QByteArray::number(pid) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
           + host + '\n';
}

qint64 deadProcessId()
{
    QProcess child;
    child.start(QStringLiteral("true"), {});
    child.waitForStarted();
    const qint64 pid = child.processId();
    child.waitForFinished();
    return pid;
}

// A lock file counts while a live owner holds it. One left by a dead process, an empty one
// and one of garbage (a crash while it was written, another tool) are stale; so the next open
// takes the file over and names itself in it.
TEST(LockFile, OnlyALiveOwnerHoldsIt)
{
    SKIP_ON_SERVER("Zeze.ldb, the lock file beside the database file");
    const qint64 self = QCoreApplication::applicationPid();
    const struct {
        const char *what;
        QByteArray content;
        bool held;
    } cases[] = {
        {"this process", lockOwner(self), true},
        {"a process on another computer", lockOwner(deadProcessId(), "other-pc"), true},
        {"a dead process", lockOwner(deadProcessId()), false},
        {"an empty file", QByteArray(), false},
        {"garbage", QByteArray("\x01\xfe not a lock file\n\n"), false},
        {"a process id of 0", lockOwner(0), false},
    };
    for (const auto &c : cases) {
        ZezeFolder f;
        f.standard();
        const QString ldb = f.data() + QStringLiteral("Zeze.ldb");
        f.writeFile(ldb, c.content);
        EXPECT_EQ(TdmZeze::lockFileHeld(f.data()), c.held) << c.what;

        f.writeFile(ldb, c.content);
        auto dm = f.openModule();
        EXPECT_TRUE(dm->isOpen()) << c.what;  // the database is shared either way
        const QByteArray now = fileBytes(ldb);
        if (c.held)
            EXPECT_EQ(now, c.content) << c.what << ": a live owner keeps its file";
        else
            EXPECT_TRUE(now.startsWith(QByteArray::number(self) + '\n'))
                << c.what << ": taken over, now " << now.toStdString();
    }
}

// An owner holds its file locked from the moment it creates it, before its name is written:
// a file caught empty at that moment is not stale.
TEST(LockFile, AFileBeingWrittenIsNotTakenOver)
{
    SKIP_ON_SERVER("Zeze.ldb, the lock file beside the database file");
    ZezeFolder f;
    f.standard();
    const QString ldb = f.data() + QStringLiteral("Zeze.ldb");
    f.writeFile(ldb, QByteArray());
    const int fd = ::open(QFile::encodeName(ldb).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    EXPECT_TRUE(TdmZeze::lockFileHeld(f.data()));
    EXPECT_TRUE(QFile::exists(ldb));
    ::close(fd);
    EXPECT_FALSE(TdmZeze::lockFileHeld(f.data()));
}

// Only regular files are read: a FIFO or device in the place of the database, the start-up
// file or the settings file is refused at once instead of hanging, with the message for a
// damaged database or one naming the settings file that is no regular file; a symbolic link to a regular file is fine.
TEST(DataFolderOpen, OnlyRegularFilesAreOpened)
{
    const QString damaged = notOurDatabaseMessage();
    enum Kind { Fifo, DeviceLink, Folder, LinkToDatabase };
    const struct {
        const char *what;
        const char *name;  // beside the program, or in DATA/ for ZEZE.MDB
        Kind kind;
        OpenError error;
    } cases[] = {
        {"FIFO database", "DATA/ZEZE.MDB", Fifo, OpenError::NotOurDatabase},
        {"device database", "DATA/ZEZE.MDB", DeviceLink, OpenError::NotOurDatabase},
        {"folder database", "DATA/ZEZE.MDB", Folder, OpenError::DatabaseMissing},
        {"FIFO davol.ini", "davol.ini", Fifo, OpenError::SettingsNotAFile},
        {"device davol.ini", "davol.ini", DeviceLink, OpenError::SettingsNotAFile},
        {"folder davol.ini", "davol.ini", Folder, OpenError::DavolIniMissing},
        {"FIFO telva.ini", "telva.ini", Fifo, OpenError::SettingsNotAFile},
        {"device telva.ini", "telva.ini", DeviceLink, OpenError::SettingsNotAFile},
        {"folder telva.ini", "telva.ini", Folder, OpenError::SettingsNotAFile},
        {"link to the database", "DATA/ZEZE.MDB", LinkToDatabase, OpenError::None},
    };
    for (const auto &c : cases) {
        ZezeFolder f;
        f.standardFile();
        const QString path = f.program() + QLatin1String(c.name);
        const QString moved = f.program() + QStringLiteral("real.mdb");
        ASSERT_TRUE(QFile::rename(path, moved) || !QFile::exists(path)) << c.what;
        switch (c.kind) {
        case Fifo:
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << c.what;
            break;
        case DeviceLink:
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)) << c.what;
            break;
        case Folder:
            ASSERT_TRUE(QDir().mkpath(path)) << c.what;
            break;
        case LinkToDatabase:
            ASSERT_TRUE(QFile::link(moved, path)) << c.what;
            break;
        }
        TdmZeze dm(f.program());
        const OpenResult r = dm.open();
        EXPECT_EQ(r.error, c.error) << c.what << ": " << r.message.toStdString();
        EXPECT_EQ(dm.isOpen(), c.error == OpenError::None) << c.what;
        if (c.error == OpenError::NotOurDatabase)
            EXPECT_EQ(r.message, damaged) << c.what;
        if (c.error == OpenError::DavolIniMissing)
            EXPECT_EQ(r.message, davolMissingMessage()) << c.what;
        if (c.error == OpenError::SettingsNotAFile)
            EXPECT_EQ(r.message, f.program() + QLatin1String(c.name)
                                     + QStringLiteral(" 화일이 손상되었거나 일반 "
                                                      "화일이 아닙니다.\r프로그램을 종료합니다."))
                << c.what;
    }
}

} // namespace

// A file made before the daily wages kept their local tax: still ours, and the column is there
// after opening, with the rows it had.
TEST(DataFolderOpen, PayilWithoutTaxJuGainsTheColumnAndKeepsItsRows)
{
    ZezeFolder f;
    f.standard({QStringLiteral("alter table Payil drop column TaxJu"),
                QStringLiteral("insert into Payil (PayMonth, EmpNo, N) values ('2026-11', '0013', 1500000)")});
    {
        auto dm = f.openModule();
        QSqlQuery q = dm->qryOpen(QStringLiteral("select N, TaxJu from Payil"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toLongLong(), 1500000);
        EXPECT_EQ(q.value(1).toLongLong(), 0);
    }
    auto again = f.openModule();  // the second start finds the column and adds nothing
    const QStringList columns = Schema::columnsOf(again->ZezeConn(), QStringLiteral("Payil"));
    EXPECT_EQ(std::count_if(columns.cbegin(), columns.cend(),
                            [](const QString &c) { return c.compare(QStringLiteral("TaxJu"), Qt::CaseInsensitive) == 0; }),
              1);
}
