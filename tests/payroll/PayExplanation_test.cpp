/*
 * Checks that the sentences explaining a payslip can be read back to the amounts they explain. The
 * first half calls calculatePay in memory on a small fixture, turns each ItemCalc of the row into
 * text with explanationLine, and has checkedLineAmount work the amount out again from that text.
 * The second half runs a whole sample month into a database and compares the stored lines with the
 * Pay row, the attendance rows and the lines left by a rerun, a batch writer or a review session.
 * Its fixture runs the month before each test, so a test starts from a freshly written month and
 * may change it freely.
 */
#include "payroll/PayExplanation.h"

#include "ExplanationArithmetic.h"
#include "PayFixture.h"
#include "payroll/AttendanceMinutes.h"
#include "data/DbError.h"
#include "payroll/PayCalcStore.h"
#include "payroll/PayReviewSession.h"
#include "payroll/SampleRunWorkplace.h"
#include "support/SchemaNames.h"

#include <functional>

using explanation::checkedLineAmount;

namespace {

// The amount a line explains, as the row holds it.
std::optional<Money> amountOf(const PayRow &row, const QString &code)
{
    // The four fixed names are compared first; what remains is split by its first letter alone.
    // Whatever does not begin with N is looked up as a deduction, so a new kind of code needs its
    // own branch above.
    if (code == QLatin1String("Gibon"))
        return row.baseAmount;
    if (code == QLatin1String("Bonus"))
        return row.Bonus;
    if (code == QLatin1String("TaxSo"))
        return row.TaxSo;
    if (code == QLatin1String("TaxJu"))
        return row.TaxJu;
    if (code.startsWith(QLatin1Char('N')))
        return row.allowance[slotOfCode(code, kAllowanceSlots)];
    return row.deduction[slotOfCode(code, kDeductionSlots)];
}

// Inputs of one calculation: a monthly wage of 2,000,000 won, 22 of 22 days worked, and no items
// yet. The helpers below add items and attendance, and a case may also set the fields directly.
struct ExplainFixture {
    PaySettings settings = paySettings();
    EmployeePayInput employee = monthlyEmployee();
    BonusNoticeState state;

    // Defines N01 and selects it for the employee, then hands back the entry so that a case can
    // set flags on it in the same statement. The code is fixed, so call it once per fixture.
    AllowanceEntry &allowance(const char *kind, std::int64_t amount = 0, const char *rate = "100")
    {
        AllowanceEntry a = allowanceItem(QStringLiteral("N01"), QString::fromLatin1(kind), won(amount), rate);
        // allowanceItem uses the code as the name; the expected lines begin with this name
        // instead.
        a.SuGongName = QStringLiteral("수당");
        give(settings, employee, a);
        // The entry in the settings is returned, not the local copy, because a flag set on the
        // copy would never reach the calculation. Use the reference before adding another
        // allowance, which may move the list's entries.
        return settings.items.allowances.last();
    }
    // Works like allowance(), but takes the code, since the cases need the pension, health,
    // employment and absence deductions in different columns.
    DeductionEntry &deduction(const char *code, const char *kind, std::int64_t amount = 0,
                              const char *rate = "100")
    {
        DeductionEntry d = deductionItem(QString::fromLatin1(code), QString::fromLatin1(kind), won(amount), rate);
        d.SuGongName = QStringLiteral("공제");
        give(settings, employee, d);
        return settings.items.deductions.last();
    }
    // One attendance day with the given times (empty: none that day).
    void day(const char *ext, const char *nig = "", const char *hol = "", const char *minTime = "")
    {
        // An empty minTime replaces gunTae's own default of "00:00", so a time left out here is
        // stored as the empty time, not as a written zero.
        GunTaeRow r = gunTae(minTime);
        // Times are held in minutes: "12:30" becomes 750.
        r.ExtTime = hm(ext);
        r.NigTime = hm(nig);
        r.HolTime = hm(hol);
        employee.attendance << r;
    }
    // Adds n attendance rows marked as absent. Their missed time stays at "00:00", so they count
    // as days and add nothing to the missed hours.
    void absentDays(int n)
    {
        for (int i = 0; i < n; ++i) {
            GunTaeRow r = gunTae();
            r.MinDay = true;
            employee.attendance << r;
        }
    }
};

// One row of the table below: setup changes a fresh fixture, code names the column under test, and
// line is text that the explanation of that column must contain.
struct KindCase {
    const char *what;
    std::function<void(ExplainFixture &)> setup;
    const char *code;
    const char *line;  // the line, or the part of it that shows the method
};

// Base 2,000,000 over 22 days; hourly wage Won(2,000,000 / 226) = 8,840, daily 70,720.
const KindCase kKinds[] = {
    {"fixed", [](ExplainFixture &f) { f.allowance("1", 200'000); }, "N01", "수당: 고정 200,000원"},
    {"per day",
     [](ExplainFixture &f) { f.allowance("1", 10'000).WorkDay = true; },
     "N01", "수당: 22일 × 10,000원 = 220,000원"},
    {"daily wage per day",
     [](ExplainFixture &f) { f.allowance("2").WorkDay = true; },
     "N01", "수당: 22일 × 일급 70,720원 = 1,555,840원"},
    {"rate of the base pay", [](ExplainFixture &f) { f.allowance("6", 0, "15"); }, "N01",
     "수당: 기본급 2,000,000원 × 15% = 300,000원"},
    {"rate of the position's amount, cut to 10 won",
     [](ExplainFixture &f) {
         // 33.335% of 100,000 is 33,335, which the cut to 10 won turns into 33,330. A rounder rate
         // would not show the cut.
         f.allowance("4", 0, "33.335");
         // Index 0 belongs to N01; the amount is kept per allowance slot.
         f.employee.posiAmounts[0] = won(100'000);
     },
     "N01", "수당: 직책 금액 100,000원 × 33.335% = 33,330원 (10원 미만 절사)"},
    {"rate of the pay step's amount",
     [](ExplainFixture &f) {
         f.allowance("5", 0, "10");
         f.employee.hobongAmounts[0] = won(150'000);
     },
     "N01", "수당: 호봉 금액 150,000원 × 10% = 15,000원"},
    {"rate of the annual salary",
     [](ExplainFixture &f) {
         f.allowance("7", 0, "5");
         f.employee.mYearGub = won(3'000'000);
     },
     "N01", "수당: 연봉 월액 3,000,000원 × 5% = 150,000원"},
    {"rate of the ordinary wage", [](ExplainFixture &f) { f.allowance("8", 0, "10"); }, "N01",
     "통상임금 2,000,000원 × 10%"},
    {"overtime hours",
     [](ExplainFixture &f) {
         f.allowance("3").ExtTime = true;
         // Here the code is listed in ynHourCodes and CalcGunTae keeps its default; the following
         // overtime cases set CalcGunTae to 1 and list no code. 12.5 hours × 8,840 × 1.5 gives
         // 165,750.
         f.settings.items.ynHourCodes << QStringLiteral("N01");
         // Percents, not factors: 150 appears in the line as × 1.5.
         f.settings.gunTae01.ExtTime = 150;
         f.day("12:30");
     },
     "N01", "수당: 연장 12시간 30분 × 통상시급 8,840원 × 1.5 = 165,750원"},
    {"overtime, night and holiday hours together",
     [](ExplainFixture &f) {
         AllowanceEntry &a = f.allowance("3");
         // One allowance may pay several kinds of hours. The weighted hours are 10 × 1.5 + 2 × 0.5
         // + 8 × 1.5 = 28, or 247,520 won; the expected text stops before that total, which the
         // recomputation checks.
         a.ExtTime = a.NigTime = a.HolTime = true;
         f.settings.CalcGunTae = 1;
         f.settings.gunTae01.ExtTime = 150;
         f.settings.gunTae01.NigTime = 50;
         f.settings.gunTae01.HolTime = 150;
         f.day("10:00", "2:00", "8:00");
     },
     "N01", "(연장 10시간 × 1.5 + 야간 2시간 × 0.5 + 휴일 8시간 × 1.5) × 통상시급 8,840원"},
    {"whole hours only",
     [](ExplainFixture &f) {
         f.allowance("3").ExtTime = true;
         f.settings.CalcGunTae = 1;
         // The rule cuts the sum, not each day: twice 1:40 is 3:20 and leaves 3 hours, while
         // cutting day by day would leave only 2. That is why the case needs two days.
         f.settings.oneHourSu = true;
         f.settings.gunTae01.ExtTime = 150;
         f.day("1:40");
         f.day("1:40");
     },
     "N01", "수당: 연장 3시간 × 통상시급 8,840원 × 1.5 = 39,780원"},
    {"a job type without percents",
     [](ExplainFixture &f) {
         f.allowance("3").ExtTime = true;
         f.settings.CalcGunTae = 1;
         // The fixture's employee has job type 01. With no percent for this one the factor is 0,
         // yet the line is still expected: an amount of zero is explained, only an empty column is
         // not.
         f.employee.JikNo = QStringLiteral("03");
         f.day("4:00");
     },
     "N01", "연장 4시간 × 통상시급 8,840원 × 0 = 0원"},
    {"days with linked work",
     [](ExplainFixture &f) {
         // With kind 1 the night flag does not pay by the hour; it limits the daily amount to days
         // that have night work.
         f.allowance("1", 10'000).NigTime = true;
         for (int i = 0; i < 3; ++i)
             f.day("", "1:00");
         // A written zero is not night work, so this fourth day must not be counted: 3 × 10,000,
         // not 4.
         f.day("", "0:00");
     },
     "N01", "수당: 해당 근무 3일 × 10,000원 = 30,000원"},
    {"withheld for an absence",
     [](ExplainFixture &f) {
         f.allowance("1", 100'000).MinDay1 = true;
         f.deduction("G04", "1").MinTime = true;
         f.absentDays(1);
     },
     "N01", "수당: 결근 1일로 지급하지 않음"},
    {"forced amount",
     [](ExplainFixture &f) {
         f.allowance("1", 100'000);
         // The forced amount of slot 0 wins over the 100,000 defined for N01, and the line must
         // name the forced one.
         f.employee.forcedN[0] = won(50'000);
     },
     "N01", "수당: 강제 금액 50,000원"},
    {"absence days deducted",
     [](ExplainFixture &f) {
         f.deduction("G04", "2").MinTime = true;
         // Turns absence days into a deduction: 2 × the daily wage of 70,720 is 141,440.
         f.settings.gunTae01.MinDay = 1;
         f.absentDays(2);
     },
     "G04", "공제: 공제 결근 2일 × 일급 70,720원 = 141,440원"},
    {"missed time deducted",
     [](ExplainFixture &f) {
         f.deduction("G04", "3").MinTime = true;
         f.settings.CalcGunTae = 1;
         // The fourth argument is the missed time: 2.5 hours × 8,840 gives 22,100.
         f.day("", "", "", "2:30");
     },
     "G04", "공제: 근무하지 않은 시간 2시간 30분 × 통상시급 8,840원 = 22,100원"},
    {"absence days and missed time at a rate of the base pay",
     [](ExplainFixture &f) {
         f.deduction("G04", "6", 0, "1").MinTime = true;
         f.settings.CalcGunTae = 1;
         f.settings.gunTae01.MinDay = 1;
         // Days and hours are brought to hours before the rate applies: 1 × 8 + 1 = 9 hours, each
         // at 1% of 2,000,000, which gives 180,000.
         f.absentDays(1);
         f.day("", "", "", "1:00");
     },
     "G04", "(결근 1일 × 8시간 + 근무하지 않은 시간 1시간) × 기본급 2,000,000원 × 1% = 180,000원"},
    {"national pension",
     [](ExplainFixture &f) {
         f.settings.ynLawKuk = true;
         f.deduction("G01", "0");
     },
     "G01", "공제: 기준소득월액 2,000,000원 × 4.5% = 90,000원"},
    {"national pension at its lower bound",
     [](ExplainFixture &f) {
         f.settings.ynLawKuk = true;
         // Below the fixture's lower bound of 250,000, so the premium is taken from the bound:
         // 250,000 × 4.5% = 11,250. The line has to mention the bound, or the reader could not get
         // from 100,000 to the amount.
         f.employee.Gibon = won(100'000);
         f.deduction("G01", "0");
     },
     "G01", "과세소득 100,000원에 하한 적용; 기준소득월액 250,000원 × 4.5% = 11,250원"},
    {"health insurance with long-term care",
     [](ExplainFixture &f) {
         // Two steps share one column: 2,000,000 × 2.995% = 59,900, then long-term care as a share
         // of that premium. The expected text ends before the second result, which is left to the
         // recomputation.
         f.settings.ynLawGun = true;
         f.deduction("G03", "0");
     },
     "G03", "보수월액 2,000,000원 × 2.995% = 59,900원; 장기요양 59,900원 × 6.55% = "},
    {"employment insurance",
     [](ExplainFixture &f) {
         f.settings.ynLawGo = true;
         f.deduction("G02", "0");
     },
     "G02", "공제: 보수 2,000,000원 × 0.65% = 13,000원"},
    {"a premium registered with the employee",
     [](ExplainFixture &f) {
         // ynLawKuk is not set here, so the premium is not worked out from the pay; the amount
         // registered with the employee is used as it stands.
         f.deduction("G01", "0");
         f.employee.LawKuk = won(112'500);
     },
     "G01", "공제: 사원 등록 금액 112,500원"},
    {"income tax from the table", [](ExplainFixture &) {}, "TaxSo",
     "소득세: 간이세액표 (과세소득 2,000,000원, 부양가족 1명) "},
    {"local income tax", [](ExplainFixture &) {}, "TaxJu", "지방소득세: 소득세 "},
    {"base pay for part of the period",
     [](ExplainFixture &f) { f.employee.WorkDays = 11; },
     "Gibon", "기본급: 월 2,000,000원 × 11일 ÷ 22일 = 1,000,000원"},
    {"base pay of a daily wage",
     [](ExplainFixture &f) {
         // With pay type 05, Gibon is the wage of one day, so the base pay is 22 × 100,000 =
         // 2,200,000.
         f.employee.PayType = QStringLiteral("05");
         f.employee.Gibon = won(100'000);
     },
     "Gibon", "기본급: 22일 × 일급 100,000원 = 2,200,000원"},
    {"income tax of a daily wage",
     [](ExplainFixture &f) {
         f.employee.PayType = QStringLiteral("05");
         f.employee.Gibon = won(200'000);
     },
     "TaxSo", "소득세: 일용근로 (일급 200,000원, 22일) "},
    {"bonus", [](ExplainFixture &f) { f.settings.bonusPercent = dec("50"); }, "Bonus",
     "상여금: 기본급 2,000,000원 × 50% = 1,000,000원"},
    {"income tax of a bonus month averaged",
     [](ExplainFixture &f) {
         // The month moves to April so that March can be the earlier month of the two averaged.
         // April's taxable pay is 4,000,000, the base plus a bonus of 100%; March brings 2,000,000
         // and the 20,000 of tax already paid.
         f.settings.CalcMonth = QStringLiteral("2026-04");
         f.settings.bonusMonths = {2};
         f.settings.divBonus = false;
         f.settings.bonusPercent = dec("100");
         f.employee.priorPays << PriorPay{QStringLiteral("2026-03"), won(2'000'000), won(20'000)};
     },
     "TaxSo", "소득세: 상여 2개월 평균 (과세소득 4,000,000원, 이전 과세소득 2,000,000원, 기납부 20,000원"},
};

}  // namespace

// Each kind of calculation says how in its own words, and every line of the row, read back
// as an employee reads it, gives the amount the row holds.
TEST(PayExplanationLines, EachKindOfCalculationRecomputesToItsAmount)
{
    for (const KindCase &c : kKinds) {
        SCOPED_TRACE(c.what);
        // A new fixture for each case keeps the settings and items of one from reaching the next.
        ExplainFixture f;
        c.setup(f);
        const PayRow row = calculatePay(f.settings, f.employee, deliveredTable(), f.state);
        const QString code = QString::fromLatin1(c.code);
        bool found = false;
        // Every line of the row is recomputed, not just the one the case is about, so each case
        // also checks its base pay and taxes.
        for (const ItemCalc &calc : row.calcs) {
            const QString line = explanationLine(calc);
            SCOPED_TRACE(line.toStdString());
            // An empty column has nothing to compare with. The assertion stops the whole test
            // here, which also keeps the dereference below valid.
            const std::optional<Money> stored = amountOf(row, calc.code);
            ASSERT_TRUE(stored.has_value()) << "a line for an empty column";
            // The amount is worked out from the text itself, so a wrong number or a missing step
            // in the wording fails even when the calculation is right. The tax table is needed for
            // lines that refer to it.
            EXPECT_EQ(checkedLineAmount(line, &deliveredTable()), *stored);
            if (calc.code == code) {
                found = true;
                EXPECT_TRUE(line.contains(QString::fromUtf8(c.line))) << "wanted: " << c.line;
            }
        }
        // Without this check a case whose line is missing altogether would pass, since the loop
        // would simply never meet its code.
        EXPECT_TRUE(found) << "no line for " << c.code;
    }
}

// A calculation is recorded only for a column that gets an amount. The exact list also fixes the
// order of the lines: base pay, items, then the two taxes.
TEST(PayExplanationLines, ColumnsWithoutAmountHaveNoLine)
{
    ExplainFixture f;
    f.employee.selectedN[4] = true;  // N05 chosen for him but not defined
    f.allowance("1", 10'000);
    const PayRow row = calculatePay(f.settings, f.employee, deliveredTable(), f.state);
    QStringList codes;
    for (const ItemCalc &c : row.calcs)
        codes << c.code;
    EXPECT_EQ(codes, (QStringList{"Gibon", "N01", "TaxSo", "TaxJu"}));  // no bonus, no N05
}

// The sums are filled from attendance alone; no allowance that pays hours is defined here.
TEST(PayExplanationLines, TheFiveSumsOfExtraWorkKeepOnlyWholeHoursWithTheRule)
{
    ExplainFixture f;
    f.day("1:40", "0:50", "2:00");
    f.day("1:40", "", "");
    EXPECT_EQ(calculatePay(f.settings, f.employee, deliveredTable(), f.state).extraMinutes,
              (ExtraMinutes{200, 50, 120, 0, 0}));
    // Each kind is cut after summing: overtime 200 minutes to 180, night 50 to 0, holiday 120
    // unchanged. Cutting each day first would leave only 120 minutes of overtime.
    f.settings.oneHourSu = true;
    EXPECT_EQ(calculatePay(f.settings, f.employee, deliveredTable(), f.state).extraMinutes,
              (ExtraMinutes{180, 0, 120, 0, 0}));
}

namespace {

class StoredExplanationTest : public ::testing::Test {
protected:
    SampleRunWorkplace w;

    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a month
    // that was not written.
    void SetUp() override { ASSERT_EQ(runMonth().outcome, RunOutcome::Done); }

    // Runs the sample month with fresh notices on each call. The result goes back to the caller,
    // because some tests expect the run to be refused.
    RunResult runMonth()
    {
        PayrollRun run(*w.dm);
        BonusNoticeState notices;
        return run.run(w.entries(), w.settings(), notices);
    }

    QSqlRecord payRow(const QString &empNo) const
    {
        QSqlQuery q = w.dm->qryOpen(
            QStringLiteral("select * from Pay where PayMonth = '2026-11' and EmpNo = ?"), {empNo});
        // EXPECT rather than ASSERT, since a fatal assertion can only stand in a function
        // returning void. The same holds for storedOf.
        EXPECT_TRUE(q.next()) << empNo.toStdString();
        return q.record();
    }

    // Every line of both tables, to compare a month before and after.
    QStringList dump() const
    {
        QStringList out;
        for (const char *table : {"PayCalc", "PayCalcMonth"}) {
            QSqlQuery q = w.dm->qryOpen(QStringLiteral("select * from %1 order by 1, 2, 3").arg(QLatin1String(table)));
            // The schema's columns: the server's row numbers change when lines are written anew.
            const auto columns = SchemaNames::columnsOf(QLatin1String(table), q.record());
            while (q.next()) {
                QStringList cells;
                for (const auto &[name, i] : columns)
                    cells << q.value(i).toString();
                out << cells.join(QLatin1Char('|'));
            }
        }
        return out;
    }

    StoredCalcs storedOf(const QString &empNo) const
    {
        // The employee number is given as both ends of the range, which narrows the read to one
        // person.
        const QList<StoredCalcs> all = readPayCalcs(*w.dm, QStringLiteral("2026-11"), empNo, empNo);
        EXPECT_EQ(all.size(), 1) << empNo.toStdString();
        // value(0) yields an empty StoredCalcs when nothing was read, so a missing employee shows
        // up as a failed expectation and not as an access past the end.
        return all.value(0);
    }

    // Finds the line of a column, or nothing if the column has none. Callers that dereference the
    // result directly count on the line being there.
    static std::optional<ItemCalc> line(const StoredCalcs &s, const QString &code)
    {
        for (const ItemCalc &c : s.items)
            if (c.code == code)
                return c;
        return std::nullopt;
    }
};

// The stored column an explanation line gives: for a daily wage Gibon holds the day's wage.
Money storedColumn(const QSqlRecord &pay, const QString &code)
{
    // A day's wage of 100,000 over 22 stored work days has to compare as 2,200,000, the amount its
    // line explains.
    if (code == QLatin1String("Gibon") && pay.value(QStringLiteral("PayType")).toString() == QLatin1String("05"))
        return Money::fromSql(pay.value(QStringLiteral("Gibon"))).times(pay.value(QStringLiteral("WorkDay")).toInt());
    // For the other codes the line's code is also the name of the Pay column.
    return Money::fromSql(pay.value(code));
}

// Columns in which an amount and a line must occur together. Gibon and Bonus are left out, so the
// check for unexplained amounts does not cover them.
QStringList itemColumns()
{
    QStringList c{QStringLiteral("TaxSo"), QStringLiteral("TaxJu")};
    for (int i = 0; i < kAllowanceSlots; ++i)
        c << allowanceCode(i);
    for (int i = 0; i < kDeductionSlots; ++i)
        c << deductionCode(i);
    return c;
}

}  // namespace

TEST_F(StoredExplanationTest, EveryLineOfTheSampleMonthRecomputesToTheStoredColumn)
{
    const TaxTable table = TaxTable::load(w.dm->ZezeConn(), QStringLiteral("2026-11"));
    const QMap<QString, PayslipExplanation> read =
        readPayslipExplanations(*w.dm, QStringLiteral("2026-11"), {}, {});
    // QMap returns its keys in ascending order, so the expected list must be sorted by employee
    // number. Empty bounds in the read above select the whole month.
    EXPECT_EQ(read.keys(), kSampleMonthEmployees);
    // Copied first because replace() changes the string in place. A space in the entered date
    // becomes a zero, so a day typed as " 5" compares as "05".
    const QString payDate = QString(w.entries().payDate).replace(QLatin1Char(' '), QLatin1Char('0'));
    int overtime = 0;
    for (const QString &empNo : kSampleMonthEmployees) {
        SCOPED_TRACE(empNo.toStdString());
        const StoredCalcs s = storedOf(empNo);
        const QSqlRecord pay = payRow(empNo);
        QStringList lines;
        for (const ItemCalc &c : s.items) {
            lines << explanationLine(c);
            SCOPED_TRACE(lines.last().toStdString());
            // An explained column must hold a value; Gibon alone is let off.
            EXPECT_FALSE(pay.isNull(c.code) && c.code != QLatin1String("Gibon"));
            EXPECT_EQ(checkedLineAmount(lines.last(), &table), storedColumn(pay, c.code));
        }
        // Nothing with an amount goes unexplained.
        for (const QString &column : itemColumns())
            EXPECT_EQ(!pay.isNull(column), line(s, column).has_value()) << column.toStdString();
        // Compared as lists, so the reader must also keep the order of the stored lines.
        EXPECT_EQ(read[empNo].lines, lines);
        EXPECT_EQ(read[empNo].payDate, payDate);
        overtime += read[empNo].overtimeMinutes;
    }
    // Guards the sample data: with no overtime in it, the reading of those minutes would be tested
    // on zeros only.
    EXPECT_GT(overtime, 0) << "the sample month has overtime";
}

// The month's hours come from the attendance rows as the run counted them.
TEST_F(StoredExplanationTest, TheMonthsHoursAreTheAttendanceSums)
{
    const RunEntries e = w.entries();
    const QMap<QString, PayslipExplanation> read =
        readPayslipExplanations(*w.dm, QStringLiteral("2026-11"), QStringLiteral("0002"), QStringLiteral("0004"));
    EXPECT_EQ(read.keys(), (QStringList{"0002", "0003", "0004"}));
    for (auto it = read.cbegin(); it != read.cend(); ++it) {
        // The columns are selected in the order of the ExtraMinutes entries, because the loop
        // below adds them by index. Changing one order without the other would mix up the kinds of
        // hours.
        QSqlQuery q = w.dm->qryOpen(
            QStringLiteral("select ExtTime, NigTime, HolTime, HETime, HNTime from GunTae "
                           "where EmpNo = ? and GTDate >= ? and GTDate <= ?"),
            {it.key(), e.periodStart, e.periodEnd});
        ExtraMinutes sums{};
        while (q.next())
            for (int k = 0; k < kExtraKinds; ++k)
                sums[k] += minutesOf(q.value(k).toString()).value_or(0);
        const PayslipExplanation &x = it.value();
        EXPECT_EQ((ExtraMinutes{x.overtimeMinutes, x.nightMinutes, x.holidayMinutes,
                                x.holidayOvertimeMinutes, x.holidayNightMinutes}),
                  sums)
            << it.key().toStdString();
    }
}

TEST_F(StoredExplanationTest, ARerunReplacesEveryLineAndLeavesNoneBehind)
{
    const QStringList first = dump();
    // Lines of an employee and of an item the run does not write again.
    w.exec(QStringLiteral("insert into PayCalc (PayMonth, EmpNo, Code, Method, Amount) "
                          "values ('2026-11', '0001', 'N20', 'typed', 1)"));
    // Employee 9999 is not in the run, so a rerun that cleared lines only for the employees it
    // writes would leave this row behind. The whole month has to be cleared first.
    w.exec(QStringLiteral("insert into PayCalcMonth (PayMonth, EmpNo) values ('2026-11', '9999')"));
    ASSERT_EQ(runMonth().outcome, RunOutcome::Done);
    EXPECT_EQ(dump(), first);
}

// The run writes its lines several to a statement: whatever the batch, full batches and the
// remainder leave exactly the lines of the run, and a batch holding a refused line throws.
TEST_F(StoredExplanationTest, LinesWrittenInBatchesOfAnySizeAreTheRunsLines)
{
    const QStringList first = dump();
    const QList<StoredCalcs> stored = readPayCalcs(*w.dm, QStringLiteral("2026-11"), QString(), QString());
    ASSERT_GT(stored.size(), 2);
    QList<PayRow> rows;
    int lines = 0;
    // Rebuilds from the stored month just the fields of a PayRow that are set here, enough for the
    // writer to reproduce both tables.
    for (const StoredCalcs &s : stored) {
        PayRow row;
        row.PayMonth = QStringLiteral("2026-11");
        row.EmpNo = s.empNo;
        row.extraMinutes = s.minutes;
        row.calcs = s.items;
        lines += int(s.items.size());
        rows << row;
    }
    const QString payDate = stored.first().payDate;
    // One line a statement, a remainder after full batches, exactly the month's rows, more than all.
    for (const int batch : {1, 3, int(stored.size()), lines + 1}) {
        SCOPED_TRACE(batch);
        // The month must be emptied before each pass, since the writer refuses a line that already
        // exists.
        deletePayCalcs(*w.dm, QStringLiteral("2026-11"));
        PayCalcWriter writer(*w.dm, payDate, batch);
        for (const PayRow &row : rows)
            writer.add(row);
        // Writes the lines still waiting for a full batch; without it the last ones would be
        // missing.
        writer.finish();
        EXPECT_EQ(dump(), first);
    }

    // A line the month already holds is refused when its batch is written, not dropped.
    PayCalcWriter again(*w.dm, payDate, 2);
    PayRow one = rows.first();
    // Cut to a single line, so the batch of two is not filled by it. Both calls stand inside the
    // expectation, which accepts the refusal from either.
    one.calcs = {one.calcs.first()};
    EXPECT_THROW(
        {
            again.add(one);
            again.finish();
        },
        DbError);
}

TEST_F(StoredExplanationTest, AClosedMonthKeepsItsLines)
{
    const QStringList before = dump();
    // A row in PayMonth closes the month. The run must refuse before it touches the lines, so the
    // dump has to be identical and not merely rewritten.
    w.exec(QStringLiteral("insert into PayMonth (rMonth) values ('2026-11')"));
    EXPECT_EQ(runMonth().outcome, RunOutcome::Refused);
    EXPECT_EQ(dump(), before);
}

TEST_F(StoredExplanationTest, AReviewCorrectionReplacesTheLinesOfWhatItChanged)
{
    PayReviewSession session(*w.dm);
    session.setClosedMonths({}, true);
    session.options.taxByHand = false;  // the tax follows the correction
    ASSERT_EQ(session.search(QStringLiteral("0001"), QStringLiteral("2026-11")).found, ReviewFound::Rows);
    const auto codesOf = [](const StoredCalcs &calcs) {
        QStringList codes;
        for (const ItemCalc &c : calcs.items)
            codes << c.code;
        return codes;
    };
    const QStringList codesBefore = codesOf(storedOf(QStringLiteral("0001")));
    // The second line is taken as the first allowance, after the base pay. The assertion below
    // checks this, because it depends on the sample data.
    const QString column = codesBefore.value(1);
    ASSERT_TRUE(column.startsWith(QLatin1Char('N'))) << column.toStdString();
    ASSERT_TRUE(session.setCell(0, column, Money::won(123'000).toSql()));
    // An empty string means that no objection was raised. Leaving the row comes after the edit and
    // before the save.
    EXPECT_EQ(session.leaveRow(0), QString());
    EXPECT_EQ(session.save(false), QString());

    const StoredCalcs s = storedOf(QStringLiteral("0001"));
    // Replaced lines keep their place on the payslip, not moved behind the others.
    EXPECT_EQ(codesOf(s), codesBefore);
    const QString typed = explanationLine(*line(s, column));
    // Only the end is compared, since the allowance's name in front comes from the sample data.
    EXPECT_TRUE(typed.endsWith(QStringLiteral(": 수정 금액 123,000원"))) << typed.toStdString();
    const TaxTable table = TaxTable::load(w.dm->ZezeConn(), QStringLiteral("2026-11"));
    const QSqlRecord pay = payRow(QStringLiteral("0001"));
    // The taxes were recalculated after the correction, so their lines must match the new columns
    // and not those of the original run.
    for (const char *code : {"TaxSo", "TaxJu"}) {
        const QString l = explanationLine(*line(s, QString::fromLatin1(code)));
        EXPECT_EQ(checkedLineAmount(l, &table), Money::fromSql(pay.value(QString::fromLatin1(code))))
            << l.toStdString();
    }
}

TEST_F(StoredExplanationTest, ARowStoredWithoutLinesGetsNoneFromTheReviewAndADeletedRowLosesThem)
{
    // Both tables are cleared for 0002, which leaves a Pay row with no explanation at all.
    w.exec(QStringLiteral("delete from PayCalc where EmpNo = '0002'"));
    w.exec(QStringLiteral("delete from PayCalcMonth where EmpNo = '0002'"));
    PayReviewSession session(*w.dm);
    session.setClosedMonths({}, true);
    ASSERT_EQ(session.search({}, QStringLiteral("2026-11")).found, ReviewFound::Rows);
    // The rows are addressed by position from here on, so the test first makes sure that row 1 is
    // 0002.
    ASSERT_EQ(session.row(1).value(QStringLiteral("EmpNo")).toString(), QStringLiteral("0002"));
    ASSERT_TRUE(session.setCell(1, QStringLiteral("TaxSo"), Money::won(1'230).toSql()));
    EXPECT_EQ(session.leaveRow(1), QString());
    EXPECT_EQ(session.deleteRow(2), QString());  // 0003
    EXPECT_EQ(session.save(false), QString());

    const QMap<QString, PayslipExplanation> read =
        readPayslipExplanations(*w.dm, QStringLiteral("2026-11"), {}, {});
    EXPECT_FALSE(read.contains(QStringLiteral("0002"))) << "kept without, not half explained";
    EXPECT_FALSE(read.contains(QStringLiteral("0003")));
    // Counted in the table itself, so that a leftover line is found even if the reader would not
    // return it.
    QSqlQuery q = w.dm->qryOpen(QStringLiteral("select count(*) from PayCalc where EmpNo in ('0002', '0003')"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
}

TEST_F(StoredExplanationTest, AStoredValueThatCannotBeReadIsNamedNotShownAsZero)
{
    const struct {
        const char *set;
        const char *named;
        bool textInNumberColumn;  // the server's column refuses it, so only the file can hold it
    } cases[] = {
        {"Amount = 'abc'", "금액 칸", true},
        {"Method = 'guess'", "guess", false},
        {"ExtTime = '1:30'", "연장근로시간 칸", true},
    };
    for (const auto &c : cases) {
        if (c.textInNumberColumn && TestEngine::onServer())
            continue;
        SCOPED_TRACE(c.set);
        // Each case spoils the same line inside a transaction, and the rollback at the end
        // restores it for the next one.
        w.dm->beginUnlessOpen();
        w.exec(QStringLiteral("update PayCalc set %1 where EmpNo = '0004' and Code = 'N01'").arg(QLatin1String(c.set)));
        // Caught by hand because the message matters: it has to name both the employee and the
        // cell or value that could not be read.
        try {
            readPayslipExplanations(*w.dm, QStringLiteral("2026-11"), {}, {});
            ADD_FAILURE() << "read without complaint";
        } catch (const DataValueError &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("0004"))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.named))) << e.message().toStdString();
        }
        w.dm->rollback();
    }
}

// Corrections held until one save leave the same lines and rows as the same corrections saved
// one by one: each step's lines are written in the order the operator made them.
TEST_F(StoredExplanationTest, CorrectionsSavedTogetherLeaveTheLinesOfCorrectionsSavedOneByOne)
{
    const QString column = storedOf(QStringLiteral("0001")).items.value(1).code;
    ASSERT_TRUE(column.startsWith(QLatin1Char('N'))) << column.toStdString();
    struct Step {
        QString column;
        QVariant value;
        bool taxByHand;
    };
    // The order is part of the test. The first step recalculates the tax, the second types over
    // that result, and the third changes the base pay with taxByHand on, so the typed tax has to
    // survive it.
    const Step steps[] = {
        {column, Money::won(123'000).toSql(), false},  // the tax follows
        {QStringLiteral("TaxSo"), Money::won(5'000).toSql(), true},
        {QStringLiteral("Gibon"), Money::won(2'500'000).toSql(), true},
    };
    // Applies the same steps in one session, saving after each or only at the end, and returns the
    // explanation tables together with the pay rows for comparison.
    auto correct = [&](bool saveEachStep) {
        PayReviewSession session(*w.dm);
        session.setClosedMonths({}, true);
        EXPECT_EQ(session.search(QStringLiteral("0001"), QStringLiteral("2026-11")).found, ReviewFound::Rows);
        for (const Step &s : steps) {
            session.options.taxByHand = s.taxByHand;
            EXPECT_TRUE(session.setCell(0, s.column, s.value));
            EXPECT_EQ(session.leaveRow(0), QString());
            if (saveEachStep)
                EXPECT_EQ(session.save(true), QString());
        }
        EXPECT_EQ(session.save(false), QString());
        return dump() << w.payRows();
    };
    const QStringList oneByOne = correct(true);
    // Running the month again removes the corrections, so the second round starts from the same
    // state as the first.
    ASSERT_EQ(runMonth().outcome, RunOutcome::Done);
    EXPECT_EQ(correct(false), oneByOne);
    const StoredCalcs s = storedOf(QStringLiteral("0001"));
    for (const QString &code : {column, QStringLiteral("TaxSo"), QStringLiteral("Gibon")}) {
        const std::optional<ItemCalc> l = line(s, code);
        ASSERT_TRUE(l.has_value()) << code.toStdString();
        // All three must still count as typed, including the tax that the first step had
        // recalculated.
        EXPECT_EQ(l->method, CalcMethod::Typed) << code.toStdString();
    }
}
