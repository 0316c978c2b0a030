#include "CareWorkplace.h"

#include "datacare/Backup.h"
#include "datacare/ServerBackup.h"
#include "datacare/ZipArchive.h"

#include <QProcess>
#include <QThread>

namespace {

// Starts the child on op, waits for its first round, lets it run delayMs more and kills it.
void killDuring(const QStringList &args, int delayMs)
{
    QProcess child;
    child.start(QStringLiteral(CARE_CRASH_CHILD_PATH), args);
    ASSERT_TRUE(child.waitForStarted());
    ASSERT_TRUE(child.waitForReadyRead(60000)) << child.readAllStandardError().toStdString();
    ASSERT_EQ(child.readLine().trimmed(), QByteArray("ready")) << child.readAllStandardError().toStdString();
    QThread::msleep(delayMs);
    child.kill();  // SIGKILL: no cleanup of any kind
    ASSERT_TRUE(child.waitForFinished(10000));
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAllStandardError().toStdString();
}

// The file at path is an intact database of ours holding one of the department lists allowed.
void expectIntact(const QString &path, const QStringList &allowed)
{
    EXPECT_EQ(CareFiles::problemOf(path), QString()) << path.toStdString();
    EXPECT_TRUE(allowed.contains(CareWorkplace::deptsIn(path))) << CareWorkplace::deptsIn(path).toStdString();
}

// The same for the workplace's database, the file or the server's.
void expectWorkplaceIntact(const CareWorkplace &w, const QStringList &allowed)
{
    if (!TestEngine::onServer())
        return expectIntact(w.database(), allowed);
    EXPECT_TRUE(allowed.contains(w.depts())) << w.depts().toStdString();
}

// The program opens its database afterwards: the kill left no registration behind. On the
// server, the killed program's session ends soon after it (its transaction rolled back); the
// next restore would count it as another user until then.
void expectOpens(CareWorkplace &w)
{
    const OpenResult r = w.dm->open();
    EXPECT_TRUE(r.ok()) << r.message.toStdString();
    w.dm->close();
    if (!TestEngine::onServer())
        return;
    QString why;
    int others = -1;
    for (int wait = 0; wait < 100 && others != 0; ++wait) {
        others = ServerBackup::otherUsers(w.folder().server, &why);
        if (others != 0)
            QThread::msleep(100);
    }
    EXPECT_EQ(others, 0) << why.toStdString();
}

const int kDelays[] = {0, 1, 3, 7, 15, 30, 60};

TEST(CareCrash, KilledBackupLeavesTheDatabaseAndTheLastBackup)
{
    CareWorkplace w;
    w.write({"insert into Dept values ('01', '원본')"});
    const QStringList content{QStringLiteral("원본")};
    ASSERT_TRUE(Backup::run(w.folder(), w.backups(), true).ok);
    for (int delay : kDelays) {
        SCOPED_TRACE(delay);
        killDuring({"backup", w.programFolder(), w.backups()}, delay);
        expectOpens(w);
        expectWorkplaceIntact(w, content);
        expectIntact(w.backups() + QStringLiteral("/Zeze.mdb"), content);
        const QString extracted = CareFiles::tempNameIn(w.backupDir.path(), "check");
        QString why;
        ASSERT_EQ(ZipArchive::extractDatabase(w.backups() + QStringLiteral("/ZezeBack.zip"), extracted, -1, &why),
                  ZipArchive::ReadResult::Ok) << why.toStdString();
        expectIntact(extracted, content);
        QFile::remove(extracted);
        // The next backup tidies what the killed one left and works.
        EXPECT_TRUE(Backup::run(w.folder(), w.backups(), false).ok);
        EXPECT_EQ(CareWorkplace::files(w.backups()), (QStringList{"Zeze.mdb", "ZezeBack.zip"})) << CareWorkplace::files(w.backups()).join(" ").toStdString();
    }
}

TEST(CareCrash, KilledRestoreLeavesTheOldOrTheNewDatabase)
{
    CareWorkplace w;
    const QString a = w.backups() + QStringLiteral("/a"), b = w.backups() + QStringLiteral("/b");
    w.write({"insert into Dept values ('01', '가')"});
    ASSERT_TRUE(Backup::run(w.folder(), a, false).ok);
    w.write({"update Dept set DeptName = '나'"});
    ASSERT_TRUE(Backup::run(w.folder(), b, false).ok);
    const QByteArray backupA = CareWorkplace::bytes(a + QStringLiteral("/Zeze.mdb"));
    const QByteArray backupB = CareWorkplace::bytes(b + QStringLiteral("/Zeze.mdb"));
    for (int delay : kDelays) {
        SCOPED_TRACE(delay);
        killDuring({"restore", w.programFolder(), a, b}, delay);
        expectOpens(w);
        expectWorkplaceIntact(w, {QStringLiteral("가"), QStringLiteral("나")});
        EXPECT_EQ(CareWorkplace::bytes(a + QStringLiteral("/Zeze.mdb")), backupA);
        EXPECT_EQ(CareWorkplace::bytes(b + QStringLiteral("/Zeze.mdb")), backupB);
    }
}

TEST(CareCrash, KilledCompactionLeavesTheDatabaseWhole)
{
    SKIP_ON_SERVER("compaction rewrites the database file; the server compacts its own storage");
    CareWorkplace w;
    QStringList fill;
    for (int i = 0; i < 400; ++i)
        fill << QStringLiteral("insert into Dept values ('%1', '부서')").arg(i, 4, 10, QLatin1Char('0'));
    fill << QStringLiteral("delete from Dept where DeptNo > '0002'");
    w.write(fill);
    const QStringList content{QStringLiteral("부서,부서,부서")};
    for (int delay : kDelays) {
        SCOPED_TRACE(delay);
        killDuring({"compact", w.programFolder()}, delay);
        expectOpens(w);
        expectWorkplaceIntact(w, content);
    }
}

}  // namespace
