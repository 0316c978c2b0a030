/*
 * Checks how payroll settings travel between a PayrollSettings value and an INI file, and how the
 * rate and bonus month texts are normalised on the way. Saves and reads go through IniFile, while
 * SettingsFile writes the starting text and reads the result independently of it. Saving brings
 * values to one short form, so a record read back can differ in spelling from the one saved.
 * Invalid settings must leave the file byte for byte as it was.
 */
#include "codes/PayrollSettings.h"

#include "codes/SettingsFile.h"
#include "data/IniFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The members depend on their order: the path comes from the temporary directory, and the INI
// object from that path. The directory is removed with the fixture, so each test starts without a
// file.
class PayrollSettingsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    SettingsFile file{dir.filePath(QStringLiteral("telva.ini"))};
    IniFile ini{file.path};
};

TEST_F(PayrollSettingsTest, MissingFileGivesTheSettingsWindowsDefaults)
{
    const PayrollSettings s = PayrollSettings::read(ini);
    // Comparing with a default object alone would still pass if a default changed, so the literal
    // values below pin them down.
    EXPECT_EQ(s, PayrollSettings());
    EXPECT_EQ(s.Company, 0);
    EXPECT_TRUE(s.gunTaeDeducted);
    EXPECT_EQ(s.Line1Day, 1);
    EXPECT_EQ(s.Line2Day, 0);
    EXPECT_EQ(s.MonDay, 5);
    EXPECT_EQ(s.LawKuk, "4.5");
    EXPECT_EQ(s.LawGun, "2.995");
    EXPECT_EQ(s.LawGo, "0.65");
    EXPECT_EQ(s.LawJangKi, "3.275");
    EXPECT_EQ(s.MaxWonKuk, "3980000");
    EXPECT_EQ(s.MaxWonGun, "78100000");
    EXPECT_FALSE(s.ynLawKuk);
    EXPECT_TRUE(s.ynLawGo);
    EXPECT_EQ(s.bonusMonths, QList<int>({3, 6, 9, 12}));
    // Reading must not create the file.
    EXPECT_FALSE(file.exists());
}

TEST_F(PayrollSettingsTest, SaveWritesEveryKeyInItsStoredFormAndNothingElse)
{
    // These two keys are not payroll settings and have to outlive the save.
    file.write("[SetCompany]\r\nUserName=kim\r\n[SetGunTae01]\r\nJiKak=2\r\n");
    PayrollSettings s;
    s.Company = 1;
    s.gunTaeDeducted = false;
    s.Line1Month = 0;
    s.Line1Day = 21;
    s.Line2Month = 1;
    s.Line2Day = 20;
    s.MonDay = 0;
    s.LawKuk = QStringLiteral("4.50");
    s.LawJangKi = QStringLiteral("13");
    s.MaxWonKuk = QStringLiteral("3,980,000");
    s.ynLawKuk = true;
    s.oneHourGong = true;
    s.bonusMonths = {12, 6, 6};
    ASSERT_TRUE(s.save(ini));

    const auto e = file.entries();
    QStringList expected = payrollSettingKeys();
    expected << "SetCompany/UserName" << "SetGunTae01/JiKak";
    // file.keys() comes from a QMap and is therefore sorted, so the expected list must be sorted
    // too.
    expected.sort();
    EXPECT_EQ(file.keys(), expected);
    // GunTae is stored inverted: gunTaeDeducted = false becomes "1". The other forms are
    // normalised, for example "3,980,000" to "3980000" and the months 12, 6, 6 to "6,12".
    const QMap<QString, QString> values = {
        {"Company", "1"},      {"GunTae", "1"},        {"Line1Day", "21"},
        {"Line2Month", "1"},   {"Line2Day", "20"},     {"MonDay", "0"},
        {"LawKuk", "4.5"},     {"LawGun", "2.995"},    {"LawGo", "0.65"},
        {"LawJangKi", "13.0"}, {"MaxWonKuk", "3980000"}, {"MinWonGun", "280000"},
        {"ynLawKuk", "1"},     {"ynLawGo", "1"},       {"ynLawJangKi", "0"},
        {"1HourSu", "0"},      {"1HourGong", "1"},     {"BonusMonth", "6,12"},
        {"UserName", "kim"}};
    for (auto it = values.begin(); it != values.end(); ++it)
        EXPECT_EQ(e.value("SetCompany/" + it.key()), it.value()) << it.key().toStdString();

    // Only the normalised texts and months differ from what was saved: 4.50 returns as 4.5, and 13
    // as 13.0.
    PayrollSettings expectedBack = s;
    expectedBack.LawKuk = "4.5";
    expectedBack.LawJangKi = "13.0";
    expectedBack.MaxWonKuk = "3980000";
    expectedBack.bonusMonths = {6, 12};
    EXPECT_EQ(PayrollSettings::read(ini), expectedBack);
}

TEST_F(PayrollSettingsTest, ARefusedSaveWritesNothing)
{
    // Company is 1 here but 0 in the settings to be saved, so a save that wrote anything before
    // noticing the bad value would change the bytes.
    const QByteArray before = "[SetCompany]\r\nCompany=1\r\nLawKuk=4.5\r\n";
    struct Case {
        const char *what;
        std::function<void(PayrollSettings &)> spoil;
    };
    const Case cases[] = {
        {"empty day", [](PayrollSettings &s) { s.Line1Day = 0; }},
        {"day 32", [](PayrollSettings &s) { s.Line1Day = 32; }},
        {"empty rate", [](PayrollSettings &s) { s.LawGun = ""; }},
        {"point alone", [](PayrollSettings &s) { s.LawGo = "."; }},
        {"letters", [](PayrollSettings &s) { s.LawJangKi = "3.2a"; }},
        {"ten decimals", [](PayrollSettings &s) { s.LawKuk = "4.5000000001"; }},
        {"negative", [](PayrollSettings &s) { s.LawKuk = "-4.5"; }},
    };
    // The file is rewritten for each case, so one case can't influence the next.
    for (const Case &c : cases) {
        file.write(before);
        PayrollSettings s;
        s.Company = 0;
        c.spoil(s);
        EXPECT_FALSE(s.valid()) << c.what;
        EXPECT_FALSE(s.save(ini)) << c.what;
        EXPECT_EQ(file.bytes(), before) << c.what;
    }
}

TEST_F(PayrollSettingsTest, StoredValuesOutsideTheListsAreReadSafely)
{
    // The lower-case section name must still be found. Days that are no number or out of range
    // fall back to their defaults: abc to 1, 40 to 0 and -3 to 5. Company=7 and CalcGunTae=-1 are
    // read as 1, whereas Line1Month=2 is read as 0.
    file.write("[setcompany]\r\nCompany=7\r\nGunTae=2\r\nCalcGunTae=-1\r\nLine1Month=2\r\n"
               "Line1Day=abc\r\nLine2Day=40\r\nMonDay=-3\r\nLawGun=2.9950\r\n"
               "BonusMonth=\r\n");
    const PayrollSettings s = PayrollSettings::read(ini);
    EXPECT_EQ(s.Company, 1);
    EXPECT_FALSE(s.gunTaeDeducted);
    EXPECT_EQ(s.CalcGunTae, 1);
    EXPECT_EQ(s.Line1Month, 0);
    EXPECT_EQ(s.Line1Day, 1);
    EXPECT_EQ(s.Line2Day, 0);
    EXPECT_EQ(s.MonDay, 5);
    EXPECT_EQ(s.LawGun, "2.9950");  // shown as written; saved in its short form
    EXPECT_TRUE(s.bonusMonths.isEmpty());  // an empty value is no month, not the default
}

TEST(RateText, TakesWhatAFileHoldsAndShowsAtLeastOneDecimal)
{
    const struct {
        const char *typed;
        const char *shown;  // nullptr: refused
    } cases[] = {
        {"4.5", "4.5"},   {"4.50", "4.5"},  {"2.995", "2.995"}, {"0.65", "0.65"},
        {"3", "3.0"},     {"3.", "3.0"},    {".5", "0.5"},      {" 1.250 ", "1.25"},
        {"0", "0.0"},     {"100", "100.0"}, {"", nullptr},      {".", nullptr},
        {"4.5000", "4.5"}, {"1.2345", "1.2345"}, {"4.500000000", "4.5"},
        {"1.0000000001", nullptr}, {"1,5", nullptr}, {"abc", nullptr}, {"1000", nullptr},
    };
    for (const auto &c : cases) {
        const auto shown = rateText(QString::fromUtf8(c.typed));
        if (c.shown)
            EXPECT_EQ(shown.value_or("<refused>"), c.shown) << c.typed;
        else
            EXPECT_FALSE(shown) << c.typed;
    }
}

TEST(BonusMonths, SplitAndJoinAscendingWithoutBlanks)
{
    EXPECT_EQ(parseBonusMonths("3,6,9,12"), QList<int>({3, 6, 9, 12}));
    // Blanks around a number are ignored; 13 and 0 are no months, x is no number, and the empty
    // pieces are skipped, which leaves 2 and 8.
    EXPECT_EQ(parseBonusMonths(" 2, 8 ,13,0,x,,"), QList<int>({2, 8}));
    EXPECT_TRUE(parseBonusMonths("").isEmpty());
    EXPECT_EQ(bonusMonthText({12, 3, 9, 6, 3}), "3,6,9,12");
    EXPECT_EQ(bonusMonthText({}), "");
}

}  // namespace
