/*
 * Exercises compaction of a closed workplace's SQLite file, judging it by the result message, the
 * rows kept and the files left in the data folder. The tests change the file over connections of
 * their own, then hand Compaction the folder path. On the server engine they are skipped, as there
 * is no such file to compact.
 */
#include "CareWorkplace.h"

#include "datacare/CareMessages.h"
#include "datacare/Compaction.h"

namespace {

TEST(Compaction, TwiceInARowShrinksAndKeepsTheRows)
{
    SKIP_ON_SERVER("compaction of the database file; the server compacts its own storage");
    CareWorkplace w;
    QStringList fill;
    for (int i = 0; i < 200; ++i)
        fill << QStringLiteral("insert into Dept values ('%1', '%2')").arg(i).arg(QString(300, QLatin1Char('가')));
    // Two hundred names of 300 characters go in and one row stays. SQLite keeps freed pages in the
    // file unless auto-vacuum is on, so the size taken next is far above what row 7 needs.
    fill << QStringLiteral("delete from Dept where DeptNo <> '7'");
    CareWorkplace::writeDb(w.database(), fill);
    const qint64 before = QFileInfo(w.database()).size();

    // The second round starts from an already compacted file, and the folder listing in both
    // rounds shows that no working file stays behind.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const CareResult r = Compaction::run(w.data());
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        EXPECT_EQ(r.message, CareText::kPackDone);
        EXPECT_EQ(CareWorkplace::deptsIn(w.database()), QString(300, QLatin1Char('가')));
        EXPECT_EQ(CareWorkplace::files(w.data()), (QStringList{"Common.mdb", "ZEZE.MDB"}));
    }
    EXPECT_LT(QFileInfo(w.database()).size(), before);
    EXPECT_TRUE(Compaction::check(w.data()).ok);
}

// A file whose check fails is left byte for byte: rebuilding it would drop what cannot be read.
TEST(Compaction, DamagedFileIsNotCompacted)
{
    SKIP_ON_SERVER("compaction of the database file; the server compacts its own storage");
    CareWorkplace w;
    QStringList fill;
    for (int i = 0; i < 300; ++i)
        fill << QStringLiteral("insert into Dept values ('%1', '%2')").arg(i, 4, 10, QLatin1Char('0')).arg(QString(100, QLatin1Char('x')));
    CareWorkplace::writeDb(w.database(), fill);
    // Scribble over the middle of the file: index and table pages, not the header.
    QByteArray bytes = CareWorkplace::bytes(w.database());
    // At 8001 bytes the loop would write offsets 4000 to 6999, still inside the array.
    ASSERT_GT(bytes.size(), 8000);  // scribbling past the end of a short read would be the test's own fault
    for (qsizetype i = bytes.size() / 2; i < bytes.size() / 2 + 3000; ++i)
        bytes[i] = char(0x5a);
    CareWorkplace::writeFile(w.database(), bytes);

    for (const auto &op : {&Compaction::check, &Compaction::run}) {
        const CareResult r = op(w.data());
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.message.startsWith(CareText::kPackFailed + "\r")) << r.message.toStdString();
        EXPECT_EQ(CareWorkplace::bytes(w.database()), bytes);
    }
}

TEST(Compaction, MissingDatabaseAndOtherUserAreSaid)
{
    SKIP_ON_SERVER("compaction of the database file; the server compacts its own storage");
    CareWorkplace w;
    TdmZeze other(w.programFolder());
    ASSERT_TRUE(other.open().ok());
    EXPECT_EQ(Compaction::run(w.data()).message, CareText::kPackInUse);
    // Closed before the rename, so that the next refusal is about the missing file and not about
    // the other user.
    other.close();
    ASSERT_TRUE(QFile::rename(w.database(), w.database() + QStringLiteral(".away")));
    EXPECT_EQ(Compaction::run(w.data()).message, CareText::kPackNoSource);
}

}  // namespace
