/*
 * Checks how attendance times are written as text and how one day's row per employee is kept in
 * the GunTae table. The text tests call the conversion functions directly. The store tests share
 * one workplace: SetUp adds three employees, row() builds a day, the store saves it, and stored()
 * reads the table back with plain SQL, so a mistake in the store's own reading cannot hide one in
 * its writing.
 */
#include "attendance/AttendanceStore.h"

#include "attendance/DailyEntryWorkplace.h"
#include "data/DateRoutines.h"
#include "data/DbError.h"

// Every text an hours field (0..23) and a minutes field (0..59) can make is read back by the
// payroll's divTime as the same number of minutes.
TEST(AttendanceTimeText, EveryFormTheEntryWritesReadsBackAsItsMinutes)
{
    for (int h = 0; h <= 23; ++h) {
        for (int m = 0; m <= 59; ++m) {
            const QString text = attendanceTimeText(h, m);
            QString hh, mm;
            divTime(hh, mm, text);
            bool hOk = false, mOk = false;
            // The two parts are combined without padding: "8:5" gives 8 * 60 + 5 = 485 minutes.
            const int minutes = hh.toInt(&hOk) * 60 + mm.toInt(&mOk);
            ASSERT_TRUE(hOk && mOk) << text.toStdString();
            ASSERT_EQ(minutes, h * 60 + m) << text.toStdString();
            ASSERT_EQ(attendanceTimeParts(text), std::make_pair(h, m)) << text.toStdString();
        }
    }
}

TEST(AttendanceTimeText, ZeroPartsAreWrittenAsDoubleZeroAndNothingIsPadded)
{
    // Only a part equal to zero gets two digits, so 8 hours 5 minutes is "8:5" and not "8:05".
    // Such texts do not sort by time.
    const struct {
        int h, m;
        const char *text;
    } cases[] = {{0, 0, "00:00"}, {8, 0, "8:00"}, {0, 30, "00:30"}, {8, 5, "8:5"},
                 {23, 59, "23:59"}, {10, 10, "10:10"}};
    for (const auto &c : cases)
        EXPECT_EQ(attendanceTimeText(c.h, c.m), QString::fromUtf8(c.text)) << c.h << ":" << c.m;

    EXPECT_TRUE(validHours(0) && validHours(23));
    EXPECT_FALSE(validHours(24) || validHours(-1));
    EXPECT_TRUE(validMinutes(0) && validMinutes(59));
    EXPECT_FALSE(validMinutes(60) || validMinutes(-1));
}

class AttendanceStoreTest : public ::testing::Test {
protected:
    // Must stay declared before store, which is built on this workplace's data module.
    DailyEntryWorkplace w;
    AttendanceStore store{*w.dm};

    // A row is stored under the personnel record's name: the employees the rows name.
    void SetUp() override
    {
        w.addEmployee("0001", "김민수");
        w.addEmployee("0002", "이영희");
        w.addEmployee("0003", "박철수");
    }

    // Gives all six times "00:00" and leaves the three flags unset, so a test states only what
    // differs.
    static GunTaeDay row(const QString &date, const QString &no, const QString &name)
    {
        GunTaeDay r;
        r.GTDate = date;
        r.EmpNo = no;
        r.EmpName = name;
        r.times.fill(QStringLiteral("00:00"));
        return r;
    }
    QStringList stored() const
    {
        return w.rows("select GTDate, EmpNo, EmpName, MinDay, JiKak, JoTe, MinTime, ExtTime, "
                      "NigTime, HolTime, HETime, HNTime from GunTae order by GTDate, EmpNo");
    }
};

TEST_F(AttendanceStoreTest, SaveOverwritesTheRowOfTheDateAndEmployeeOrAddsOne)
{
    GunTaeDay first = row("2026-11-05", "0001", "김민수");
    first.JiKak = true;
    first.times[1] = "8:00";
    store.save(first);
    EXPECT_EQ(stored(), QStringList({"2026-11-05|0001|김민수|0|1|0|00:00|8:00|00:00|00:00|00:00|00:00"}));

    // Has neither the first row's JiKak nor its "8:00". Both must be gone after the save, because
    // a save replaces the whole row and does not merge into it.
    GunTaeDay second = row("2026-11-05", "0001", "김민수");
    second.MinDay = true;
    second.times[2] = "00:30";
    store.save(second);
    GunTaeDay otherDay = row("2026-11-06", "0001", "김민수");
    otherDay.times[5] = "8:5";
    store.save(otherDay);
    store.save(row("2026-11-05", "0002", "이영희"));

    EXPECT_EQ(stored(), QStringList({
                            "2026-11-05|0001|김민수|1|0|0|00:00|00:00|00:30|00:00|00:00|00:00",
                            "2026-11-05|0002|이영희|0|0|0|00:00|00:00|00:00|00:00|00:00|00:00",
                            "2026-11-06|0001|김민수|0|0|0|00:00|00:00|00:00|00:00|00:00|8:5",
                        }));
    // Compares every field of the row read back with the one saved, flags and times included.
    EXPECT_EQ(store.find("2026-11-05", "0001"), second);
    EXPECT_FALSE(store.find("2026-11-07", "0001"));

    store.remove("2026-11-05", "0001");
    EXPECT_EQ(stored().size(), 2);
    EXPECT_FALSE(store.find("2026-11-05", "0001"));
}

TEST_F(AttendanceStoreTest, ADayListsByNumberAndTheWholeListRunsNewestFirst)
{
    // Saved out of order on purpose: 0002 comes before 0001 on the same day, so insertion order
    // cannot pass for sorting.
    for (const auto &[date, no] : {std::pair{"2026-11-05", "0002"}, std::pair{"2026-11-20", "0001"},
                                   std::pair{"2026-11-05", "0001"}, std::pair{"2026-10-31", "0003"}})
        store.save(row(date, no, "사원"));

    const auto keys = [](const QList<GunTaeDay> &rows) {
        QStringList out;
        for (const GunTaeDay &r : rows)
            out << r.GTDate + ' ' + r.EmpNo;
        return out;
    };
    EXPECT_EQ(keys(store.rowsOn("2026-11-05")),
              QStringList({"2026-11-05 0001", "2026-11-05 0002"}));
    // Dates run downwards, but numbers within one date still run upwards.
    EXPECT_EQ(keys(store.newestFirst()), QStringList({"2026-11-20 0001", "2026-11-05 0001",
                                                      "2026-11-05 0002", "2026-10-31 0003"}));
}

TEST_F(AttendanceStoreTest, AFailedSaveLeavesNothingBehind)
{
    // Without its table the save must fail inside the database.
    w.exec("drop table GunTae");
    EXPECT_THROW(store.save(row("2026-11-05", "0001", "김민수")), DbError);
    // The failed save has to end its own transaction before the exception reaches the caller.
    EXPECT_FALSE(w.dm->inTransaction());
}
