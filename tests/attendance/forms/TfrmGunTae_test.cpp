/*
 * Checks the window that sets attendance rules per job type and ticks allowance items for one,
 * two, or three and more days of absence. The rules live in the settings file, one section per job
 * type, while the item ticks are flags in the SuDang table and apply whichever job type is shown.
 * Tests prepare the file and the tables, call open(), change fields and save, then look at both
 * places. The caches must be refreshed before open() when a test alters the tables.
 */
#include "attendance/forms/TfrmGunTae.h"

#include "codes/SettingsFile.h"
#include "codes/forms/CodesWindowFixture.h"
#include "ui/CheckList.h"
#include "ui/CurrencyEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

namespace {

const char *const kRateFields[] = {"cedExtTime", "cedNigTime", "cedHolTime", "cedHETime",
                                   "cedHNTime"};

// The members are public because the cases of the refusal test reach them through a TfrmGunTaeTest
// reference, which protected access would not allow from the test's own class.
class TfrmGunTaeTest : public CodesWindowTest {
public:
    SettingsFile telva{w.dm->settingsPath()};
    std::unique_ptr<TfrmGunTae> window;

    void SetUp() override
    {
        // Both job types named, so the list offers two.
        w.dm->qryExec("update JikJong set JikName = '생산직' where JikNo = '02'");
        w.dm->ReGetJik();
    }
    // Can be called again to replace the window. The new one is built before the old one is
    // destroyed, so a test that needs the old one gone first resets the pointer itself.
    void open()
    {
        window = std::make_unique<TfrmGunTae>(ctx);
        activate(*window);
    }
    template <class T>
    T *child(const char *name) const
    {
        T *c = window->findChild<T *>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QCheckBox *box(const char *name) const { return child<QCheckBox>(name); }
    CurrencyEdit *number(const char *name) const { return child<CurrencyEdit>(name); }
    QComboBox *option() const { return child<QComboBox>("cBoxMinDay"); }
    QComboBox *jobs() const { return child<QComboBox>("cbJikCode"); }
    // Takes the page number 1 to 3, as in the object names clb1 to clb3, not a zero-based index.
    CheckList *list(int n) const
    {
        return child<CheckList>(QStringLiteral("clb%1").arg(n).toLatin1().constData());
    }
    void setNumber(const char *name, int n) { number(name)->setValue(Money::won(n)); }
    // "ticked/number" of the three boxes, the option's line and the rates, as shown.
    QString shownRules() const
    {
        QStringList parts;
        for (const auto &[cb, ced] : {std::pair{"cbJiKak", "cedJiKak"},
                                      std::pair{"cbJoTe", "cedJoTe"},
                                      std::pair{"cbMinDay", "cedMinDay"}})
            parts << QStringLiteral("%1/%2").arg(box(cb)->isChecked() ? "v" : "-",
                                                 number(ced)->displayedText());
        parts << QString::number(option()->currentIndex());
        for (const char *r : kRateFields)
            parts << number(r)->displayedText();
        return parts.join(QLatin1Char(' '));
    }
    // Reads the flag from the table, not the cache. The item is a position in the allowance cache,
    // turned into its SuGongNo for the query; which picks the column MinDay1 to MinDay3.
    int flag(int which, int item) const
    {
        return w.count(QStringLiteral("select MinDay%1 from SuDang where SuGongNo = ?").arg(which),
                       {w.dm->caches().AllowanceCache.at(item).SuGongNo});
    }
};

TEST_F(TfrmGunTaeTest, WithoutASettingsFileBothJobTypesShowTheDefaults)
{
    // Sets one flag straight in the table so that the page for two days has exactly this tick to
    // show.
    w.dm->qryExec("update SuDang set MinDay2 = 1 where SuGongNo = ?",
                  {w.dm->caches().AllowanceCache.at(1).SuGongNo});
    w.dm->ReGetSuGong();
    open();
    EXPECT_EQ(window->windowTitle(), "근태 설정");
    EXPECT_EQ(jobs()->count(), 2);
    EXPECT_EQ(jobs()->currentText(), "일반사무직");
    EXPECT_EQ(window->jikNo(), "01");
    EXPECT_EQ(shownRules(), "v/3 v/3 v/3 0 100 100 100 100 100");
    EXPECT_EQ(option()->currentText(), "해당일수 공제");
    auto *pages = child<QTabWidget>("PageControl1");
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(pages->tabText(0), "결근 1일시");
    EXPECT_EQ(pages->tabText(1), "결근 2일시");
    EXPECT_EQ(pages->tabText(2), "결근 3일 이상");
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(list(n)->items(), w.dm->caches().AllowanceCache.names());
    EXPECT_TRUE(list(2)->checked(1));
    // The same item on the first page stays unticked, so each page follows its own column.
    EXPECT_FALSE(list(1)->checked(1));
    EXPECT_EQ(child<QPushButton>("btnSave")->text(), "저장(F3)");
    EXPECT_EQ(child<QPushButton>("btnClose")->text(), "닫기(F9)");
    EXPECT_EQ(window->focusWidget(), jobs());

    // A file holding only the first job type's section: the second shows the defaults.
    window.reset();
    telva.write("[SetGunTae01]\r\nJiKak=0\r\nJoTe=5\r\nMinDay=4\r\nMinDayMin=2\r\nExtTime=150\r\n");
    open();
    // The late count of 0 shows as unticked and empty. The four rates the section lacks show 100.
    EXPECT_EQ(shownRules(), "-/ v/5 v/4 2 150 100 100 100 100");
    EXPECT_FALSE(number("cedJiKak")->isEnabled());
    jobs()->setCurrentIndex(1);
    EXPECT_EQ(shownRules(), "v/3 v/3 v/3 0 100 100 100 100 100");
    // The field was disabled by the first job type's 0 and has to come back for the second.
    EXPECT_TRUE(number("cedJiKak")->isEnabled());
}

TEST_F(TfrmGunTaeTest, ASectionWrittenInSmallLettersIsRead)
{
    // Both the section and the key jikak are in small letters, and both must be found.
    telva.write("[setguntae02]\r\njikak=2\r\nHNTime=200\r\n");
    open();
    jobs()->setCurrentIndex(1);
    EXPECT_EQ(shownRules(), "v/2 v/3 v/3 0 100 100 100 100 200");
}

TEST_F(TfrmGunTaeTest, SaveWritesExactlyTheSectionsKeys)
{
    telva.write("[SetCompany]\r\nMonDay=10\r\nUserName=kim\r\n[SetGunTae02]\r\nJiKak=4\r\n");
    const QStringList before = telva.keys();
    open();
    setNumber("cedJoTe", 5);
    setNumber("cedMinDay", 4);
    option()->setCurrentIndex(1);
    setNumber("cedHETime", 250);
    // Answering No keeps the window open, so its focus can be checked after the save.
    prompter.answer(false);
    window->btnSaveClick();
    EXPECT_EQ(prompter.captions(), QStringList("저장 완료"));
    EXPECT_EQ(prompter.questions(), QStringList("저장되었습니다..근태설정화면을 닫을까요?"));
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_EQ(window->focusWidget(), jobs());

    // The save adds nine keys to those already there and takes none away.
    QStringList expected = before;
    for (const char *k : {"JiKak", "JoTe", "MinDay", "MinDayMin", "ExtTime", "NigTime",
                          "HolTime", "HETime", "HNTime"})
        expected << QStringLiteral("SetGunTae01/") + k;
    expected.sort();
    EXPECT_EQ(telva.keys(), expected);
    const auto e = telva.entries();
    // The late count was never touched. Its default is written all the same, since a save puts
    // down the complete section.
    EXPECT_EQ(e.value("SetGunTae01/JiKak"), "3");
    EXPECT_EQ(e.value("SetGunTae01/JoTe"), "5");
    EXPECT_EQ(e.value("SetGunTae01/MinDay"), "4");
    EXPECT_EQ(e.value("SetGunTae01/MinDayMin"), "1");
    EXPECT_EQ(e.value("SetGunTae01/HETime"), "250");
    EXPECT_EQ(e.value("SetGunTae01/HNTime"), "100");
    // The section of the job type not shown keeps its value.
    EXPECT_EQ(e.value("SetGunTae02/JiKak"), "4");
    EXPECT_EQ(e.value("SetCompany/MonDay"), "10");
}

TEST_F(TfrmGunTaeTest, UntickingWritesZerosKeepsTheOptionAndReopensUnticked)
{
    telva.write("[SetGunTae02]\r\nMinDay=5\r\nMinDayMin=2\r\n");
    open();
    jobs()->setCurrentIndex(1);
    box("cbJiKak")->click();
    box("cbMinDay")->click();
    EXPECT_FALSE(number("cedJiKak")->isEnabled());
    EXPECT_FALSE(number("cedMinDay")->isEnabled());
    EXPECT_FALSE(option()->isEnabled());
    EXPECT_EQ(number("cedJiKak")->displayedText(), "3");  // a disabled field keeps its number
    // The option is disabled by now, so moving its line to 0 must not reach the file, where the 2
    // stays.
    option()->setCurrentIndex(0);
    prompter.answer(true);
    window->btnSaveClick();
    EXPECT_FALSE(window->isVisible());
    const auto e = telva.entries();
    EXPECT_EQ(e.value("SetGunTae02/JiKak"), "0");
    EXPECT_EQ(e.value("SetGunTae02/MinDay"), "0");
    EXPECT_EQ(e.value("SetGunTae02/MinDayMin"), "2");
    // The section had no JoTe before, so the 3 is the default shown and saved for the box left
    // ticked.
    EXPECT_EQ(e.value("SetGunTae02/JoTe"), "3");

    open();
    // A new window starts on the first job type, so the second has to be selected again.
    jobs()->setCurrentIndex(1);
    EXPECT_FALSE(box("cbJiKak")->isChecked());
    EXPECT_FALSE(box("cbMinDay")->isChecked());
    EXPECT_TRUE(box("cbJoTe")->isChecked());
}

TEST_F(TfrmGunTaeTest, RefusedSavesWriteNothingAndPointAtTheField)
{
    telva.write("[SetGunTae01]\r\nMinDay=3\r\n");
    // Kept as raw bytes, so even a rewrite with equal values would show if it changed the layout.
    const QByteArray before = telva.bytes();
    struct Case {
        const char *what;
        std::function<void(TfrmGunTaeTest &)> change;
        const char *message;
        const char *focus;
    };
    const Case cases[] = {
        {"2 days, two fewer",
         [](TfrmGunTaeTest &t) { t.setNumber("cedMinDay", 2); t.option()->setCurrentIndex(2); },
         "결근일수 공제사항의 설정이 잘못되었습니다.", "cBoxMinDay"},
        {"empty late count",
         [](TfrmGunTaeTest &t) { t.setNumber("cedJiKak", 0); }, "지각 횟수를 입력해 주세요.",
         "cedJiKak"},
        // An empty count is not more than the option's line: the absence rule speaks first.
        {"empty absence days",
         [](TfrmGunTaeTest &t) { t.setNumber("cedMinDay", 0); },
         "결근일수 공제사항의 설정이 잘못되었습니다.", "cBoxMinDay"},
        {"empty late count and 1 day, one fewer",
         [](TfrmGunTaeTest &t) {
             t.setNumber("cedJiKak", 0);
             t.setNumber("cedMinDay", 1);
             t.option()->setCurrentIndex(1);
         },
         "결근일수 공제사항의 설정이 잘못되었습니다.", "cBoxMinDay"},
        {"empty rate", [](TfrmGunTaeTest &t) { t.setNumber("cedNigTime", 0); },
         "평일야간근로 비율을 입력해 주세요.", "cedNigTime"},
    };
    for (const Case &c : cases) {
        prompter.clear();
        // Every case gets a new window that reads the unchanged file, so no mistake carries over
        // from the case before.
        open();
        // Gives the save a tick to store. The flag checked at the end of the case shows that a
        // refused save leaves the table alone too.
        list(1)->setChecked(0, true);
        c.change(*this);
        window->btnSaveClick();
        // Exactly one message is expected, also in the case with two mistakes.
        EXPECT_EQ(prompter.all(), QStringList(QString::fromUtf8(c.message))) << c.what;
        EXPECT_EQ(window->focusWidget()->objectName(), c.focus) << c.what;
        EXPECT_EQ(telva.bytes(), before) << c.what;
        EXPECT_EQ(flag(1, 0), 0) << c.what;
    }

    // Three days with two fewer is accepted.
    prompter.clear();
    open();
    setNumber("cedMinDay", 3);
    option()->setCurrentIndex(2);
    window->btnSaveClick();
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_EQ(telva.entries().value("SetGunTae01/MinDayMin"), "2");
}

TEST_F(TfrmGunTaeTest, NoJobTypeIsRefused)
{
    // Clears every name, which undoes the setup and leaves the list of job types empty.
    w.dm->qryExec("update JikJong set JikName = ''");
    w.dm->ReGetJik();
    open();
    window->btnSaveClick();
    EXPECT_EQ(prompter.all(), QStringList("직종을 선택해 주세요."));
    EXPECT_FALSE(telva.exists());
}

TEST_F(TfrmGunTaeTest, SwitchingTheJobTypeDropsItsChangesButNotTheItemTicks)
{
    telva.write("[SetGunTae01]\r\nJiKak=2\r\n");
    open();
    // Differs from both the stored 2 and the default 3, so it is clear which value comes back.
    setNumber("cedJiKak", 7);
    box("cbJoTe")->click();
    list(3)->setChecked(1, true);
    jobs()->setCurrentIndex(1);
    jobs()->setCurrentIndex(0);
    // Returning to the first job type reads its section again: 7 is back to 2, and the early
    // leaving box is ticked.
    EXPECT_EQ(shownRules(), "v/2 v/3 v/3 0 100 100 100 100 100");
    // Item ticks belong to no job type, so switching must not reload them.
    EXPECT_TRUE(list(3)->checked(1));
}

TEST_F(TfrmGunTaeTest, ItemFlagsAreStoredAndTheCacheIsCurrentAfterClosing)
{
    open();
    list(1)->setChecked(0, true);
    list(2)->setChecked(0, true);
    list(3)->setChecked(2, true);
    prompter.answer(true);
    window->btnSaveClick();
    EXPECT_FALSE(window->isVisible());
    // The window is destroyed before the table and the cache are read, so nothing below depends on
    // it.
    window.reset();
    EXPECT_EQ(flag(1, 0), 1);
    EXPECT_EQ(flag(2, 0), 1);
    // The first item was ticked on pages 1 and 2 only.
    EXPECT_EQ(flag(3, 0), 0);
    EXPECT_EQ(flag(3, 2), 1);
    const auto &items = w.dm->caches().AllowanceCache;
    // The cache is not refreshed by the test, so the new flags must have reached it through the
    // window.
    EXPECT_TRUE(items.at(0).MinDay1);
    EXPECT_TRUE(items.at(0).MinDay2);
    EXPECT_TRUE(items.at(2).MinDay3);

    open();
    EXPECT_TRUE(list(3)->checked(2));
}

TEST_F(TfrmGunTaeTest, EnterOnTheOptionSavesAndF9Closes)
{
    open();
    option()->setFocus();
    press(*window, Qt::Key_Return);
    // No answer is queued here. The window stays open after the question, which lets F3 save a
    // second time.
    EXPECT_EQ(prompter.questions().size(), 1);
    press(*window, Qt::Key_F3);
    EXPECT_EQ(prompter.questions().size(), 2);
    jobs()->setFocus();
    press(*window, Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), box("cbJiKak"));
    // Escape goes back one field, the reverse of the Enter before it, and does not close the
    // window.
    press(*window, Qt::Key_Escape);
    EXPECT_EQ(window->focusWidget(), jobs());
    press(*window, Qt::Key_F9);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
