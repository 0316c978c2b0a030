/*
 * Drives the pay calculation window against a sample workplace and checks its fields, its messages
 * and the pay rows it leaves stored. Every test opens the window with open(), directly or through
 * calculatedMonth(), then works it by calling its methods, its child widgets or sent key events. A
 * run happens inside btnCalcClick() and processes window events on the way, so whatever must
 * happen in the middle of it is queued with duringRun() beforehand. Questions are answered from
 * the scripted prompter, which also records the messages the tests compare.
 */
#include "payroll/forms/TfrmCalcPay.h"

#include "ui/Session.h"
#include "payroll/SampleRunWorkplace.h"
#include "ui/CurrencyEdit.h"
#include "ui/DateEdit.h"
#include "ui/KoreanFont.h"
#include "ui/ModalRunner.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"
#include "app/forms/ProgramWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

const QString kDone = QStringLiteral("급여 계산이 완료되었습니다.");
// Messages are compared whole, so the \r between the two sentences is part of what must match.
const QString kStopped =
    QStringLiteral("사용자에 의해 계산이 중지되었습니다.\r급여 계산을 중지합니다.");

class TfrmCalcPayTest : public ::testing::Test {
protected:
    SampleRunWorkplace w;
    ScriptedPrompter prompter;
    ScriptedModalRunner modal;
    Session session;
    const OtherWindows windows = programWindows();
    WindowContext ctx{*w.dm, prompter, modal, session, w.folder(), windows};
    // Declared last on purpose: ctx is built from the members above it, and the window is
    // destroyed first, while everything it was given still exists.
    std::unique_ptr<TfrmCalcPay> window;

    static void SetUpTestSuite() { applyKoreanFont(*qApp); }

    // Settings and rows that the window should find at opening must be written before this call.
    // Showing and activating it lets the tests check visibility and keyboard focus.
    void open()
    {
        window = std::make_unique<TfrmCalcPay>(ctx);
        window->show();
        window->activateWindow();
        QApplication::processEvents();
    }

    template <class T>
    T *child(const char *name) const
    {
        // A wrong name is recorded as a failure here and gives null; a fatal ASSERT cannot be used
        // in a function that returns a value.
        T *c = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    void press(int key)
    {
        // Keys go to the field holding the focus, so a test sets the focus first; with none, the
        // window itself receives them. sendEvent() delivers at once, so a run started by Enter is
        // over when press() returns.
        QWidget *target = window->focusWidget() ? window->focusWidget() : window.get();
        const QString text = key == Qt::Key_Return ? QStringLiteral("\r") : QString();
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &up);
        QApplication::processEvents();
    }

    // Something to do while the run processes window events at its first employee.
    static void duringRun(std::function<void()> action)
    {
        // A zero timer fires the next time events are processed. Queue it after open() or
        // calculatedMonth(), whose own event processing would otherwise use it up before the run
        // under test.
        QTimer::singleShot(0, qApp, std::move(action));
    }

    // A month already calculated, then changed so that a new run would write other amounts.
    QStringList calculatedMonth()
    {
        open();
        window->chooseMonth(2026, 11);
        window->btnCalcClick();
        EXPECT_EQ(prompter.messages(), QStringList{kDone});
        // Drops the message of this first run, so that the caller sees only what the second one
        // says.
        prompter.clear();
        window->ts2Exit();  // the month just run is on show; its review holds nothing
        // Without the raise, a second run carried to its end could store the same amounts, and
        // comparing rows would not tell it from one rolled back.
        w.exec("update SaWon set Gibon = Gibon + 100000");
        // "예" to calculating the month again, asked by the next run.
        prompter.answer(true);
        // Taken before the second run, as the state a stopped run must return to.
        return w.payRows();
    }
};

TEST_F(TfrmCalcPayTest, OpensOnTheFirstTabAndChoosingTheMonthFillsTheDefaults)
{
    open();
    EXPECT_EQ(window->windowTitle(), "급여/상여 작업");
    auto *tabs = child<QTabWidget>("PageControl1");
    EXPECT_EQ(tabs->currentWidget()->objectName(), "ts1");
    EXPECT_EQ(tabs->tabText(0), "급여/상여계산");
    EXPECT_EQ(child<QComboBox>("cbYear")->itemText(0), "2014년");
    // The list starts at 2014, so index 12, used below, is 2014 + 12 = 2026.
    EXPECT_EQ(child<QComboBox>("cbYear")->count(), 32);
    EXPECT_EQ(child<QComboBox>("cbMonth")->itemText(11), "12월");
    EXPECT_TRUE(child<QCheckBox>("cbDivBonus")->isChecked());
    EXPECT_FALSE(child<QPushButton>("btnStop")->isEnabled());
    EXPECT_FALSE(child<QGroupBox>("pgPanel")->isVisible());
    EXPECT_TRUE(child<QLabel>("lblHelp")->text().startsWith("1. 먼저 근태입력이 되어있는지 확인하십시요."));

    // With no month run yet, the current month is chosen, in both tabs, with its defaults.
    const QDate today = QDate::currentDate();
    EXPECT_EQ(child<QComboBox>("cbYear")->currentText(), QStringLiteral("%1년").arg(today.year()));
    EXPECT_EQ(child<QComboBox>("cbMonth")->currentText(), QStringLiteral("%1월").arg(today.month()));
    EXPECT_EQ(child<QComboBox>("cbYear2")->currentText(), QStringLiteral("%1년").arg(today.year()));
    EXPECT_EQ(child<QComboBox>("cbMonth2")->currentText(), QStringLiteral("%1월").arg(today.month()));
    // The month is padded to two digits: March 2026 gives 2026-03-01.
    EXPECT_EQ(child<DateEdit>("ded1")->text(),
              QStringLiteral("%1-%2-01").arg(today.year()).arg(today.month(), 2, 10, QLatin1Char('0')));

    // The year alone fills nothing; the month then does.
    child<QComboBox>("cbYear")->setCurrentIndex(12);
    EXPECT_EQ(child<DateEdit>("ded1")->text(),
              QStringLiteral("%1-%2-01").arg(today.year()).arg(today.month(), 2, 10, QLatin1Char('0')));
    // Index 10 is November, since the list starts at January. cbMonthChange() is then called by
    // hand, so the checks do not depend on the index change alone setting it off.
    child<QComboBox>("cbMonth")->setCurrentIndex(10);
    window->cbMonthChange();
    EXPECT_EQ(child<DateEdit>("dedMoneyDay")->text(), "2026-11-10");
    EXPECT_EQ(child<DateEdit>("ded1")->text(), "2026-11-01");
    EXPECT_EQ(child<DateEdit>("ded2")->text(), "2026-11-30");
    // November 2026 has 30 days and five Sundays (1, 8, 15, 22, 29), which leaves 25.
    EXPECT_EQ(child<CurrencyEdit>("cedWorkDay")->intValue(), 25);
    EXPECT_EQ(QApplication::focusWidget(), child<CurrencyEdit>("cedWorkDay"));

    // The settings are read again at each choice of month.
    IniFile(w.dm->settingsPath()).writeInt("SetCompany", "MonDay", 0);
    // With MonDay at 0 the pay day falls on the last day of the month, here the 28th, instead of
    // the 10th seen before. February's 28 days less four Sundays give 24.
    window->chooseMonth(2026, 2);
    EXPECT_EQ(child<DateEdit>("dedMoneyDay")->text(), "2026-02-28");
    EXPECT_EQ(child<CurrencyEdit>("cedWorkDay")->intValue(), 24);
}

TEST_F(TfrmCalcPayTest, EnterOnTheBonusCalculatesTheMonthWithProgress)
{
    open();
    window->chooseMonth(2026, 11);
    child<CurrencyEdit>("cedBonus")->setFocus();
    // Both start false, so the test also fails if the queued action never ran.
    bool panelShown = false, stopEnabled = false;
    // The panel and the stop button are on only while a run is going, so they have to be sampled
    // from inside it.
    duringRun([&] {
        panelShown = child<QGroupBox>("pgPanel")->isVisible();
        stopEnabled = child<QPushButton>("btnStop")->isEnabled();
    });
    press(Qt::Key_Return);
    EXPECT_EQ(prompter.messages(), QStringList{kDone});
    EXPECT_TRUE(panelShown);
    EXPECT_TRUE(stopEnabled);
    EXPECT_FALSE(child<QGroupBox>("pgPanel")->isVisible());
    EXPECT_FALSE(child<QPushButton>("btnStop")->isEnabled());
    EXPECT_FALSE(window->calculating());
    EXPECT_EQ(w.empNos(), kSampleMonthEmployees);
}

TEST_F(TfrmCalcPayTest, StopButtonRollsTheRunBack)
{
    const QStringList before = calculatedMonth();
    // Queued after calculatedMonth(), so it stops the second run and not the first.
    duringRun([&] { child<QPushButton>("btnStop")->click(); });
    window->btnCalcClick();
    EXPECT_EQ(prompter.messages(), QStringList{kStopped});
    // The rows equal those of the first run despite the raised pay: nothing of the stopped run is
    // kept.
    EXPECT_EQ(w.payRows(), before);
    EXPECT_FALSE(child<QGroupBox>("pgPanel")->isVisible());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(TfrmCalcPayTest, CloseDuringARunStopsItFirstThenCloses)
{
    const QStringList before = calculatedMonth();
    // Starts as true so that an action that never ran would fail the check below.
    bool closedAtOnce = true;
    duringRun([&] {
        // During a run close() only asks for the stop: the window is still visible right after the
        // call, and goes once the run has been rolled back.
        window->close();
        closedAtOnce = !window->isVisible();
    });
    window->btnCalcClick();
    EXPECT_FALSE(closedAtOnce);
    EXPECT_EQ(prompter.messages(), QStringList{kStopped});
    EXPECT_EQ(w.payRows(), before);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(TfrmCalcPayTest, RefusalsPutTheFocusOnTheirField)
{
    open();
    // Nothing chosen (the preselected month taken away): the working days are checked first.
    child<QComboBox>("cbYear")->setCurrentIndex(-1);
    child<QComboBox>("cbMonth")->setCurrentIndex(-1);
    // An empty amount of working days is refused before the missing month is looked at.
    child<CurrencyEdit>("cedWorkDay")->setValue(Money());
    window->btnCalcClick();
    child<QComboBox>("cbYear")->setCurrentIndex(12);
    // With 25 days entered the first check passes, and the run is now refused for the month, still
    // unchosen.
    child<CurrencyEdit>("cedWorkDay")->setValue(Money::won(25));
    window->btnCalcClick();
    EXPECT_EQ(prompter.messages(),
              QStringList({"근무 일수를 입력해주세요.", "대상년월을 선택해 주세요."}));
    EXPECT_EQ(QApplication::focusWidget(), child<QComboBox>("cbMonth"));

    window->chooseMonth(2026, 11);
    // November has 30 days, so this text is no date; the refusal must lead to the end of the
    // period, not its start.
    child<DateEdit>("ded2")->setText("2026-11-31");
    prompter.clear();
    window->btnCalcClick();
    EXPECT_EQ(prompter.messages(), QStringList{"지급대상기간을 선택해 주세요."});
    EXPECT_EQ(QApplication::focusWidget(), child<DateEdit>("ded2"));
    // None of the three refused runs stored an employee.
    EXPECT_TRUE(w.empNos().isEmpty());
}

TEST_F(TfrmCalcPayTest, ClosedMonthsAreThoseOfTheOpening)
{
    // Stored before open(), so the window already lists the month as closed when it appears.
    w.exec("insert into PayMonth (rMonth) values ('2026-11')");
    open();
    EXPECT_EQ(window->closedMonths(), QStringList{"2026-11"});
    // A closed month can still be chosen; the refusal comes when the run is asked for.
    window->chooseMonth(2026, 11);
    window->btnCalcClick();
    EXPECT_EQ(prompter.messages(),
              QStringList{"2026년 11월은 완결처리된 달이므로 재계산할 수 없습니다.\r"
                          "재계산 하기 위해서는 완결처리목록에서 지워주세요."});
    EXPECT_TRUE(w.empNos().isEmpty());
}

// A rate in the settings the run cannot use is told once when the window opens, not again at
// each place that reads the settings (the month preselected, a month chosen, a run asked
// for); the run stays off until the file is mended, and a new fault is told again.
TEST_F(TfrmCalcPayTest, ABadRateInTheSettingsIsToldOnceAndKeepsTheRunOff)
{
    IniFile telva(w.dm->settingsPath());
    // The comma makes the value unreadable as a number.
    ASSERT_TRUE(telva.writeStr("SetCompany", "LawGun", "3,545"));
    const QString told = QStringLiteral("설정 파일 telva.ini [SetCompany] LawGun '3,545'은(는) "
                                        "쓸 수 없는 값입니다. 0에서 100 사이의 숫자여야 합니다.");
    open();
    EXPECT_EQ(prompter.all(), QStringList{told});
    auto *calc = child<QPushButton>("btnCalc");
    EXPECT_FALSE(calc->isEnabled());
    EXPECT_EQ(calc->toolTip(), told);

    window->chooseMonth(2026, 11);
    window->chooseMonth(2026, 10);
    // Called directly, this gets past the disabled button, so the handler has to refuse by itself,
    // and silently.
    window->btnCalcClick();
    EXPECT_EQ(prompter.all(), QStringList{told});
    EXPECT_FALSE(calc->isEnabled());
    EXPECT_TRUE(w.empNos().isEmpty());

    ASSERT_TRUE(telva.writeStr("SetCompany", "LawGun", "3.545"));
    // Choosing a month reads the settings again, which is what turns the button back on after the
    // mend.
    window->chooseMonth(2026, 11);
    EXPECT_TRUE(calc->isEnabled());
    EXPECT_EQ(prompter.all(), QStringList{told});

    // A readable number this time, but below the allowed 0 to 100. It is a new fault, so a second
    // message is expected.
    ASSERT_TRUE(telva.writeStr("SetCompany", "LawKuk", "-4.5"));
    window->chooseMonth(2026, 10);
    EXPECT_EQ(prompter.all().size(), 2);
    EXPECT_TRUE(prompter.all().last().contains("LawKuk '-4.5'")) << prompter.all().last().toStdString();
    EXPECT_FALSE(calc->isEnabled());
}

}  // namespace
