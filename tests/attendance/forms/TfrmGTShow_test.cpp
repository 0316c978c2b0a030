/*
 * Checks the inquiry window that lists attendance rows by a span of dates, an employee, or both.
 * SetUp stores five rows for two employees and only then opens the window, which lists them at
 * once. Tests fill the fields, search by key or by calling the search directly, and compare the
 * grid's date and number columns.
 */
#include "attendance/forms/TfrmGTShow.h"

#include "attendance/forms/DailyEntryWindowFixture.h"
#include "ui/DateEdit.h"

#include <QLineEdit>

namespace {

class TfrmGTShowTest : public DailyEntryWindowTest {
protected:
    std::unique_ptr<TfrmGTShow> win;

    void SetUp() override
    {
        w.addEmployee("0001", "김민수");
        w.addEmployee("0002", "이영희");
        // Added out of date and number order, so the sorted list the tests expect must come from
        // the window. Only this row has overtime.
        w.addAttendance("2026-11-20", "0001", "김민수", "1:00");
        w.addAttendance("2026-11-05", "0002", "이영희");
        w.addAttendance("2026-11-05", "0001", "김민수");
        w.addAttendance("2026-10-31", "0002", "이영희");
        w.addAttendance("2026-12-01", "0001", "김민수");
        win = std::make_unique<TfrmGTShow>(ctx);
        activate(*win);
    }
    DateEdit *from() const { return child<DateEdit>(*win, "ded1"); }
    DateEdit *to() const { return child<DateEdit>(*win, "ded2"); }
    QLineEdit *name() const { return child<QLineEdit>(*win, "edEmpName"); }
    QLineEdit *number() const { return child<QLineEdit>(*win, "edEmpNo"); }
    QTableWidget *grid() const { return child<QTableWidget>(*win, "DBGrid1"); }
    QStringList listed() const { return gridRows(grid(), {0, 1}); }
    // Enter in the name field looks the employee up. Setting the text alone chooses nobody.
    void chooseByEnter(const QString &who)
    {
        name()->setFocus();
        name()->setText(who);
        pressKey(name(), Qt::Key_Return);
    }
};

const QStringList kAll = {"2026-10-31|0002", "2026-11-05|0001", "2026-11-05|0002",
                          "2026-11-20|0001", "2026-12-01|0001"};

TEST_F(TfrmGTShowTest, OpensOnEveryRowByDateThenNumber)
{
    EXPECT_EQ(win->windowTitle(), "근태 조회");
    EXPECT_EQ(listed(), kAll);
    // Row 3 is 2026-11-20, the one row with overtime, and column 7 shows that time.
    EXPECT_EQ(grid()->item(3, 7)->text(), "1:00");
    EXPECT_EQ(grid()->horizontalHeaderItem(11)->text(), "휴일야간시간");
}

TEST_F(TfrmGTShowTest, EachCombinationOfConditionsListsItsRows)
{
    // From a day on: every employee.
    from()->setText("2026-11-05");
    pressKeyIn(win.get(), Qt::Key_F2);
    EXPECT_EQ(listed(), QStringList({"2026-11-05|0001", "2026-11-05|0002", "2026-11-20|0001",
                                     "2026-12-01|0001"}));
    EXPECT_EQ(win->focusWidget(), grid());

    // Up to a day, one employee: choosing him searches at once.
    from()->setText(DateEdit::kEmpty);
    // The last day belongs to the span: the row of 2026-11-20 itself is listed.
    to()->setText("2026-11-20");
    chooseByEnter("김민수");
    EXPECT_EQ(number()->text(), "0001");
    EXPECT_EQ(listed(), QStringList({"2026-11-05|0001", "2026-11-20|0001"}));

    // The employee alone.
    to()->setText(DateEdit::kEmpty);
    // The number 0001 is still in its field from the choice above, so it is the one condition
    // left.
    win->btnSearchClick();
    EXPECT_EQ(listed(), QStringList({"2026-11-05|0001", "2026-11-20|0001", "2026-12-01|0001"}));
    EXPECT_TRUE(prompter.all().isEmpty());
}

TEST_F(TfrmGTShowTest, NoConditionDoesNothingAndAnEmptySpanFocusesTheName)
{
    from()->setText("2026-11-05");
    win->btnSearchClick();
    const QStringList shown = listed();
    // With every condition gone the search leaves the earlier result standing. It does not fall
    // back to all rows.
    from()->setText(DateEdit::kEmpty);
    win->btnSearchClick();
    EXPECT_EQ(listed(), shown);

    // A name typed but never chosen is no condition either.
    name()->setText("김민수");
    win->btnSearchClick();
    EXPECT_EQ(listed(), shown);

    // The span starts a day after it ends, so no row can match.
    from()->setText("2026-11-21");
    to()->setText("2026-11-20");
    win->btnSearchClick();
    EXPECT_EQ(listed(), QStringList());
    EXPECT_EQ(win->focusWidget(), name());
}

TEST_F(TfrmGTShowTest, APickerLeftWithoutChoiceKeepsTheFieldsAndTheList)
{
    w.addEmployee("0003", "김민수");  // a namesake: the picker opens
    // Hands back the dialog's untouched result, as if the picker were closed without choosing.
    modal.script("TfrmEmp", [](QDialog &d) { return int(d.result()); });
    chooseByEnter("김민수");
    EXPECT_EQ(modal.opened(), QStringList({"TfrmEmp"}));
    // The number stays empty, since two employees bear the name and neither was picked.
    EXPECT_EQ(number()->text(), "");
    EXPECT_EQ(name()->text(), "김민수");
    EXPECT_EQ(listed(), kAll);
}

}  // namespace
