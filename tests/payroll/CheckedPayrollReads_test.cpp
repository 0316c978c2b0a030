// The runs read every stored cell they use through the checked reader: a cell that is not what
// its column holds stops the monthly run (and the daily-wage run where the table feeds it) with
// a message naming table, row, column and value, and nothing is written. A write the engine
// refuses carries the engine's reason; an employee left out for want of a joining date is named.

#include "dailywork/DailyWageRun.h"
#include "data/StoredCellNames.h"
#include "support/StoredNames.h"
#include "payroll/SampleRunWorkplace.h"

namespace {

const QString kMonth = QStringLiteral("2026-11");

// One planted cell. `monthly` plants it where the monthly run reads it (on the sample's
// monthly employee 0002); `daily`, when set, plants it where the daily-wage run reads it (on
// the sample's daily worker 0013). Both runs must then refuse, naming `table`, a row holding
// `row`, `column` and `value`.
struct Fault {
    const char *table;
    const char *column;
    const char *value;     // as the message quotes it
    const char *row;       // a part of the row's name in the message
    const char *monthly;   // statements ("; " between them)
    const char *daily;     // statements for the daily run, or nullptr when the table feeds it not
    const char *dailyRow;  // the row's name part for the daily run
    bool textInNumber;     // a text in a number column: the server's column refuses the write
};

const Fault kFaults[] = {
    {"lawSo", "p02", "x", "ydate ",
     "update lawSo set p02 = 'x' where above = (select min(above) from lawSo where above > 0)",
     nullptr, nullptr, true},
    {"GunTae", "ExtTime", "999999:00", "EmpNo 0002, GTDate 2026-11-10",
     "delete from GunTae where EmpNo = '0002' and GTDate = '2026-11-10'; "
     "insert into GunTae (GTDate, EmpNo, ExtTime) values ('2026-11-10', '0002', '999999:00')",
     nullptr, nullptr, false},
    {"GunTae", "ExtTime", "3:99", "EmpNo 0002, GTDate 2026-11-10",
     "delete from GunTae where EmpNo = '0002' and GTDate = '2026-11-10'; "
     "insert into GunTae (GTDate, EmpNo, ExtTime) values ('2026-11-10', '0002', '3:99')",
     nullptr, nullptr, false},
    {"GunTae", "HNTime", "1:7x", "EmpNo 0002, GTDate 2026-11-10",
     "delete from GunTae where EmpNo = '0002' and GTDate = '2026-11-10'; "
     "insert into GunTae (GTDate, EmpNo, HNTime) values ('2026-11-10', '0002', '1:7x')",
     nullptr, nullptr, false},
    {"GunTae", "MinDay", "x", "EmpNo 0002, GTDate 2026-11-10",
     "delete from GunTae where EmpNo = '0002' and GTDate = '2026-11-10'; "
     "insert into GunTae (GTDate, EmpNo, MinDay) values ('2026-11-10', '0002', 'x')",
     nullptr, nullptr, true},
    {"SaWon", "Gibon", "-1", "EmpNo 0002, EmpName ",
     "update SaWon set Gibon = -1 where EmpNo = '0002'",
     "update SaWon set Gibon = -1 where EmpNo = '0013'", "EmpNo 0013, EmpName ", false},
    {"SaWon", "Gibon", "12a", "EmpNo 0002, EmpName ",
     "update SaWon set Gibon = '12a' where EmpNo = '0002'",
     "update SaWon set Gibon = '12a' where EmpNo = '0013'", "EmpNo 0013, EmpName ", true},
    {"SaWon", "N01", "yes", "EmpNo 0002, EmpName ",
     "update SaWon set N01 = 'yes' where EmpNo = '0002'", nullptr, nullptr, false},
    {"GaBul", "GabulKeum", "-1", "EmpNo 0002, EmpName 시험, GabulDate 2026-11-12",
     "insert into GaBul (GabulDate, EmpNo, EmpName, GabulKeum) values ('2026-11-12', '0002', '시험', -1)",
     "insert into GaBul (GabulDate, EmpNo, EmpName, GabulKeum) values ('2026-11-12', '0013', '시험', -1)",
     "EmpNo 0013, EmpName 시험, GabulDate 2026-11-12", false},
    // Compared as text the 31st of November lies outside November: read, it is refused.
    {"GaBul", "GabulDate", "2026-11-31", "EmpNo 0002, EmpName 시험, GabulDate 2026-11-31",
     "insert into GaBul (GabulDate, EmpNo, EmpName, GabulKeum) values ('2026-11-31', '0002', '시험', 50000)",
     "insert into GaBul (GabulDate, EmpNo, EmpName, GabulKeum) values ('2026-11-31', '0013', '시험', 50000)",
     "EmpNo 0013, EmpName 시험, GabulDate 2026-11-31", false},
    {"Force", "Keum", "-1", "EmpNo 0002, Code N05",
     "delete from Force where EmpNo = '0002'; "
     "insert into Force (EmpNo, Code, Keum) values ('0002', 'N05', -1)",
     nullptr, nullptr, false},
    {"SuDang", "Rate1", "abc", "SuGongNo N01",
     "update SuDang set Rate1 = 'abc' where SuGongNo = 'N01'", nullptr, nullptr, true},
    {"GunTae2", "p5", "-1", "EmpNo 0013", nullptr,
     "update GunTae2 set p5 = -1 where EmpNo = '0013' and PayMonth = '2026-11'",
     "EmpNo 0013", false},
    {"GunTae2", "p6", "x", "EmpNo 0013", nullptr,
     "update GunTae2 set p6 = 'x' where EmpNo = '0013' and PayMonth = '2026-11'",
     "EmpNo 0013", true},
    // More than a day's 99 units: no number of days one cell can hold.
    {"GunTae2", "p7", "150", "EmpNo 0013", nullptr,
     "update GunTae2 set p7 = 150 where EmpNo = '0013' and PayMonth = '2026-11'",
     "EmpNo 0013", false},
    {"GunTae2", "MonthEnd", "32", "EmpNo 0013", nullptr,
     "update GunTae2 set MonthEnd = 32 where EmpNo = '0013' and PayMonth = '2026-11'",
     "EmpNo 0013", false},
};

PeriodSettings calendarMonth()
{
    PeriodSettings s;
    s.Line1Month = s.Line2Month = 1;
    s.Line1Day = 1;
    s.Line2Day = 0;
    return s;
}

// Every row of the tables a run writes, in key order: what "nothing written" compares.
QStringList written(const SampleRunWorkplace &w)
{
    struct Table {
        const char *name, *order;
    };
    const Table tables[] = {{"Pay", "PayMonth, Gubun, EmpNo"},
                            {"PayCalc", "PayMonth, EmpNo, Code"},
                            {"PayCalcMonth", "PayMonth, EmpNo"},
                            {"Payil", "PayMonth, EmpNo"},
                            {"Payilm", "PayMonth"}};
    QStringList rows;
    for (const Table &t : tables) {
        QSqlQuery q(w.dm->ZezeConn());
        EXPECT_TRUE(q.exec(QStringLiteral("select * from %1 order by %2")
                               .arg(QLatin1String(t.name), QLatin1String(t.order))));
        const auto columns = SchemaNames::columnsOf(QLatin1String(t.name), q.record());
        while (q.next()) {
            QStringList cells{QLatin1String(t.name)};
            for (const auto &[name, i] : columns)
                cells << (q.isNull(i) ? QStringLiteral("<null>") : q.value(i).toString());
            rows << cells.join(QLatin1Char('|'));
        }
    }
    return rows;
}

// Plants statements; false when the engine refused one (a text in a number column there).
bool plant(SampleRunWorkplace &w, const char *statements)
{
    for (const QString &sql : QString::fromUtf8(statements).split(QStringLiteral("; "))) {
        QSqlQuery q(w.dm->ZezeConn());
        if (!q.exec(sql))
            return false;
    }
    return true;
}

void expectNamed(const QString &message, const Fault &f, const char *row)
{
    EXPECT_TRUE(message.contains(storedTableName(QLatin1String(f.table)) + QStringLiteral(" (")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(koreanRow(QLatin1String(f.table), QString::fromUtf8(row))))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("), %1 칸: '%2'은(는) ")
                                     .arg(QLatin1String(f.column) == QLatin1String("N01")
                                              ? QStringLiteral("특근수당")  // the sample's item 1
                                              : storedColumnName(QLatin1String(f.table), QLatin1String(f.column)),
                                          QString::fromUtf8(f.value))))
        << message.toStdString();
}

class CheckedPayrollReadsTest : public ::testing::Test {
protected:
    // A sample workplace whose month was run once by both runs, then every base pay raised so
    // that a month written again would differ from the one kept.
    static void runOnce(SampleRunWorkplace &w)
    {
        PayrollRun run(*w.dm);
        BonusNoticeState notices;
        const RunResult r = run.run(w.entries(), w.settings(), notices);
        ASSERT_EQ(r.outcome, RunOutcome::Done) << r.message.toStdString();
        const DailyRunResult d = runDailyWages(*w.dm, kMonth, calendarMonth());
        ASSERT_TRUE(d.done) << d.message.toStdString();
        w.exec("update SaWon set Gibon = Gibon + 100000");
    }
};

}  // namespace

TEST_F(CheckedPayrollReadsTest, ABadCellStopsTheRunNamingTableRowColumnAndValueAndWritesNothing)
{
    for (const Fault &f : kFaults) {
        SCOPED_TRACE(std::string(f.table) + "." + f.column + " = " + f.value);
        SampleRunWorkplace w;
        runOnce(w);
        const QStringList before = written(w);

        if (f.monthly) {
            if (!plant(w, f.monthly)) {
                // The server's typed column refuses the text itself: it never reaches a run.
                EXPECT_TRUE(TestEngine::onServer() && f.textInNumber);
                continue;
            }
            EXPECT_FALSE(TestEngine::onServer() && f.textInNumber) << "the server stored a text";
            PayrollRun run(*w.dm);
            BonusNoticeState notices;
            const RunResult r = run.run(w.entries(), w.settings(), notices);
            EXPECT_EQ(r.outcome, RunOutcome::Failed);
            expectNamed(r.message, f, f.row);
            EXPECT_EQ(written(w), before);
        }
        if (f.daily) {
            if (!plant(w, f.daily)) {
                EXPECT_TRUE(TestEngine::onServer() && f.textInNumber);
                continue;
            }
            EXPECT_FALSE(TestEngine::onServer() && f.textInNumber) << "the server stored a text";
            const DailyRunResult d = runDailyWages(*w.dm, kMonth, calendarMonth());
            EXPECT_FALSE(d.done);
            EXPECT_TRUE(d.message.startsWith(kDailyRunFailed)) << d.message.toStdString();
            expectNamed(d.message, f, f.dailyRow);
            EXPECT_EQ(written(w), before);
        }
    }
}

TEST_F(CheckedPayrollReadsTest, AWriteTheEngineRefusesCarriesItsReasonAndWritesNothing)
{
    SampleRunWorkplace w;
    runOnce(w);
    const QStringList before = written(w);
    for (const QString &sql : TestEngine::failingTrigger(w.dm->ZezeConn(), "refuse", "insert", "Pay",
                                                         "Pay row refused by a rule"))
        w.exec(sql);

    PayrollRun run(*w.dm);
    BonusNoticeState notices;
    const RunResult r = run.run(w.entries(), w.settings(), notices);
    EXPECT_EQ(r.outcome, RunOutcome::Failed);
    EXPECT_TRUE(r.message.startsWith(QStringLiteral("급여 계산중 오류가 발생하였습니다.\r계산을 취소합니다.\r")))
        << r.message.toStdString();
    EXPECT_TRUE(r.message.contains(QStringLiteral("Pay row refused by a rule"))) << r.message.toStdString();
    EXPECT_EQ(written(w), before);
    EXPECT_FALSE(w.dm->inTransaction());
}

TEST_F(CheckedPayrollReadsTest, AnEmployeeLeftOutForWantOfAJoiningDateIsNamed)
{
    SampleRunWorkplace w;
    w.exec("update SaWon set InDate = '' where EmpNo in ('0002', '0005')");
    QSqlQuery names(w.dm->ZezeConn());
    ASSERT_TRUE(names.exec("select EmpName from SaWon where EmpNo in ('0002', '0005') order by EmpNo"));
    QStringList expected;
    for (const char *empNo : {"0002", "0005"}) {
        ASSERT_TRUE(names.next());
        expected << QStringLiteral("사원 %1 %2: 입사일이 기록되어 있지 않습니다.\r입사일 기록후 다시 계산하여 주십시요.")
                        .arg(QLatin1String(empNo), names.value(0).toString());
    }

    PayrollRun run(*w.dm);
    BonusNoticeState notices;
    QStringList told;
    PayrollRun::Hooks hooks;
    hooks.notice = [&](const QString &t) { told << t; };
    const RunResult r = run.run(w.entries(), w.settings(), notices, hooks);
    ASSERT_EQ(r.outcome, RunOutcome::Done) << r.message.toStdString();
    EXPECT_EQ(told, expected);
    EXPECT_FALSE(w.empNos().contains(QStringLiteral("0002")));
}
