#include "support/Zezectl.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kUnfinished = QStringLiteral("zezeinit.unfinished");

// `zezectl init DIR --sample` ended at once after step, as a kill there would end it.
CtlRun initStoppedAfter(const QString &dir, const QString &step)
{
    qputenv("ZEZE_TEST_STOP_AFTER", step.toUtf8());
    const CtlRun r = runZezectl({"init", dir, "--sample"});
    qunsetenv("ZEZE_TEST_STOP_AFTER");
    return r;
}

// Every file below dir, relative to it, sorted.
QStringList tree(const QString &dir)
{
    QStringList out;
    const QDir base(dir);
    for (const QFileInfo &f :
         QDir(dir).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        out << f.fileName();
        if (f.isDir())
            for (const QString &inner : tree(f.filePath()))
                out << f.fileName() + QLatin1Char('/') + inner;
    }
    out.sort();
    return out;
}

QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Killed after each of its steps, init leaves a folder the next init finishes: a workplace
// whose month pays, with nothing of the killed run left over.
TEST(InitInterrupted, TheNextInitRepairsTheFolderAfterAKillAtEveryStep)
{
    QTemporaryDir tmp;
    const QString whole = tmp.filePath("whole");
    ASSERT_EQ(runZezectl({"init", whole, "--sample"}).code, 0);
    const QStringList finished = tree(whole);

    for (const char *step : {"marker", "databases", "Common.mdb", "ZEZE.MDB", "telva.ini",
                             "NOMATITLE.gif", "davol.ini"}) {
        SCOPED_TRACE(step);
        const QString dir = tmp.filePath(QStringLiteral("at-") + QLatin1String(step));
        const CtlRun killed = initStoppedAfter(dir, QLatin1String(step));
        ASSERT_EQ(killed.code, 137) << killed.err.toStdString();
        ASSERT_TRUE(QFile::exists(dir + QLatin1Char('/') + kUnfinished));
        if (QString(step) != "davol.ini") {
            const CtlRun check = runZezectl({"check", dir});
            EXPECT_EQ(check.code, 1);
            EXPECT_TRUE(check.err.contains("zezectl init 을 다시 실행하면 마저 만듭니다")) << check.err.toStdString();
        }

        const CtlRun again = runZezectl({"init", dir, "--sample"});
        ASSERT_EQ(again.code, 0) << again.err.toStdString();
        EXPECT_TRUE(again.out.contains("이전 init 이 끝마치지 못한 폴더였습니다")) << again.out.toStdString();
        EXPECT_EQ(tree(dir), finished) << tree(dir).join(' ').toStdString();

        const CtlRun check = runZezectl({"check", dir});
        EXPECT_EQ(check.code, 0) << check.err.toStdString();
        const CtlRun pay = runZezectl({"payroll", dir, "--month", "2026-11"});
        EXPECT_EQ(pay.code, 0) << pay.err.toStdString();
    }
}

// A second kill during the repair is repaired the same way.
TEST(InitInterrupted, AKillDuringTheRepairIsRepairedToo)
{
    QTemporaryDir tmp;
    const QString dir = tmp.filePath("prog");
    ASSERT_EQ(initStoppedAfter(dir, "ZEZE.MDB").code, 137);
    ASSERT_EQ(initStoppedAfter(dir, "databases").code, 137);
    const CtlRun again = runZezectl({"init", dir});
    ASSERT_EQ(again.code, 0) << again.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir + QLatin1Char('/') + kUnfinished));
    EXPECT_FALSE(QFile::exists(dir + QStringLiteral("/telva.ini"))) << "the killed sample's settings went";
    EXPECT_EQ(runZezectl({"check", dir}).code, 0);
}

// Only a list of this program's own, in a folder without davol.ini, lets init remove anything;
// a finished workplace is never touched.
TEST(InitInterrupted, AFolderThatIsNotAKilledInitsIsLeftAlone)
{
    QTemporaryDir tmp;
    const QString dir = tmp.filePath("prog");
    ASSERT_EQ(runZezectl({"init", dir, "--sample"}).code, 0);
    ASSERT_EQ(runZezectl({"payroll", dir, "--month", "2026-11"}).code, 0);
    const QString zeze = dir + QStringLiteral("/DATA/ZEZE.MDB");
    const QByteArray paid = bytes(zeze);
    const QString list = dir + QLatin1Char('/') + kUnfinished;
    const auto plant = [&](const QByteArray &text) {
        QFile f(list);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    };

    // No list: the workplace is refused as ever.
    CtlRun r = runZezectl({"init", dir, "--sample"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("이미 davol.ini가 있습니다")) << r.err.toStdString();

    // A list that is not ours, or names a file outside what init makes.
    plant("DATA/ZEZE.MDB\n");
    r = runZezectl({"init", dir, "--sample"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("이 프로그램이 만든 것이 아닙니다")) << r.err.toStdString();
    const QByteArray head = QStringLiteral(
        "zezectl init 이 이 폴더를 만드는 중에 멈췄습니다. zezectl init 을 다시 실행하면 아래 화일을 지우고 새로 만듭니다.\n").toUtf8();
    plant(head + "DATA/../../elsewhere\n");
    r = runZezectl({"init", dir, "--sample"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("알 수 없는 이름")) << r.err.toStdString();
    EXPECT_EQ(bytes(zeze), paid);

    // Our list beside davol.ini: the killed run had finished; only the list goes.
    plant(head + "DATA/ZEZE.MDB\nDATA/Common.mdb\n");
    r = runZezectl({"init", dir, "--sample"});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(list));
    EXPECT_EQ(bytes(zeze), paid);
}

}  // namespace
