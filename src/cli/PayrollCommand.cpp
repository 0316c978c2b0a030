/*
 * Runs the payroll calculation for one month from the command line. Arguments override the period
 * defaults derived from the settings file, and the combined entries go to PayrollRun together with
 * the pay settings. The exit code is 2 for arguments that make no run, 1 for a failure or for a
 * month already calculated without --replace, and 0 once the run is done and its totals are
 * printed.
 */
#include "cli/Commands.h"
#include "cli/Options.h"
#include "data/DataValueError.h"
#include "data/DateRoutines.h"
#include "data/IniFile.h"
#include "data/TdmZeze.h"
#include "payroll/PayrollLoader.h"
#include "payroll/PayrollRun.h"
#include "payroll/PeriodDefaults.h"

#include <QDate>

// zezectl payroll DIR --month yyyy-mm [--workdays N] [--bonus PCT] [--pay-date yyyy-mm-dd]
//                     [--from yyyy-mm-dd --to yyyy-mm-dd] [--average-bonus] [--replace]
// The payroll window's run, with the window's defaults for what is not given.

namespace {

const QString kUsage = QStringLiteral(
    "사용법: zezectl payroll DIR --month yyyy-mm [--workdays N] [--bonus PCT] "
    "[--pay-date yyyy-mm-dd] [--from yyyy-mm-dd --to yyyy-mm-dd] [--average-bonus] [--replace]");

struct PayrollArgs {
    QString dir;
    YearMonth month;
    // Empty when --workdays is not given, which keeps a given 0 apart from the default count.
    std::optional<int> workDays;
    Decimal bonus;
    QString payDate, from, to;
    bool averageBonus = false;
    bool replace = false;
};

// Nothing, with the reason printed, when the arguments do not make a run.
std::optional<PayrollArgs> parse(const QStringList &args)
{
    PayrollArgs a;
    Options options(kUsage);
    options.flag(QStringLiteral("--average-bonus"), [&a] { a.averageBonus = true; })
        .flag(QStringLiteral("--replace"), [&a] { a.replace = true; })
        .value(QStringLiteral("--month"), Options::month(a.month))
        .value(QStringLiteral("--workdays"),
               [&a](const QString &value) {
                   bool ok = false;
                   const int n = value.toInt(&ok);
                   // Both ends are allowed here; whether the number fits the pay period can be
                   // told only after the period is known, in runPayroll.
                   if (!ok || n < 0 || n > 99)
                       return QStringLiteral("근무일수는 0에서 99 사이의 수입니다: ") + value;
                   a.workDays = n;
                   return QString();
               })
        .value(QStringLiteral("--bonus"),
               [&a](const QString &value) {
                   // The bonus is a percentage of base pay, not an amount. Text that is not a
                   // decimal and negative numbers are both refused.
                   const auto d = Decimal::parse(value);
                   if (!d || d->digits < 0)
                       return QStringLiteral("상여금은 기본급의 %로 주십시요: ") + value;
                   a.bonus = *d;
                   return QString();
               })
        .value(QStringLiteral("--pay-date"), Options::date(a.payDate))
        .value(QStringLiteral("--from"), Options::date(a.from))
        .value(QStringLiteral("--to"), Options::date(a.to));
    if (!options.read(args))
        return std::nullopt;
    a.dir = options.dir();
    if (a.dir.isEmpty() || !a.month.given()) {
        options.refuse(QStringLiteral("프로그램 폴더와 대상 년월(--month)이 필요합니다."));
        return std::nullopt;
    }
    // True when exactly one of the two is given. Mixing a given start with a default end could
    // make a period nobody asked for.
    if (a.from.isEmpty() != a.to.isEmpty()) {
        options.refuse(QStringLiteral("지급 대상 기간은 --from과 --to를 함께 주십시요."));
        return std::nullopt;
    }
    // The dates are yyyy-mm-dd, so their text sorts as they do.
    if (a.to < a.from) {
        options.refuse(QStringLiteral("지급 대상 기간의 끝(--to %1)이 시작(--from %2)보다 앞섭니다.")
                           .arg(a.to, a.from));
        return std::nullopt;
    }
    return a;
}

void printTotals(const RunTotals &t)
{
    printOut(QStringLiteral("기록한 행: %1").arg(t.rows));
    // The labels are UTF-8 bytes and are decoded when printed; the order here is the order of the
    // output.
    const QList<QPair<const char *, Money>> sums = {
        {"기본급 Gibon", t.Gibon},     {"상여금 Bonus", t.Bonus},
        {"지급총액 N", t.N},           {"과세소득 DestTaxSo", t.DestTaxSo},
        {"소득세 TaxSo", t.TaxSo},     {"주민세 TaxJu", t.TaxJu},
        {"가불 Gabul", t.Gabul},       {"공제총액 G", t.G},
        {"실지급액 RealMoney", t.RealMoney}};
    for (const auto &[label, amount] : sums)
        printOut(QStringLiteral("%1: %2").arg(QString::fromUtf8(label), amount.toString()));
}

}  // namespace

int runPayroll(const QStringList &args)
{
    const std::optional<PayrollArgs> a = parse(args);
    if (!a)
        return 2;

    TdmZeze dm(a->dir);
    const OpenResult opened = dm.open();
    if (!opened.ok()) {
        printErr(opened.message);
        return 1;
    }
    if (!opened.notice.isEmpty())
        printOut(opened.notice);

    // The same settings file supplies both the pay settings and the period defaults.
    const IniFile telva(dm.settingsPath());
    QString error;
    const std::optional<PaySettings> settings = readPaySettings(telva, &error);
    if (!settings) {
        printErr(error);
        return 1;
    }

    // What choosing the month in the window fills in, then what was given instead.
    PeriodSettings period;
    try {
        // Reports a bad value by throwing, unlike readPaySettings above, which returns nothing and
        // fills in error.
        period = PeriodSettings::read(telva);
    } catch (const DataValueError &e) {
        printErr(e.message());
        return 1;
    }
    // Worked out for the whole month even when dates are given, since each of the three dates
    // below falls back to it separately.
    const PeriodDefaults defaults = SetPeriodDefaults(a->month.year, a->month.month, period);
    RunEntries entries;
    entries.year = a->month.year;
    entries.month = a->month.month;
    entries.payDate = a->payDate.isEmpty() ? defaults.payDate : a->payDate;
    entries.periodStart = a->from.isEmpty() ? defaults.periodStart : a->from;
    entries.periodEnd = a->to.isEmpty() ? defaults.periodEnd : a->to;
    // Given dates were checked in parse, but the defaults come from settings, so the period is
    // checked again before days are counted.
    const QDate start = strToDate(entries.periodStart), end = strToDate(entries.periodEnd);
    if (!start.isValid() || !end.isValid()) {
        printErr(QStringLiteral("지급 대상 기간이 날짜가 아닙니다: %1 ~ %2")
                     .arg(entries.periodStart, entries.periodEnd));
        return 1;
    }
    // Both ends count: from the 1st to the 31st, daysTo gives 30 and the period has 31 days.
    const qint64 periodDays = start.daysTo(end) + 1;
    // More days than the period holds is treated as a mistake in the arguments, hence the usage
    // text and exit code 2. Exactly as many days as the period has is accepted.
    if (a->workDays && *a->workDays > periodDays) {
        printErr(QStringLiteral("근무일수 %1일이 지급 대상 기간 %2 ~ %3의 %4일보다 많습니다.")
                     .arg(*a->workDays)
                     .arg(entries.periodStart, entries.periodEnd)
                     .arg(periodDays));
        printErr(kUsage);
        return 2;
    }
    // A given number wins, 0 included; otherwise the weekdays of the period are counted.
    entries.workDays = a->workDays.value_or(countWeekdays(start, end));
    entries.bonusPercent = a->bonus;
    // The option and the entry have opposite senses: --average-bonus turns divBonus off.
    entries.divBonus = !a->averageBonus;
    entries.replace = a->replace;

    PayrollRun run(dm);
    BonusNoticeState notices;
    PayrollRun::Hooks hooks;
    // Notices raised during the run are printed as they come, ahead of the summary below.
    hooks.notice = [](const QString &text) { printOut(text); };
    const RunResult result = run.run(entries, *settings, notices, hooks);
    // Tested before the general failure check, because this outcome gets its own text naming
    // --replace.
    if (result.outcome == RunOutcome::HasRows) {
        // No one to ask: the month's rows, corrections included, stay unless asked for.
        printErr(QStringLiteral("%1년 %2월 급여가 이미 계산되어 있습니다. 다시 계산하면 수정한 "
                                "내용이 없어집니다. 다시 계산하려면 --replace를 주십시요.")
                     .arg(entries.year)
                     .arg(entries.month));
        return 1;
    }
    if (result.outcome != RunOutcome::Done) {
        printErr(result.message);
        return 1;
    }
    // What was calculated, told only once it was: a refusal prints nothing on standard output.
    printOut(QStringLiteral("대상 년월 %1, 지급일 %2, 지급 대상 기간 %3 ~ %4, 근무일수 %5, 상여금 %6%")
                 .arg(entries.calcMonth(), entries.payDate, entries.periodStart,
                      entries.periodEnd)
                 .arg(entries.workDays)
                 .arg(entries.bonusPercent.toString()));
    // The run's own message comes between the entries used and the totals.
    printOut(result.message);
    printTotals(result.totals);
    return 0;
}
