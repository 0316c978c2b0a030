#include "data/IniFile.h"
#include "payroll/PayrollLoader.h"
#include "payroll/PayrollRun.h"
#include "payroll/PeriodDefaults.h"
#include "support/TestEngine.h"
#include "support/Workplace.h"

#include <QRegularExpression>

namespace {

const QString kMonth = QStringLiteral("2026-11");

// The sample workplace's 2026-11 run, written with a given number of rows to a statement.
struct BatchedRun {
    Workplace w{Workplace::Sample};

    RunResult run(int rowsPerStatement) const
    {
        const IniFile telva(w.dm->settingsPath());
        QString error;
        const auto settings = readPaySettings(telva, &error);
        EXPECT_TRUE(settings.has_value()) << error.toStdString();
        RunEntries e = RunEntries::defaultsFor(2026, 11, SetPeriodDefaults(2026, 11, PeriodSettings::read(telva)));
        e.replace = true;
        PayrollRun run(*w.dm, kEmployeeBatch, rowsPerStatement);
        BonusNoticeState notices;
        return run.run(e, settings.value_or(PaySettings()), notices);
    }

    // Everything a run writes for the month, without the server's row numbers: a month
    // written again is the same month.
    QStringList month() const
    {
        QStringList out;
        const std::pair<const char *, const char *> tables[] = {
            {"Pay", "PayMonth, Gubun, EmpNo"}, {"PayCalc", "PayMonth, EmpNo, Code"}, {"PayCalcMonth", "PayMonth, EmpNo"}};
        for (const auto &[table, key] : tables) {
            for (QString row : w.table(table, key)) {
                row.remove(QRegularExpression(QStringLiteral(" ?\\browid=\\d+")));
                out << QString::fromLatin1(table) + QLatin1Char(' ') + row;
            }
        }
        return out;
    }

    // Statements run as they are: a server prepares no definitions.
    void define(const QStringList &statements) const
    {
        for (const QString &sql : statements) {
            QSqlQuery q(w.dm->ZezeConn());
            ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        }
    }
};

}  // namespace

// The sample pays 11 employees: 5 rows to a statement make two full statements and a remainder
// of one; the file's 8 one full and one short; 11 and the server's 64 a single one. Each leaves
// exactly what one row a statement leaves, and the run reports every row.
TEST(PayRowsInBatches, AnyStatementSizeWritesTheSameMonth)
{
    BatchedRun reference;
    ASSERT_TRUE(reference.w.ready());
    const RunResult one = reference.run(1);
    ASSERT_EQ(one.outcome, RunOutcome::Done) << one.message.toStdString();
    ASSERT_EQ(one.totals.rows, 11);
    const QStringList expected = reference.month();

    for (const int rows : {5, 11, kFileRowsPerStatement, kServerRowsPerStatement}) {
        SCOPED_TRACE(rows);
        BatchedRun batched;
        ASSERT_TRUE(batched.w.ready());
        const RunResult r = batched.run(rows);
        ASSERT_EQ(r.outcome, RunOutcome::Done) << r.message.toStdString();
        EXPECT_EQ(r.totals.rows, 11);
        EXPECT_EQ(batched.month(), expected);
        // Run again over its own rows: the month is replaced, not added to.
        ASSERT_EQ(batched.run(rows).outcome, RunOutcome::Done);
        EXPECT_EQ(batched.month(), expected);
    }
}

// A Pay row refused in the second statement (0008 is the 8th of the 11) undoes the whole
// month, the rows already written in the first statement with it, and the lines of how they
// were worked out; the run says it failed and leaves no transaction open.
TEST(PayRowsInBatches, ARowRefusedInALaterStatementUndoesTheMonth)
{
    for (const int rows : {1, 5}) {
        SCOPED_TRACE(rows);
        BatchedRun b;
        ASSERT_TRUE(b.w.ready());
        ASSERT_EQ(b.run(rows).outcome, RunOutcome::Done);
        const QStringList before = b.month();
        b.w.exec("update SaWon set Gibon = Gibon + 100000");
        b.define(TestEngine::failingTrigger(b.w.dm->ZezeConn(), "refuse", "insert", "Pay", "refused",
                                            "new.EmpNo = '0008'"));

        const RunResult r = b.run(rows);
        EXPECT_EQ(r.outcome, RunOutcome::Failed);
        // The run's words, then the engine's reason on a line of its own.
        EXPECT_TRUE(r.message.startsWith(QStringLiteral("급여 계산중 오류가 발생하였습니다.\r계산을 취소합니다.\r")))
            << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(QStringLiteral("refused"))) << r.message.toStdString();
        EXPECT_EQ(b.month(), before);
        EXPECT_FALSE(b.w.dm->inTransaction());

        // Once the refusal is gone the same month is written with the new amounts.
        b.define({TestEngine::dropTrigger(b.w.dm->ZezeConn(), "refuse", "Pay")});
        ASSERT_EQ(b.run(rows).outcome, RunOutcome::Done);
        EXPECT_NE(b.month(), before);
    }
}
