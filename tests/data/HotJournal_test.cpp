#include "ZezeFixture.h"

#include <QProcess>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A writer killed with SIGKILL in the middle of its transaction leaves a hot journal and a
// half-written file. The next open rolls the journal back and works on the old content; the
// file is not called damaged.
TEST(HotJournal, KilledWriterIsRolledBackAtTheNextOpen)
{
    SKIP_ON_SERVER("the journal file beside the database file");
    QStringList rows;
    for (int i = 1; i <= 300; ++i)
        rows << QStringLiteral("insert into Dept (DeptNo, DeptName) values ('%1', '부서 %1')").arg(i);
    ZezeFolder f;
    f.standard(rows);
    const QString db = f.data() + QStringLiteral("ZEZE.MDB");
    const QString journal = db + QStringLiteral("-journal");
    const QByteArray before = fileBytes(db);

    QProcess writer;
    writer.start(QStringLiteral(HOT_JOURNAL_WRITER_PATH), {db});
    ASSERT_TRUE(writer.waitForStarted());
    ASSERT_TRUE(writer.waitForReadyRead(60000)) << writer.readAllStandardError().toStdString();
    ASSERT_EQ(writer.readLine().trimmed(), QByteArray("ready"))
        << writer.readAllStandardError().toStdString();
    writer.kill();  // SIGKILL: no rollback, no cleanup
    ASSERT_TRUE(writer.waitForFinished(10000));
    ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit);

    // The state a cut-off commit leaves: a journal with content and a file already changed.
    ASSERT_GT(QFileInfo(journal).size(), 0);
    ASSERT_NE(fileBytes(db), before);

    TdmZeze dm(f.program());
    const OpenResult r = dm.open();
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    QSqlQuery q = dm.qryOpen(QStringLiteral(
        "select count(*), sum(DeptName = '부서 ' || DeptNo) from Dept"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 300);
    EXPECT_EQ(q.value(1).toInt(), 300);
    q = dm.qryOpen(QStringLiteral("PRAGMA integrity_check"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("ok"));
    EXPECT_FALSE(QFile::exists(journal));
}

} // namespace
