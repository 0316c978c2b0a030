#include "cli/Commands.h"
#include "cli/Options.h"
#include "data/DateRoutines.h"
#include "data/DbError.h"
#include "data/IniFile.h"
#include "data/TdmZeze.h"
#include "payroll/PayrollLoader.h"
#include "payroll/PayrollRun.h"
#include "payroll/PeriodDefaults.h"

#include <QRegularExpression>

// zezectl payroll DIR --month yyyy-mm [--workdays N] [--bonus PCT] [--pay-date yyyy-mm-dd]
//                     [--from yyyy-mm-dd --to yyyy-mm-dd] [--average-bonus]
// The payroll window's run, with the window's defaults for what is not given.

namespace {

const QString kUsage = QStringLiteral(
    "사용법: zezectl payroll DIR --month yyyy-mm [--workdays N] [--bonus PCT] "
    "[--pay-date yyyy-mm-dd] [--from yyyy-mm-dd --to yyyy-mm-dd] [--average-bonus]");

struct PayrollArgs {
    QString dir;
    int year = 0, month = 0;
    std::optional<int> workDays;
    Decimal bonus;
    QString payDate, from, to;
    bool averageBonus = false;
};

// The program's messages break lines with "\r".
void tell(const QString &text, bool error = false)
{
    for (const QString &line : QString(text).split(QLatin1Char('\r')))
        error ? printErr(line) : printOut(line);
}

bool isDateArg(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    return re.match(s).hasMatch();
}

// Nothing, with the reason printed, when the arguments do not make a run.
std::optional<PayrollArgs> parse(const QStringList &args)
{
    PayrollArgs a;
    const auto date = [](QString &target) {
        return [&target](const QString &value) {
            if (!isDateArg(value))
                return QStringLiteral("날짜는 yyyy-mm-dd 형식으로 주십시요: ") + value;
            target = value;
            return QString();
        };
    };
    Options options(kUsage);
    options.flag(QStringLiteral("--average-bonus"), [&a] { a.averageBonus = true; })
        .value(QStringLiteral("--month"),
               [&a](const QString &value) {
                   static const QRegularExpression re(QStringLiteral("^(\\d{4})-(\\d{2})$"));
                   const auto m = re.match(value);
                   if (!m.hasMatch() || m.captured(2).toInt() < 1 || m.captured(2).toInt() > 12)
                       return QStringLiteral("대상 년월은 yyyy-mm 형식으로 주십시요: ") + value;
                   a.year = m.captured(1).toInt();
                   a.month = m.captured(2).toInt();
                   return QString();
               })
        .value(QStringLiteral("--workdays"),
               [&a](const QString &value) {
                   bool ok = false;
                   const int n = value.toInt(&ok);
                   if (!ok || n < 0 || n > 99)
                       return QStringLiteral("근무일수는 0에서 99 사이의 수입니다: ") + value;
                   a.workDays = n;
                   return QString();
               })
        .value(QStringLiteral("--bonus"),
               [&a](const QString &value) {
                   const auto d = Decimal::parse(value);
                   if (!d || d->digits < 0)
                       return QStringLiteral("상여금은 기본급의 %로 주십시요: ") + value;
                   a.bonus = *d;
                   return QString();
               })
        .value(QStringLiteral("--pay-date"), date(a.payDate))
        .value(QStringLiteral("--from"), date(a.from))
        .value(QStringLiteral("--to"), date(a.to));
    if (!options.read(args))
        return std::nullopt;
    a.dir = options.dir();
    if (a.dir.isEmpty() || a.year == 0) {
        options.refuse(QStringLiteral("프로그램 폴더와 대상 년월(--month)이 필요합니다."));
        return std::nullopt;
    }
    if (a.from.isEmpty() != a.to.isEmpty()) {
        options.refuse(QStringLiteral("지급 대상 기간은 --from과 --to를 함께 주십시요."));
        return std::nullopt;
    }
    return a;
}

void printTotals(const RunTotals &t)
{
    printOut(QStringLiteral("기록한 행: %1").arg(t.rows));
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
        tell(opened.message, true);
        return 1;
    }
    if (!opened.notice.isEmpty())
        tell(opened.notice);

    const IniFile telva(dm.settingsPath());
    QString error;
    const std::optional<PaySettings> settings = readPaySettings(telva, &error);
    if (!settings) {
        tell(error, true);
        return 1;
    }

    // What choosing the month in the window fills in, then what was given instead.
    const PeriodDefaults defaults = SetPeriodDefaults(a->year, a->month, PeriodSettings::read(telva));
    RunEntries entries;
    entries.year = a->year;
    entries.month = a->month;
    entries.payDate = a->payDate.isEmpty() ? defaults.payDate : a->payDate;
    entries.periodStart = a->from.isEmpty() ? defaults.periodStart : a->from;
    entries.periodEnd = a->to.isEmpty() ? defaults.periodEnd : a->to;
    entries.workDays = a->workDays.value_or(
        countWeekdays(strToDate(entries.periodStart), strToDate(entries.periodEnd)));
    entries.bonusPercent = a->bonus;
    entries.divBonus = !a->averageBonus;

    printOut(QStringLiteral("대상 년월 %1, 지급일 %2, 지급 대상 기간 %3 ~ %4, 근무일수 %5, 상여금 %6%")
                 .arg(entries.calcMonth(), entries.payDate, entries.periodStart,
                      entries.periodEnd)
                 .arg(entries.workDays)
                 .arg(entries.bonusPercent.toString()));

    PayrollRun run(dm);
    BonusNoticeState notices;
    PayrollRun::Hooks hooks;
    hooks.notice = [](const QString &text) { tell(text); };
    const RunResult result = run.run(entries, *settings, notices, hooks);
    if (result.outcome != RunOutcome::Done) {
        tell(result.message, true);
        return 1;
    }
    tell(result.message);
    printTotals(result.totals);
    return 0;
}
