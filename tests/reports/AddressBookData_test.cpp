/*
 * Checks which employees readAddressBook returns, in what order and with which joined columns.
 * SetUp stores six employees out of number order whose joining and leaving dates lie around
 * kToday. Most tests go through names(), which turns each row into one "number name" string, so an
 * expectation shows choice and order together. The in-service flag, the number range and lastly
 * the tables themselves are then varied.
 */
#include "reports/AddressBookData.h"

#include "data/DbError.h"
#include "support/Workplace.h"

#include <gtest/gtest.h>

namespace {

// Handed over in the request, so results do not hang on the day the tests run. 0005 leaves and
// 0006 joins on this very day and both count as in service; 0003 left a day earlier and 0004 joins
// a day later, so neither does.
const QString kToday = QStringLiteral("2026-11-15");

class AddressBookData : public ::testing::Test {
protected:
    Workplace w;

    void SetUp() override
    {
        ASSERT_TRUE(w.ready());
        w.exec("insert into Dept (DeptNo, DeptName) values ('91', '총무부')");
        w.exec("insert into Posi (PosiNo, PosiName) values ('91', '과장')");
        // Put in out of number order: the book is in number order all the same.
        add("0005", "오늘퇴사", "2020-01-01", "2026-11-15");
        // This leaving date is the empty date mask, ten characters with only the hyphens filled
        // in: the other spelling of none.
        add("0001", "재직", "2020-01-01", "    -  -  ", "서울시 중구", "101호");
        add("0003", "어제퇴사", "2020-01-01", "2026-11-14");
        add("0002", "빈글퇴사일", "2020-01-01", "");  // no leaving date, kept as empty text
        add("0004", "내일입사", "2026-11-16", "    -  -  ");
        add("0006", "오늘입사", "2026-11-15", "    -  -  ", "부산시 동구", "");
    }

    void add(const QString &no, const QString &name, const QString &in, const QString &out,
             const QString &addr1 = "주소", const QString &addr2 = "상세")
    {
        w.exec("insert into SaWon (EmpNo, EmpName, DeptNo, PosiNo, InDate, OutDate, Addr1, "
               "Addr2, TelNo, HandNo) values (?, ?, '91', '91', ?, ?, ?, ?, '02-1', '010-2')",
               {no, name, in, out, addr1, addr2});
    }

    QStringList names(const AddressBookRequest &r)
    {
        QStringList out;
        for (const AddressBookRow &row : readAddressBook(*w.dm, r))
            out << row.EmpNo + " " + row.EmpName;
        return out;
    }
};

TEST_F(AddressBookData, InServiceOnlyKeepsBothSpellingsOfNoLeavingDate)
{
    EXPECT_EQ(names({"", "", true, kToday}),
              (QStringList{"0001 재직", "0002 빈글퇴사일", "0005 오늘퇴사", "0006 오늘입사"}));
    EXPECT_EQ(names({"", "", false, kToday}),
              (QStringList{"0001 재직", "0002 빈글퇴사일", "0003 어제퇴사", "0004 내일입사",
                           "0005 오늘퇴사", "0006 오늘입사"}));
}

TEST_F(AddressBookData, RangeEndsAreTrimmedAndEitherMayBeOpen)
{
    // The in-service flag is false for these cases, so the number range alone decides: 0004
    // appears although he joins after kToday.
    const struct {
        const char *start, *end;
        QStringList expected;
    } cases[] = {
        {"", "0003", {"0001 재직", "0002 빈글퇴사일", "0003 어제퇴사"}},
        {" 0004 ", "", {"0004 내일입사", "0005 오늘퇴사", "0006 오늘입사"}},
        {"0002", "0002", {"0002 빈글퇴사일"}},
        {"0005", "0002", {}},  // a range backwards holds nobody: the headings only
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.start) + ".." + c.end);
        EXPECT_EQ(names({c.start, c.end, false, kToday}), c.expected);
    }
}

TEST_F(AddressBookData, RowsCarryCodeNamesAndTheAddressJoinedByABlank)
{
    const QList<AddressBookRow> rows = readAddressBook(*w.dm, {"0001", "0006", false, kToday});
    // Stops the test here on a short list, since first() and last() below need a row.
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows.first().DeptName, "총무부");
    EXPECT_EQ(rows.first().PosiName, "과장");
    EXPECT_EQ(rows.first().TelNo, "02-1");
    EXPECT_EQ(rows.first().HandNo, "010-2");
    EXPECT_EQ(rows.first().address(), "서울시 중구 101호");
    // Addr2 of 0006 is empty, yet the joining blank stays at the end.
    EXPECT_EQ(rows.last().address(), "부산시 동구 ");
}

TEST_F(AddressBookData, AFailingDatabaseIsThrownNotReadAsNobody)
{
    // Without this table the read has to fail; an empty list would look just like a book with
    // nobody in it.
    w.exec("drop table Dept");
    EXPECT_THROW(readAddressBook(*w.dm, {"", "", true, kToday}), DbError);
}

}  // namespace
