/*
 * Checks the window where a day's attendance is entered, listed, changed and deleted. SetUp only
 * adds employees; each test adds the rows it needs and then calls open(), because the window fills
 * its list when it opens. Input goes through the real fields and keys where focus matters, and
 * results are read from the table, the grid and the prompter's record of messages and questions. A
 * saved row belongs to the date and number in the fields at that moment, so the order in which a
 * test sets them decides which row is written.
 */
#include "attendance/forms/TfrmGunTaeIn.h"

#include "attendance/forms/DailyEntryWindowFixture.h"
#include "ui/DateEdit.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

// In the order of the time columns in stored(), so index 1 is overtime, 2 night work and 5 the
// last field pair of the window.
const char *const kTimeFields[6] = {"MinTime", "ExtTime", "NigTime", "HolTime", "HETime", "HNTime"};

class TfrmGunTaeInTest : public DailyEntryWindowTest {
protected:
    std::unique_ptr<TfrmGunTaeIn> win;

    void SetUp() override
    {
        w.addEmployee("0001", "김민수");
        w.addEmployee("0002", "이영희");
    }
    void open()
    {
        win = std::make_unique<TfrmGunTaeIn>(ctx);
        activate(*win);
    }
    DateEdit *date() const { return child<DateEdit>(*win, "dedGunTae"); }
    QLineEdit *name() const { return child<QLineEdit>(*win, "edEmpName"); }
    QLineEdit *number() const { return child<QLineEdit>(*win, "edEmpNo"); }
    QCheckBox *box(const char *n) const { return child<QCheckBox>(*win, n); }
    QTableWidget *grid() const { return child<QTableWidget>(*win, "DBGrid1"); }
    // Builds the object name from the time's name: index 1 gives "edExtTimeH", and minutes() gives
    // "edExtTimeM".
    QLineEdit *hours(int t) const
    {
        return child<QLineEdit>(*win, QStringLiteral("ed%1H").arg(kTimeFields[t]));
    }
    QLineEdit *minutes(int t) const
    {
        return child<QLineEdit>(*win, QStringLiteral("ed%1M").arg(kTimeFields[t]));
    }
    // The employee chosen as the operator does: the name typed, Enter.
    void choose(const QString &who)
    {
        name()->setFocus();
        name()->setText(who);
        pressKey(name(), Qt::Key_Return);
    }
    QStringList stored() const
    {
        return w.rows("select GTDate, EmpNo, EmpName, MinDay, JiKak, JoTe, MinTime, ExtTime, "
                      "NigTime, HolTime, HETime, HNTime from GunTae order by GTDate, EmpNo");
    }
    // Date, number and name of the listed rows.
    QStringList listed() const { return gridRows(grid(), {0, 1, 2}); }
};

TEST_F(TfrmGunTaeInTest, SavesWithoutTimesAsDoubleZerosAndASecondSaveOverwrites)
{
    open();
    EXPECT_EQ(win->windowTitle(), "근태 입력");
    EXPECT_EQ(date()->date(), QDate::currentDate());
    EXPECT_TRUE(box("cbDate")->isChecked());
    // Replaces today's date, which the window opens with, by a fixed one so that the expected rows
    // are known.
    date()->setText("2026-11-05");

    choose("김민수");
    EXPECT_EQ(number()->text(), "0001");
    // Choosing the employee moves the focus past the number to the first box of the entry.
    EXPECT_EQ(win->focusWidget(), box("cbMinDay"));
    pressKeyIn(win.get(), Qt::Key_F3);
    EXPECT_EQ(stored(),
              QStringList({"2026-11-05|0001|김민수|0|0|0|00:00|00:00|00:00|00:00|00:00|00:00"}));
    // The entry is cleared for the next one; the date stays.
    EXPECT_EQ(name()->text(), "");
    EXPECT_EQ(number()->text(), "");
    EXPECT_EQ(date()->text(), "2026-11-05");
    EXPECT_EQ(win->focusWidget(), name());
    EXPECT_EQ(listed(), QStringList({"2026-11-05|0001|김민수"}));

    // Same date and same employee as the row just saved, so this second save must replace it.
    choose("김민수");
    box("cbJiKak")->setChecked(true);
    hours(1)->setText("8");      // 8 h weekday overtime
    minutes(2)->setText("30");   // 30 min night work
    hours(5)->setText("8");
    minutes(5)->setText("5");
    minutes(5)->setFocus();
    pressKey(minutes(5), Qt::Key_Return);  // Enter in the last field saves
    EXPECT_EQ(stored(),
              QStringList({"2026-11-05|0001|김민수|0|1|0|00:00|8:00|00:30|00:00|00:00|8:5"}));
    // Overwriting happens without a question: neither save may have prompted.
    EXPECT_TRUE(prompter.all().isEmpty()) << prompter.all().join(" / ").toStdString();
    for (int t = 0; t < 6; ++t)
        EXPECT_TRUE(hours(t)->text().isEmpty() && minutes(t)->text().isEmpty()) << t;
}

TEST_F(TfrmGunTaeInTest, ALoadedRowSavedUnderAnotherDateAddsARowAndKeepsTheOld)
{
    w.addAttendance("2026-11-05", "0001", "김민수", "2:30");
    w.addAttendance("2026-11-05", "0002", "이영희");
    open();
    date()->setText("2026-11-05");
    ASSERT_EQ(listed(), QStringList({"2026-11-05|0001|김민수", "2026-11-05|0002|이영희"}));

    // Leaving the name with a number that has a row on the date loads it.
    choose("김민수");
    name()->setFocus();
    // Calls the leave handler directly, so the load does not depend on focus events arriving.
    win->edEmpNameExit();
    // The stored "2:30" is split at the colon into its two fields.
    EXPECT_EQ(hours(1)->text(), "2");
    EXPECT_EQ(minutes(1)->text(), "30");
    EXPECT_EQ(hours(0)->text(), "");  // "00:00" shows as empty fields
    EXPECT_EQ(grid()->currentRow(), 0);

    // The new day has no rows, so the list empties, but the loaded employee and times stay in the
    // fields.
    date()->setText("2026-11-06");
    EXPECT_EQ(listed(), QStringList());
    // Saves under the new date. The row of 2026-11-05 is neither moved nor changed, and the new
    // row carries its 2:30 along.
    win->btnSaveClick();
    EXPECT_EQ(stored(), QStringList({
                            "2026-11-05|0001|김민수|0|0|0|00:00|2:30|00:00|00:00|00:00|00:00",
                            "2026-11-05|0002|이영희|0|0|0|00:00|00:00|00:00|00:00|00:00|00:00",
                            "2026-11-06|0001|김민수|0|0|0|00:00|2:30|00:00|00:00|00:00|00:00",
                        }));

    // A double click loads the row it is on, date included.
    date()->setText("2026-11-05");
    // The handler acts on the current row, so it is set first. Row 1 is 0002, a different employee
    // from the one in the fields.
    grid()->setCurrentCell(1, 0);
    win->DBGrid1DblClick();
    EXPECT_EQ(number()->text(), "0002");
    EXPECT_EQ(name()->text(), "이영희");
}

// Showing a row sets the date, which reloads the day's list the row came from: a double click
// with a bad date in the field (the list still of the last good day) once read the row after
// that reload. The bad date is refused; with a good one the row loads whole.
TEST_F(TfrmGunTaeInTest, DoubleClickWithABadDateIsRefusedAndNeverReadsAReloadedList)
{
    w.addAttendance("2026-11-05", "0001", "김민수", "2:30");
    w.addAttendance("2026-11-06", "0002", "이영희");
    open();
    for (bool filtered : {false, true}) {
        // One complete but impossible month and day, one half-typed text, and one day that
        // February does not have.
        for (const char *bad : {"2026-13-45", "2026-1 -  ", "2026-02-30"}) {
            SCOPED_TRACE(std::string(bad) + (filtered ? " filtered" : " every day"));
            // Each round starts from the full list and a good date, so that a row is selected
            // before the date goes bad.
            box("cbDate")->setChecked(false);
            date()->setText("2026-11-05");
            grid()->setCurrentCell(0, 0);
            box("cbDate")->setChecked(filtered);
            prompter.clear();
            date()->setText(QString::fromUtf8(bad));
            // The bad date may already have been refused when it was set. Clearing here leaves
            // only what the double click reports.
            prompter.clear();
            win->DBGrid1DblClick();
            EXPECT_EQ(prompter.messages(), QStringList{QStringLiteral("올바른 날짜를 입력해 주세요.")});
            // No row may have been loaded, neither the selected one nor one from a reloaded list.
            EXPECT_EQ(number()->text(), "");
        }
    }
    // With the filter on and a good date the list holds just the row of 0001, whose overtime is
    // 2:30.
    box("cbDate")->setChecked(true);
    date()->setText("2026-11-05");
    grid()->setCurrentCell(0, 0);
    win->DBGrid1DblClick();
    EXPECT_EQ(number()->text(), "0001");
    EXPECT_EQ(hours(1)->text(), "2");
    EXPECT_EQ(date()->text(), "2026-11-05");
}

TEST_F(TfrmGunTaeInTest, AbsenceUnticksLateAndEarlyLeavingButNotTheOtherWayRound)
{
    open();
    // Late arrival and early leaving can stand together. Ticking absence afterwards must clear
    // both.
    box("cbJiKak")->click();
    box("cbJoTe")->click();
    box("cbMinDay")->click();
    EXPECT_TRUE(box("cbMinDay")->isChecked());
    EXPECT_FALSE(box("cbJiKak")->isChecked());
    EXPECT_FALSE(box("cbJoTe")->isChecked());

    // The reverse direction has no such effect: absence stays ticked beside the late box.
    box("cbJiKak")->click();
    EXPECT_TRUE(box("cbMinDay")->isChecked());
    EXPECT_TRUE(box("cbJiKak")->isChecked());
}

TEST_F(TfrmGunTaeInTest, TheListShowsTheDayOrEveryDayNewestFirst)
{
    w.addAttendance("2026-11-05", "0002", "이영희");
    w.addAttendance("2026-11-20", "0001", "김민수");
    w.addAttendance("2026-11-05", "0001", "김민수");
    w.addAttendance("2026-10-31", "0002", "이영희");
    open();
    // The window opens on today's date with the day filter on, and all four rows belong to other
    // days.
    EXPECT_EQ(listed(), QStringList());  // nothing entered today
    date()->setText("2026-11-05");
    EXPECT_EQ(listed(), QStringList({"2026-11-05|0001|김민수", "2026-11-05|0002|이영희"}));

    box("cbDate")->click();
    EXPECT_EQ(listed(), QStringList({"2026-11-20|0001|김민수", "2026-11-05|0001|김민수",
                                     "2026-11-05|0002|이영희", "2026-10-31|0002|이영희"}));
    // Unfiltered, a change of date leaves the list as it is.
    date()->setText("2026-11-20");
    // All four rows are still there. With the filter on, this date would have left one.
    EXPECT_EQ(listed().size(), 4);

    // Filtering again uses the date now in the field, 2026-11-20, and not the one the filter was
    // last on with.
    box("cbDate")->click();
    EXPECT_EQ(listed(), QStringList({"2026-11-20|0001|김민수"}));
    EXPECT_EQ(grid()->item(0, 3)->checkState(), Qt::Unchecked);
    EXPECT_EQ(grid()->item(0, 7)->text(), "00:00");
}

TEST_F(TfrmGunTaeInTest, AnInvalidDateOrNoEmployeeIsRefused)
{
    open();
    // A date typed to its full length is judged at once, without leaving the field.
    date()->setText("2026-02-30");
    EXPECT_EQ(prompter.messages(), QStringList({"올바른 날짜를 입력해 주세요."}));
    EXPECT_EQ(win->focusWidget(), date());

    // A half-typed date is judged when the operator leaves it, and again at the save.
    prompter.clear();
    date()->setText("2026-11-");
    EXPECT_TRUE(prompter.messages().isEmpty());
    pressKey(date(), Qt::Key_Return);
    // Lets queued events run before the message and the focus are looked at.
    QApplication::processEvents();
    EXPECT_EQ(prompter.messages(), QStringList({"올바른 날짜를 입력해 주세요."}));
    EXPECT_EQ(win->focusWidget(), date());

    prompter.clear();
    // The employee is valid now, so the half-typed date is the only reason left for the save to be
    // refused.
    choose("김민수");
    win->btnSaveClick();
    EXPECT_EQ(prompter.messages(), QStringList({"올바른 날짜를 입력해 주세요."}));
    EXPECT_EQ(win->focusWidget(), date());

    prompter.clear();
    date()->setText("2026-11-05");
    name()->setText("김민수");  // typed, never chosen
    // The number is what identifies the employee. A name in the field without it counts as nobody
    // chosen.
    number()->clear();
    win->btnSaveClick();
    EXPECT_EQ(prompter.messages(), QStringList({"근태기록할 사원을 선택해 주세요."}));
    EXPECT_EQ(win->focusWidget(), name());
    // None of the refused saves above may have stored anything.
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(TfrmGunTaeInTest, TimeFieldsTakeHoursUpTo23AndMinutesUpTo59)
{
    open();
    // The 2 is accepted, but a 4 after it would make 24, so that key is dropped and the field
    // keeps "2".
    typeText(hours(0), "24");
    EXPECT_EQ(hours(0)->text(), "2");
    // Typing adds to what is there, so the leftover digit has to go before the next number.
    hours(0)->clear();
    typeText(hours(0), "23");
    EXPECT_EQ(hours(0)->text(), "23");
    // Here the 6 stays and the 0 is dropped, as 60 is past the limit of 59.
    typeText(minutes(0), "60");
    EXPECT_EQ(minutes(0)->text(), "6");
    minutes(0)->clear();
    typeText(minutes(0), "59");
    EXPECT_EQ(minutes(0)->text(), "59");
    typeText(hours(1), "x");
    EXPECT_EQ(hours(1)->text(), "");
}

TEST_F(TfrmGunTaeInTest, DeleteAsksAboutTheListedRowAndRemovesItOnYes)
{
    w.addAttendance("2026-11-05", "0001", "김민수");
    w.addAttendance("2026-11-05", "0002", "이영희");
    open();
    date()->setText("2026-11-05");
    choose("김민수");  // the entered employee is not what a delete acts on
    // Row 1 is 0002, while the entry fields hold 0001. The question must name the listed employee.
    grid()->setCurrentCell(1, 0);

    win->btnDelClick();  // answered No
    EXPECT_EQ(prompter.captions(), QStringList({"근태사항 삭제여부 질의"}));
    EXPECT_EQ(prompter.questions(),
              QStringList({"2026-11-05일자 이영희사원의 근태 항목을 삭제하시겠습니까?"}));
    EXPECT_EQ(stored().size(), 2);

    prompter.answer(true);
    pressKeyIn(win.get(), Qt::Key_F5);
    EXPECT_EQ(listed(), QStringList({"2026-11-05|0001|김민수"}));
    EXPECT_EQ(stored().size(), 1);
    // The entry is cleared as well, although it held the employee whose row was not deleted.
    EXPECT_EQ(name()->text(), "");
    EXPECT_EQ(win->focusWidget(), name());
}

}  // namespace
