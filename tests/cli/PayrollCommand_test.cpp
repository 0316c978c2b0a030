/*
 * Drives the payroll command the way a script would and checks its exit codes, its printed summary
 * and the Pay rows it leaves behind. The fixture wraps the tool so that each run's output lands in
 * two members, from which printed() picks single totals. Each test prepares its own workplace,
 * except the one on argument errors, which needs none. Exit code 1 means the calculation was
 * refused, 2 that the arguments were wrong.
 */
#include "support/Zezectl.h"

#include "payroll/SampleRunWorkplace.h"

#include <QRegularExpression>

namespace {

// zezectl payroll as an operator's script runs it.
class PayrollCommandTest : public ::testing::Test {
protected:
    // Googletest builds a new fixture object for each test, so no test sees another's workplace.
    QTemporaryDir dir;
    // These hold the output of the latest run only, so a check has to come before the next call of
    // zezectl().
    QString out, err;

    // zezectl init of the sample workplace in dir, on the engine the suite runs on.
    int initSample()
    {
        QStringList args{"init", dir.path(), "--sample"};
        // On a server engine the workplace needs its connection given at init; later commands in
        // these tests pass just the folder.
        if (TestEngine::onServer()) {
            const ServerSettings s = TestEngine::serverFor(dir.path());
            args << "--server"
                 << QStringLiteral("host='%1' port=%2 dbname='%3' user='%4'")
                        .arg(s.host).arg(s.port).arg(s.database, s.user);
        }
        return zezectl(args);
    }

    // Returns the exit code and keeps both output streams for the checks that follow.
    int zezectl(const QStringList &args)
    {
        const CtlRun r = runZezectl(args);
        out = r.out;
        err = r.err;
        return r.code;
    }

    // "label: amount" lines of the summary.
    Money printed(const QString &column) const
    {
        // The space before the label keeps a short name from matching the end of a longer one: "
        // TaxSo: " is not found in "DestTaxSo: ". With the multiline option the $ stops at the end
        // of each line, not just at the end of the output.
        const QRegularExpression re(QStringLiteral(" %1: (-?[0-9.]+)$").arg(column),
                                    QRegularExpression::MultilineOption);
        const auto m = re.match(out);
        EXPECT_TRUE(m.hasMatch()) << column.toStdString() << " in " << out.toStdString();
        // An amount that does not parse comes back as minus one won, so it cannot be mistaken for
        // a total of zero.
        return Money::parse(m.captured(1)).value_or(Money::won(-1));
    }
};

TEST_F(PayrollCommandTest, SampleMonthRowsAndTotalsAsPrinted)
{
    ASSERT_EQ(initSample(), 0) << err.toStdString();
    ASSERT_EQ(zezectl({"payroll", dir.path(), "--month", "2026-11"}), 0) << err.toStdString();
    // No period is given, so the whole month is taken. November 2026 has 30 days and five Sundays
    // (1, 8, 15, 22 and 29), which agrees with the 25 working days printed.
    EXPECT_TRUE(out.contains("급여 계산이 완료되었습니다.")) << out.toStdString();
    EXPECT_TRUE(out.contains("지급 대상 기간 2026-11-01 ~ 2026-11-30, 근무일수 25"))
        << out.toStdString();

    TdmZeze dm(dir.path());
    ASSERT_TRUE(dm.open().ok());
    QSqlQuery q(dm.ZezeConn());
    // The amounts are selected in the same order as the columns array below; sums[i] belongs to
    // field i + 1, because field 0 is the employee number. Changing one list means changing the
    // other.
    ASSERT_TRUE(q.exec("select EmpNo, N, G, RealMoney, TaxSo, TaxJu, DestTaxSo, Gibon, Gabul "
                       "from Pay where PayMonth = '2026-11' order by EmpNo"));
    QStringList empNos;
    Money sums[8];
    while (q.next()) {
        empNos << q.value(0).toString();
        for (int i = 0; i < 8; ++i)
            sums[i] += Money::fromSql(q.value(1 + i));
    }
    EXPECT_EQ(empNos, kSampleMonthEmployees);
    EXPECT_TRUE(out.contains(QStringLiteral("기록한 행: %1\n").arg(empNos.size())));
    const char *columns[] = {"N", "G", "RealMoney", "TaxSo", "TaxJu", "DestTaxSo", "Gibon", "Gabul"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(printed(QString::fromLatin1(columns[i])), sums[i]) << columns[i];
    // Equal totals would prove little if they were all zero.
    EXPECT_GT(sums[0], Money());
}

TEST_F(PayrollCommandTest, RefusalsExitNonZeroAndKeepTheMonth)
{
    ASSERT_EQ(initSample(), 0);
    // The month is stored with a bonus while the refused run below asks for none, so a
    // recalculation that went through by mistake would show in the Bonus column.
    ASSERT_EQ(zezectl({"payroll", dir.path(), "--month", "2026-11", "--bonus", "100"}), 0);
    // Each call opens its own connection and drops it on return, so it reads what is stored at
    // that moment and holds nothing open while a command runs.
    const auto monthRows = [&] {
        TdmZeze dm(dir.path());
        EXPECT_TRUE(dm.open().ok());
        QSqlQuery q(dm.ZezeConn());
        EXPECT_TRUE(q.exec("select EmpNo, Bonus, N from Pay where PayMonth = '2026-11' order by EmpNo"));
        QStringList rows;
        while (q.next())
            rows << q.value(0).toString() + "|" + q.value(1).toString() + "|" + q.value(2).toString();
        return rows;
    };
    const QStringList before = monthRows();
    ASSERT_FALSE(before.isEmpty());

    {
        // Entering the month in PayMonth closes it. The block ends the connection before the
        // command starts.
        TdmZeze dm(dir.path());
        ASSERT_TRUE(dm.open().ok());
        dm.qryExec("insert into PayMonth (rMonth) values ('2026-11')");
    }
    // The month is also already calculated and --replace is missing, yet the message is the one
    // for a closed month, so that check comes first.
    EXPECT_EQ(zezectl({"payroll", dir.path(), "--month", "2026-11"}), 1);
    EXPECT_TRUE(err.contains("2026년 11월은 완결처리된 달이므로 재계산할 수 없습니다.\n"
                             "재계산 하기 위해서는 완결처리목록에서 지워주세요."))
        << err.toStdString();
    // Zero working days is a valid argument, since the option takes 0 to 99. It is the calculation
    // that refuses it, hence 1 and not 2.
    EXPECT_EQ(zezectl({"payroll", dir.path(), "--month", "2026-12", "--workdays", "0"}), 1);
    EXPECT_TRUE(err.contains("근무 일수를 입력해주세요.")) << err.toStdString();
    EXPECT_EQ(monthRows(), before);

    // Wrong usage: no month, a thirteenth month, and a period start without its end.
    EXPECT_EQ(zezectl({"payroll", dir.path()}), 2);
    EXPECT_EQ(zezectl({"payroll", dir.path(), "--month", "2026-13"}), 2);
    EXPECT_EQ(zezectl({"payroll", dir.path(), "--month", "2026-12", "--from", "2026-12-01"}), 2);
}

// The argument refusals the subcommands share: the reason, then the usage, exit code 2, before
// anything is opened (the folder need not exist).
TEST_F(PayrollCommandTest, ArgumentRefusalsNameTheirReasonAndShowTheUsage)
{
    const QString folder = dir.path() + QStringLiteral("/none");
    const struct {
        QStringList args;
        const char *reason;
    } cases[] = {
        {{"payroll", folder, "--month", "2026-11", "other"},
         "프로그램 폴더는 하나만 줄 수 있습니다: other"},
        {{"payroll", folder, "--month"}, "값이 없는 옵션입니다: --month"},
        {{"payroll", folder, "--month", "2026-11", "--average-bonus", "--pdf", "x.pdf"},
         "알 수 없는 옵션: --pdf"},
        {{"payroll", folder, "--month", "2026-11", "--workdays", "100"},
         "근무일수는 0에서 99 사이의 수입니다: 100"},
        {{"payroll", folder, "--month", "2026-11", "--bonus", "-5"},
         "상여금은 기본급의 %로 주십시요: -5"},
        {{"payroll", folder, "--month", "2026-11", "--pay-date", "2026-11-5"},
         "날짜는 yyyy-mm-dd 형식의 있는 날짜로 주십시요: 2026-11-5"},
        {{"payroll", "--month", "2026-11"}, "프로그램 폴더와 대상 년월(--month)이 필요합니다."},
        {{"payslips", folder, "--month", "2026-11", "--to", "0004"},
         "프로그램 폴더, --month 와 --pdf, --xlsx, --jpg 중 하나가 필요합니다."},
        {{"payslips", folder, "--month", "11-2026", "--pdf", "x.pdf"},
         "대상 년월은 1900-01에서 2999-12 사이를 yyyy-mm 형식으로 주십시요: 11-2026"},
        {{"payslips", folder, "--month", "2026-11", "--daily", "--pdf", "x.pdf"},
         "알 수 없는 옵션: --daily"},
    };
    for (const auto &c : cases) {
        const QString args = c.args.join(QLatin1Char(' '));
        EXPECT_EQ(zezectl(c.args), 2) << args.toStdString();
        // Empty parts are skipped so that the final line break does not count. Exactly two lines
        // must remain, the reason and the usage, and the reason is compared as a whole line.
        const QStringList lines = err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2) << args.toStdString() << ": " << err.toStdString();
        EXPECT_EQ(lines.at(0), QString::fromUtf8(c.reason)) << args.toStdString();
        // The usage shown has to be that of the subcommand called, which is the first argument of
        // the case.
        EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("사용법: zezectl ") + c.args.first()))
            << lines.at(1).toStdString();
    }
}

TEST_F(PayrollCommandTest, AveragingNoticesArePrintedOnceAndTheRunGoesOn)
{
    // The sample has no bonus month and no earlier month: both notices, each once.
    ASSERT_EQ(initSample(), 0);
    ASSERT_EQ(zezectl({"payroll", dir.path(), "--month", "2026-11", "--bonus", "100",
                       "--average-bonus"}),
              0)
        << err.toStdString();
    // Counted and not just searched for, because a notice repeated for each of the 11 employees
    // would also be found.
    EXPECT_EQ(out.count("이전 상여금 지급달을 찾을 수가 없습니다.\n"), 1) << out.toStdString();
    EXPECT_EQ(out.count("전 상여금 지급월 이후의 급여계산 내용이 없습니다.\n"
                        "이전 상여금 지급월 이후부터 전달까지의 소득세 대상소득합계와 소득세합계를 "
                        "입력해 주세요.\n"),
              1)
        << out.toStdString();
    EXPECT_TRUE(out.contains("기록한 행: 11\n"));
    // A bonus of 100 percent of the base pay makes both totals equal, so averaging has not changed
    // the bonus itself.
    EXPECT_EQ(printed("Bonus"), printed("Gibon"));
}

TEST_F(PayrollCommandTest, GivenPeriodSetsTheDefaultWorkingDays)
{
    ASSERT_EQ(initSample(), 0);
    ASSERT_EQ(zezectl({"payroll", dir.path(), "--month", "2026-11", "--from", "2026-11-02",
                       "--to", "2026-11-14", "--pay-date", "2026-11-20"}),
              0)
        << err.toStdString();
    // From 2 to 14 November is 13 days; with the one Sunday, the 8th, taken off, 12 working days
    // remain.
    EXPECT_TRUE(out.contains("지급일 2026-11-20, 지급 대상 기간 2026-11-02 ~ 2026-11-14, 근무일수 12"))
        << out.toStdString();
}

TEST_F(PayrollCommandTest, AMonthAlreadyCalculatedNeedsReplace)
{
    ASSERT_EQ(initSample(), 0);
    ASSERT_EQ(zezectl({"payroll", dir.path(), "--month", "2026-11"}), 0) << err.toStdString();
    EXPECT_EQ(zezectl({"payroll", dir.path(), "--month", "2026-11", "--bonus", "100"}), 1);
    EXPECT_TRUE(err.startsWith("2026년 11월 급여가 이미 계산되어 있습니다.")) << err.toStdString();
    // The output belongs to the refused run, which must not report a finished calculation.
    EXPECT_FALSE(out.contains("급여 계산이 완료되었습니다."));
    EXPECT_EQ(zezectl({"payroll", dir.path(), "--month", "2026-11", "--bonus", "100", "--replace"}),
              0)
        << err.toStdString();
    // The first calculation had no bonus, so an amount here shows that the second one took its
    // place.
    EXPECT_GT(printed("Bonus"), Money());
}

}  // namespace
