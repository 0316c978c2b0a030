/*
 * Puts several entry windows through the same failures: a list that cannot be read, a refused save
 * and a refused delete. Each entry of kCases supplies what differs between them, namely the table,
 * a factory, a row to store, a function that fills the fields and the expected messages. The tests
 * loop over these entries and drive the windows by object name, key and handler. Failures are
 * staged in the database, by renaming a table or refusing a statement, and must be undone within
 * each pass because the passes of one test share the fixture.
 */
#include "ui/EntryWindow.h"

#include "attendance/forms/DailyEntryWindowFixture.h"
#include "attendance/forms/TfrmGunTaeIn.h"
#include "payroll/forms/TfrmForceSudang.h"
#include "payroll/forms/TfrmGabul.h"
#include "support/ui/ReportedFailure.h"
#include "ui/CurrencyEdit.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>

// The cycle every entry window shares, driven through each of them: a list that cannot be read,
// a save and a delete that the database refuses.
namespace {

// The table name is put into the SQL as it stands, and storedRow may hold at most one "?", since
// openOnRow binds a single date. Another window with the same control names is covered by adding
// an entry to kCases.
struct EntryCase {
    const char *window;
    const char *table;
    std::function<std::unique_ptr<EntryWindow>(WindowContext &)> make;
    // One stored row of employee 0001 the window lists when it opens; its date (today's,
    // where it has one) is bound to the "?".
    const char *storedRow;
    // Fills the fields with a valid entry for 김민수, chosen as the operator does.
    std::function<void(EntryWindow &)> fill;
    const char *unread, *saveFailed, *deleteFailed;
};

template <typename T>
T *field(EntryWindow &window, const char *name)
{
    // Looks for both the object name and the type, so renaming a control in a window or changing
    // its class makes this fail with the name it wanted.
    T *found = window.findChild<T *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void chooseEmployee(EntryWindow &window)
{
    auto *name = field<QLineEdit>(window, "edEmpName");
    name->setFocus();
    // This must be the name SetUp stores for employee 0001; Return then makes the window take up
    // the typed name.
    name->setText(QStringLiteral("김민수"));
    pressKey(name, Qt::Key_Return);
}

// The stored rows hold 100000 or 2:00 while the fill functions enter 50000 or 3 hours, so a save
// that got through would show up as a changed or added row.
const EntryCase kCases[] = {
    {"TfrmGabul", "GaBul",
     [](WindowContext &ctx) { return std::make_unique<TfrmGabul>(ctx); },
     "insert into GaBul (GabulDate, EmpNo, EmpName, GabulKeum, Bigo) "
     "values (?, '0001', '김민수', 100000, '')",
     [](EntryWindow &w) {
         chooseEmployee(w);
         field<CurrencyEdit>(w, "cedGabulKeum")->setValue(Money::won(50000));
     },
     "가불 자료를 읽을 수 없습니다.", "가불 항목을 저장하는중 오류가 발생하였습니다.",
     "가불 항목을 삭제하는중 오류가 발생하였습니다."},
    {"TfrmForceSudang", "Force",
     [](WindowContext &ctx) { return std::make_unique<TfrmForceSudang>(ctx); },
     "insert into Force (EmpNo, Code, Keum, Bigo) values ('0001', 'N04', 100000, '')",
     [](EntryWindow &w) {
         chooseEmployee(w);
         auto *item = field<QComboBox>(w, "cBoxSudang");
         // findText gives -1 when the item is not offered, which would leave the box with nothing
         // selected.
         item->setCurrentIndex(item->findText(QStringLiteral("직책수당")));
         field<CurrencyEdit>(w, "cedKeum")->setValue(Money::won(50000));
     },
     "강제입력 자료를 읽을 수 없습니다.", "강제입력 금액을 저장하는중 오류가 발생하였습니다.",
     "강제입력 금액을 삭제하는중 오류가 발생하였습니다."},
    {"TfrmGunTaeIn", "GunTae",
     [](WindowContext &ctx) { return std::make_unique<TfrmGunTaeIn>(ctx); },
     "insert into GunTae (GTDate, EmpNo, EmpName, MinTime, ExtTime, NigTime, HolTime, HETime, "
     "HNTime) values (?, '0001', '김민수', '00:00', '2:00', '00:00', "
     "'00:00', '00:00', '00:00')",
     [](EntryWindow &w) {
         chooseEmployee(w);
         field<QLineEdit>(w, "edExtTimeH")->setText(QStringLiteral("3"));
     },
     "근태 자료를 읽을 수 없습니다.", "근태사항을 저장하는중 오류가 발생하였습니다.",
     "근태사항을 삭제하는중 오류가 발생하였습니다."},
};

class EntryWindowTest : public DailyEntryWindowTest {
protected:
    void SetUp() override { w.addEmployee("0001", "김민수"); }

    std::unique_ptr<EntryWindow> open(const EntryCase &c)
    {
        // The list is read in the course of opening, so stored rows or a renamed table have to be
        // in place before this is called. The caller owns the window.
        std::unique_ptr<EntryWindow> window = c.make(ctx);
        activate(*window);
        return window;
    }
    // The window opened on its one stored row, with nothing said yet.
    std::unique_ptr<EntryWindow> openOnRow(const EntryCase &c)
    {
        prompter.clear();
        // Emptying the table first leaves exactly one stored row, which the row counts in the
        // tests rely on.
        w.exec(QStringLiteral("delete from %1").arg(QLatin1String(c.table)));
        const QString row = QString::fromUtf8(c.storedRow);
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        // The values bound must match the placeholders, so a row without a date gets an empty
        // list.
        w.exec(row, row.contains(QLatin1Char('?')) ? QVariantList{today} : QVariantList{});
        return open(c);
    }
    QStringList stored(const EntryCase &c) const
    {
        // Takes every column, so a change to any part of a row shows when two results are
        // compared.
        return w.rows(QStringLiteral("select * from %1").arg(QLatin1String(c.table)));
    }
    void refuse(const EntryCase &c, const char *what) const
    {
        // The failure is named after the statement, for example "Refuseinsert", and stopFailing
        // needs that same name to lift it.
        w.failWhen(QStringLiteral("Refuse") + QLatin1String(what), QLatin1String(what),
                   QLatin1String(c.table), QStringLiteral("locked"));
    }
};

TEST_F(EntryWindowTest, AListThatCannotBeReadIsSaidAndKeepsSaveAndDeleteShut)
{
    for (const EntryCase &c : kCases) {
        SCOPED_TRACE(c.window);
        prompter.clear();
        // With the table renamed away, the query for the list fails as the window opens.
        w.exec(QStringLiteral("alter table %1 rename to Unreadable").arg(QLatin1String(c.table)));
        const auto window = open(c);
        EXPECT_TRUE(reportedFailure(prompter.messages(), QString::fromUtf8(c.unread)));
        EXPECT_EQ(child<QTableWidget>(*window, "DBGrid1")->rowCount(), 0);
        EXPECT_FALSE(child<QPushButton>(*window, "btnSave")->isEnabled());
        EXPECT_FALSE(child<QPushButton>(*window, "btnDel")->isEnabled());

        // Neither the keys nor the handlers (Enter in the last field runs the save) act.
        w.exec(QStringLiteral("alter table Unreadable rename to %1").arg(QLatin1String(c.table)));
        prompter.clear();
        // A yes is held ready, so a delete that got as far as asking would go ahead; the prompter
        // staying empty shows that it never asked.
        prompter.answer(true);
        c.fill(*window);
        pressKeyIn(window.get(), Qt::Key_F3);
        // The handler is called directly as well, because a disabled button does not stop such a
        // call; the handler itself has to refuse.
        window->btnSaveClick();
        pressKeyIn(window.get(), Qt::Key_F5);
        window->btnDelClick();
        EXPECT_TRUE(prompter.all().isEmpty()) << prompter.all().join(" / ").toStdString();
        // The table is back under its own name by now, so it is the window and not the database
        // that kept the entry out.
        EXPECT_TRUE(stored(c).isEmpty());
        EXPECT_TRUE(window->isVisible());
    }
}

TEST_F(EntryWindowTest, ARefusedSaveIsSaidAndKeepsTheEntryForAnotherTry)
{
    for (const EntryCase &c : kCases) {
        SCOPED_TRACE(c.window);
        const auto window = openOnRow(c);
        const QStringList before = stored(c);
        // Insert and update are both refused, so the save fails whichever of the two a window
        // issues.
        refuse(c, "insert");
        refuse(c, "update");
        c.fill(*window);
        window->btnSaveClick();

        EXPECT_TRUE(reportedFailure(prompter.messages(), QString::fromUtf8(c.saveFailed)));
        // Comparing whole rows also catches a save that was only partly undone.
        EXPECT_EQ(stored(c), before);
        EXPECT_EQ(child<QLineEdit>(*window, "edEmpName")->text(), "김민수");
        EXPECT_EQ(child<QTableWidget>(*window, "DBGrid1")->rowCount(), 1);
        EXPECT_TRUE(child<QPushButton>(*window, "btnSave")->isEnabled());
        // A refused save must end its transaction; one left open would carry over into the next
        // pass.
        EXPECT_FALSE(w.dm->inTransaction());
        w.stopFailing(QStringLiteral("Refuseinsert"), QLatin1String(c.table));
        w.stopFailing(QStringLiteral("Refuseupdate"), QLatin1String(c.table));
    }
}

TEST_F(EntryWindowTest, ARefusedDeleteIsSaidAndTheRowStaysListed)
{
    for (const EntryCase &c : kCases) {
        SCOPED_TRACE(c.window);
        const auto window = openOnRow(c);
        refuse(c, "delete");
        // The yes has to be in place before F5, since the question is asked while the key is being
        // handled.
        prompter.answer(true);
        pressKeyIn(window.get(), Qt::Key_F5);

        EXPECT_EQ(prompter.questions().size(), 1);
        EXPECT_TRUE(reportedFailure(prompter.messages(), QString::fromUtf8(c.deleteFailed)));
        EXPECT_EQ(stored(c).size(), 1);
        auto *grid = child<QTableWidget>(*window, "DBGrid1");
        ASSERT_EQ(grid->rowCount(), 1);
        // The employee name is in the first column for Force and in the third for the other
        // tables. The item is checked before its text is read, as a cell without an item gives
        // null.
        ASSERT_NE(grid->item(0, c.table == QLatin1String("Force") ? 0 : 2), nullptr);
        EXPECT_EQ(grid->item(0, c.table == QLatin1String("Force") ? 0 : 2)->text(), "김민수");
        EXPECT_FALSE(w.dm->inTransaction());
        w.stopFailing(QStringLiteral("Refusedelete"), QLatin1String(c.table));
    }
}

}  // namespace
