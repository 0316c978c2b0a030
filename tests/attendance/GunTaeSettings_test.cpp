/*
 * Checks the attendance rules kept per job type in the settings file, and the check an entry must
 * pass first. The fixture points a SettingsFile and an IniFile at the same file in a temporary
 * folder: tests write raw text or call writeGunTae, then read back through GunTaeSettings::read or
 * inspect the sections and keys. The last test needs no file and runs checkGunTae over a table of
 * entries.
 */
#include "attendance/GunTaeSettings.h"

#include "codes/SettingsFile.h"
#include "data/IniFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class GunTaeSettingsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The order of these members matters: the file's path comes from dir, and ini takes its path
    // from file.
    SettingsFile file{dir.filePath(QStringLiteral("telva.ini"))};
    IniFile ini{file.path};

    // The rates stand in the order ExtTime, NigTime, HolTime, HETime, HNTime, which is how
    // writeGunTae maps them to keys.
    static GunTaeEntry fullEntry()
    {
        GunTaeEntry e;
        e.jiKakOn = e.joTeOn = e.minDayOn = true;
        e.jiKak = 3;
        e.joTe = 4;
        e.minDay = 5;
        e.minDayMin = 1;
        e.rates = {150, 200, 150, 250, 300};
        return e;
    }
};

TEST_F(GunTaeSettingsTest, MissingFileOrSectionGivesTheDefaults)
{
    // Nothing has been written yet, so this read meets no file at all.
    EXPECT_EQ(GunTaeSettings::read(ini, "01"), GunTaeSettings());
    file.write("[SetGunTae01]\r\nJiKak=0\r\nHNTime=250\r\n");
    const GunTaeSettings second = GunTaeSettings::read(ini, "02");
    EXPECT_EQ(second, GunTaeSettings());
    EXPECT_EQ(second.JiKak, 3);
    EXPECT_EQ(second.MinDay, 3);
    EXPECT_EQ(second.MinDayMin, 0);
    EXPECT_EQ(second.HNTime, 100);
    const GunTaeSettings first = GunTaeSettings::read(ini, "01");
    // A stored 0 is a value of its own and is not replaced by the default 3. JoTe, which the
    // section lacks, does get its default.
    EXPECT_EQ(first.JiKak, 0);
    EXPECT_EQ(first.HNTime, 250);
    EXPECT_EQ(first.JoTe, 3);
}

TEST_F(GunTaeSettingsTest, WritesTheKeysOfTheJobTypesSectionOnly)
{
    // Another section and a lower-case name for job type 02 are already there. The write must
    // leave the first alone and not add a second SetGunTae02.
    file.write("[SetCompany]\r\nMonDay=10\r\n[setguntae02]\r\nMinDayMin=2\r\n");
    ASSERT_TRUE(writeGunTae(ini, "02", fullEntry()));
    // The section written before in small letters is the one written to.
    EXPECT_EQ(file.sections(), QStringList({"SetCompany", "setguntae02"}));
    const auto e = file.entries();
    EXPECT_EQ(e.keys(), QStringList({"SetCompany/MonDay", "setguntae02/ExtTime",
                                     "setguntae02/HETime", "setguntae02/HNTime",
                                     "setguntae02/HolTime", "setguntae02/JiKak",
                                     "setguntae02/JoTe", "setguntae02/MinDay",
                                     "setguntae02/MinDayMin", "setguntae02/NigTime"}));
    // JiKak is not set here because the 3 in fullEntry equals the default.
    GunTaeSettings expected;
    expected.JoTe = 4;
    expected.MinDay = 5;
    expected.MinDayMin = 1;
    expected.ExtTime = 150;
    expected.NigTime = 200;
    expected.HolTime = 150;
    expected.HETime = 250;
    expected.HNTime = 300;
    EXPECT_EQ(GunTaeSettings::read(ini, "02"), expected);
}

TEST_F(GunTaeSettingsTest, UntickedBoxesWriteZeroAndKeepTheStoredOption)
{
    file.write("[SetGunTae01]\r\nMinDayMin=2\r\n");
    // The numbers 3, 4 and 5 stay in the entry, so the zeros read back come from the unticked
    // boxes alone.
    GunTaeEntry e = fullEntry();
    e.jiKakOn = e.joTeOn = e.minDayOn = false;
    // Differs from the 2 in the file to show that the option is not written while the absence box
    // is unticked.
    e.minDayMin = 0;
    ASSERT_TRUE(writeGunTae(ini, "01", e));
    const GunTaeSettings s = GunTaeSettings::read(ini, "01");
    EXPECT_EQ(s.JiKak, 0);
    EXPECT_EQ(s.JoTe, 0);
    EXPECT_EQ(s.MinDay, 0);
    EXPECT_EQ(s.MinDayMin, 2);
}

TEST(GunTaeCheck, RefusesWithTheMessageAndTheFieldToCorrect)
{
    // Starts from an entry that passes and lets each case change only what it is about.
    const auto entry = [](auto change) {
        GunTaeEntry e;
        e.jiKakOn = e.joTeOn = e.minDayOn = true;
        e.jiKak = e.joTe = e.minDay = 3;
        e.rates = {100, 100, 100, 100, 100};
        change(e);
        return e;
    };
    // The days must be more than the days taken off them: 3 less 2 and 2 less 1 pass, while 2 less
    // 2, 1 less 1 and 0 less 0 are refused. This rule speaks before an empty late count and before
    // a bad rate, so cases with two mistakes expect its message. An unticked box takes its count
    // out of the check.
    const struct Case {
        const char *what;
        QString jikNo;
        GunTaeEntry e;
        const char *message;  // "" accepted
        GunTaeField focus;
        int rate;
    } cases[] = {
        {"accepted", "01", entry([](GunTaeEntry &) {}), "", GunTaeField::JobType, 0},
        {"no job type", "", entry([](GunTaeEntry &) {}), "직종을 선택해 주세요.",
         GunTaeField::JobType, 0},
        {"late count empty", "01", entry([](GunTaeEntry &e) { e.jiKak = 0; }),
         "지각 횟수를 입력해 주세요.", GunTaeField::JiKak, 0},
        {"unticked empty is fine", "01",
         entry([](GunTaeEntry &e) { e.jiKak = 0; e.jiKakOn = false; e.joTe = 0; e.joTeOn = false;
                                    e.minDay = 0; e.minDayOn = false; e.minDayMin = 2; }),
         "", GunTaeField::JobType, 0},
        {"early count empty", "01", entry([](GunTaeEntry &e) { e.joTe = 0; }),
         "조퇴 횟수를 입력해 주세요.", GunTaeField::JoTe, 0},
        {"absence days empty", "01", entry([](GunTaeEntry &e) { e.minDay = 0; e.minDayMin = 0; }),
         "결근일수 공제사항의 설정이 잘못되었습니다.", GunTaeField::MinDayMin, 0},
        {"absence rule before an empty late count", "01",
         entry([](GunTaeEntry &e) { e.jiKak = 0; e.minDay = 2; e.minDayMin = 2; }),
         "결근일수 공제사항의 설정이 잘못되었습니다.", GunTaeField::MinDayMin, 0},
        {"absence rule before an empty rate", "01",
         entry([](GunTaeEntry &e) { e.rates[0] = 0; e.minDay = 1; e.minDayMin = 1; }),
         "결근일수 공제사항의 설정이 잘못되었습니다.", GunTaeField::MinDayMin, 0},
        {"absence rule before a rate past its limit", "01",
         entry([](GunTaeEntry &e) { e.rates[4] = 1000; e.minDay = 2; e.minDayMin = 2; }),
         "결근일수 공제사항의 설정이 잘못되었습니다.", GunTaeField::MinDayMin, 0},
        {"rate empty", "01", entry([](GunTaeEntry &e) { e.rates[3] = 0; }),
         "휴일연장근로 비율을 입력해 주세요.", GunTaeField::Rate0, 3},
        {"31 days", "01", entry([](GunTaeEntry &e) { e.minDay = 31; }),
         "결근 일수는 30일까지 입력할 수 있습니다.", GunTaeField::MinDay, 0},
        {"2 days less 2", "01", entry([](GunTaeEntry &e) { e.minDay = 2; e.minDayMin = 2; }),
         "결근일수 공제사항의 설정이 잘못되었습니다.", GunTaeField::MinDayMin, 0},
        {"3 days less 2", "01", entry([](GunTaeEntry &e) { e.minDay = 3; e.minDayMin = 2; }),
         "", GunTaeField::JobType, 0},
        {"1 day less 1", "01", entry([](GunTaeEntry &e) { e.minDay = 1; e.minDayMin = 1; }),
         "결근일수 공제사항의 설정이 잘못되었습니다.", GunTaeField::MinDayMin, 0},
        {"2 days less 1", "01", entry([](GunTaeEntry &e) { e.minDay = 2; e.minDayMin = 1; }),
         "", GunTaeField::JobType, 0},
    };
    for (const Case &c : cases) {
        const GunTaeCheck got = checkGunTae(c.jikNo, c.e);
        EXPECT_EQ(got.message, QString::fromUtf8(c.message)) << c.what;
        if (!got.ok()) {
            EXPECT_EQ(got.focus, c.focus) << c.what;
            // A bad rate is reported as Rate0 together with its index: rates[3] left at 0 gives
            // Rate0 and 3.
            EXPECT_EQ(got.rate, c.rate) << c.what;
        }
    }
}

}  // namespace
