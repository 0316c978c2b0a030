#include "app/Startup.h"

#include "data/TdmZeze.h"
#include "support/Workplace.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A program folder made as the operator gets it, opened the way start-up opens it.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(work.dm);
        work.dm->close();  // each test opens the folder itself
    }

    QString program() const { return work.dir.path() + QStringLiteral("/"); }

    void writeDavol(const QByteArray &text)
    {
        QFile f(program() + QStringLiteral("davol.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

    bool open(TdmZeze &dm)
    {
        return Startup::openWorkplace(dm, [this](const QString &t) { shown << t; });
    }

    Workplace work;
    QStringList shown;
};

TEST_F(StartupTest, DeliveredWorkplaceOpensWithoutAMessage)
{
    TdmZeze dm(program());
    EXPECT_TRUE(open(dm));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(dm.isOpen());
    EXPECT_FALSE(Startup::hasUsers(dm));

    dm.qryExec(QStringLiteral("insert into ZezePass (aId, aPass, aConfirm, Name) "
                              "values (?, ?, ?, ?)"),
               {QStringLiteral("boss"), QStringLiteral("x"), QStringLiteral("Y"),
                QStringLiteral("사장")});
    EXPECT_TRUE(Startup::hasUsers(dm));
}

TEST_F(StartupTest, StartUpIniIsFoundWhateverItsCase)
{
    ASSERT_TRUE(QFile::rename(program() + QStringLiteral("davol.ini"),
                              program() + QStringLiteral("DAVOL.INI")));
    TdmZeze dm(program());
    EXPECT_TRUE(open(dm));
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(StartupTest, MissingStartUpIniEndsWithItsMessage)
{
    ASSERT_TRUE(QFile::remove(program() + QStringLiteral("davol.ini")));
    TdmZeze dm(program());
    EXPECT_FALSE(open(dm));
    EXPECT_EQ(shown,
              QStringList{"DAVOL.INI 화일이 존재하지 않아 더 이상 진행을 할 수 없습니다."});
    EXPECT_FALSE(dm.isOpen());
}

TEST_F(StartupTest, DataFolderWithoutDatabaseEndsWithTheTrimmedFolderInTheMessage)
{
    // Without its closing separator the folder names "...DATAZEZE.MDB", which is not there.
    const QString folder = program() + QStringLiteral("DATA");
    writeDavol("[DAVOL]\r\nDATAPATH=" + folder.toUtf8() + "   \r\n");
    TdmZeze dm(program());
    EXPECT_FALSE(open(dm));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first(),
              folder + " 위치에 ZEZE.MDB 데이터베이스 화일이 존재하지 않습니다. 화일 위치를 다시 "
                       "점검 하세요.");
    EXPECT_FALSE(dm.isOpen());
}

TEST_F(StartupTest, NoNamedJobTypeIsToldAndStartUpGoesOn)
{
    {
        TdmZeze dm(program());
        ASSERT_TRUE(open(dm));
        dm.qryExec(QStringLiteral("update JikJong set JikName = ''"));
    }
    TdmZeze dm(program());
    EXPECT_TRUE(open(dm));
    EXPECT_EQ(shown, QStringList{"직종테이블에 등록된 항목이 없습니다.\r최소한 1개의 직종이 "
                                 "존재해야 합니다."});
    EXPECT_TRUE(dm.isOpen());
}

TEST(InstanceLockTest, SecondCopyIsRefusedWhileTheFirstRuns)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("noDuplicate.lock"));
    {
        Startup::InstanceLock first(path);
        ASSERT_TRUE(first.acquire());
        Startup::InstanceLock second(path);
        EXPECT_FALSE(second.acquire());

        // A copy that has run for hours still holds its lock.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-6 * 3600),
                                     QFileDevice::FileModificationTime));
        file.close();
        Startup::InstanceLock third(path);
        EXPECT_FALSE(third.acquire());
    }
    // The first copy has ended.
    Startup::InstanceLock next(path);
    EXPECT_TRUE(next.acquire());
}

// The lock is the user's own: another user's copy neither shuts this user out nor leaves a
// file this user cannot take over. A file a killed copy left, whole or empty, is taken over.
TEST(InstanceLockTest, EachUserHasALockAndTakesOverWhatAKilledCopyLeft)
{
    // Where the lock lives, a folder of this user's alone, is tested in InstanceLock_test.cpp.

    QProcess gone;
    gone.start(QStringLiteral("true"), {});
    ASSERT_TRUE(gone.waitForFinished());
    const QByteArray leftovers[] = {
        QByteArray::number(gone.processId()) + "\nzezepay\n" + QSysInfo::machineHostName().toUtf8() + "\n",
        QByteArray(),
    };
    for (const QByteArray &left : leftovers) {
        QTemporaryDir dir;
        const QString lock = dir.filePath(QStringLiteral("noDuplicate.lock"));
        QFile file(lock);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(left);
        file.close();
        Startup::InstanceLock next(lock);
        EXPECT_TRUE(next.acquire()) << left.toStdString();
        EXPECT_TRUE(next.problem().isEmpty());
    }
}

// A lock that cannot be made at all is said, not taken for another running copy.
TEST(InstanceLockTest, ALockThatCannotBeMadeIsReported)
{
    QTemporaryDir dir;
    const QString lock = dir.filePath(QStringLiteral("missing-folder/noDuplicate.lock"));
    Startup::InstanceLock instance(lock);
    EXPECT_FALSE(instance.acquire());
    EXPECT_EQ(instance.problem(),
              QStringLiteral("실행 잠금 화일 %1을(를) 만들 수 없습니다.\r프로그램을 종료합니다."
                             "\r자세한 내용: %2: No such file or directory")
                  .arg(lock, QFileInfo(lock).absolutePath()));
}

TEST(StartupFolderTest, ProgramFolderIsTheExecutablesFolder)
{
    EXPECT_EQ(Startup::programFolderOf(QStringLiteral("/opt/zeze/zezepay")),
              QStringLiteral("/opt/zeze/"));
}

}  // namespace
