#include "app/Startup.h"
#include "support/HangGuard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets an environment variable for one test and puts it back after.
class EnvVar {
public:
    EnvVar(const char *name, const QByteArray &value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvVar()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char *name_;
    bool had_;
    QByteArray old_;
};

QString makeFolder(const QString &path, mode_t mode)
{
    QDir().mkpath(path);
    ::chmod(QFile::encodeName(path).constData(), mode);
    return path;
}

// Only a folder of this user's, closed to everyone else, may hold the lock: in /tmp another
// user could put a file or a link under the lock's name before the program ever starts.
TEST(InstanceLockFolderTest, OnlyAFolderOfTheUsersOwnClosedToOthersIsTaken)
{
    QTemporaryDir tmp;
    const bool root = ::geteuid() == 0;
    struct Case {
        const char *what;
        std::function<QString()> make;
        const char *detail;  // "" when the folder is taken
    };
    const Case cases[] = {
        {"own folder, 0700", [&] { return makeFolder(tmp.filePath("own"), 0700); }, ""},
        {"open to the group", [&] { return makeFolder(tmp.filePath("group"), 0750); }, "mode 0750, not 0700"},
        {"open to all", [&] { return makeFolder(tmp.filePath("all"), 01777); }, "mode 1777, not 0700"},
        {"a link to one's own folder",
         [&] {
             makeFolder(tmp.filePath("real"), 0700);
             QFile::link(tmp.filePath("real"), tmp.filePath("link"));
             return tmp.filePath("link");
         },
         "not a directory"},
        {"a file", [&] {
             QFile f(tmp.filePath("file"));
             f.open(QIODevice::WriteOnly);
             return tmp.filePath("file");
         },
         "not a directory"},
        {"missing", [&] { return tmp.filePath("missing"); }, "No such file or directory"},
    };
    for (const Case &c : cases) {
        const QString folder = c.make();
        const QString problem = Startup::privateFolderProblem(folder);
        if (*c.detail == 0) {
            EXPECT_TRUE(problem.isEmpty()) << c.what << ": " << problem.toStdString();
            continue;
        }
        EXPECT_TRUE(problem.startsWith(QStringLiteral("실행 잠금 폴더 %1 은(는) 현재 사용자만 쓸 수 있는 폴더가 아니어서")
                                           .arg(folder)))
            << c.what << ": " << problem.toStdString();
        EXPECT_TRUE(problem.endsWith(QStringLiteral("\r자세한 내용: ") + QString::fromUtf8(c.detail)))
            << c.what << ": " << problem.toStdString();
    }
    if (root) {
        // Another user's folder, however closed.
        const QString other = makeFolder(tmp.filePath("other"), 0700);
        ASSERT_EQ(::chown(QFile::encodeName(other).constData(), 65534, 65534), 0);
        EXPECT_TRUE(Startup::privateFolderProblem(other).endsWith(QStringLiteral("owned by uid 65534, not 0")));
    }
}

TEST(InstanceLockFolderTest, RuntimeFolderHoldsTheLockElseAFolderMadeForIt)
{
    QTemporaryDir tmp;
    {
        const QString runtime = makeFolder(tmp.filePath("run"), 0700);
        EnvVar xdg("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        const Startup::LockFolder folder = Startup::instanceLockFolder();
        EXPECT_EQ(folder.path, runtime);
        EXPECT_TRUE(folder.problem.isEmpty()) << folder.problem.toStdString();

        // The default lock is made there, and a second copy is turned away without a word.
        Startup::InstanceLock first;
        ASSERT_TRUE(first.acquire()) << first.problem().toStdString();
        EXPECT_TRUE(QFileInfo::exists(runtime + QStringLiteral("/zezepay-noDuplicate.lock")));
        Startup::InstanceLock second;
        EXPECT_FALSE(second.acquire());
        EXPECT_TRUE(second.problem().isEmpty()) << second.problem().toStdString();
    }
    {
        // A runtime folder others may enter is refused, not quietly replaced by another place.
        const QString runtime = makeFolder(tmp.filePath("open"), 0755);
        EnvVar xdg("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        Startup::InstanceLock lock;
        EXPECT_FALSE(lock.acquire());
        EXPECT_TRUE(lock.problem().contains(runtime)) << lock.problem().toStdString();
        EXPECT_FALSE(QFileInfo::exists(runtime + QStringLiteral("/zezepay-noDuplicate.lock")));
    }
    {
        // Without one, a folder of the user's own in the temporary folder, made closed.
        EnvVar xdg("XDG_RUNTIME_DIR", QByteArray());
        EnvVar tmpdir("TMPDIR", QFile::encodeName(tmp.path()));
        const QString own = tmp.filePath(QStringLiteral("zezepay-%1").arg(::geteuid()));
        const Startup::LockFolder folder = Startup::instanceLockFolder();
        EXPECT_EQ(folder.path, own);
        EXPECT_TRUE(folder.problem.isEmpty()) << folder.problem.toStdString();
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(own).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        EXPECT_EQ(Startup::instanceLockFolder().path, own);  // found again, not made anew

        // One another user made first, or made open, is never used.
        ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0777), 0);
        EXPECT_TRUE(Startup::instanceLockFolder().problem.contains(own));
        ASSERT_TRUE(QDir(own).removeRecursively());
        ASSERT_TRUE(QFile::link(tmp.filePath("elsewhere"), own));
        EXPECT_TRUE(Startup::instanceLockFolder().problem.contains(own));
    }
}

// A lock that cannot be taken says so, naming the file and the cause; only a running copy's lock
// ends start-up without a word.
TEST(InstanceLockFolderTest, ALockThatCannotBeTakenSaysWhy)
{
    QTemporaryDir tmp;
    const QString fifo = tmp.filePath(QStringLiteral("fifo.lock"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folderLock = tmp.filePath(QStringLiteral("folder.lock"));
    ASSERT_TRUE(QDir().mkdir(folderLock));
    const QString device = tmp.filePath(QStringLiteral("device.lock"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), device));
    QFile plain(tmp.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString underFile = tmp.filePath(QStringLiteral("plain/noDuplicate.lock"));

    struct Case {
        QString path;
        QString said;
    };
    const Case cases[] = {
        {fifo, fifo + QStringLiteral(" 은(는) 일반 파일이 아니어서")},
        {folderLock, folderLock + QStringLiteral(" 은(는) 일반 파일이 아니어서")},
        {device, device + QStringLiteral(" 은(는) 일반 파일이 아니어서")},
        {underFile, QStringLiteral("실행 잠금 화일 %1을(를) 만들 수 없습니다.").arg(underFile)},
    };
    for (const Case &c : cases) {
        Startup::InstanceLock lock(c.path);
        EXPECT_FALSE(withinBound([&] { return lock.acquire(); }, {fifo}, qPrintable(c.path)));
        EXPECT_TRUE(lock.problem().startsWith(c.said)) << lock.problem().toStdString();
        EXPECT_TRUE(lock.problem().contains(QStringLiteral("프로그램을 종료합니다."))) << lock.problem().toStdString();
    }
    EXPECT_TRUE(Startup::InstanceLock(underFile).problem().isEmpty());  // nothing said before it is tried
}

}  // namespace
