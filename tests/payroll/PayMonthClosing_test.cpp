/*
 * Checks how closed pay months are listed and written, against a sample workplace's real tables.
 * SetUp leaves three paid months with only the middle one closed, and each test changes PayMonth
 * from there and reads it back with plain SQL instead of the functions under test. An empty string
 * from a write means success, and otherwise it carries the message for the user.
 */
#include "payroll/PayMonthClosing.h"

#include "SampleRunWorkplace.h"

namespace {

class PayMonthClosingTest : public ::testing::Test {
protected:
    SampleRunWorkplace w;

    void SetUp() override
    {
        w.exec("delete from Pay");
        w.exec("delete from PayMonth");
        for (const char *month : {"2026-09", "2026-10", "2026-11"})
            w.exec("insert into Pay (PayMonth, Gubun, EmpNo, N) values (?, '0', '0001', 1)",
                   {QString::fromLatin1(month)});
        w.exec("insert into PayMonth values ('2026-10')");
    }

    // Reads over the workplace's own connection, so it would also show rows not yet committed.
    // That is why tests of a write check inTransaction() as well.
    QStringList stored() const
    {
        QStringList out;
        QSqlQuery q(w.dm->ZezeConn());
        EXPECT_TRUE(q.exec("select rMonth from PayMonth order by rMonth"));
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
};

} // namespace

TEST_F(PayMonthClosingTest, ListsSplitThePaidMonthsByTheClosedOnes)
{
    w.exec("insert into PayMonth values ('2025-12')");  // closed without rows still shows
    const ClosingLists l = loadClosingLists(*w.dm);
    // Paid 09, 10 and 11 less the closed 10 leaves 09 and 11 open.
    EXPECT_EQ(l.open, QStringList({"2026-09", "2026-11"}));
    EXPECT_EQ(l.closed, QStringList({"2025-12", "2026-10"}));
}

TEST_F(PayMonthClosingTest, RewritesTheClosedMonthsAndReopensAllWhenNoneIsLeft)
{
    // 2026-10 is already closed, so the rewrite must cope with a month that is both stored and
    // passed in, and keep it once.
    EXPECT_EQ(rewriteClosedMonths(*w.dm, {"2026-09", "2026-10", "2026-11"}), QString());
    EXPECT_EQ(stored(), QStringList({"2026-09", "2026-10", "2026-11"}));
    EXPECT_TRUE(loadClosingLists(*w.dm).open.isEmpty());
    EXPECT_FALSE(w.dm->inTransaction());

    EXPECT_EQ(rewriteClosedMonths(*w.dm, {}), QString());
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_EQ(loadClosingLists(*w.dm).open, QStringList({"2026-09", "2026-10", "2026-11"}));
}

TEST_F(PayMonthClosingTest, CommitsAnOpenReviewFirst)
{
    w.dm->beginUnlessOpen();
    w.exec("update Pay set N = 5 where PayMonth = '2026-11'");
    EXPECT_EQ(rewriteClosedMonths(*w.dm, {"2026-10"}), QString());
    // Were the correction still pending, this begin would join its transaction and the rollback
    // would put N back to 1. Reading 5 afterwards proves it was committed.
    w.dm->beginUnlessOpen();
    w.dm->rollback();
    QSqlQuery q = w.dm->qryOpen("select N from Pay where PayMonth = '2026-11'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 5);
}

TEST_F(PayMonthClosingTest, AFailureLeavesTheClosedMonthsAsTheyWere)
{
    // The trigger refuses only 2026-11, so 2026-09 may already be inserted when the write fails.
    // Finding just 2026-10 afterwards shows that everything was undone, not only the refused row.
    for (const QString &sql : TestEngine::failingTrigger(w.dm->ZezeConn(), "refuse", "insert",
                                                         "PayMonth", "refused",
                                                         "new.rMonth = '2026-11'"))
        w.exec(sql);
    // The message, then the cause the database gave.
    const QString message = rewriteClosedMonths(*w.dm, {"2026-09", "2026-11"});
    EXPECT_TRUE(message.startsWith("완결처리중 오류가 발생했습니다.\r다시 시도해 주세요.\r"))
        << message.toStdString();
    EXPECT_GT(message.size(), kClosingFailed.size() + 1);
    EXPECT_EQ(stored(), QStringList({"2026-10"}));
    EXPECT_FALSE(w.dm->inTransaction());
}

// The closing dialog's changes are applied to the closed months as they stand under the lock:
// what another PC closed or opened while the dialog was open keeps that state.
TEST_F(PayMonthClosingTest, AppliesOnlyWhatTheDialogChanged)
{
    struct Case {
        const char *name;
        QStringList chosen;     // the dialog's closed list; it was loaded as {"2026-10"}
        const char *meanwhile;  // what another PC did after the dialog loaded its lists
        QStringList expected;
    };
    // In the first case the dialog added 11 and removed 10. Applied to the stored 09 and 10, that
    // gives 09 and 11. In the third, 10 was left unchanged in the dialog, so it is not closed
    // again.
    const Case cases[] = {
        {"closed 11 and opened 10; 09 closed elsewhere", {"2026-11"},
         "insert into PayMonth values ('2026-09')", {"2026-09", "2026-11"}},
        {"nothing changed; 09 closed elsewhere", {"2026-10"},
         "insert into PayMonth values ('2026-09')", {"2026-09", "2026-10"}},
        {"closed 11; 10 opened elsewhere", {"2026-10", "2026-11"},
         "delete from PayMonth where rMonth = '2026-10'", {"2026-11"}},
        {"closed 11; 11 closed elsewhere too", {"2026-10", "2026-11"},
         "insert into PayMonth values ('2026-11')", {"2026-10", "2026-11"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        w.exec("delete from PayMonth");
        w.exec("insert into PayMonth values ('2026-10')");
        const QStringList loaded = loadClosingLists(*w.dm).closed;
        ASSERT_EQ(loaded, QStringList{"2026-10"});
        // Must run after the lists are loaded, so that `loaded` is out of date when the changes
        // are applied.
        w.exec(QString::fromLatin1(c.meanwhile));
        EXPECT_EQ(applyClosedMonths(*w.dm, loaded, c.chosen), QString());
        EXPECT_EQ(stored(), c.expected);
        EXPECT_FALSE(w.dm->inTransaction());
    }
}
