#include "support/TestEngine.h"
#include "support/Zezectl.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/statvfs.h>

namespace {

// A small disk of its own (a memory file system mounted for the test), holding a sample
// workplace with its month run, then filled to the last block. Needs the right to mount: a
// machine without it skips, saying so.
class FullDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (TestEngine::onServer())
            GTEST_SKIP() << "the server keeps its data on its own disk";
        ASSERT_TRUE(dir_.isValid());
        mount_ = dir_.filePath(QStringLiteral("disk"));
        QDir().mkpath(mount_);
        if (::mount("tmpfs", QFile::encodeName(mount_).constData(), "tmpfs", 0, "size=4m") != 0)
            GTEST_SKIP() << "no right to mount a small disk here";
        mounted_ = true;
        work_ = mount_ + QStringLiteral("/w");
        ASSERT_EQ(runZezectl({QStringLiteral("init"), work_, QStringLiteral("--sample")}).code, 0);
        ASSERT_EQ(runZezectl({QStringLiteral("payroll"), work_, QStringLiteral("--month"), QStringLiteral("2026-11")}).code, 0);
        fill();
    }
    void TearDown() override
    {
        if (mounted_)
            ::umount2(QFile::encodeName(mount_).constData(), MNT_DETACH);
    }

    // Every free block taken by one file, so the next write of any size fails.
    void fill()
    {
        QFile f(mount_ + QStringLiteral("/filler"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (f.write(block) == block.size() && f.flush()) {
        }
        f.close();
    }

    QTemporaryDir dir_;
    QString mount_, work_;
    bool mounted_ = false;
};

// Every writer says in Korean that the disk is full, on its first lines, and the English of
// the engine or a library (or a temporary file's name) comes, if at all, after "자세한 내용".
TEST_F(FullDisk, EveryWriterSaysTheDiskIsFullInKoreanFirst)
{
    const struct {
        const char *what;
        QStringList args;
    } cases[] = {
        {"payroll", {"payroll", work_, "--month", "2026-11", "--replace"}},
        {"daily wages", {"dailywage", work_, "--month", "2026-11"}},
        {"backup", {"backup", work_, "--to", mount_ + "/b"}},
        {"backup zip", {"backup", work_, "--to", mount_ + "/z", "--zip"}},
        {"compaction", {"check", work_, "--compact"}},
        {"payslip workbook", {"payslips", work_, "--month", "2026-11", "--xlsx", mount_ + "/p.xlsx"}},
        {"payslip pdf", {"payslips", work_, "--month", "2026-11", "--pdf", mount_ + "/p.pdf"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QDir().mkpath(mount_ + QStringLiteral("/b"));
        QDir().mkpath(mount_ + QStringLiteral("/z"));
        const CtlRun run = runZezectl(c.args);
        EXPECT_NE(run.code, 0) << run.out.toStdString();
        const QString err = run.err;
        const qsizetype detail = err.indexOf(QStringLiteral("자세한 내용: "));
        const QString korean = detail < 0 ? err : err.left(detail);
        EXPECT_TRUE(korean.contains(QStringLiteral("디스크가 가득")) || korean.contains(QStringLiteral("가득 찼"))
                    || korean.contains(QStringLiteral("빈 공간이 모자라")))
            << err.toStdString();
        for (const char *foreign : {"[ERROR]", "disk is full", "No space", ".tmp", "Unable to"})
            EXPECT_FALSE(korean.contains(QLatin1String(foreign))) << foreign << " in: " << err.toStdString();
    }
}

}  // namespace
