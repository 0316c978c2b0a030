#include "data/DateRoutines.h"
#include "personnel/EmployeeLookup.h"
#include "reports/AddressBookData.h"
#include "reports/CertificateData.h"
#include "reports/PersonnelRange.h"
#include "support/Workplace.h"

#include <QSet>

namespace {

// Who is in service on a day, decided in SQL (inServiceSql) by the employee lists and in C++
// (inService) by the reports: both agree on every way a leaving date is stored, an empty text
// and NULL included, which the lists once took for a date before every day.
struct ServiceCase {
    const char *empNo;
    const char *inDate;
    QVariant outDate;  // NULL: an invalid QVariant bound as NULL
    bool inService;
};

const QString kDay = QStringLiteral("2026-11-30");

const ServiceCase kCases[] = {
    {"A01", "2020-01-02", QVariant(QMetaType(QMetaType::QString)), true},  // NULL
    {"A02", "2020-01-02", QStringLiteral(""), true},
    {"A03", "2020-01-02", QStringLiteral("    -  -  "), true},  // the blank mask as stored
    {"A09", "2020-01-02", QStringLiteral("          "), true},  // blanks only
    {"A04", "2020-01-02", QStringLiteral("2026-11-29"), false},  // left the day before
    {"A05", "2020-01-02", QStringLiteral("2026-11-30"), true},   // leaves that day
    {"A06", "2020-01-02", QStringLiteral("2026-12-01"), true},
    {"A07", "2026-11-30", QStringLiteral(""), true},   // joins that day
    {"A08", "2026-12-01", QStringLiteral(""), false},  // joins after it
};

QSet<QString> expected()
{
    QSet<QString> in;
    for (const ServiceCase &c : kCases)
        if (c.inService)
            in << QLatin1String(c.empNo);
    return in;
}

template <typename Rows, typename Number>
QSet<QString> numbers(const Rows &rows, Number number)
{
    QSet<QString> out;
    for (const auto &r : rows)
        out << number(r);
    return out;
}

TEST(InServiceRule, TheSqlAndTheCppRuleAgreeOnEveryStoredLeavingDate)
{
    Workplace w;
    ASSERT_TRUE(w.ready());
    for (const ServiceCase &c : kCases)
        w.exec(QStringLiteral("insert into SaWon (EmpNo, EmpName, InDate, OutDate) values (?, ?, ?, ?)"),
               {QLatin1String(c.empNo), QStringLiteral("사원") + QLatin1String(c.empNo),
                QLatin1String(c.inDate), c.outDate});
    ASSERT_TRUE(w.value(QStringLiteral("select OutDate from SaWon where EmpNo = 'A01'")).isNull());

    // The C++ rule over the texts as stored (NULL reads as empty text).
    for (const ServiceCase &c : kCases) {
        SCOPED_TRACE(c.empNo);
        EXPECT_EQ(inService(QLatin1String(c.inDate), c.outDate.toString(), kDay), c.inService);
    }
    // The SQL rule, on this engine.
    QSet<QString> bySql;
    for (const QString &row : w.rows(QStringLiteral("select EmpNo from SaWon where ") + inServiceSql(),
                                     {kDay, kDay}))
        bySql << row;
    EXPECT_EQ(bySql, expected());

    // Every list and report that asks who is in service.
    const auto empNo = [](const auto &r) { return r.EmpNo; };
    EXPECT_EQ(numbers(EmployeeLookup::list(*w.dm, true, EmployeeOrder::ByNumber, kDay), empNo), expected());
    EXPECT_EQ(numbers(CertificateStore::inService(*w.dm, kDay), empNo), expected());
    EXPECT_EQ(numbers(PersonnelMasters::inService(*w.dm, kDay), empNo), expected());
    EXPECT_EQ(numbers(readAddressBook(*w.dm, {{}, {}, true, kDay}), empNo), expected());
}

}  // namespace
