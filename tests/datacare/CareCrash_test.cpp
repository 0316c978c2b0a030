#include "CareWorkplace.h"

#include "datacare/Backup.h"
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

// The file at path is an intact database of ours holding the departments want.
void expectIntact(const QString &path, const QStringList &allowed)
{
    EXPECT_EQ(CareFiles::problemOf(path), QString()) << path.toStdString();
    EXPECT_TRUE(allowed.contains(CareWorkplace::depts(path))) << CareWorkplace::depts(path).toStdString();
}

// The program opens its database afterwards: the kill left no registration behind.
void expectOpens(CareWorkplace &w)
{
    const OpenResult r = w.dm->open();
    EXPECT_TRUE(r.ok()) << r.message.toStdString();
    w.dm->close();
}

const int kDelays[] = {0, 1, 3, 7, 15, 30, 60};

TEST(CareCrash, KilledBackupLeavesTheDatabaseAndTheLastBackup)
{
    CareWorkplace w;
    CareWorkplace::write(w.database(), {"insert into Dept values ('01', '원본')"});
    const QStringList content{QStringLiteral("원본")};
    ASSERT_TRUE(Backup::run(w.data(), w.backups(), true).ok);
    for (int delay : kDelays) {
        SCOPED_TRACE(delay);
        killDuring({"backup", w.programFolder(), w.backups()}, delay);
        expectOpens(w);
        expectIntact(w.database(), content);
        expectIntact(w.backups() + QStringLiteral("/Zeze.mdb"), content);
        const QString extracted = CareFiles::tempNameIn(w.backupDir.path(), "check");
        QString why;
        ASSERT_EQ(ZipArchive::extractDatabase(w.backups() + QStringLiteral("/ZezeBack.zip"), extracted, &why),
                  ZipArchive::ReadResult::Ok) << why.toStdString();
        expectIntact(extracted, content);
        QFile::remove(extracted);
        // The next backup tidies what the killed one left and works.
        EXPECT_TRUE(Backup::run(w.data(), w.backups(), false).ok);
        EXPECT_EQ(CareWorkplace::files(w.backups()), (QStringList{"Zeze.mdb", "ZezeBack.zip"})) << CareWorkplace::files(w.backups()).join(" ").toStdString();
    }
}

TEST(CareCrash, KilledRestoreLeavesTheOldOrTheNewDatabase)
{
    CareWorkplace w;
    const QString a = w.backups() + QStringLiteral("/a"), b = w.backups() + QStringLiteral("/b");
    CareWorkplace::write(w.database(), {"insert into Dept values ('01', '가')"});
    ASSERT_TRUE(Backup::run(w.data(), a, false).ok);
    CareWorkplace::write(w.database(), {"update Dept set DeptName = '나'"});
    ASSERT_TRUE(Backup::run(w.data(), b, false).ok);
    const QByteArray backupA = CareWorkplace::bytes(a + QStringLiteral("/Zeze.mdb"));
    const QByteArray backupB = CareWorkplace::bytes(b + QStringLiteral("/Zeze.mdb"));
    for (int delay : kDelays) {
        SCOPED_TRACE(delay);
        killDuring({"restore", w.programFolder(), a, b}, delay);
        expectOpens(w);
        expectIntact(w.database(), {QStringLiteral("가"), QStringLiteral("나")});
        EXPECT_EQ(CareWorkplace::bytes(a + QStringLiteral("/Zeze.mdb")), backupA);
        EXPECT_EQ(CareWorkplace::bytes(b + QStringLiteral("/Zeze.mdb")), backupB);
    }
}

TEST(CareCrash, KilledCompactionLeavesTheDatabaseWhole)
{
    CareWorkplace w;
    QStringList fill;
    for (int i = 0; i < 400; ++i)
        fill << QStringLiteral("insert into Dept values ('%1', '부서')").arg(i, 4, 10, QLatin1Char('0'));
    fill << QStringLiteral("delete from Dept where DeptNo > '0002'");
    CareWorkplace::write(w.database(), fill);
    const QStringList content{QStringLiteral("부서,부서,부서")};
    for (int delay : kDelays) {
        SCOPED_TRACE(delay);
        killDuring({"compact", w.programFolder()}, delay);
        expectOpens(w);
        expectIntact(w.database(), content);
    }
}

}  // namespace
