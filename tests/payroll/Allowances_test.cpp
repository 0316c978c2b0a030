#include "payroll/Allowances.h"

#include "PayFixture.h"

#include <gtest/gtest.h>

namespace {

// An allowance basis with uneven figures so that every cut to 10 won shows: base 1,999,999,
// hourly wage 9,290, ordinary wage 2,100,007, 20 working days; position amount 33,333, pay-step
// amount 12,345, monthly salary 2,500,003. Attendance: weekday overtime 2:30 and 8:00 (and a
// row without), weighted 150 % for job type "01": 15.75 hours on 2 days.
struct KindFixture {
    PaySettings settings = paySettings();
    EmployeePayInput employee = monthlyEmployee(won(1'999'999));

    KindFixture()
    {
        settings.gunTae01.ExtTime = 150;
        employee.posiAmounts[0] = won(33'333);
        employee.hobongAmounts[0] = won(12'345);
        employee.mYearGub = won(2'500'003);
        GunTaeRow a = gunTae(), b = gunTae(), c = gunTae();
        a.ExtTime = hm("2:30");
        b.ExtTime = hm("8:00");
        employee.attendance = {a, b, c};
    }
    AllowanceBasis basis() const
    {
        return AllowanceBasis{settings,      employee,        20,
                              won(1'999'999), won(9'290), won(2'100'007),
                              readAttendance(employee.attendance)};
    }
};

enum class Link { None, Hours, DaysYnHour, Days };

} // namespace

TEST(AllowanceAmount, EveryKindInEveryLinkCase)
{
    const struct {
        const char *kind;
        Link link;
        std::optional<std::int64_t> amount;  // nothing: the item gets no amount
    } cases[] = {
        // Not linked: per working day (20); kinds "1" and "2" are not cut to 10 won.
        {"1", Link::None, 100'100}, {"2", Link::None, 1'486'400}, {"3", Link::None, 0},
        {"4", Link::None, 749'990}, {"5", Link::None, 277'760}, {"6", Link::None, 44'999'970},
        {"7", Link::None, 56'250'060}, {"8", Link::None, 47'250'150}, {"0", Link::None, {}},
        // Linked, attendance counted by hours: 15.75 weighted hours; kind "2" pays nothing and
        // kind "3" takes no rate.
        {"1", Link::Hours, 78'820}, {"2", Link::Hours, 0}, {"3", Link::Hours, 146'310},
        {"4", Link::Hours, 590'610}, {"5", Link::Hours, 218'730}, {"6", Link::Hours, 35'437'480},
        {"7", Link::Hours, 44'296'920}, {"8", Link::Hours, 37'209'490}, {"0", Link::Hours, {}},
        // Linked, by days, the item paid by its hours (ynHour).
        {"1", Link::DaysYnHour, 78'820}, {"2", Link::DaysYnHour, 1'316'850},
        {"3", Link::DaysYnHour, 164'600}, {"4", Link::DaysYnHour, 590'610},
        {"5", Link::DaysYnHour, 218'730}, {"6", Link::DaysYnHour, 35'437'480},
        {"7", Link::DaysYnHour, 44'296'920}, {"8", Link::DaysYnHour, 37'209'490},
        {"0", Link::DaysYnHour, {}},
        // Linked, by days: 2 days with overtime.
        {"1", Link::Days, 10'010}, {"2", Link::Days, 167'220}, {"3", Link::Days, 20'900},
        {"4", Link::Days, 74'990}, {"5", Link::Days, 27'770}, {"6", Link::Days, 4'499'990},
        {"7", Link::Days, 5'625'000}, {"8", Link::Days, 4'725'010}, {"0", Link::Days, {}},
    };
    for (const auto &c : cases) {
        KindFixture f;
        AllowanceEntry item = allowanceItem(QStringLiteral("N01"), QString::fromLatin1(c.kind),
                                            won(5'005), "112.5");
        item.WorkDay = true;
        item.ExtTime = c.link != Link::None;
        f.settings.CalcGunTae = c.link == Link::Hours ? 1 : 0;
        if (c.link == Link::DaysYnHour)
            f.settings.items.ynHourCodes << QStringLiteral("N01");
        const auto amount = allowanceAmount(item, 0, f.basis());
        const std::string what = std::string("kind ") + c.kind + " case " + std::to_string(int(c.link));
        ASSERT_EQ(amount.has_value(), c.amount.has_value()) << what;
        if (c.amount)
            EXPECT_EQ(*amount, won(*c.amount)) << what;
    }
}

TEST(AllowanceAmount, PerDayOnlyWithTheItemsWorkDayAndRateZeroCountsAsHundred)
{
    KindFixture f;
    AllowanceEntry item = allowanceItem(QStringLiteral("N01"), QStringLiteral("1"), won(5'000));
    EXPECT_EQ(*allowanceAmount(item, 0, f.basis()), won(5'000));
    item.WorkDay = true;
    EXPECT_EQ(*allowanceAmount(item, 0, f.basis()), won(100'000));  // 20 days, no rounding
    AllowanceEntry posi = allowanceItem(QStringLiteral("N01"), QStringLiteral("4"), {}, "0");
    EXPECT_EQ(*allowanceAmount(posi, 0, f.basis()), won(33'330));
}

TEST(AllowanceAmount, LinkedByDaysPaysPerRowWithWorkWhateverTheHours)
{
    KindFixture f;
    GunTaeRow longDay = gunTae(), shortDay = gunTae();
    longDay.HolTime = hm("10:00");
    shortDay.HolTime = hm("0:05");
    f.employee.attendance = {longDay, shortDay, gunTae()};
    AllowanceEntry item = allowanceItem(QStringLiteral("N01"), QStringLiteral("1"), won(20'000));
    item.HolTime = true;
    EXPECT_EQ(*allowanceAmount(item, 0, f.basis()), won(40'000));
}

TEST(AllowanceAmount, HoursOfJobTypesWithoutSettingsWeighNothing)
{
    KindFixture f;
    f.settings.CalcGunTae = 1;
    f.employee.JikNo = QStringLiteral("03");
    AllowanceEntry item = allowanceItem(QStringLiteral("N01"), QStringLiteral("3"));
    item.ExtTime = true;
    EXPECT_EQ(*allowanceAmount(item, 0, f.basis()), won(0));
}

TEST(AllowanceAmount, WholeHourRuleAppliesToTheKindsTotal)
{
    // 1 h 45 min of overtime becomes 1 hour; with 0:30 more the total 2:15 becomes 2 hours.
    KindFixture f;
    f.settings.CalcGunTae = 1;
    f.settings.oneHourSu = true;
    f.settings.gunTae01.ExtTime = 100;
    GunTaeRow a = gunTae(), b = gunTae();
    a.ExtTime = hm("1:45");
    b.ExtTime = hm("0:30");
    AllowanceEntry item = allowanceItem(QStringLiteral("N01"), QStringLiteral("1"), won(10'000));
    item.ExtTime = true;
    f.employee.attendance = {a};
    EXPECT_EQ(*allowanceAmount(item, 0, f.basis()), won(10'000));
    f.employee.attendance = {a, b};
    EXPECT_EQ(*allowanceAmount(item, 0, f.basis()), won(20'000));
}

TEST(OrdinaryWage, BasePayAndTheOrdinaryItemsTheEmployeeReceives)
{
    // Base pay 2,000,000 and one ordinary-wage allowance of 100,000: 2,100,000, hourly 9,290.
    PaySettings s = paySettings();
    EmployeePayInput e = monthlyEmployee();
    AllowanceEntry tong = allowanceItem(QStringLiteral("N01"), QStringLiteral("1"), won(100'000));
    tong.Tong = QStringLiteral("1");
    give(s, e, tong);
    EXPECT_EQ(ordinaryMonthlyWage(s, e, 22), won(2'100'000));
    EXPECT_EQ(hourlyWage(won(2'100'000)), won(9'290));

    // Kinds "2" and "3", items outside the ordinary wage and items not received add nothing.
    AllowanceEntry daily = allowanceItem(QStringLiteral("N02"), QStringLiteral("2"));
    daily.Tong = QStringLiteral("1");
    give(s, e, daily);
    give(s, e, allowanceItem(QStringLiteral("N03"), QStringLiteral("1"), won(70'000)));
    AllowanceEntry notReceived = tong;
    notReceived.SuGongNo = QStringLiteral("N04");
    s.items.allowances << notReceived;
    EXPECT_EQ(ordinaryMonthlyWage(s, e, 22), won(2'100'000));

    // Per day, by position and pay step with rates, the base pay's percent, the salary's.
    AllowanceEntry perDay = allowanceItem(QStringLiteral("N05"), QStringLiteral("1"), won(1'000));
    perDay.Tong = QStringLiteral("1");
    perDay.WorkDay = true;
    give(s, e, perDay);
    AllowanceEntry posi = allowanceItem(QStringLiteral("N06"), QStringLiteral("4"), {}, "50");
    posi.Tong = QStringLiteral("1");
    give(s, e, posi);
    e.posiAmounts[5] = won(40'000);
    AllowanceEntry gibonPct = allowanceItem(QStringLiteral("N07"), QStringLiteral("6"), {}, "10");
    gibonPct.Tong = QStringLiteral("1");
    give(s, e, gibonPct);
    EXPECT_EQ(ordinaryMonthlyWage(s, e, 20), won(2'100'000 + 20'000 + 20'000 + 200'000));

    // A forced amount enters with its own value.
    e.forcedN[0] = won(123'456);
    EXPECT_EQ(ordinaryMonthlyWage(s, e, 20), won(2'123'456 + 20'000 + 20'000 + 200'000));
}

TEST(FillAllowances, ForcedAmountsReplaceAndItemsNotReceivedOrNotDefinedStayEmpty)
{
    KindFixture f;
    give(f.settings, f.employee, allowanceItem(QStringLiteral("N01"), QStringLiteral("1"), won(50'000)));
    give(f.settings, f.employee, allowanceItem(QStringLiteral("N02"), QStringLiteral("1"), won(30'000)));
    f.settings.items.allowances << allowanceItem(QStringLiteral("N03"), QStringLiteral("1"), won(10'000));
    f.employee.selectedN[3] = true;  // N04 chosen but not defined
    f.employee.forcedN[1] = won(12'345);
    f.employee.forcedN[2] = won(99'999);  // not received: never paid
    f.employee.forcedN[0] = won(0);       // 0 is not forced
    PayRow row;
    fillAllowances(row, f.basis());
    EXPECT_EQ(row.allowance[0], won(50'000));
    EXPECT_EQ(row.allowance[1], won(12'345));
    EXPECT_FALSE(row.allowance[2]);
    EXPECT_FALSE(row.allowance[3]);
}

TEST(ClearAbsenceItems, OnlyTheFlagOfTheExactLevelCountsAndThreeOrMoreShareOne)
{
    PayItemDefs items;
    AllowanceEntry one = allowanceItem(QStringLiteral("N01"), QStringLiteral("1"));
    one.MinDay1 = true;
    AllowanceEntry two = allowanceItem(QStringLiteral("N02"), QStringLiteral("1"));
    two.MinDay2 = true;
    AllowanceEntry three = allowanceItem(QStringLiteral("N03"), QStringLiteral("1"));
    three.MinDay3 = true;
    AllowanceEntry oneAndThree = allowanceItem(QStringLiteral("N04"), QStringLiteral("1"));
    oneAndThree.MinDay1 = oneAndThree.MinDay3 = true;
    AllowanceEntry notPaid = three;  // flagged, but the employee does not receive it
    notPaid.SuGongNo = QStringLiteral("N05");
    items.allowances = {one, two, three, oneAndThree, notPaid};

    const struct {
        int days;
        std::array<bool, 4> cleared;  // N01..N04
    } cases[] = {
        {0, {false, false, false, false}}, {-1, {false, false, false, false}},
        {1, {true, false, false, true}},   {2, {false, true, false, false}},
        {3, {false, false, true, true}},   {7, {false, false, true, true}},
    };
    for (const auto &c : cases) {
        PayRow row;
        for (int i = 0; i < 4; ++i)
            row.allowance[i] = won(10'000 * (i + 1));
        clearAbsenceItems(row, items, c.days);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(row.allowance[i], c.cleared[i] ? won(0) : won(10'000 * (i + 1)))
                << c.days << " days, N0" << i + 1;
        EXPECT_FALSE(row.allowance[4]) << c.days;
    }
}
