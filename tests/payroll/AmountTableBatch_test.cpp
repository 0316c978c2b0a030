#include "payroll/AmountTableBatch.h"
#include "payroll/AmountTableModel.h"

#include "data/DbError.h"
#include "data/Money.h"
#include "payroll/TableProbe.h"

namespace {

QString cells(const AmountTableBatch &b, int row)
{
    QStringList out;
    for (int c = 0; c < b.columnCount(); ++c)
        out << (b.value(row, c).isNull() ? QStringLiteral("<null>") : b.value(row, c).toString());
    return out.join(QLatin1Char('|'));
}

}  // namespace

class AmountTableBatchTest : public ::testing::Test {
protected:
    Workplace w;
    TableProbe probe{w};
    AmountTableBatch steps = AmountTableBatch::paySteps(*w.dm);

    void SetUp() override { steps.load(); }
    QStringList hoBong() const
    {
        return w.table(QStringLiteral("HoBong"), QStringLiteral("HoBongNo"));
    }
    QVariant stored(const QString &col, const QString &no) const
    {
        return w.value(QStringLiteral("select %1 from HoBong where HoBongNo = ?").arg(col), {no});
    }
};

TEST_F(AmountTableBatchTest, LoadsEveryStepInCodeOrderWithOnlyTheKeyReadOnly)
{
    ASSERT_EQ(steps.rowCount(), 31);
    EXPECT_EQ(cells(steps, 0), "00|0호봉|0|0");
    EXPECT_EQ(cells(steps, 30), "30|30호봉|0|0");
    QStringList titles;
    for (int c = 0; c < steps.columnCount(); ++c)
        titles << steps.column(c).title;
    EXPECT_EQ(titles, QStringList({"호봉 코드", "호 봉 명", "기 본 급", "상 여 금(%)"}));
    EXPECT_FALSE(steps.setValue(0, 0, QStringLiteral("99")));
    EXPECT_EQ(steps.value(0, 0), "00");
}

TEST_F(AmountTableBatchTest, EditsAreTakenExactlyAndAreHeldUntilApplied)
{
    const struct {
        int row, col;
        QVariant typed;
        QString held;
    } edits[] = {
        {1, 2, QStringLiteral("2,150,000"), QStringLiteral("2150000")},
        {2, 2, Money::won(1800000).toSql(), QStringLiteral("1800000")},
        {3, 3, QStringLiteral("12.5"), QStringLiteral("12.5")},
        {4, 1, QStringLiteral("사원1호봉특별"), QStringLiteral("사원1호봉특별")},
        {5, 1, QStringLiteral("아주아주긴호봉이름"), QStringLiteral("아주아주긴호봉이")},  // 8 kept
        {6, 2, QStringLiteral(""), QStringLiteral("0")},
    };
    const QStringList before = hoBong();
    for (const auto &e : edits) {
        ASSERT_TRUE(steps.setValue(e.row, e.col, e.typed));
        EXPECT_EQ(steps.value(e.row, e.col).toString(), e.held) << e.row << "," << e.col;
    }
    EXPECT_TRUE(steps.hasPending());
    EXPECT_FALSE(steps.isPending(6, 2));  // 0 over 0 is no change
    EXPECT_EQ(hoBong(), before);
}

TEST_F(AmountTableBatchTest, AnEditBackToTheStoredValueIsNoLongerPending)
{
    steps.setValue(1, 2, QStringLiteral("100"));
    EXPECT_TRUE(steps.isPending(1, 2));
    steps.setValue(1, 2, QStringLiteral("0"));
    EXPECT_FALSE(steps.hasPending());
}

TEST_F(AmountTableBatchTest, ApplyWritesThePendingCellsAndNothingElse)
{
    probe.logWrites(QStringLiteral("HoBong"));
    steps.setValue(1, 2, QStringLiteral("2150000"));
    steps.setValue(1, 3, QStringLiteral("400"));
    steps.setValue(30, 1, QStringLiteral("최고호봉"));
    QStringList expected = hoBong();
    expected[1].replace(QStringLiteral("Gibon=0 Bonus=0"),
                        QStringLiteral("Gibon=2150000 Bonus=400"));
    expected[30].replace(QStringLiteral("HoBongName=30호봉"),
                         QStringLiteral("HoBongName=최고호봉"));

    steps.apply();

    EXPECT_EQ(hoBong(), expected);
    EXPECT_EQ(probe.writtenColumns(), QSet<QString>({"Gibon", "Bonus", "HoBongName"}));
    EXPECT_FALSE(steps.hasPending());
    EXPECT_FALSE(w.dm->inTransaction());
}

TEST_F(AmountTableBatchTest, AFailedApplyWritesNoneOfTheEditsAndKeepsThemPending)
{
    steps.setValue(1, 2, QStringLiteral("1000"));
    steps.setValue(20, 2, QStringLiteral("2000"));
    const QStringList before = hoBong();
    probe.refuseUpdates(QStringLiteral("HoBong"), QStringLiteral("old.HoBongNo = '20'"));

    EXPECT_THROW(steps.apply(), DbError);

    EXPECT_EQ(hoBong(), before);  // the first row's update was rolled back with the rest
    EXPECT_TRUE(steps.isPending(1, 2));
    EXPECT_TRUE(steps.isPending(20, 2));
    EXPECT_FALSE(w.dm->inTransaction());
}

TEST_F(AmountTableBatchTest, DiscardForgetsTheEdits)
{
    const QStringList before = hoBong();
    steps.setValue(1, 2, QStringLiteral("1000"));
    steps.discard();
    EXPECT_EQ(steps.value(1, 2).toString(), "0");
    steps.apply();
    EXPECT_EQ(hoBong(), before);
}

TEST_F(AmountTableBatchTest, ItemAmountsTakeOnlyAllowanceSlotsAndEditOnlyTheirColumn)
{
    for (const char *code : {"N00", "N21", "G01", "n01", "N01 = 0, Gibon", ""})
        EXPECT_FALSE(AmountTableBatch::itemAmounts(*w.dm, true, code, "x")) << code;

    probe.exec(QStringLiteral("update Posi set N04 = 150000 where PosiNo = ?"),
               {w.value(QStringLiteral("select min(PosiNo) from Posi"))});
    auto b = AmountTableBatch::itemAmounts(*w.dm, false, QStringLiteral("N04"),
                                           QStringLiteral("직책수당"));
    ASSERT_TRUE(b);
    b->load();
    EXPECT_EQ(b->table(), "Posi");
    EXPECT_EQ(b->column(2).title, "직책수당");
    EXPECT_EQ(Money::fromSql(b->value(0, 2)), Money::won(150000));
    EXPECT_FALSE(b->setValue(0, 1, QStringLiteral("이름")));
    EXPECT_TRUE(b->setValue(0, 2, QStringLiteral("1")));

    auto byStep =
        AmountTableBatch::itemAmounts(*w.dm, true, QStringLiteral("N20"), QStringLiteral("수당"));
    ASSERT_TRUE(byStep);
    byStep->load();
    EXPECT_EQ(byStep->table(), "HoBong");
    EXPECT_EQ(byStep->rowCount(), 31);
    EXPECT_EQ(byStep->column(0).title, "호봉코드");
    EXPECT_EQ(byStep->column(1).title, "호봉명");
}

TEST_F(AmountTableBatchTest, TheModelRefusesRowsAndLeadsEnterAlongTheRows)
{
    AmountTableModel model(AmountTableBatch::paySteps(*w.dm));
    model.load();
    EXPECT_FALSE(model.insertRows(model.rowCount(), 1));
    EXPECT_FALSE(model.removeRows(0, 1));
    EXPECT_EQ(model.rowCount(), 31);
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);

    const struct {
        int row, col, toRow, toCol;
    } moves[] = {{0, 0, 0, 1}, {0, 2, 0, 3}, {0, 3, 1, 2}, {29, 3, 30, 2}, {30, 3, -1, -1}};
    for (const auto &m : moves) {
        const QModelIndex to = model.enterTarget(model.index(m.row, m.col), 2);
        EXPECT_EQ(to.row(), m.toRow) << m.row << "," << m.col;
        EXPECT_EQ(to.column(), m.toCol) << m.row << "," << m.col;
    }

    EXPECT_TRUE(model.setData(model.index(2, 2), QStringLiteral("5000")));
    model.finish(false);
    EXPECT_EQ(model.data(model.index(2, 2)).toString(), "0");
    EXPECT_TRUE(model.setData(model.index(2, 2), QStringLiteral("5000")));
    model.finish(true);
    EXPECT_EQ(
        Money::fromSql(w.value(QStringLiteral("select Gibon from HoBong where HoBongNo = '02'"))),
        Money::won(5000));
}
