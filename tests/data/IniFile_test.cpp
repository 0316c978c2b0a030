/*
 * Checks how IniFile reads and writes settings, using a real file in a temporary folder. Tests
 * plant raw bytes, open an IniFile on the same path, then compare the values it returns or the
 * bytes left on disk, because a write must leave the other lines, their endings and their
 * encodings as they were. The path is the state shared within a test: an IniFile must notice what
 * another object wrote there. A missing file yields defaults, whereas one that exists but cannot
 * be read raises DataValueError on reading and makes a write return false.
 */
#include "data/IniFile.h"

#include "data/DataValueError.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so each gets its own empty folder. Nothing exists
// at path() until a test puts it there; the missing-file and first-write tests rely on that.
class IniFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("telva.ini")); }

    // Replaces the whole file, since WriteOnly on its own truncates. The bytes are flushed when f
    // is destroyed on return, so an IniFile can read them straight after. A failed ASSERT leaves
    // this helper but not the calling test.
    void writeBytes(const QByteArray &bytes)
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Gives an empty array both for an empty file and for one that cannot be opened, so a
    // comparison needs some expected content to tell them apart.
    QByteArray readBytes() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(IniFileTest, MissingFileGivesEveryDefault)
{
    IniFile ini(path());
    EXPECT_EQ(ini.readStr("SetCompany", "LawKuk", "4.5"), "4.5");
    EXPECT_EQ(ini.readInt("SetCompany", "MonDay", 5), 5);
    EXPECT_TRUE(ini.readBool("SetCompany", "ynLawGo", true));
    EXPECT_FALSE(ini.hasKey("SetCompany", "LawKuk"));
    EXPECT_FALSE(QFile::exists(path()));  // reading never creates it
}

TEST_F(IniFileTest, ReadsValuesAsWritten)
{
    writeBytes("; settings\r\n"
               "[SetCompany]\r\n"
               "BonusMonth=3,6,9,12\r\n"
               "  MonDay = 25 \r\n"
               "Formula=a=b\r\n"
               "MinWonKuk=250,000\r\n"
               "Line1Day=1.5\r\n"
               "GunTae=abc\r\n"
               "ynLawKuk=2\r\n"
               "Empty=\r\n"
               "[setguntae02]\r\n"
               "JiKak=4\r\n");
    IniFile ini(path());
    struct Case { const char *section, *key, *value; };
    // Section and key match without regard to case, and a line splits at its first equals sign:
    // Formula=a=b gives a=b. Empty= counts as present, so the text read gives an empty string, not
    // the default.
    const Case texts[] = {
        {"SetCompany", "BonusMonth", "3,6,9,12"},
        {"SETCOMPANY", "bonusmonth", "3,6,9,12"},
        {"SetCompany", "Formula", "a=b"},
        {"SetCompany", "MinWonKuk", "250,000"},
        {"SetCompany", "Empty", ""},
        {"SetGunTae02", "JIKAK", "4"},
    };
    for (const Case &c : texts)
        EXPECT_EQ(ini.readStr(c.section, c.key, "default"), QString::fromUtf8(c.value)) << c.key;

    // The planted line has spaces around key and value; both must be trimmed for 25 to be found.
    EXPECT_EQ(ini.readInt("SetCompany", "MonDay", 5), 25);
    EXPECT_EQ(ini.readInt("SetGunTae02", "JiKak", 3), 4);
    EXPECT_EQ(ini.readInt("SetCompany", "Line1Day", 1), 1);     // not an integer
    EXPECT_EQ(ini.readInt("SetCompany", "GunTae", 0), 0);
    // Unlike the text read, an integer read finds no number in an empty value and falls back to 7.
    EXPECT_EQ(ini.readInt("SetCompany", "Empty", 7), 7);
    EXPECT_EQ(ini.readInt("SetCompany", "BonusMonth", 9), 9);  // "3,6,9,12" is text
    EXPECT_THROW(ini.readBool("SetCompany", "ynLawKuk", false), DataValueError);  // 2 is no flag
    EXPECT_EQ(ini.readInt("SetGunTae01", "JiKak", 3), 3);       // section missing
}

TEST_F(IniFileTest, AFlagIsOneOrZeroAndAnythingElseIsRefusedNamingKeyAndValue)
{
    // Bad text is treated differently from readInt, which falls back to its default: readBool
    // throws, even for an empty value. A missing key still gives the default, and spaces around 1
    // are trimmed.
    writeBytes("[SetCompany]\nynLawKuk=yes\nynLawGun=TRUE\nynLawGo=2\nynLawJangKi=\n1HourSu= 1 \n1HourGong=0\n");
    IniFile ini(path());
    EXPECT_TRUE(ini.readBool("SetCompany", "1HourSu", false));
    EXPECT_FALSE(ini.readBool("SetCompany", "1HourGong", true));
    EXPECT_TRUE(ini.readBool("SetCompany", "Missing", true));
    for (const char *key : {"ynLawKuk", "ynLawGun", "ynLawGo", "ynLawJangKi"}) {
        try {
            ini.readBool("SetCompany", QLatin1String(key), false);
            // Reached when readBool returns; without it, a refusal that did not happen would go
            // unnoticed.
            ADD_FAILURE() << key << " was read";
        } catch (const DataValueError &e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(key))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("1 또는 0이어야 합니다."))) << key;
        }
    }
}

TEST_F(IniFileTest, AFileThatIsThereButCannotBeReadRefusesEveryReadNamingItself)
{
    // A folder in the file's place cannot be opened, as a file without read permission cannot.
    ASSERT_TRUE(QDir().mkpath(path()));
    IniFile ini(path());
    try {
        ini.readStr("SetCompany", "LawKuk", "4.5");
        ADD_FAILURE() << "a default was given";
    } catch (const DataValueError &e) {
        EXPECT_TRUE(e.message().contains(path())) << e.message().toStdString();
    }
    // Answering false here would make an unreadable file look like one that lacks the key.
    EXPECT_THROW(ini.hasKey("SetCompany", "LawKuk"), DataValueError);
    EXPECT_FALSE(ini.writeStr("SetCompany", "LawKuk", "4.5"));
}

TEST_F(IniFileTest, GarbageLinesAreIgnoredAndKept)
{
    // The escape \x02 ends at g, which is no hex digit, so the word after the two control bytes
    // stays intact. None of the malformed lines may hide the [DAVOL] section or its DATAPATH key.
    const QByteArray original = "\x01\x02garbage\n[broken\n=novalue\n[DAVOL]\nnoequals\nDATAPATH=/x/DATA/\n";
    writeBytes(original);
    IniFile ini(path());
    EXPECT_EQ(ini.readStr("davol", "DataPath", "d"), "/x/DATA/");
    ASSERT_TRUE(ini.writeStr("DAVOL", "Other", "1"));
    const QByteArray after = readBytes();
    EXPECT_TRUE(after.startsWith("\x01\x02garbage\n[broken\n=novalue\n[DAVOL]\nnoequals\nDATAPATH=/x/DATA/\nOther=1\n"))
        << after.constData();
}

TEST_F(IniFileTest, WriteReplacesOneLineAndKeepsTheRest)
{
    writeBytes("; kept comment\r\n[SetCompany]\r\nLawKuk=4.5\r\nMonDay=5\r\n\r\n[Picture]\r\nInitDir=c:\\\r\n");
    IniFile ini(path());
    // The replaced line takes the caller's spelling of the key, so LawKuk becomes lawkuk, while
    // the section header keeps its own.
    ASSERT_TRUE(ini.writeStr("setcompany", "lawkuk", "4.75"));
    // A new key goes below the last filled line of its section, ahead of the blank line before
    // [Picture]; a new section goes at the end of the file.
    ASSERT_TRUE(ini.writeInt("SetCompany", "Line1Day", 21));
    ASSERT_TRUE(ini.writeBool("ZezePath", "Flag", true));
    EXPECT_EQ(readBytes(), QByteArray("; kept comment\r\n[SetCompany]\r\nlawkuk=4.75\r\nMonDay=5\r\n"
                                      "Line1Day=21\r\n\r\n[Picture]\r\nInitDir=c:\\\r\n"
                                      "[ZezePath]\r\nFlag=1\r\n"));
    EXPECT_EQ(ini.readStr("SetCompany", "LawKuk", ""), "4.75");
}

TEST_F(IniFileTest, NewFileIsCreatedByTheFirstWrite)
{
    IniFile ini(path());
    ASSERT_TRUE(ini.writeStr("SetCompany", "UserName", QString::fromUtf8("관리자")));
    EXPECT_EQ(ini.readStr("SetCompany", "UserName", ""), QString::fromUtf8("관리자"));
}

TEST_F(IniFileTest, Cp949FileIsReadAndKeepsItsEncoding)
{
    QStringEncoder enc("CP949");
    ASSERT_TRUE(enc.isValid());
    const QByteArray bytes = enc.encode(QString::fromUtf8("[SetCompany]\r\nUserName=홍길동\r\n"));
    writeBytes(bytes);
    IniFile ini(path());
    EXPECT_EQ(ini.readStr("SetCompany", "UserName", ""), QString::fromUtf8("홍길동"));
    // The added line is plain ASCII, the same bytes in CP949 and UTF-8, so any difference would
    // come from re-encoding the Korean name.
    ASSERT_TRUE(ini.writeStr("SetCompany", "MonDay", "10"));
    EXPECT_EQ(readBytes(), bytes + "MonDay=10\r\n");
}

// One comment saved by a CP949 editor: every other line stays UTF-8, read and written back
// byte for byte; only the changed line is new.
TEST_F(IniFileTest, OneCp949LineLeavesTheUtf8LinesAsTheyAre)
{
    QStringEncoder enc("CP949");
    ASSERT_TRUE(enc.isValid());
    const QByteArray comment = "; " + enc.encode(QString::fromUtf8("급여 설정")) + "\r\n";
    const QByteArray head = "[SetCompany]\r\nUserName=" + QString::fromUtf8("홍길동").toUtf8() + "\r\n";
    const QByteArray tail = "MonDay=5\n" + QString::fromUtf8("Memo=사원 메모").toUtf8();  // no end
    writeBytes(head + comment + tail);

    IniFile ini(path());
    EXPECT_EQ(ini.readStr("SetCompany", "UserName", ""), QString::fromUtf8("홍길동"));
    EXPECT_EQ(ini.readStr("SetCompany", "Memo", ""), QString::fromUtf8("사원 메모"));

    ASSERT_TRUE(ini.writeStr("SetCompany", "MonDay", "25"));
    ASSERT_TRUE(ini.writeStr("SetCompany", "Note", QString::fromUtf8("한글")));
    // MonDay keeps its LF. Memo had no line end, so one must be added before Note, or the two
    // would run together.
    EXPECT_EQ(readBytes(), head + comment + "MonDay=25\n" + QString::fromUtf8("Memo=사원 메모").toUtf8()
                               + "\r\n" + QString::fromUtf8("Note=한글").toUtf8() + "\r\n");
    EXPECT_EQ(IniFile(path()).readStr("SetCompany", "Note", ""), QString::fromUtf8("한글"));
}

// The parsed file is kept, and read again when another writer replaced or changed it.
TEST_F(IniFileTest, KeptFileIsReadAgainWhenItChanges)
{
    writeBytes("[SetCompany]\nMonDay=5\n");
    IniFile kept(path());
    EXPECT_EQ(kept.readInt("SetCompany", "MonDay", 0), 5);
    IniFile other(path());
    ASSERT_TRUE(other.writeStr("SetCompany", "MonDay", "6"));  // same size, same instant
    EXPECT_EQ(kept.readInt("SetCompany", "MonDay", 0), 6);
    QFile::remove(path());
    // With the file gone the kept values must go too: the default 0, not the last 6.
    EXPECT_EQ(kept.readInt("SetCompany", "MonDay", 0), 0);
    writeBytes("[SetCompany]\nMonDay=7\n");
    EXPECT_EQ(kept.readInt("SetCompany", "MonDay", 0), 7);
}

TEST_F(IniFileTest, UnreadableFileIsNotOverwritten)
{
    writeBytes("[SetCompany]\nMonDay=5\n");
    QFile::setPermissions(path(), QFileDevice::Permissions());
    QFile probe(path());
    // Rights such as root's pass over the permission bits, so the refusal cannot be provoked.
    if (probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running with rights that read any file";
    IniFile ini(path());
    EXPECT_FALSE(ini.writeStr("SetCompany", "MonDay", "6"));
    // Read permission must come back first, or readBytes would return an empty array and the
    // comparison would fail.
    QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(readBytes(), QByteArray("[SetCompany]\nMonDay=5\n"));
}

} // namespace
