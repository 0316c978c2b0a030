#include "payroll/AdvanceStore.h"

#include "attendance/DailyEntryWorkplace.h"

class AdvanceStoreTest : public ::testing::Test {
protected:
    DailyEntryWorkplace w;
    AdvanceStore store{*w.dm};

    // A row is stored under the personnel record's name: the employees the rows name.
    void SetUp() override
    {
        w.addEmployee("0001", "김민수");
        w.addEmployee("0002", "이영희");
        w.addEmployee("0003", "박철수");
    }

    QStringList stored() const
    {
        return w.rows("select GabulDate, EmpNo, EmpName, GabulKeum, Bigo from GaBul "
                      "order by GabulDate, EmpNo");
    }
};

TEST_F(AdvanceStoreTest, OneAdvancePerDateAndEmployeeTheSecondSaveOverwriting)
{
    const qint64 id =
        store.save({0, "2026-11-05", "0001", "김민수", Money::won(300000), "생활자금"});
    store.save({0, "2026-11-05", "0002", "이영희", Money::won(100000), ""});
    store.save({0, "2026-11-06", "0001", "김민수", Money::won(50000), "교통비"});
    EXPECT_EQ(store.save({0, "2026-11-05", "0001", "김민수", Money::won(250000), "병원비"}), id);

    EXPECT_EQ(stored(), QStringList({"2026-11-05|0001|김민수|250000|병원비",
                                     "2026-11-05|0002|이영희|100000|",
                                     "2026-11-06|0001|김민수|50000|교통비"}));
    const QList<AdvanceRow> rows = store.rows();
    EXPECT_EQ(firstAdvanceOn(rows, "2026-11-06"), 2);
    EXPECT_EQ(firstAdvanceOn(rows, "2026-11-07"), -1);
    EXPECT_EQ(advanceIndex(rows, id), 0);
    EXPECT_EQ(store.find("2026-11-05", "0002")->GabulKeum, Money::won(100000));

    store.remove(id);
    EXPECT_FALSE(store.find("2026-11-05", "0001"));
    EXPECT_EQ(stored().size(), 2);
}

// Old data may hold two advances of one date and employee: a delete takes only the one named.
TEST_F(AdvanceStoreTest, DeleteTakesOnlyTheListedRowOfATwin)
{
    w.exec("insert into GaBul (GabulDate, EmpNo, EmpName, GabulKeum, Bigo) values "
           "('2026-11-05', '0001', '김민수', 1000, 'a'), ('2026-11-05', '0001', '김민수', 2000, 'b')");
    const QList<AdvanceRow> rows = store.rows();
    ASSERT_EQ(rows.size(), 2);
    store.remove(rows[1].id);
    EXPECT_EQ(stored(), QStringList({"2026-11-05|0001|김민수|1000|a"}));
}
