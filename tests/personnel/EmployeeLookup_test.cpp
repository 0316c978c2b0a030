/*
 * Checks how employees are listed, looked up by exact name and found within a list already loaded.
 * list() filters by service on a given day and sorts in one of three ways, and named() asks the
 * database for one name. find() works without a database on the rows it is handed and returns an
 * index, or -1.
 */
#include "personnel/EmployeeLookup.h"

#include "PersonnelWorkplace.h"

namespace {

// Keeps the order of the rows, so comparing the result checks the sorting as well as who is in the
// list.
QStringList numbers(const QList<EmployeeEntry> &rows)
{
    QStringList out;
    for (const EmployeeEntry &e : rows)
        out << e.EmpNo;
    return out;
}

// A fixed day passed in as today, so the leaving and joining dates below keep their meaning
// whenever the tests run.
const QString kToday = QStringLiteral("2026-05-15");

}  // namespace

class EmployeeLookupTest : public ::testing::Test {
protected:
    PersonnelWorkplace w;

    // 0003 is added first so that table order differs from number order, and 0001 and 0007 share a
    // name to test the order among namesakes.
    void SetUp() override
    {
        w.addDept("01", "총무부");
        w.addEmployee("0003", "박민수");
        w.addEmployee("0001", "김철수", "2010-03-02", "", "01", "01");
        w.addEmployee("0002", "이영희", "2011-01-01", "2026-05-15");  // leaves today
        w.addEmployee("0004", "최지훈", "2012-01-01", "2026-05-14");  // left yesterday
        w.addEmployee("0005", "정수진", "2026-05-16");                // joins tomorrow
        w.addEmployee("0006", "한가람", "2012-01-01", "          ");  // all blanks: no leaving date
        w.addEmployee("0007", "김철수", "2013-01-01");
    }
};

// A leaving date of blanks is none, as the masked blank is, by the rule every list and report
// shares (inServiceSql, inService).
TEST_F(EmployeeLookupTest, InServiceListKeepsTheBlankLeavingDatesAndTodaysLeaverOnly)
{
    EXPECT_EQ(numbers(EmployeeLookup::list(*w.dm, true, EmployeeOrder::ByNumber, kToday)),
              QStringList({"0001", "0002", "0003", "0006", "0007"}));
    EXPECT_EQ(numbers(EmployeeLookup::list(*w.dm, false, EmployeeOrder::ByNumber, kToday)),
              QStringList({"0001", "0002", "0003", "0004", "0005", "0006", "0007"}));
    EXPECT_EQ(numbers(EmployeeLookup::list(*w.dm, true, EmployeeOrder::Table, kToday)),
              QStringList({"0003", "0001", "0002", "0006", "0007"}));
}

TEST_F(EmployeeLookupTest, OrderByNameKeepsNumberOrderAmongNamesakes)
{
    const auto rows = EmployeeLookup::list(*w.dm, true, EmployeeOrder::ByName, kToday);
    EXPECT_EQ(numbers(rows), QStringList({"0001", "0007", "0003", "0002", "0006"}));
    EXPECT_EQ(rows[0].EmpName, "김철수");
    EXPECT_EQ(rows[0].DeptName, "총무부");
    EXPECT_FALSE(rows[0].PosiName.isEmpty());  // a delivered position
}

TEST_F(EmployeeLookupTest, NamedMatchesTheWholeNameOnly)
{
    EXPECT_EQ(numbers(EmployeeLookup::named(*w.dm, "김철수")), QStringList({"0001", "0007"}));
    EXPECT_EQ(numbers(EmployeeLookup::named(*w.dm, "박민수")), QStringList({"0003"}));
    EXPECT_TRUE(EmployeeLookup::named(*w.dm, "박민").isEmpty());
    // The text is compared as a name and matches nobody. Spliced into the SQL it would return
    // everyone.
    EXPECT_TRUE(EmployeeLookup::named(*w.dm, "' or 1=1 --").isEmpty());
}

TEST(EmployeeLookupFind, NumberWhenTheTextStartsWithAsciiElseName)
{
    const QList<EmployeeEntry> rows{
        {"0012", "홍길동", {}, {}}, {"0013", "Kim", {}, {}}, {"0014", "홍길동", {}, {}}};
    // Blanks around the text are ignored, so " 0014 " finds row 2. Of two namesakes the first
    // wins, and part of a name or number finds nothing.
    const struct {
        const char *text;
        int row;
    } cases[] = {
        {"0012", 0}, {" 0014 ", 2}, {"홍길동", 0}, {"홍길", -1}, {"001", -1},
        {"Kim", -1},  // ASCII first: looked for among the numbers
        {"", -1},    {"   ", -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(EmployeeLookup::find(rows, QString::fromUtf8(c.text)), c.row) << c.text;
}
