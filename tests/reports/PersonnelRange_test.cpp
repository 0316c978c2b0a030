/*
 * Checks the two steps that decide whom a personnel report covers. selectPersonnelRange turns a
 * start and an end text into an ordered range or a refusal with its message, and is run from a
 * table of texts alone. PersonnelMasters is then read from a small workplace whose employees lie
 * on either side of the chosen day, so that the list for a day and the list for a range come out
 * different.
 */
#include "reports/PersonnelRange.h"

#include "personnel/PersonnelWorkplace.h"

#include <gtest/gtest.h>

namespace {

TEST(PersonnelRange, BothEndsTrimmedAndInOrder)
{
    using O = PersonnelRange::Outcome;
    struct Case { const char *start, *end; O outcome; const char *first, *last; };
    const Case cases[] = {
        {"0001", "0003", O::Ok, "0001", "0003"},
        {"0003", "0001", O::Ok, "0001", "0003"},
        {" 0002 ", "0002", O::Ok, "0002", "0002"},
        {"", "0002", O::NoStart, "", "0002"},
        {"  ", "", O::NoStart, "", ""},
        {"0001", " ", O::NoEnd, "0001", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.start) + "|" + c.end);
        const PersonnelRange r = selectPersonnelRange(c.start, c.end);
        EXPECT_EQ(r.outcome, c.outcome);
        // A refused row is judged by its outcome and message; its first and last are not compared.
        // When both ends are blank the missing start is the one reported.
        if (r.ok()) {
            EXPECT_EQ(r.first, c.first);
            EXPECT_EQ(r.last, c.last);
            EXPECT_EQ(r.message(), "");
        } else {
            EXPECT_EQ(r.message(), c.outcome == O::NoStart ? kRangeNoStart : kRangeNoEnd);
        }
    }
}

TEST(PersonnelRange, WhoIsReadForARangeAndForToday)
{
    PersonnelWorkplace w;
    ASSERT_TRUE(w.ready());
    w.addDept("01", "총무부");
    w.addEmployee("0001", "김민준", "2005-03-02");             // masked blank: in service
    w.addEmployee("0002", "이서연", "2010-07-01", "2026-11-30"); // leaves on the day: in service
    w.addEmployee("0003", "박지훈", "2015-01-05", "2026-11-29"); // left the day before
    w.addEmployee("0004", "최수빈", "2026-12-01");               // not yet started
    w.addEmployee("0005", "정우진", "2001-01-01");
    w.exec("update SaWon set OutDate = '' where EmpNo = '0005'");  // empty text: no leaving date
    // Lists are compared as numbers in the order read, so a wrong order fails as well as a wrong
    // member.
    const auto numbers = [](const QList<PersonnelMaster> &list) {
        QStringList out;
        for (const PersonnelMaster &m : list)
            out << m.EmpNo;
        return out;
    };
    EXPECT_EQ(numbers(PersonnelMasters::inService(*w.dm, "2026-11-30")),
              QStringList({"0001", "0002", "0005"}));
    // A range holds whoever has a number in it, in service or not.
    EXPECT_EQ(numbers(PersonnelMasters::inRange(*w.dm, "0002", "0004")),
              QStringList({"0002", "0003", "0004"}));
    // Numbers nobody has give an empty list, not an error.
    EXPECT_TRUE(PersonnelMasters::inRange(*w.dm, "0006", "9999").isEmpty());
    const QList<PersonnelMaster> one = PersonnelMasters::inRange(*w.dm, "0001", "0001");
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].EmpName, "김민준");
    EXPECT_EQ(one[0].DeptName, "총무부");  // the code as its name
}

}  // namespace
