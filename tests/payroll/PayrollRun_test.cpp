#include "payroll/PayrollRun.h"

#include "payroll/SampleRunWorkplace.h"

#include <QRegularExpression>

namespace {

const QString kFailed = QStringLiteral("급여 계산중 오류가 발생하였습니다.\r계산을 취소합니다.");

class PayrollRunTest : public ::testing::Test {
protected:
    SampleRunWorkplace w;
    PayrollRun run{*w.dm};
    BonusNoticeState notices;
    QStringList told;  // notices given during the run

    RunResult runMonth(const RunEntries &entries, std::function<void()> yield = {})
    {
        PayrollRun::Hooks hooks;
        hooks.notice = [this](const QString &t) { told << t; };
        hooks.yield = std::move(yield);
        return run.run(entries, w.settings(), notices, hooks);
    }

    // On a fresh sample workplace whose month was run once: changes its data, raises every
    // base pay (so a rewritten month differs), runs the month again and checks that this run
    // left the month's rows and the connection as they were. Returns that run's result.
    static RunResult rerunKeepingTheMonth(const std::function<void(SampleRunWorkplace &)> &change)
    {
        SampleRunWorkplace fresh;
        PayrollRun freshRun(*fresh.dm);
        BonusNoticeState freshNotices;
        EXPECT_EQ(freshRun.run(fresh.entries(), fresh.settings(), freshNotices).outcome,
                  RunOutcome::Done);
        const QStringList kept = fresh.payRows();
        fresh.exec("update SaWon set Gibon = Gibon + 100000");
        change(fresh);
        const RunResult r = freshRun.run(fresh.entries(), fresh.settings(), freshNotices);
        EXPECT_EQ(fresh.payRows(), kept);
        EXPECT_FALSE(fresh.dm->inTransaction());
        return r;
    }

    // A first run whose rows the later runs must keep or replace.
    QStringList firstRun()
    {
        const RunResult r = runMonth(w.entries());
        EXPECT_EQ(r.outcome, RunOutcome::Done) << r.message.toStdString();
        const QStringList rows = w.payRows();
        EXPECT_EQ(rows.size(), kSampleMonthEmployees.size());
        // Changes that a second run would write, so a kept month is told from a rewritten one.
        w.exec("update SaWon set Gibon = Gibon + 100000");
        told.clear();
        return rows;
    }
};

TEST_F(PayrollRunTest, WritesOneRowPerEmployeeInServiceAndReportsItsTotals)
{
    // A row of the month from elsewhere is replaced; other months stay.
    w.exec("insert into Pay (PayMonth, Gubun, EmpNo, N) values ('2026-11', '1', '0010', 5)");
    w.exec("insert into Pay (PayMonth, Gubun, EmpNo, N) values ('2026-10', '0', '0010', 7)");

    const RunResult r = runMonth(w.entries());
    ASSERT_EQ(r.outcome, RunOutcome::Done) << r.message.toStdString();
    EXPECT_EQ(r.message, "급여 계산이 완료되었습니다.");
    EXPECT_TRUE(told.isEmpty()) << told.join(" / ").toStdString();
    EXPECT_EQ(w.empNos(), kSampleMonthEmployees);
    EXPECT_EQ(w.empNos("2026-10"), QStringList{"0010"});
    EXPECT_FALSE(w.dm->inTransaction());

    const RunTotals sums = w.sums();
    EXPECT_EQ(r.totals.rows, sums.rows);
    EXPECT_EQ(r.totals.Gibon, sums.Gibon);
    EXPECT_EQ(r.totals.N, sums.N);
    EXPECT_EQ(r.totals.DestTaxSo, sums.DestTaxSo);
    EXPECT_EQ(r.totals.TaxSo, sums.TaxSo);
    EXPECT_EQ(r.totals.TaxJu, sums.TaxJu);
    EXPECT_EQ(r.totals.Gabul, sums.Gabul);
    EXPECT_EQ(r.totals.G, sums.G);
    EXPECT_EQ(r.totals.RealMoney, sums.RealMoney);
    EXPECT_EQ(r.totals.N - r.totals.G, r.totals.RealMoney);

    // The joiner of the 16th works 13 days and gets 13/25 of his base pay; the rows carry the
    // names their codes point to and '' where there is none.
    QSqlQuery q(w.dm->ZezeConn());
    ASSERT_TRUE(q.exec("select WorkDay, Gibon, PayType, Gubun, DeptName, Hobong, Gabul from Pay "
                       "where EmpNo = '0012'")
                && q.next());
    EXPECT_EQ(q.value(0).toInt(), 13);
    EXPECT_EQ(Money::fromSql(q.value(1)), Won(Money::won(2400000).fraction(13, 25)));
    EXPECT_EQ(q.value(2).toString(), "01");
    EXPECT_EQ(q.value(3).toString(), "0");
    EXPECT_EQ(q.value(4).toString(), "생산부");
    EXPECT_FALSE(q.isNull(5));
    EXPECT_EQ(q.value(5).toString(), "");
    ASSERT_TRUE(q.exec("select Gabul from Pay where EmpNo = '0007' and PayMonth = '2026-11'")
                && q.next());
    EXPECT_EQ(Money::fromSql(q.value(0)), Money::won(300000));
}

TEST_F(PayrollRunTest, StoppedRunLeavesTheMonthAsItWas)
{
    const QStringList before = firstRun();
    int employees = 0;
    const RunResult r = runMonth(w.entries(), [&] {
        if (++employees == 3)
            run.stop();
    });
    EXPECT_EQ(r.outcome, RunOutcome::Stopped);
    EXPECT_EQ(r.message, "사용자에 의해 계산이 중지되었습니다.\r급여 계산을 중지합니다.");
    EXPECT_EQ(w.payRows(), before);
    EXPECT_FALSE(run.calculating());
    EXPECT_FALSE(w.dm->inTransaction());

    // The same run object runs again afterwards and writes the new amounts.
    ASSERT_EQ(runMonth(w.entries()).outcome, RunOutcome::Done);
    EXPECT_NE(w.payRows(), before);
}

TEST_F(PayrollRunTest, FailedRunLeavesTheMonthAsItWas)
{
    struct Failure {
        const char *name;
        std::function<QStringList(const QSqlDatabase &)> sql;
        QString message;  // the whole message, or what it begins with and then holds
        const char *cause = nullptr;
    };
    const Failure failures[] = {
        {"an attendance time that is not a time",
         [](const QSqlDatabase &) {
             return QStringList{"update GunTae set ExtTime = '330' "
                                "where EmpNo = '0006' and GTDate = '2026-11-24'"};
         },
         "근태 자료 (사원번호 0006, 근태일자 2026-11-24), 연장근로시간 칸: '330'은(는) 시간(시:분)이 아닙니다."},
        {"a row the database refuses",
         [](const QSqlDatabase &db) {
             return TestEngine::failingTrigger(db, "refuse", "insert", "Pay", "refused",
                                               "new.EmpNo = '0008'");
         },
         kFailed + "\r", "refused"},
    };
    const QStringList before = firstRun();
    for (const Failure &f : failures) {
        SCOPED_TRACE(f.name);
        const RunResult r = rerunKeepingTheMonth([&](SampleRunWorkplace &fresh) {
            for (const QString &sql : f.sql(fresh.dm->ZezeConn()))
                fresh.exec(sql);
        });
        EXPECT_EQ(r.outcome, RunOutcome::Failed);
        if (f.cause) {
            // The engine's reason goes with the run's own words.
            EXPECT_TRUE(r.message.startsWith(f.message)) << r.message.toStdString();
            EXPECT_TRUE(r.message.contains(QLatin1String(f.cause))) << r.message.toStdString();
        } else {
            EXPECT_EQ(r.message, f.message);
        }
    }
    EXPECT_EQ(w.payRows(), before);
}

// A stored value the run cannot use stops it before anything is written, naming the employee
// (or row), the column and the value; no one is skipped or paid from a 0 read in its place.
TEST_F(PayrollRunTest, UnusableStoredValueStopsTheRunAndNamesIt)
{
    struct Bad {
        const char *sql;
        const char *message;
        // Text in a number column: only the file holds it; the server's column refuses the
        // update itself, so the run never meets it there.
        bool textInNumberColumn = false;
    };
    const Bad bads[] = {
        {"update SaWon set Gibon = 'abc' where EmpNo = '0003'",
         "사원 자료 (사원번호 0003, 성명 최수빈), 기본급 칸: 'abc'은(는) 숫자가 아닙니다.", true},
        {"update SaWon set Gibon = 1000000000000000 where EmpNo = '0003'",
         "사원 자료 (사원번호 0003, 성명 최수빈), 기본급 칸: '1000000000000000'은(는) 금액으로 다룰 수 있는 범위를 넘습니다."},
        {"update SaWon set FamNo = 'many' where EmpNo = '0003'",
         "사원 자료 (사원번호 0003, 성명 최수빈), 부양가족수 칸: 'many'은(는) 숫자가 아닙니다.", true},
        {"update SaWon set FamNo = 21 where EmpNo = '0003'",
         "사원 자료 (사원번호 0003, 성명 최수빈), 부양가족수 칸: '21'은(는) 0에서 20 사이여야 합니다."},
        {"update SaWon set InDate = 'yesterday' where EmpNo = '0003'",
         "사원 자료 (사원번호 0003, 성명 최수빈), 입사일자 칸: 'yesterday'은(는) 올바른 날짜가 아닙니다."},
        {"update SaWon set InDate = '2026-11-31' where EmpNo = '0003'",
         "사원 자료 (사원번호 0003, 성명 최수빈), 입사일자 칸: '2026-11-31'은(는) 올바른 날짜가 아닙니다."},
        {"update SaWon set OutDate = '2026-11-3x' where EmpNo = '0003'",
         "사원 자료 (사원번호 0003, 성명 최수빈), 퇴사일자 칸: '2026-11-3x'은(는) 올바른 날짜가 아닙니다."},
        {"update SaWon set OutDate = '2026-1 -  ' where EmpNo = '0003'",
         "사원 자료 (사원번호 0003, 성명 최수빈), 퇴사일자 칸: '2026-1 -  '은(는) 올바른 날짜가 아닙니다."},
        {"insert into GaBul (EmpNo, GabulDate, GabulKeum) values "
         "('0003', '2026-11-10', 'three hundred')",
         "가불 자료 (사원번호 0003, 가불일자 2026-11-10), 가불금액 칸: 'three hundred'은(는) 숫자가 아닙니다.", true},
        {"insert into Force (EmpNo, Code, Keum) values ('0003', 'N01', 'x')",
         "고정금액 자료 (사원번호 0003, 항목코드 N01), 금액 칸: 'x'은(는) 숫자가 아닙니다.", true},
        {"update Posi set N02 = 'x' where PosiNo = '01'",
         "직급 자료 (직급코드 01, 직급명 %1), 시간외수당 칸: 'x'은(는) 숫자가 아닙니다.", true},
        // A rate that multiplies an amount past what the type holds.
        {"update SuDang set SuGongName = '시험수당', GuType = '6', Tong = '0', Rate1 = 900000000, "
         "WorkDay = 0, ExtTime = 0, NigTime = 0, HolTime = 0, HETime = 0, HNTime = 0 "
         "where SuGongNo = 'N20'; "
         "update SaWon set N20 = '1', Gibon = 10000000000 where EmpNo = '0003'",
         "사원 0003 최수빈: 금액이 계산할 수 있는 범위를 넘었습니다."},
    };
    for (const Bad &b : bads) {
        if (b.textInNumberColumn && TestEngine::onServer())
            continue;
        SCOPED_TRACE(b.sql);
        QString expected = QString::fromUtf8(b.message);
        const RunResult r = rerunKeepingTheMonth([&](SampleRunWorkplace &fresh) {
            for (const QString &sql : QString::fromUtf8(b.sql).split(QStringLiteral("; ")))
                fresh.exec(sql);
            fresh.dm->ReGetSuGong();
            QSqlQuery posi = fresh.dm->qryOpen("select PosiName from Posi where PosiNo = '01'");
            if (posi.next() && expected.contains(QStringLiteral("%1")))
                expected = expected.arg(posi.value(0).toString());
        });
        EXPECT_EQ(r.outcome, RunOutcome::Failed);
        EXPECT_EQ(r.message, expected);
    }
}

TEST_F(PayrollRunTest, ClosedMonthIsRefusedBeforeAnythingIsDeleted)
{
    const QStringList before = firstRun();
    // Closed after the run object was made: the run reads the list when it starts.
    w.exec("insert into PayMonth (rMonth) values ('2026-11')");

    int yields = 0;
    const RunResult r = runMonth(w.entries(), [&] { ++yields; });
    EXPECT_EQ(r.outcome, RunOutcome::Refused);
    EXPECT_EQ(r.message, "2026년 11월은 완결처리된 달이므로 재계산할 수 없습니다.\r"
                         "재계산 하기 위해서는 완결처리목록에서 지워주세요.");
    EXPECT_EQ(yields, 0);
    EXPECT_EQ(w.payRows(), before);

    // Another month is not closed by it.
    EXPECT_EQ(runMonth(w.entries(2026, 12)).outcome, RunOutcome::Done);
}

// When the closed months cannot be read, any month might be closed: nothing is calculated,
// and the operator is told why.
TEST_F(PayrollRunTest, UnreadableClosedMonthsCalculateNothing)
{
    const QStringList before = firstRun();
    w.exec("alter table PayMonth rename to PayMonthGone");

    int yields = 0;
    const RunResult r = runMonth(w.entries(), [&] { ++yields; });
    EXPECT_EQ(r.outcome, RunOutcome::Refused);
    EXPECT_TRUE(r.message.startsWith("완결처리된 달의 목록을 읽을 수 없어 급여를 계산하지 않습니다.\r"))
        << r.message.toStdString();
    // The cause, in the engine's words (the server names the table in lower case).
    EXPECT_TRUE(r.message.contains("PayMonth", Qt::CaseInsensitive)) << r.message.toStdString();
    EXPECT_EQ(yields, 0);
    EXPECT_EQ(w.payRows(), before);
    EXPECT_FALSE(w.dm->inTransaction());
    EXPECT_FALSE(run.calculating());
}

TEST_F(PayrollRunTest, EntryChecksInTheirOrder)
{
    struct Check {
        const char *name;
        std::function<void(RunEntries &, PaySettings &)> change;
        QString message;
        RunField focus;
    };
    const QString bounds = QStringLiteral("기초정보->급여관련 사업장설정 메뉴에서 ");
    const Check checks[] = {
        {"no pension floor", [](RunEntries &e, PaySettings &s) { s.MinWonKuk = {}; e.workDays = 0; },
         bounds + "국민연금 소득월액의 최저 및 최고 금액을 바르게 입력하세요", RunField::None},
        {"no health ceiling", [](RunEntries &e, PaySettings &s) { s.MaxWonGun = {}; e.year = 0; },
         bounds + "건강보험 보수월액의 최저 및 최고 금액을 바르게 입력하세요", RunField::None},
        {"no working days", [](RunEntries &e, PaySettings &) { e.workDays = 0; e.year = 0; },
         "근무 일수를 입력해주세요.", RunField::WorkDay},
        {"no year", [](RunEntries &e, PaySettings &) { e.year = 0; e.payDate = "    -  -  "; },
         "대상년월을 선택해 주세요.", RunField::Year},
        {"no month", [](RunEntries &e, PaySettings &) { e.month = 0; },
         "대상년월을 선택해 주세요.", RunField::Month},
        {"empty pay date", [](RunEntries &e, PaySettings &) { e.payDate = "    -  -  "; },
         "지급일을 선택해 주세요.", RunField::PayDate},
        {"pay date not a date", [](RunEntries &e, PaySettings &) { e.payDate = "2026-02-30"; },
         "지급일을 선택해 주세요.", RunField::PayDate},
        {"period start not a date", [](RunEntries &e, PaySettings &) { e.periodStart = "2026-11-31"; e.periodEnd = ""; },
         "지급대상기간을 선택해 주세요.", RunField::PeriodStart},
        {"period end empty", [](RunEntries &e, PaySettings &) { e.periodEnd = "    -  -  "; },
         "지급대상기간을 선택해 주세요.", RunField::PeriodEnd},
    };
    const QStringList before = firstRun();
    for (const Check &c : checks) {
        SCOPED_TRACE(c.name);
        RunEntries e = w.entries();
        PaySettings s = w.settings();
        c.change(e, s);
        const RunCheck check = checkRunEntries(e, s, {});
        EXPECT_EQ(check.message, c.message);
        EXPECT_EQ(check.focus, c.focus);
        const RunResult r = run.run(e, s, notices);
        EXPECT_EQ(r.outcome, RunOutcome::Refused);
        EXPECT_EQ(r.message, c.message);
    }
    EXPECT_EQ(w.payRows(), before);

    // A masked date with blanks for zeros is a date.
    RunEntries padded = w.entries();
    padded.payDate = "2026-12- 5";
    EXPECT_TRUE(checkRunEntries(padded, w.settings(), {}).ok());
}

TEST_F(PayrollRunTest, EmployeesPassedOverWithTheirNotices)
{
    // No joining date; a joiner whose days in the period are all Sundays; one who joins after
    // the period. (A date that is not a date stops the run: see above.)
    w.exec("update SaWon set InDate = '' where EmpNo = '0001'");
    w.exec("update SaWon set InDate = '2026-11-29', OutDate = '2026-11-29' where EmpNo = '0003'");
    w.exec("update SaWon set InDate = '2026-12-01' where EmpNo = '0004'");

    const RunResult r = runMonth(w.entries());
    ASSERT_EQ(r.outcome, RunOutcome::Done);
    // The one left out for want of a joining date is named, so the bookkeeper knows whose to enter.
    EXPECT_EQ(told, QStringList({"사원 0001 김민준: 입사일이 기록되어 있지 않습니다.\r입사일 기록후 다시 계산하여 주십시요."}));
    QStringList expected = kSampleMonthEmployees;
    for (const char *gone : {"0001", "0003", "0004"})
        expected.removeAll(QString::fromLatin1(gone));
    EXPECT_EQ(w.empNos(), expected);
}

TEST_F(PayrollRunTest, SecondRunWhileOneIsGoingDoesNothing)
{
    RunResult inner;
    bool once = false;
    const RunResult outer = runMonth(w.entries(), [&] {
        if (!once) {
            once = true;
            inner = run.run(w.entries(), w.settings(), notices);
        }
    });
    EXPECT_EQ(inner.outcome, RunOutcome::Busy);
    EXPECT_EQ(outer.outcome, RunOutcome::Done);
    EXPECT_EQ(w.empNos(), kSampleMonthEmployees);
}

TEST_F(PayrollRunTest, ProgressCountsEverySaWonRow)
{
    ProgressLog progress;
    PayrollRun::Hooks hooks;
    hooks.progress = progress.hook();
    ASSERT_EQ(run.run(w.entries(), w.settings(), notices, hooks).outcome, RunOutcome::Done);
    EXPECT_EQ(progress.maximum, 15);
    ASSERT_EQ(progress.positions.size(), 16);
    for (int i = 0; i < progress.positions.size(); ++i)
        EXPECT_EQ(progress.positions.at(i), i);
}

}  // namespace

// A month with rows (and perhaps the review's corrections) is calculated again only with the
// operator's word; the check is made inside the run's own transaction.
TEST_F(PayrollRunTest, AMonthWithRowsIsReplacedOnlyWhenAskedTo)
{
    // Before any run the windows offer today's month, after it the month run.
    EXPECT_EQ(offeredPayMonth(*w.dm, QDate(2030, 5, 17)), QDate(2030, 5, 1));
    const QStringList kept = firstRun();
    EXPECT_EQ(offeredPayMonth(*w.dm, QDate(2030, 5, 17)), QDate(2026, 11, 1));
    RunEntries e = w.entries();
    e.replace = false;
    const RunResult r = runMonth(e);
    EXPECT_EQ(r.outcome, RunOutcome::HasRows);
    EXPECT_EQ(r.message, replaceQuestion(2026, 11));
    EXPECT_EQ(r.message, "2026년 11월 급여가 이미 계산되어 있습니다. 다시 계산하면 수정한 내용이 "
                         "없어집니다. 계속하시겠습니까?");
    EXPECT_EQ(w.payRows(), kept);
    EXPECT_FALSE(w.dm->inTransaction());
    EXPECT_FALSE(run.calculating());
    EXPECT_TRUE(monthHasPayRows(*w.dm, "2026-11"));
    EXPECT_FALSE(monthHasPayRows(*w.dm, "2026-12"));
    EXPECT_EQ(lastPayMonth(*w.dm), "2026-11");

    e.replace = true;
    EXPECT_EQ(runMonth(e).outcome, RunOutcome::Done);
    EXPECT_NE(w.payRows(), kept);
}

