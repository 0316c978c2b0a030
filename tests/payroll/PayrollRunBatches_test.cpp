#include "payroll/PayrollRun.h"

#include "payroll/OtherPc.h"
#include "payroll/SampleRunWorkplace.h"
#include "data/SqlEngine.h"
#include "support/SchemaNames.h"

namespace {

// Every row of an employee copied to a new key after all the others. The schema's columns are
// named, so that the server's own rowid numbers the copies afresh.
void copyEmployee(SampleRunWorkplace &w, const QString &from, const QString &to)
{
    for (const char *table : {"SaWon", "GunTae", "GaBul", "Force"}) {
        const QString t = QString::fromLatin1(table);
        QStringList columns = SchemaNames::all().value(t.toLower()).values();
        ASSERT_FALSE(columns.isEmpty()) << table;
        columns.sort();
        QStringList names, values;
        for (const QString &c : columns) {
            names << sqlName(c);
            values << (c == QLatin1String("EmpNo") ? QStringLiteral("cast(? as text)") : sqlName(c));
        }
        w.exec(QStringLiteral("insert into %1 (%2) select %3 from %1 where EmpNo = ?")
                   .arg(t, names.join(QLatin1String(", ")), values.join(QLatin1String(", "))),
               {to, from});
    }
}

}  // namespace

// Whatever the batch size, the month holds the same rows: each employee gets his own
// attendance, advances and forced amounts, also when his rows sit next to another batch's
// in the table, and the employees after the last full batch are paid too.
TEST(PayrollRunBatches, EveryBatchSizeWritesTheSameMonth)
{
    SampleRunWorkplace w;
    // 0006 has a forced amount and overtime, 0007 an advance; their copies come last in key
    // order, so with batches of 8 the 17th employee is a batch of his own.
    copyEmployee(w, "0006", "9006");
    copyEmployee(w, "0007", "9007");
    BonusNoticeState notices;

    PayrollRun whole(*w.dm);
    ASSERT_EQ(whole.run(w.entries(), w.settings(), notices).outcome, RunOutcome::Done);
    const QStringList expected = w.payRows();
    ASSERT_EQ(expected.size(), kSampleMonthEmployees.size() + 2);

    // The copies are paid as their originals: their period's rows reached them.
    const auto rowOf = [&](const QString &empNo) {
        for (const QString &row : expected) {
            QStringList cells = row.split(QLatin1Char('|'));
            if (cells.contains(empNo)) {
                cells.removeAll(empNo);
                return cells;
            }
        }
        return QStringList();
    };
    EXPECT_EQ(rowOf("9006"), rowOf("0006"));
    EXPECT_EQ(rowOf("9007"), rowOf("0007"));

    for (int batch : {1, 2, 8, 16, 17}) {
        SCOPED_TRACE(batch);
        PayrollRun run(*w.dm, batch);
        ProgressLog progress;
        PayrollRun::Hooks hooks;
        hooks.progress = progress.hook();
        w.exec("delete from Pay");
        const RunResult r = run.run(w.entries(), w.settings(), notices, hooks);
        ASSERT_EQ(r.outcome, RunOutcome::Done) << r.message.toStdString();
        EXPECT_EQ(r.totals.rows, expected.size());
        EXPECT_EQ(w.payRows(), expected);
        // Progress counts over all employees, not per batch.
        EXPECT_EQ(progress.maximum, 17);
        ASSERT_EQ(progress.positions.size(), 18);
        for (int i = 0; i < progress.positions.size(); ++i)
            EXPECT_EQ(progress.positions.at(i), i);
    }
}

// An item choice stored empty (NULL) is no choice of that one item: the employee's other
// items are paid as before, not dropped with it.
TEST(PayrollRunBatches, AnEmptyItemChoiceLeavesTheOtherChoices)
{
    SampleRunWorkplace w;
    copyEmployee(w, "0006", "9006");
    QSqlQuery chosen(w.dm->ZezeConn());
    ASSERT_TRUE(chosen.exec("select N20, G10 from SaWon where EmpNo = '9006'") && chosen.next());
    ASSERT_EQ(chosen.value(0).toString() + chosen.value(1).toString(), "00");  // neither chosen
    w.exec("update SaWon set N20 = null, G10 = null where EmpNo = '9006'");
    BonusNoticeState notices;
    PayrollRun run(*w.dm);
    ASSERT_EQ(run.run(w.entries(), w.settings(), notices).outcome, RunOutcome::Done);
    const auto cellsOf = [&](const QString &empNo) {
        for (const QString &row : w.payRows()) {
            QStringList cells = row.split(QLatin1Char('|'));
            if (cells.removeAll(empNo) > 0)
                return cells;
        }
        return QStringList();
    };
    ASSERT_FALSE(cellsOf("0006").isEmpty());
    EXPECT_EQ(cellsOf("9006"), cellsOf("0006"));
}

// A month closed, or its list made unreadable, on another PC after the run checked its
// entries but before it took the write lock: checked again under the lock, the run refuses
// and the month keeps its rows.
TEST(PayrollRunBatches, MonthClosedOnAnotherPcMeanwhileIsNotRecalculated)
{
    struct Case {
        const char *name;
        const char *sql;
        const char *message;  // how the refusal starts
    };
    const Case cases[] = {
        {"closed", "insert into PayMonth (rMonth) values ('2026-11')",
         "2026년 11월은 완결처리된 달이므로 재계산할 수 없습니다.\r"
         "재계산 하기 위해서는 완결처리목록에서 지워주세요."},
        {"list unreadable", "alter table PayMonth rename to PayMonthGone",
         "완결처리된 달의 목록을 읽을 수 없어 급여를 계산하지 않습니다.\r"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SampleRunWorkplace w;
        PayrollRun run(*w.dm);
        BonusNoticeState notices;
        ASSERT_EQ(run.run(w.entries(), w.settings(), notices).outcome, RunOutcome::Done);
        const QStringList before = w.payRows();
        w.exec("update SaWon set Gibon = Gibon + 100000");

        OtherPc other(w.folder());
        PayrollRun::Hooks hooks;
        hooks.beforeLock = [&] { other.exec(QString::fromUtf8(c.sql)); };
        int yields = 0;
        hooks.yield = [&] { ++yields; };
        const RunResult r = run.run(w.entries(), w.settings(), notices, hooks);
        EXPECT_EQ(r.outcome, RunOutcome::Refused);
        EXPECT_TRUE(r.message.startsWith(QString::fromUtf8(c.message))) << r.message.toStdString();
        EXPECT_EQ(yields, 0);
        EXPECT_EQ(w.payRows(), before);
        EXPECT_FALSE(w.dm->inTransaction());
        EXPECT_FALSE(run.calculating());
    }
}
