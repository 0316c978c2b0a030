/*
 * Drives the workplace settings window through its named child widgets and checks the two places a
 * save reaches: the INI file and the Tong column of SuDang. A test prepares the file or the rows
 * first, then calls open(), changes widgets, queues an answer for the prompter and saves. The file
 * is read back through SettingsFile, independently of the program's own INI class. A refused save
 * must leave both places untouched and the window open, while a successful one asks whether to
 * close it.
 */
#include "codes/forms/TfrmCom.h"

#include "codes/SettingsFile.h"
#include "codes/forms/CodesWindowFixture.h"
#include "ui/CheckList.h"
#include "ui/CurrencyEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The line break inside the message is a bare carriage return, and the comparison is exact.
const QString kSaveFailed = QStringLiteral("저장중 에러발생\r저장이 취소되었습니다.");

// The members are public because the lambdas in the refusal test reach them through a TfrmComTest
// reference, which protected access would not allow from the derived test class.
class TfrmComTest : public CodesWindowTest {
public:
    // Points at the settings path of this test's own workplace; the base class has built it by
    // now.
    SettingsFile telva{w.dm->settingsPath()};
    std::unique_ptr<TfrmCom> window;

    // Not done in SetUp, because a test has to write its file or change its rows before the window
    // shows them. A second call replaces the earlier window.
    void open()
    {
        window = std::make_unique<TfrmCom>(ctx);
        activate(*window);
    }
    // Looks up by type as well as by object name, so a widget of another type under the same name
    // counts as missing.
    template <class T>
    T *child(const char *name) const
    {
        T *c = window->findChild<T *>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // The item of a radio group that is chosen.
    int radioIndex(const char *group) const
    {
        // The buttons come in the order they were added to the group, and that position is the
        // number stored in the file.
        const auto radios = child<QGroupBox>(group)->findChildren<QRadioButton *>();
        for (int i = 0; i < radios.size(); ++i) {
            if (radios.at(i)->isChecked())
                return i;
        }
        // No button is chosen.
        return -1;
    }
    // Radio buttons in one group exclude each other, so checking one also clears the previous
    // choice.
    void chooseRadio(const char *group, int i)
    {
        child<QGroupBox>(group)->findChildren<QRadioButton *>().at(i)->setChecked(true);
    }
    bool ticked(const char *name) const { return child<QCheckBox>(name)->isChecked(); }
    QString comboText(const char *name) const { return child<QComboBox>(name)->currentText(); }
    QString shown(const char *name) const { return child<QLineEdit>(name)->text(); }
    // Month m stands at position m - 1 of the list, so March is position 2.
    QList<int> bonusTicked() const
    {
        QList<int> months;
        for (int m = 1; m <= 12; ++m) {
            if (child<CheckList>("clbBonus")->checked(m - 1))
                months << m;
        }
        return months;
    }
    // Takes the code from the cache but the value from the table, so it shows what was really
    // stored.
    QString tongOf(int i) const
    {
        return w.value("select Tong from SuDang where SuGongNo = ?",
                       {w.dm->caches().AllowanceCache.at(i).SuGongNo})
            .toString();
    }
};

TEST_F(TfrmComTest, WithoutASettingsFileTheDefaultsAreShown)
{
    // The defaults below mean nothing if a file is already there.
    ASSERT_FALSE(telva.exists());
    w.dm->qryExec("update SuDang set Tong = '1' where SuGongNo = ?",
                  {w.dm->caches().AllowanceCache.at(1).SuGongNo});
    // The row was changed by direct SQL, so the cache has to be reloaded before the window takes
    // its ticks from it.
    w.dm->ReGetSuGong();
    open();
    EXPECT_EQ(window->windowTitle(), "사업장 관련");
    EXPECT_EQ(child<QGroupBox>("rgCom")->title(), "사업장");
    EXPECT_EQ(radioIndex("rgCom"), 0);
    // Ticked corresponds to GunTae=0; the stored flag has the opposite sense.
    EXPECT_TRUE(ticked("cbGunTae"));
    EXPECT_EQ(radioIndex("rgGunTae"), 0);
    EXPECT_EQ(comboText("cb1Month"), "이전달");
    EXPECT_EQ(child<CurrencyEdit>("ced1day")->displayedText(), "1");
    EXPECT_EQ(comboText("cb2Month"), "이전달");
    EXPECT_EQ(comboText("cb2day"), "말일");
    // Month end at position 0 plus the days 1 to 31, so that a position equals the stored day
    // number.
    EXPECT_EQ(child<QComboBox>("cb2day")->count(), 32);
    EXPECT_EQ(comboText("cbMonDay"), "5일");
    EXPECT_EQ(shown("cedKuk"), "4.5");
    EXPECT_EQ(shown("cedGun"), "2.995");
    EXPECT_EQ(shown("cedGo"), "0.65");
    EXPECT_EQ(shown("cedJangKi"), "3.275");
    // Amounts are shown with thousands separators but stored without them.
    EXPECT_EQ(shown("cedKukMin"), "250,000");
    EXPECT_EQ(shown("cedKukMax"), "3,980,000");
    EXPECT_EQ(shown("cedGunMin"), "280,000");
    EXPECT_EQ(shown("cedGunMax"), "78,100,000");
    EXPECT_FALSE(ticked("cbKuk"));
    EXPECT_FALSE(ticked("cbGun"));
    EXPECT_TRUE(ticked("cbGo"));
    EXPECT_FALSE(ticked("cbJangKi"));
    EXPECT_FALSE(ticked("cb1HourSu"));
    EXPECT_FALSE(ticked("cb1HourGong"));
    EXPECT_EQ(bonusTicked(), QList<int>({3, 6, 9, 12}));
    auto *tong = child<CheckList>("clbTong");
    EXPECT_EQ(tong->items(), w.dm->caches().AllowanceCache.names());
    QList<bool> expected(tong->count(), false);
    expected[1] = true;
    EXPECT_EQ(tong->checkedStates(), expected);
    EXPECT_EQ(child<QPushButton>("btnSave")->text(), "저장(F3)");
    EXPECT_EQ(child<QPushButton>("btnClose")->text(), "닫기(F9)");
    EXPECT_FALSE(telva.exists());  // showing never creates the file
}

TEST_F(TfrmComTest, ShowsTheStoredSettings)
{
    // The section name is in lower case and must still be found. Most values differ from the
    // defaults, so a widget that ignored the file would show it.
    telva.write("[setcompany]\r\nCompany=1\r\nGunTae=1\r\nCalcGunTae=1\r\nLine1Month=1\r\n"
                "Line1Day=21\r\nLine2Month=1\r\nLine2Day=20\r\nMonDay=0\r\nLawKuk=4.75\r\n"
                "MinWonKuk=390000\r\nynLawKuk=1\r\nynLawGo=0\r\n1HourSu=1\r\nBonusMonth=\r\n");
    open();
    EXPECT_EQ(radioIndex("rgCom"), 1);
    EXPECT_FALSE(ticked("cbGunTae"));
    EXPECT_EQ(radioIndex("rgGunTae"), 1);
    EXPECT_EQ(comboText("cb1Month"), "이번달");
    EXPECT_EQ(child<CurrencyEdit>("ced1day")->displayedText(), "21");
    EXPECT_EQ(comboText("cb2day"), "20일");
    EXPECT_EQ(comboText("cbMonDay"), "말일");
    EXPECT_EQ(shown("cedKuk"), "4.75");
    EXPECT_EQ(shown("cedKukMin"), "390,000");
    EXPECT_TRUE(ticked("cbKuk"));
    EXPECT_FALSE(ticked("cbGo"));
    EXPECT_TRUE(ticked("cb1HourSu"));
    // An empty BonusMonth means no month; it doesn't bring back 3, 6, 9 and 12.
    EXPECT_TRUE(bonusTicked().isEmpty());
}

TEST_F(TfrmComTest, SaveWritesExactlyTheSettingKeysInTheirStoredForms)
{
    // None of these keys belongs to the window. The path ends in a backslash right before the line
    // break and has to come back unchanged.
    telva.write("[SetCompany]\r\nUserName=kim\r\n[SetGunTae01]\r\nJiKak=2\r\n"
                "[ZezePath]\r\nBackupDir=c:\\zeze\\\r\n");
    // Taken before the save, so that the expected keys are these plus the payroll ones.
    const QStringList before = telva.keys();
    open();
    chooseRadio("rgCom", 1);
    child<QCheckBox>("cbGunTae")->setChecked(false);
    child<CurrencyEdit>("ced1day")->setValue(Money::won(25));
    child<QComboBox>("cb2Month")->setCurrentIndex(1);
    // Position 24 is day 24, stored as Line2Day=24.
    child<QComboBox>("cb2day")->setCurrentIndex(24);
    child<QComboBox>("cbMonDay")->setCurrentIndex(10);
    child<QLineEdit>("cedKuk")->setText("4.50");
    child<CurrencyEdit>("cedGunMax")->setValue(Money::won(110332300));
    child<QCheckBox>("cbJangKi")->setChecked(true);
    // Adds January and drops June, which turns 3,6,9,12 into 1,3,9,12.
    child<CheckList>("clbBonus")->setChecked(0, true);
    child<CheckList>("clbBonus")->setChecked(5, false);
    // No, so the window stays open and its focus can be checked afterwards.
    prompter.answer(false);
    window->btnSaveClick();

    EXPECT_EQ(prompter.captions(), QStringList("저장 완료"));
    EXPECT_EQ(prompter.questions(), QStringList("저장되었습니다..사업장관련 화면을 닫을까요?"));
    EXPECT_TRUE(prompter.messages().isEmpty());
    QStringList expected = before + payrollSettingKeys();
    // The keys read back are in sorted order, so this list must be as well.
    expected.sort();
    EXPECT_EQ(telva.keys(), expected);
    const auto e = telva.entries();
    const QList<QPair<const char *, const char *>> values = {
        {"Company", "1"},     {"GunTae", "1"},         {"CalcGunTae", "0"},
        {"Line1Month", "0"},  {"Line1Day", "25"},      {"Line2Month", "1"},
        {"Line2Day", "24"},   {"MonDay", "10"},        {"LawKuk", "4.5"},
        {"LawGun", "2.995"},  {"LawGo", "0.65"},       {"LawJangKi", "3.275"},
        {"MinWonKuk", "250000"}, {"MaxWonKuk", "3980000"}, {"MinWonGun", "280000"},
        {"MaxWonGun", "110332300"}, {"ynLawKuk", "0"}, {"ynLawGo", "1"},
        {"ynLawJangKi", "1"}, {"1HourSu", "0"},        {"BonusMonth", "1,3,9,12"},
        {"UserName", "kim"}};
    for (const auto &[key, value] : values)
        EXPECT_EQ(e.value(QStringLiteral("SetCompany/") + key), value) << key;
    EXPECT_EQ(e.value("ZezePath/BackupDir"), "c:\\zeze\\");

    // No keeps the window open on the kind of workplace.
    EXPECT_TRUE(window->isVisible());
    // The focus is on a radio button, whose parent is the group box.
    EXPECT_EQ(window->focusWidget()->parentWidget(), child<QGroupBox>("rgCom"));
}

TEST_F(TfrmComTest, RatesWrittenByHandWithMoreDecimalsAreShownAndSavedWithoutRetyping)
{
    // Trailing zeros disappear on display, so 3.5450 shows as 3.545, but all five decimals of
    // 12.95001 are kept. The save must accept these texts as they stand.
    telva.write("[SetCompany]\r\nCompany=0\r\nLawKuk=4.5000\r\nLawGun=3.5450\r\n"
                "LawJangKi=12.95001\r\n");
    open();
    EXPECT_EQ(shown("cedKuk"), "4.5");
    EXPECT_EQ(shown("cedGun"), "3.545");
    EXPECT_EQ(shown("cedJangKi"), "12.95001");
    prompter.answer(false);
    window->btnSaveClick();
    EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join('|').toStdString();
    const auto e = telva.entries();
    EXPECT_EQ(e.value("SetCompany/LawKuk"), "4.5");
    EXPECT_EQ(e.value("SetCompany/LawGun"), "3.545");
    EXPECT_EQ(e.value("SetCompany/LawJangKi"), "12.95001");
}

TEST_F(TfrmComTest, UntouchedDefaultsAreWrittenInTheirForms)
{
    open();
    // Yes closes the window after the save.
    prompter.answer(true);
    window->btnSaveClick();
    EXPECT_FALSE(window->isVisible());
    // A save writes all the payroll keys, even when no widget was touched and no file existed.
    EXPECT_EQ(telva.keys(), [] { auto k = payrollSettingKeys(); k.sort(); return k; }());
    const auto e = telva.entries();
    EXPECT_EQ(e.value("SetCompany/MaxWonKuk"), "3980000");
    EXPECT_EQ(e.value("SetCompany/LawKuk"), "4.5");
    EXPECT_EQ(e.value("SetCompany/BonusMonth"), "3,6,9,12");
    EXPECT_EQ(e.value("SetCompany/GunTae"), "0");
    EXPECT_EQ(e.value("SetCompany/MonDay"), "5");
    EXPECT_EQ(e.value("SetCompany/ynLawGo"), "1");
}

TEST_F(TfrmComTest, AnEmptyDayOrARateThatIsNotANumberIsRefusedBeforeAnythingIsWritten)
{
    telva.write("[SetCompany]\r\nCompany=0\r\nLawGo=0.65\r\n");
    const QByteArray before = telva.bytes();
    // Each case spoils one widget of a window that would otherwise save.
    struct Case {
        const char *what;
        std::function<void(TfrmComTest &)> spoil;
    };
    const Case cases[] = {
        {"empty day", [](TfrmComTest &t) { t.child<CurrencyEdit>("ced1day")->setValue(Money()); }},
        {"day 32", [](TfrmComTest &t) { t.child<CurrencyEdit>("ced1day")->setValue(Money::won(32)); }},
        {"empty rate", [](TfrmComTest &t) { t.child<QLineEdit>("cedGun")->setText(""); }},
        {"point alone", [](TfrmComTest &t) { t.child<QLineEdit>("cedJangKi")->setText("."); }},
    };
    for (const Case &c : cases) {
        prompter.clear();
        // A new window for each case, so a value spoiled earlier can't cause the next refusal.
        open();
        // Two valid changes, one for the file and one for the table. If either were written before
        // the bad value is noticed, the checks below would see it.
        chooseRadio("rgCom", 1);
        child<CheckList>("clbTong")->setChecked(0, true);
        c.spoil(*this);
        window->btnSaveClick();
        EXPECT_EQ(prompter.all(), QStringList(kSaveFailed)) << c.what;
        EXPECT_EQ(telva.bytes(), before) << c.what;
        // The tick on the first item must not have reached the table.
        EXPECT_EQ(tongOf(0), "0") << c.what;
        EXPECT_TRUE(window->isVisible()) << c.what;
    }
}

TEST_F(TfrmComTest, TheOrdinaryWageChoiceIsStoredAndTheCacheIsCurrentAfterClosing)
{
    open();
    auto *tong = child<CheckList>("clbTong");
    // Items 0 to 2 are used below, so the list must hold at least three.
    ASSERT_GE(tong->count(), 3);
    tong->setChecked(0, true);
    tong->setChecked(2, true);
    prompter.answer(true);
    window->btnSaveClick();
    EXPECT_FALSE(window->isVisible());
    // The window is destroyed first, so the checks depend on the data module's cache and the table
    // alone.
    window.reset();
    const auto &items = w.dm->caches().AllowanceCache;
    EXPECT_EQ(items.at(0).Tong, "1");
    // The item between the two ticked ones must stay unticked.
    EXPECT_EQ(items.at(1).Tong, "0");
    EXPECT_EQ(items.at(2).Tong, "1");
    EXPECT_EQ(tongOf(0), "1");
    EXPECT_EQ(tongOf(2), "1");

    open();  // shows the choice again
    // A new window takes its ticks from the reloaded cache.
    EXPECT_TRUE(child<CheckList>("clbTong")->checked(2));
}

TEST_F(TfrmComTest, KeysSaveOnTheBonusMonthsAndCloseWithF9)
{
    open();
    child<CheckList>("clbBonus")->setFocus();
    // In the bonus month list Enter saves, whereas in the rate box below it moves on. No answer is
    // queued, and the following steps need the window still open.
    press(*window, Qt::Key_Return);
    EXPECT_EQ(prompter.questions().size(), 1);
    // Moves the focus away from where the first save left it, so the check after F3 proves that
    // this save brings it back to the group.
    child<QLineEdit>("cedKuk")->setFocus();
    press(*window, Qt::Key_F3);
    EXPECT_EQ(prompter.questions().size(), 2);
    EXPECT_EQ(window->focusWidget()->parentWidget(), child<QGroupBox>("rgCom"));
    child<QLineEdit>("cedKuk")->setFocus();
    press(*window, Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), child<QCheckBox>("cbKuk"));
    // Escape takes the same step backwards.
    press(*window, Qt::Key_Escape);
    EXPECT_EQ(window->focusWidget(), child<QLineEdit>("cedKuk"));
    press(*window, Qt::Key_F9);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
