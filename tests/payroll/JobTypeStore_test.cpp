/*
 * Checks what saving and clearing a job type do to the JikJong table, and how pay type codes map
 * to positions and names. The save tests first fill the columns with marker values, so that what
 * was written and what was left alone can be told apart. The ticks of an entry have no codes of
 * their own: they follow the order of the allowance and deduction caches, and items missing from
 * those caches keep their stored flag on a save.
 */
#include "payroll/JobTypeStore.h"
#include "payroll/PayTypes.h"

#include "data/DbError.h"
#include "payroll/TableProbe.h"

namespace {

// The codes come from the same database object the store is given, so the expected columns follow
// the named items instead of a fixed list. Order does not matter to the callers, hence a set.
QSet<QString> listedSlots(const TdmZeze &dm)
{
    QSet<QString> out;
    for (const auto &e : dm.caches().AllowanceCache)
        out << e.SuGongNo;
    for (const auto &e : dm.caches().DeductionCache)
        out << e.SuGongNo;
    return out;
}

}  // namespace

class JobTypeStoreTest : public ::testing::Test {
protected:
    // Comes first because the probe and the store are both built from it, in declaration order.
    Workplace w;
    TableProbe probe{w};
    JobTypeStore store{*w.dm};

    QString column(const QString &jikNo, const QString &col) const
    {
        // A placeholder can stand for a value but not for a column name, so the column goes into
        // the text and only the row's key is bound.
        return w.value(QStringLiteral("select %1 from JikJong where JikNo = ?").arg(col), {jikNo})
            .toString();
    }
    // Every flag column "1", Bigo 5 and an old step range: whatever save must not write stands
    // out if it is written anyway.
    void markEverything()
    {
        QStringList sets{QStringLiteral("Bigo = 5"), QStringLiteral("HoStart = '07'")};
        for (const QString &c : slotColumns('N', 1, 20) + slotColumns('G', 1, 10))
            sets << c + QStringLiteral(" = '1'");
        // There is no where clause: both job types are marked, which lets a test on one row also
        // look at the other.
        probe.exec(QStringLiteral("update JikJong set ") + sets.join(QStringLiteral(", ")));
    }
    // The tick lists stay empty, which a save treats as nothing ticked. Position 2 of the pay
    // types is stored as "03".
    JobTypeEntry entry(const QString &code) const
    {
        JobTypeEntry e;
        e.JikNo = code;
        e.JikName = QStringLiteral("생산직");
        e.payTypeIndex = 2;
        e.Bonus = Money::won(400);
        e.HoStart = QStringLiteral("01");
        e.HoEnd = QStringLiteral("12");
        return e;
    }
};

TEST_F(JobTypeStoreTest, SaveWritesTheBoxesTheListedItemsAndTheRangeOnly)
{
    // The flag checks below depend on this: with ten listed allowances, tick 0 belongs to N01 and
    // tick 9 to N10, while N11 onwards are out of reach.
    ASSERT_EQ(w.dm->caches().AllowanceCache.size(), 10);  // N11..N20 have no name
    markEverything();
    // Logging starts after the marking, whose update touches every flag column and would otherwise
    // be in the log.
    probe.logWrites(QStringLiteral("JikJong"));
    JobTypeEntry e = entry(QStringLiteral("02"));
    e.allowances = {true, false, true};  // shorter than the list: the rest unticked
    e.deductions = {false, true};

    store.save(QStringLiteral("02"), e);

    QSet<QString> expected{"JikNo", "JikName", "PayType", "Bonus", "HoStart", "HoEnd"};
    expected += listedSlots(*w.dm);
    // The log also holds columns written with the value they already had, such as N01, marked "1"
    // and ticked. Comparing values before and after would miss those.
    EXPECT_EQ(probe.writtenColumns(), expected);
    EXPECT_EQ(column("02", "JikName"), "생산직");
    EXPECT_EQ(column("02", "PayType"), "03");
    EXPECT_EQ(column("02", "Bonus"), "400");
    EXPECT_EQ(column("02", "HoStart"), "01");
    EXPECT_EQ(column("02", "HoEnd"), "12");
    EXPECT_EQ(column("02", "Bigo"), "5");
    // N01 to N03 and G01 to G02 follow their ticks, N04, N10 and G03 lie beyond the given ticks
    // and become "0", and N11 and N20 are unlisted and keep the mark.
    const struct {
        const char *col, *value;
    } flags[] = {{"N01", "1"}, {"N02", "0"}, {"N03", "1"}, {"N04", "0"}, {"N10", "0"},
                 {"N11", "1"}, {"N20", "1"}, {"G01", "0"}, {"G02", "1"}, {"G03", "0"}};
    for (const auto &f : flags)
        EXPECT_EQ(column("02", f.col), f.value) << f.col;
    EXPECT_EQ(column("01", "JikName"), "일반사무직");  // the other row is not touched
}

TEST_F(JobTypeStoreTest, NothingTickedWritesZeroIntoEveryListedItemOnly)
{
    markEverything();
    store.save(QStringLiteral("01"), entry(QStringLiteral("01")));
    const QSet<QString> listed = listedSlots(*w.dm);
    for (const QString &c : slotColumns('N', 1, 20) + slotColumns('G', 1, 10))
        EXPECT_EQ(column("01", c), listed.contains(c) ? "0" : "1") << c.toStdString();
}

TEST_F(JobTypeStoreTest, ACodeWithoutARowIsWrittenIntoTheRowStoodOn)
{
    // The first argument names the row to write and the entry carries the code to store. Row 02 is
    // therefore renamed to 03, and the count stays at two instead of growing.
    store.save(QStringLiteral("02"), entry(QStringLiteral("03")));
    const QList<JobTypeRow> rows = store.rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).JikNo, "01");
    EXPECT_EQ(rows.at(1).JikNo, "03");
    EXPECT_EQ(rows.at(1).JikName, "생산직");
    EXPECT_EQ(rows.at(1).Bonus, Money::won(400));
}

TEST_F(JobTypeStoreTest, AnEmptyTableGetsTheEntryAsANewRow)
{
    probe.exec(QStringLiteral("delete from JikJong"));
    // With no rows there is nothing to stand on, so the current code is empty and the save has to
    // insert.
    store.save(QString(), entry(QStringLiteral("01")));
    ASSERT_EQ(store.rows().size(), 1);
    EXPECT_EQ(column("01", "PayType"), "03");
}

TEST_F(JobTypeStoreTest, ARefusedSaveWritesNothingAndLeavesNoTransactionOpen)
{
    markEverything();
    const QStringList before = w.table(QStringLiteral("JikJong"), QStringLiteral("JikNo"));
    // Set after the marking, which is itself an update of JikJong and would be refused as well.
    probe.refuseUpdates(QStringLiteral("JikJong"));
    EXPECT_THROW(store.save(QStringLiteral("01"), entry(QStringLiteral("01"))), DbError);
    EXPECT_FALSE(w.dm->inTransaction());
    EXPECT_EQ(w.table(QStringLiteral("JikJong"), QStringLiteral("JikNo")), before);
}

TEST_F(JobTypeStoreTest, ClearKeepsTheRowAndItsCodeWithNothingChosen)
{
    markEverything();
    // Gives the name, pay type, bonus and range values of their own, so that the clear has
    // something to reset in each of them.
    store.save(QStringLiteral("02"), entry(QStringLiteral("02")));
    // The rows are ordered by JikNo, so the first line is job type 01, the row that must not
    // change.
    const QStringList otherBefore =
        w.table(QStringLiteral("JikJong"), QStringLiteral("JikNo")).mid(0, 1);

    store.clear(QStringLiteral("02"));

    EXPECT_EQ(w.count(QStringLiteral("select count(*) from JikJong where JikNo = '02'")), 1);
    EXPECT_EQ(column("02", "JikName"), "");
    EXPECT_EQ(column("02", "PayType"), "01");
    EXPECT_EQ(column("02", "Bonus"), "0");
    EXPECT_EQ(column("02", "HoStart"), "");
    EXPECT_EQ(column("02", "HoEnd"), "");
    // Read as a variant because column() returns text, where a null and an empty string look
    // alike. Bigo becomes null, whereas the bonus becomes 0.
    EXPECT_TRUE(w.value(QStringLiteral("select Bigo from JikJong where JikNo = '02'")).isNull());
    // Unlike a save, a clear also resets the flags of unlisted items: N11 goes from "1" to "0"
    // here.
    for (const QString &c : slotColumns('N', 1, 20) + slotColumns('G', 1, 10))
        EXPECT_EQ(column("02", c), "0") << c.toStdString();
    EXPECT_EQ(w.table(QStringLiteral("JikJong"), QStringLiteral("JikNo")).mid(0, 1),
              otherBefore);
}

TEST(PayTypes, CodesNamesAndTheWindowsTheyEnable)
{
    EXPECT_EQ(payTypeNames(), QStringList({"기본급제", "직급제", "호봉제", "연봉제", "일당제",
                                           "일당제(노무비만)"}));
    // "6" and "06" give the same position, so the leading zero does not matter. A code outside 1
    // to 6 has no position, and its text is shown unchanged instead of a name.
    const struct {
        const char *code;
        int index;
        const char *text;
    } codes[] = {{"01", 0, "기본급제"},
                 {"03", 2, "호봉제"},
                 {"06", 5, "일당제(노무비만)"},
                 {"6", 5, "일당제(노무비만)"},
                 {"07", -1, "07"},
                 {"00", -1, "00"},
                 {"", -1, ""},
                 {"ab", -1, "ab"}};
    for (const auto &c : codes) {
        EXPECT_EQ(payTypeIndex(c.code), c.index) << c.code;
        EXPECT_EQ(payTypeText(c.code), c.text) << c.code;
    }
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(payTypeIndex(payTypeCode(i)), i);
    EXPECT_EQ(payTypeCode(5), "06");
    EXPECT_EQ(payTypeCode(-1), "00");  // nothing chosen

    // Collecting the names over the whole list also proves the negative: the other pay types
    // enable neither window.
    QStringList steps, positions;
    for (const QString &name : payTypeNames()) {
        if (usesPaySteps(name))
            steps << name;
        if (usesPositions(name))
            positions << name;
    }
    EXPECT_EQ(steps, QStringList{"호봉제"});
    EXPECT_EQ(positions, QStringList{"직급제"});
}
