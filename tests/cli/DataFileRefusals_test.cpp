#include "support/Zezectl.h"
#include "workplace/DataFolderCreator.h"
#include "data/PathKind.h"
#include "data/ZezeFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Path -> checksum of every regular file under dir (a FIFO is listed, never read).
QMap<QString, QByteArray> checksums(const QString &dir)
{
    QMap<QString, QByteArray> sums;
    QDirIterator it(dir, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (pathKind(path) == PathKind::Regular && f.open(QIODevice::ReadOnly))
            sums[path] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
        else
            sums[path] = "not a regular file";
    }
    return sums;
}

// The sample workplace, which a payroll run would change, spoiled by one bad file, then the
// command run on it: it must refuse with one clear Korean message, exit non-zero, in time,
// and leave every file as it was.
class DataFileRefusals : public ::testing::Test {
public:
    void SetUp() override
    {
        DataFolderCreator creator(dir());
        ASSERT_TRUE(creator.create(true)) << creator.error().toStdString();
    }

    QString dir() const { return tmp.path() + QStringLiteral("/prog"); }
    QString file(const char *name) const { return dir() + QLatin1Char('/') + QLatin1String(name); }
    QString zeze() const { return file("DATA/ZEZE.MDB"); }

    struct Outcome {
        int exit = -1;
        QString err;
    };
    Outcome run(const QStringList &args, bool asOtherUser = false)
    {
        ChildSetup otherUser;
        if (asOtherUser) {
            otherUser = [] {
                // A user that owns none of the files; exits at once when it cannot become one.
                if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(99);
            };
        }
        const CtlRun r = runZezectl(args, otherUser);
        Outcome o;
        o.exit = r.code;
        o.err = r.err;
        return o;
    }

    QTemporaryDir tmp;
};

void makeFifo(const QString &path)
{
    QFile::remove(path);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
}

TEST_F(DataFileRefusals, CommandsRefuseBadFilesAndChangeNothing)
{
    const bool root = ::geteuid() == 0;
    const QStringList payroll{QStringLiteral("payroll"), dir(), QStringLiteral("--month"),
                              QStringLiteral("2026-11")};
    struct Case {
        const char *what;
        std::function<void(DataFileRefusals &)> spoil;
        QStringList args;
        bool asOtherUser;
        const char *said;  // part of the message
    };
    const Case cases[] = {
        {"FIFO named ZEZE.MDB", [](DataFileRefusals &t) { makeFifo(t.zeze()); }, payroll, false,
         "ZEZE.MDB 화일이 손상되었거나"},
        {"device named ZEZE.MDB",
         [](DataFileRefusals &t) {
             QFile::remove(t.zeze());
             ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), t.zeze()));
         },
         payroll, false, "ZEZE.MDB 화일이 손상되었거나"},
        {"FIFO named davol.ini", [](DataFileRefusals &t) { makeFifo(t.file("davol.ini")); },
         payroll, false, "davol.ini 화일이 손상되었거나 일반 화일이 아닙니다."},
        {"FIFO named telva.ini", [](DataFileRefusals &t) { makeFifo(t.file("telva.ini")); },
         payroll, false, "telva.ini 화일이 손상되었거나 일반 화일이 아닙니다."},
        // A settings file nobody may read is no file without settings: every command that
        // reads it refuses, naming it, rather than running on the defaults.
    };
    const QStringList readers[] = {
        payroll,
        {QStringLiteral("dailywage"), QStringLiteral("<dir>"), QStringLiteral("--month"), QStringLiteral("2026-11")},
        {QStringLiteral("ledger"), QStringLiteral("<dir>"), QStringLiteral("--month"), QStringLiteral("2026-11"),
         QStringLiteral("--pdf"), QStringLiteral("<tmp>/l.pdf")},
        {QStringLiteral("payslips"), QStringLiteral("<dir>"), QStringLiteral("--month"), QStringLiteral("2026-11"),
         QStringLiteral("--pdf"), QStringLiteral("<tmp>/p.pdf")},
    };
    QList<Case> all(std::begin(cases), std::end(cases));
    for (const QStringList &args : readers)
        all.append({"telva.ini that may not be read",
                    [root](DataFileRefusals &t) {
                        // Root reads any file: the command then runs as a user who owns none.
                        QFile::setPermissions(t.file("telva.ini"),
                                              root ? QFile::ReadOwner | QFile::WriteOwner : QFile::WriteOwner);
                    },
                    args, root, "telva.ini 화일을 읽을 수 없습니다."});
    const Case more[] = {
        {"another program's tables of our names",
         [](DataFileRefusals &t) {
             QStringList tables;
             for (const char *n : {"SaWon", "SuDang", "JikJong", "Dept", "Posi", "HoBong", "Pay"})
                 tables << QStringLiteral("create table %1(Code TEXT)").arg(QLatin1String(n));
             ZezeFolder::createForeignDatabase(t.zeze(), tables);
         },
         payroll, false, "인사 데이터베이스가 아닙니다."},
        {"database that may not be written",
         [root](DataFileRefusals &t) {
             // Root may write any file: the command then runs as a user who owns none of them.
             QFile::setPermissions(t.zeze(), root ? QFile::ReadOwner | QFile::WriteOwner
                                                        | QFile::ReadGroup | QFile::ReadOther
                                                  : QFile::ReadOwner | QFile::ReadGroup
                                                        | QFile::ReadOther);
         },
         payroll, root, "ZEZE.MDB 화일에 쓸 수 없습니다. 화일이나 그 폴더가 읽기 전용입니다."},
        {"data folder that may not be written",
         [root](DataFileRefusals &t) {
             // The file may be written, but the journal beside it cannot be made.
             if (root)
                 ASSERT_EQ(::chown(QFile::encodeName(t.zeze()).constData(), 65534, 65534), 0);
             else
                 QFile::setPermissions(t.file("DATA"), QFile::ReadOwner | QFile::ExeOwner);
         },
         payroll, root, "ZEZE.MDB 화일에 쓸 수 없습니다. 화일이나 그 폴더가 읽기 전용입니다."},
        {"init beside an old journal",
         [](DataFileRefusals &t) {
             QDir(t.dir()).removeRecursively();
             QDir().mkpath(t.file("DATA"));
             QFile j(t.file("DATA/ZEZE.MDB-journal"));
             ASSERT_TRUE(j.open(QIODevice::WriteOnly));
             j.write(QByteArray(1024, '\x11'));
         },
         {QStringLiteral("init"), QStringLiteral("<dir>")}, false,
         "이전 데이터베이스의 작업 화일 ZEZE.MDB-journal이(가) 남아 있습니다."},
    };
    all.append(QList<Case>(std::begin(more), std::end(more)));
    for (const auto &c : all) {
        QDir(dir()).removeRecursively();
        SetUp();
        c.spoil(*this);
        if (c.asOtherUser) {
            for (const QString &d : {tmp.path(), dir()})
                QFile::setPermissions(d, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                             | QFile::ReadOther | QFile::ExeOther);
        }
        QStringList args = c.args;
        args.replaceInStrings(QStringLiteral("<dir>"), dir());
        args.replaceInStrings(QStringLiteral("<tmp>"), tmp.path());
        const auto before = checksums(dir());

        const Outcome o = run(args, c.asOtherUser);
        EXPECT_NE(o.exit, 0) << c.what;
        EXPECT_NE(o.exit, -1) << c.what << ": " << o.err.toStdString();
        EXPECT_TRUE(o.err.contains(QString::fromUtf8(c.said))) << c.what << ": " << o.err.toStdString();
        EXPECT_EQ(checksums(dir()), before) << c.what;
        QFile::setPermissions(file("DATA"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// Another program holding the file: the command waits for it, then says so.
TEST_F(DataFileRefusals, FileHeldByAnotherProgramIsNamedAsInUse)
{
    // Read before the lock is taken: closing any handle of the file in this process would
    // drop the engine's lock with it.
    const auto before = checksums(dir());
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(zeze());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));

        const Outcome o = run({QStringLiteral("payroll"), dir(), QStringLiteral("--month"),
                               QStringLiteral("2026-11")});
        EXPECT_EQ(o.exit, 1);
        EXPECT_TRUE(o.err.contains(QStringLiteral("ZEZE.MDB 화일을 다른 프로그램이 사용하고 있어 열 수 없습니다.")))
            << o.err.toStdString();
        q.exec(QStringLiteral("ROLLBACK"));
    }
    QSqlDatabase::removeDatabase(name);
    EXPECT_EQ(checksums(dir()), before);
}

} // namespace
