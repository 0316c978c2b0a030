#include "support/PlantedFiles.h"
#include "workplace/DataFolderCreator.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct BoundedRun {
    bool finished = false;
    int code = -1;
    QString err;
};

// zezectl with a bound on its run: a guard against a hang, generous, not a measure of speed.
// A command stuck on a FIFO is released by a writer opening and closing it, then killed.
BoundedRun zezectl(const QStringList &args, const QString &fifo, bool asOtherUser = false)
{
    QProcess p;
    if (asOtherUser) {
        p.setChildProcessModifier([] {
            // A user that owns none of the files; exits at once when it cannot become one.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(99);
        });
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("ZEZECTL_QT_MESSAGES"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ZEZECTL_PATH), args);
    BoundedRun r;
    r.finished = p.waitForFinished(20000);
    if (!r.finished) {
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Each file zezectl opens, replaced by what is no regular file (or, for a settings file, by one
// far too large): every command that opens it ends at once with a message naming that file.
TEST(CliNonRegularFiles, EachFileACommandOpensIsRefusedByNameWithoutWaiting)
{
    QTemporaryDir tmp;
    const QString dir = tmp.path() + QStringLiteral("/prog");
    const QStringList payroll{QStringLiteral("payroll"), dir, QStringLiteral("--month"), QStringLiteral("2026-11")};
    const QStringList check{QStringLiteral("check"), dir};
    const QStringList backup{QStringLiteral("backup"), dir, QStringLiteral("--to"), tmp.path() + QStringLiteral("/bk")};
    const QStringList ledger{QStringLiteral("ledger"), dir, QStringLiteral("--month"), QStringLiteral("2026-11"),
                             QStringLiteral("--pdf"), tmp.path() + QStringLiteral("/l.pdf")};
    struct Target {
        const char *name;
        bool settings;
        QList<QStringList> commands;
        const char *named;
    };
    const Target targets[] = {
        {"davol.ini", true, {payroll, check, backup}, "davol.ini"},
        {"telva.ini", true, {payroll, ledger}, "telva.ini"},
        {"DATA/ZEZE.MDB", false, {payroll}, "ZEZE.MDB"},
        {"DATA/ZEZE.MDB-journal", false, {payroll, check, backup}, "ZEZE.MDB-journal"},
        {"DATA/ZEZE.MDB-wal", false, {payroll, check, backup}, "ZEZE.MDB-wal"},
        {"DATA/Zeze.ldb", false, {payroll, check, backup}, "Zeze.ldb"},
        {"DATA/Zeze.users", false, {payroll, check, backup}, "Zeze.users"},
    };
    for (const Target &t : targets) {
        for (const Planted kind : {Planted::Fifo, Planted::Folder, Planted::Device, Planted::Oversize}) {
            if (kind == Planted::Oversize && !t.settings)
                continue;
            for (const QStringList &args : t.commands) {
                QDir(dir).removeRecursively();
                DataFolderCreator creator(dir);
                ASSERT_TRUE(creator.create(true)) << creator.error().toStdString();
                const QString path = dir + QLatin1Char('/') + QLatin1String(t.name);
                plant(path, kind);
                const std::string what = std::string(t.name) + " as " + plantedName(kind) + ", " + args.first().toStdString();
                const BoundedRun r = zezectl(args, path);
                ASSERT_TRUE(r.finished) << what << ": still running after 20 s";
                EXPECT_NE(r.code, 0) << what;
                EXPECT_NE(r.code, -1) << what << ": " << r.err.toStdString();
                EXPECT_TRUE(r.err.contains(QLatin1String(t.named), Qt::CaseInsensitive))
                    << what << ": " << r.err.toStdString();
            }
        }
    }
}

// A backup to restore from that is no regular file: refused, in time, the live file kept.
TEST(CliNonRegularFiles, RestoreFromWhatIsNoRegularFileEndsWithARefusal)
{
    QTemporaryDir tmp;
    const QString dir = tmp.path() + QStringLiteral("/prog");
    const QString backups = tmp.path() + QStringLiteral("/bk");
    const QString sources[] = {backups + QStringLiteral("/Zeze.mdb"), backups + QStringLiteral("/ZezeBack.zip")};
    for (const QString &source : sources) {
        for (const Planted kind : {Planted::Fifo, Planted::Device}) {
            QDir(tmp.path()).removeRecursively();
            QDir().mkpath(backups);
            DataFolderCreator creator(dir);
            ASSERT_TRUE(creator.create(true)) << creator.error().toStdString();
            plant(source, kind);
            for (const QString &from : {backups, source}) {
                const std::string what = from.toStdString() + " with " + plantedName(kind);
                const BoundedRun r = zezectl({QStringLiteral("restore"), dir, QStringLiteral("--from"), from}, source);
                ASSERT_TRUE(r.finished) << what << ": still running after 20 s";
                EXPECT_NE(r.code, 0) << what;
                EXPECT_NE(r.code, -1) << what << ": " << r.err.toStdString();
                EXPECT_FALSE(r.err.isEmpty()) << what;
            }
        }
    }
}

// A workplace shared by the users of a group: the first to open it registers in Zeze.users, and
// the file takes the database's mode, so the next user gets in. One that is closed to a user
// is named as the file at fault, not the database.
TEST(CliNonRegularFiles, AnotherUserOfASharedWorkplaceGetsInOrIsToldWhichFileStopsHim)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a command as another user";
    QTemporaryDir tmp;
    const QString dir = tmp.path() + QStringLiteral("/prog");
    DataFolderCreator creator(dir);
    ASSERT_TRUE(creator.create(true)) << creator.error().toStdString();
    const QString users = dir + QStringLiteral("/DATA/Zeze.users");
    for (const QString &d : {tmp.path(), dir, dir + QStringLiteral("/DATA")})
        ASSERT_EQ(::chmod(QFile::encodeName(d).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dir + QStringLiteral("/DATA/ZEZE.MDB")).constData(), 0666), 0);
    const mode_t mask = ::umask(077);
    const QStringList payroll{QStringLiteral("payroll"), dir, QStringLiteral("--month"), QStringLiteral("2026-11")};

    const BoundedRun first = zezectl(payroll, users);
    ::umask(mask);
    ASSERT_EQ(first.code, 0) << first.err.toStdString();
    const BoundedRun other = zezectl(payroll + QStringList{QStringLiteral("--replace")}, users, true);
    EXPECT_EQ(other.code, 0) << other.err.toStdString();

    ASSERT_EQ(::chmod(QFile::encodeName(users).constData(), 0600), 0);
    const BoundedRun shut = zezectl(payroll + QStringList{QStringLiteral("--replace")}, users, true);
    EXPECT_EQ(shut.code, 1);
    EXPECT_TRUE(shut.err.startsWith(users + QStringLiteral(" 파일을 열 수 없습니다."))) << shut.err.toStdString();
    EXPECT_TRUE(shut.err.contains(QStringLiteral("자세한 내용: Permission denied"))) << shut.err.toStdString();
}

}  // namespace
