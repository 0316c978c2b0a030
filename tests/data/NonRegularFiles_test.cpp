#include "data/DatabaseUsers.h"
#include "data/DataValueError.h"
#include "data/IniFile.h"
#include "data/SafeOpen.h"
#include "data/TdmZeze.h"
#include "personnel/PostalLookup.h"
#include "support/HangGuard.h"
#include "support/PlantedFiles.h"
#include "workplace/DataFolderCreator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(SafeOpenTest, OnlyARegularFileWithinItsBoundIsOpened)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    struct Case {
        std::function<void()> make;
        FileRefusal refusal;
        const char *said;
    };
    const Case cases[] = {
        {[] {}, FileRefusal::Missing, "파일이 없습니다."},
        {[&] { plant(path, Planted::Fifo); }, FileRefusal::NotAFile, "일반 파일이 아니어서"},
        {[&] { plant(path, Planted::Folder); }, FileRefusal::NotAFile, "일반 파일이 아니어서"},
        {[&] { plant(path, Planted::Device); }, FileRefusal::NotAFile, "일반 파일이 아니어서"},
        {[&] { plant(path, Planted::Oversize); }, FileRefusal::TooLarge,
         "파일이 너무 큽니다(2097152바이트). 1048576바이트가 넘는 파일은 읽지 않습니다."},
        {[&] {
             QFile::remove(path);
             ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("loop")), dir.filePath(QStringLiteral("loop"))));
             ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("loop")), path));
         },
         FileRefusal::Unreadable, "\r자세한 내용: Too many levels of symbolic links"},
    };
    for (const Case &c : cases) {
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        c.make();
        QByteArray bytes = "left over";
        const FileCheck check = withinBound(
            [&] { return readRegularFile(path, kTextFileLimit, &bytes); }, {path}, c.said);
        EXPECT_EQ(check.refusal, c.refusal) << c.said;
        EXPECT_TRUE(bytes.isEmpty()) << c.said;
        const QString message = fileRefusalMessage(check, path);
        EXPECT_TRUE(message.startsWith(path)) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.said))) << message.toStdString();
        EXPECT_EQ(checkRegularFile(path, kTextFileLimit).refusal, c.refusal) << c.said;
    }

    // A regular file, reached through a link as a set-up may have it, is read whole, and a
    // file exactly at the bound is still read.
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
    const QString real = dir.filePath(QStringLiteral("real.ini"));
    {
        QFile f(real);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(kTextFileLimit, 'x'));
    }
    ASSERT_TRUE(QFile::link(real, path));
    QByteArray bytes;
    EXPECT_TRUE(readRegularFile(path, kTextFileLimit, &bytes).ok());
    EXPECT_EQ(bytes.size(), kTextFileLimit);
    EXPECT_EQ(checkRegularIfPresent(dir.filePath(QStringLiteral("none"))).refusal, FileRefusal::None);
}

// A settings file of a gigabyte took several gigabytes of memory; one in place of a FIFO hung.
// Each is refused naming the file, and nothing of it is written over.
TEST(SafeOpenTest, SettingsFileBeyondItsBoundOrNotAFileIsRefusedByName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("telva.ini"));
    for (const Planted kind : {Planted::Fifo, Planted::Folder, Planted::Device, Planted::Oversize}) {
        plant(path, kind);
        IniFile ini(path);
        const QString said = withinBound(
            [&] {
                try {
                    ini.readStr(QStringLiteral("SetCompany"), QStringLiteral("PayDay"), QString());
                } catch (const DataValueError &e) {
                    return e.message();
                }
                return QString();
            },
            {path}, plantedName(kind));
        EXPECT_TRUE(said.startsWith(QStringLiteral("설정 파일을 읽을 수 없습니다. ") + path)) << plantedName(kind) << ": " << said.toStdString();
        EXPECT_FALSE(ini.writeStr(QStringLiteral("SetCompany"), QStringLiteral("PayDay"), QStringLiteral("25")))
            << plantedName(kind);
        if (kind == Planted::Oversize)
            EXPECT_EQ(QFileInfo(path).size(), 2 * 1024 * 1024);
    }
}

// The workplace as the window program opens it, one of its files replaced by something that is
// no regular file (or too large for a settings file): the data module refuses at once, naming
// that file, and stays closed.
class DataModuleNonRegularFiles : public ::testing::Test {
protected:
    void SetUp() override { make(); }
    void make()
    {
        QDir(dir()).removeRecursively();
        DataFolderCreator creator(dir());
        ASSERT_TRUE(creator.create(false)) << creator.error().toStdString();
    }
    QString dir() const { return tmp.path() + QStringLiteral("/prog"); }
    QString file(const QString &name) const { return dir() + QLatin1Char('/') + name; }

    QTemporaryDir tmp;
};

TEST_F(DataModuleNonRegularFiles, OpenRefusesEachFileThatIsNoRegularFile)
{
    struct Target {
        const char *name;
        bool settings;  // a text file read whole: its size is bounded too
        const char *named;  // what the message names (a FIFO davol.ini cannot be found by name)
    };
    const Target targets[] = {
        {"davol.ini", true, "davol.ini"},
        {"telva.ini", true, "telva.ini"},
        {"DATA/ZEZE.MDB", false, "ZEZE.MDB"},
        {"DATA/ZEZE.MDB-journal", false, "ZEZE.MDB-journal"},
        {"DATA/ZEZE.MDB-wal", false, "ZEZE.MDB-wal"},
        {"DATA/Zeze.ldb", false, "Zeze.ldb"},
        {"DATA/Zeze.users", false, "Zeze.users"},
    };
    for (const Target &t : targets) {
        for (const Planted kind : {Planted::Fifo, Planted::Folder, Planted::Device, Planted::Oversize}) {
            if (kind == Planted::Oversize && !t.settings)
                continue;
            make();
            const QString path = file(QString::fromUtf8(t.name));
            plant(path, kind);
            const std::string what = std::string(t.name) + " as " + plantedName(kind);
            TdmZeze dm(dir());
            const OpenResult r = withinBound([&] { return dm.open(); }, {path}, what.c_str());
            EXPECT_FALSE(r.ok()) << what;
            EXPECT_FALSE(dm.isOpen()) << what;
            // A folder named davol.ini or ZEZE.MDB is not found as the file: the message of a
            // missing one names it as such.
            EXPECT_TRUE(r.message.contains(QString::fromUtf8(t.named), Qt::CaseInsensitive))
                << what << ": " << r.message.toStdString();
        }
    }
}

// The post-code database is opened by its own connection, read-only: neither it nor a journal
// beside it may hold the look-up.
TEST_F(DataModuleNonRegularFiles, PostalLookupRefusesWhatIsNoRegularFile)
{
    for (const char *name : {"DATA/Common.mdb", "DATA/Common.mdb-journal"}) {
        for (const Planted kind : {Planted::Fifo, Planted::Device}) {
            make();
            const QString path = file(QString::fromUtf8(name));
            plant(path, kind);
            PostalLookup lookup(file(QStringLiteral("DATA/Common.mdb")));
            const bool opened = withinBound([&] { return lookup.open(); }, {path}, name);
            EXPECT_FALSE(opened) << name << " as " << plantedName(kind);
            EXPECT_TRUE(lookup.error().startsWith(PostalLookup::unreadableMessage())) << lookup.error().toStdString();
            EXPECT_TRUE(lookup.error().contains(path)) << lookup.error().toStdString();
        }
    }
}

mode_t modeOf(const QString &path)
{
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    return st.st_mode & 07777;
}

// Every user of a shared workplace registers in Zeze.users: made 0600 it locked out everyone but
// the first. It takes the database's mode, whatever the umask of whoever made it.
TEST_F(DataModuleNonRegularFiles, UsersFileTakesTheDatabasesModeWhateverTheUmask)
{
    const QString data = file(QStringLiteral("DATA"));
    const QString users = DatabaseUsers::fileIn(data);
    const mode_t oldMask = ::umask(077);
    for (const mode_t mode : {mode_t(0660), mode_t(0640), mode_t(0600), mode_t(0666)}) {
        QFile::remove(users);
        ASSERT_EQ(::chmod(QFile::encodeName(file(QStringLiteral("DATA/ZEZE.MDB"))).constData(), mode), 0);
        DatabaseUsers one;
        EXPECT_EQ(one.share(data), DatabaseUsers::Result::Taken) << one.problem().toStdString();
        EXPECT_EQ(modeOf(users), mode) << std::oct << mode;
    }
    // A file an older copy made 0600 is brought in line by its owner.
    ASSERT_EQ(::chmod(QFile::encodeName(file(QStringLiteral("DATA/ZEZE.MDB"))).constData(), 0660), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(users).constData(), 0600), 0);
    DatabaseUsers again;
    EXPECT_EQ(again.share(data), DatabaseUsers::Result::Taken);
    EXPECT_EQ(modeOf(users), mode_t(0660));
    ::umask(oldMask);
}

// One that cannot be opened is named as itself, not as the database.
TEST_F(DataModuleNonRegularFiles, UsersFileThatCannotBeOpenedIsNamed)
{
    const QString data = file(QStringLiteral("DATA"));
    const QString users = DatabaseUsers::fileIn(data);
    struct Case {
        Planted kind;
        const char *said;
    };
    for (const Case &c : {Case{Planted::Fifo, "일반 파일이 아니어서"}, Case{Planted::Folder, "파일을 열 수 없습니다."},
                          Case{Planted::Device, "파일을 열 수 없습니다."}}) {
        plant(users, c.kind);
        DatabaseUsers one;
        EXPECT_EQ(withinBound([&] { return one.share(data); }, {users}, plantedName(c.kind)),
                  DatabaseUsers::Result::Failed);
        EXPECT_TRUE(one.problem().startsWith(users)) << one.problem().toStdString();
        EXPECT_TRUE(one.problem().contains(QString::fromUtf8(c.said))) << one.problem().toStdString();

        TdmZeze dm(dir());
        const OpenResult r = withinBound([&] { return dm.open(); }, {users}, plantedName(c.kind));
        EXPECT_TRUE(r.message.startsWith(users)) << r.message.toStdString();
        EXPECT_FALSE(r.message.contains(QStringLiteral("ZEZE.MDB"))) << r.message.toStdString();
        QDir(users).removeRecursively();
        QFile::remove(users);
    }
}

}  // namespace
