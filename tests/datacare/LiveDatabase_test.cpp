// What a restore does with the database it replaces: an intact one (a cut-off write included)
// as always, anything else kept aside under a dated name that takes no other file's place.

#include "CareWorkplace.h"

#include "datacare/Backup.h"
#include "datacare/CareMessages.h"
#include "datacare/LiveDatabase.h"
#include "datacare/Restore.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

using Source = Restore::Source;

// The entries of the data folder besides the registration and lock files.
QStringList entries(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot);
    names.removeAll(QStringLiteral("Zeze.users"));
    names.removeAll(QStringLiteral("Zeze.ldb"));
    return names;
}

TEST(LiveDatabase, AsideNameIsDatedAndTakesNoOtherFilesPlace)
{
    QTemporaryDir dir;
    const QString db = dir.filePath("ZEZE.MDB");
    const QDateTime at(QDate(2026, 12, 18), QTime(10, 30, 0));
    const QString first = db + QStringLiteral(".손상-20261218-103000");
    EXPECT_EQ(LiveDatabase::asideName(db, at), first);
    // The name, or only a journal of it, already there: the next free number.
    CareWorkplace::writeFile(first, "earlier");
    EXPECT_EQ(LiveDatabase::asideName(db, at), first + "-2");
    CareWorkplace::writeFile(first + "-2-journal", "earlier journal");
    EXPECT_EQ(LiveDatabase::asideName(db, at), first + "-3");
}

// A write cut off by kill -9 leaves a hot journal: the database is intact once the engine has
// played it, so it is replaced as always and nothing is kept aside.
TEST(LiveDatabase, ACutOffWriteIsNoDamage)
{
    SKIP_ON_SERVER("the journal file beside the database file");
    CareWorkplace w;
    w.write({"insert into Dept values ('01', '백업')"});
    ASSERT_TRUE(Backup::run(w.folder(), w.backups(), false).ok);
    w.write({"update Dept set DeptName = '원본'"});

    QProcess writer;
    writer.start(QStringLiteral(HOT_JOURNAL_WRITER_PATH), {w.database()});
    ASSERT_TRUE(writer.waitForStarted());
    ASSERT_TRUE(writer.waitForReadyRead(60000)) << writer.readAllStandardError().toStdString();
    writer.kill();
    ASSERT_TRUE(writer.waitForFinished(10000));
    ASSERT_GT(QFileInfo(w.database() + "-journal").size(), 0);

    const LiveDatabase::Found found = LiveDatabase::examine(w.data());
    EXPECT_EQ(found.state, LiveDatabase::State::Intact) << found.why.toStdString();
    EXPECT_GT(QFileInfo(w.database() + "-journal").size(), 0);  // judged on a copy

    const CareResult r = Restore::run(w.folder(), w.backups(), Source::Folder,
                                      [&] { return w.dm->open(); });
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.message, CareText::kRestoreDone);
    w.dm->close();
    EXPECT_EQ(w.depts(), QStringLiteral("백업"));
    EXPECT_EQ(entries(w.data()), CareWorkplace::dataFiles());
}

// A damaged database moved aside is not put back when the restored one does not open either:
// the program must end, and the message still says where the damaged file is.
TEST(LiveDatabase, ADamagedDatabaseStaysAsideWhenNothingOpens)
{
    SKIP_ON_SERVER("the database file");
    CareWorkplace w;
    w.write({"insert into Dept values ('01', '백업')"});
    ASSERT_TRUE(Backup::run(w.folder(), w.backups(), true).ok);
    const QByteArray damaged = CareWorkplace::bytes(w.database()).left(3000);
    CareWorkplace::writeFile(w.database(), damaged);

    const OpenResult refused = OpenResult::failure(
        OpenError::CannotConnect, QStringLiteral("열 수 없음\r프로그램을 종료합니다."));
    int calls = 0;
    const CareResult r = Restore::run(w.folder(), w.backups(), Source::Archive, [&] {
        ++calls;
        return refused;
    });
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.fatal);
    EXPECT_EQ(calls, 1);
    const QStringList added = entries(w.data()).filter(QRegularExpression("^ZEZE\\.MDB\\.손상-"));
    ASSERT_EQ(added.size(), 1);
    const QString aside = w.data() + "/" + added.first();
    EXPECT_EQ(CareWorkplace::bytes(aside), damaged);
    // The sentence of the open, where the file was kept, and then that the program ends.
    EXPECT_EQ(r.message, CareText::kArchiveRestoreFailed + "\r열 수 없음\r" + CareText::movedAside(aside)
                             + "\r프로그램을 종료합니다.");
    EXPECT_EQ(w.depts(), QStringLiteral("백업"));
}

}  // namespace
