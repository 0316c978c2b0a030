// An archive's entry is weighed before it is unpacked: one that says it is larger than any
// database of ours, or than the room on the data folder's disk, writes nothing; one that brings
// more than it said is stopped.

#include "CareWorkplace.h"

#include "datacare/Backup.h"
#include "datacare/CareMessages.h"
#include "datacare/Restore.h"
#include "datacare/ZipArchive.h"

#include <QtEndian>

namespace {

// The archive at path with the uncompressed size its one entry declares set to size, in the
// entry's local header and in the central directory alike (so the two still agree).
void declareSize(const QString &path, quint32 size)
{
    QByteArray zip = CareWorkplace::bytes(path);
    const qsizetype local = zip.indexOf(QByteArray("PK\x03\x04", 4));
    const qsizetype central = zip.indexOf(QByteArray("PK\x01\x02", 4));
    ASSERT_EQ(local, 0);
    ASSERT_GT(central, 0);
    qToLittleEndian(size, zip.data() + local + 22);
    qToLittleEndian(size, zip.data() + central + 24);
    CareWorkplace::writeFile(path, zip);
}

class ArchiveSize : public ::testing::Test {
protected:
    CareWorkplace w;
    QString archive() const { return w.backups() + QStringLiteral("/ZezeBack.zip"); }

    void SetUp() override
    {
        w.write({"insert into Dept values ('01', '백업')"});
        ASSERT_TRUE(Backup::run(w.folder(), w.backups(), true).ok);
        w.write({"update Dept set DeptName = '원본'"});
    }
};

TEST_F(ArchiveSize, AnEntryTooLargeOrLongerThanDeclaredIsRefusedAndWritesNothing)
{
    struct Case {
        const char *what;
        quint32 declared;
        QString said;  // part of the message
    };
    const Case cases[] = {
        {"declares more than any database of ours", 0xF0000000u,
         CareText::archiveEntryTooLarge(archive())},
        {"brings more than it declares", 1000, QDir::toNativeSeparators(archive())},
    };
    const QByteArray good = CareWorkplace::bytes(archive());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CareWorkplace::writeFile(archive(), good);
        declareSize(archive(), c.declared);
        const QStringList before = w.content();
        const CareResult r = Restore::run(w.folder(), archive(), Restore::Source::Archive,
                                          [&] { return w.dm->open(); });
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.fatal);
        EXPECT_TRUE(r.message.startsWith(CareText::kArchiveRestoreFailed + "\r")) << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(c.said)) << r.message.toStdString();
        EXPECT_EQ(w.content(), before);
        EXPECT_EQ(CareWorkplace::files(w.data()), CareWorkplace::dataFiles());
    }
}

// The room is the data folder's disk's, measured by the restore; here it is given.
TEST_F(ArchiveSize, AnEntryLargerThanTheRoomLeftIsNotUnpacked)
{
    const QString dest = w.backups() + QStringLiteral("/unpacked");
    QString why;
    qint64 size = 0;
    EXPECT_EQ(ZipArchive::extractDatabase(archive(), dest, 1000, &why, &size),
              ZipArchive::ReadResult::NoRoom);
    EXPECT_GT(size, 1000);
    EXPECT_FALSE(QFileInfo::exists(dest));

    why.clear();
    EXPECT_EQ(ZipArchive::extractDatabase(archive(), dest, size, &why), ZipArchive::ReadResult::Ok)
        << why.toStdString();
    EXPECT_EQ(QFileInfo(dest).size(), size);
    EXPECT_EQ(CareWorkplace::deptsIn(dest), QStringLiteral("백업"));
}

}  // namespace
