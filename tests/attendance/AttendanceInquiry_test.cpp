/*
 * Checks the attendance search in its two steps: buildInquiry turns the typed conditions into a
 * statement with bound values, or into nothing when no condition counts, and runInquiry lists the
 * rows. The first test inspects statements without a database, the second runs them on stored
 * days.
 */
#include "attendance/AttendanceInquiry.h"

#include "attendance/DailyEntryWorkplace.h"

namespace {

// A date field left empty still holds its dashes, and this has to count as no condition, just like
// an empty string.
const QString kBlank = QStringLiteral("    -  -  ");

// Makes one text per row, such as "2026-11-05 0001", so one comparison covers both the rows and
// their order.
QStringList keys(const QList<GunTaeDay> &rows)
{
    QStringList out;
    for (const GunTaeDay &r : rows)
        out << r.GTDate + ' ' + r.EmpNo;
    return out;
}

}  // namespace

TEST(AttendanceInquiryQuery, OnlyTheConditionsThatCountAreBoundInOrder)
{
    const struct {
        InquiryConditions c;
        const char *where;  // nullptr: no statement
        // The values stand in the order of the question marks; "0002 " is bound without its blank.
        QVariantList binds;
    } cases[] = {
        {{"2026-11-05", kBlank, "  "}, "GTDate >= ?", {"2026-11-05"}},
        {{kBlank, "2026-11-20", "0001"}, "GTDate <= ? and EmpNo = ?", {"2026-11-20", "0001"}},
        {{kBlank, kBlank, "0002 "}, "EmpNo = ?", {"0002"}},
        {{"2026-11-01", "2026-11-30", "0001"}, "GTDate >= ? and GTDate <= ? and EmpNo = ?",
         {"2026-11-01", "2026-11-30", "0001"}},
        {{kBlank, "", ""}, nullptr, {}},
        // Half-typed and impossible dates do not count.
        {{"2026-11-  ", "2026-02-30", ""}, nullptr, {}},
        // The typed text never reaches the statement itself.
        {{kBlank, kBlank, "0' or '1'='1"}, "EmpNo = ?", {"0' or '1'='1"}},
    };
    for (const auto &c : cases) {
        const auto q = buildInquiry(c.c);
        const std::string label = (c.c.fromDate + '/' + c.c.toDate + '/' + c.c.empNo).toStdString();
        if (!c.where) {
            EXPECT_FALSE(q) << label;
            continue;
        }
        ASSERT_TRUE(q) << label;
        // Only the end of the statement is compared, so the selected columns may change freely.
        EXPECT_TRUE(q->sql.endsWith(QStringLiteral(" where %1 order by GTDate, EmpNo")
                                        .arg(QString::fromUtf8(c.where))))
            << label << ": " << q->sql.toStdString();
        EXPECT_EQ(q->binds, c.binds) << label;
    }
}

class AttendanceInquiryTest : public ::testing::Test {
protected:
    DailyEntryWorkplace w;

    void SetUp() override
    {
        // The days are stored out of order, so a sorted result cannot come from the order of
        // insertion.
        w.addAttendance("2026-11-20", "0001", "김민수");
        w.addAttendance("2026-11-05", "0002", "이영희");
        w.addAttendance("2026-11-05", "0001", "김민수");
        w.addAttendance("2026-10-31", "0002", "이영희");
        w.addAttendance("2026-12-01", "0001", "김민수");
    }
    QStringList search(const QString &from, const QString &to, const QString &no) const
    {
        const auto q = buildInquiry({from, to, no});
        // ASSERT cannot be used in a function that returns a value, so the missing statement is
        // handled again below.
        EXPECT_TRUE(q);
        return q ? keys(runInquiry(*w.dm, *q)) : QStringList();
    }
};

TEST_F(AttendanceInquiryTest, ConditionCombinationsListTheirRowsByDateThenNumber)
{
    EXPECT_EQ(keys(allAttendance(*w.dm)),
              QStringList({"2026-10-31 0002", "2026-11-05 0001", "2026-11-05 0002",
                           "2026-11-20 0001", "2026-12-01 0001"}));
    // From a day on, everybody; both ends are included.
    EXPECT_EQ(search("2026-11-05", kBlank, ""),
              QStringList({"2026-11-05 0001", "2026-11-05 0002", "2026-11-20 0001",
                           "2026-12-01 0001"}));
    EXPECT_EQ(search(kBlank, "2026-11-20", "0001"),
              QStringList({"2026-11-05 0001", "2026-11-20 0001"}));
    EXPECT_EQ(search(kBlank, kBlank, "0002"), QStringList({"2026-10-31 0002", "2026-11-05 0002"}));
    // A reversed range is still a valid statement; it simply matches no day.
    EXPECT_EQ(search("2026-11-21", "2026-11-20", ""), QStringList());
}
