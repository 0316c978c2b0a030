/*
 * Turns one ItemCalc into a Korean line that shows the factors of a pay amount and the amount
 * itself. The line prints the stored amount; the product is worked out again only to see whether
 * cutting changed it, and then a note is added. The inputs are thus read twice, by exactValue as
 * numbers and by explanationLine and its helpers as text, and both must treat days, minutes and
 * percents alike. A new calculation method needs its branch in each and a row in the name table.
 * Nothing here changes its argument or keeps state between calls.
 */
#include "payroll/ItemCalc.h"

#include "data/DisplayFormat.h"
#include "payroll/PayMath.h"

#include <QStringList>

namespace {

// Eight hours. absenceTerms writes the same length as text, so the two must change together or the
// line no longer yields its amount.
constexpr int kAbsenceDayMinutes = 480;

const QString kCutNote = QStringLiteral(" (10원 미만 절사)");

// These strings are the stored form of a method: changing one means methodOf no longer recognises
// rows already written with it.
const std::pair<CalcMethod, const char *> kMethods[] = {
    {CalcMethod::Base, "base"},          {CalcMethod::Prorated, "prorated"},
    {CalcMethod::Fixed, "fixed"},        {CalcMethod::Product, "product"},
    {CalcMethod::Hours, "hours"},        {CalcMethod::LinkedDays, "linkeddays"},
    {CalcMethod::AbsenceHours, "absencehours"}, {CalcMethod::AbsenceDays, "absencedays"},
    {CalcMethod::NoAmount, "noamount"},  {CalcMethod::Forced, "forced"},
    {CalcMethod::Withheld, "withheld"},  {CalcMethod::Typed, "typed"},
    {CalcMethod::Registered, "registered"}, {CalcMethod::Pension, "pension"},
    {CalcMethod::Health, "health"},      {CalcMethod::Employment, "employment"},
    {CalcMethod::TableTax, "tabletax"},  {CalcMethod::AveragedTax, "averagedtax"},
    {CalcMethod::DailyTax, "dailytax"},  {CalcMethod::LocalTax, "localtax"},
};

const std::pair<CalcUnit, const char *> kUnits[] = {
    {CalcUnit::None, ""},
    {CalcUnit::Amount, "amount"},
    {CalcUnit::HourlyWage, "hourly"},
    {CalcUnit::DailyWage, "daily"},
    {CalcUnit::BasePay, "base"},
    {CalcUnit::Position, "position"},
    {CalcUnit::PayStep, "paystep"},
    {CalcUnit::AnnualSalary, "annual"},
    {CalcUnit::OrdinaryWage, "ordinary"},
    {CalcUnit::Income, "income"},
    {CalcUnit::IncomeTax, "incometax"},
};

// Indexed like ItemCalc::minutes and ItemCalc::percents, so the order must stay that of the two
// arrays.
const char *const kKindNames[kExtraKinds] = {"연장", "야간", "휴일", "휴일연장", "휴일야간"};

// Whole won grouped as on the payslip; a fraction of a won (a rate of a rate) is shown, not
// rounded away, so the line's numbers still give its amount.
QString wonText(Money m)
{
    return formatMoney(m, m.isWhole() ? QStringLiteral("#,##0") : QStringLiteral("#,##0.####"))
           + QStringLiteral("원");
}

QString minutesText(int minutes)
{
    const int h = minutes / 60, m = minutes % 60;
    if (m == 0)
        return QStringLiteral("%1시간").arg(h);
    if (h == 0)
        return QStringLiteral("%1분").arg(m);
    return QStringLiteral("%1시간 %2분").arg(h).arg(m);
}

// The job type's percent as the factor it is: 150 is "1.5".
QString factorText(int percent)
{
    return Decimal{percent, 2}.toString();
}

QString unitLabel(CalcUnit unit)
{
    switch (unit) {
    case CalcUnit::HourlyWage: return QStringLiteral("통상시급 ");
    case CalcUnit::DailyWage: return QStringLiteral("일급 ");
    case CalcUnit::BasePay: return QStringLiteral("기본급 ");
    case CalcUnit::Position: return QStringLiteral("직책 금액 ");
    case CalcUnit::PayStep: return QStringLiteral("호봉 금액 ");
    case CalcUnit::AnnualSalary: return QStringLiteral("연봉 월액 ");
    case CalcUnit::OrdinaryWage: return QStringLiteral("통상임금 ");
    case CalcUnit::Income: return QStringLiteral("과세소득 ");
    case CalcUnit::IncomeTax: return QStringLiteral("소득세 ");
    case CalcUnit::Amount:
    case CalcUnit::None: break;
    }
    return {};
}

bool isWholeRate(const Decimal &rate)
{
    // Compares without rounding by scaling 100 to the rate's own decimals: 100 is digits 100 at
    // scale 0, 100.00 is digits 10000 at scale 2, and both match. 4.5 is digits 45 at scale 1, is
    // compared with 1000 and does not.
    return rate.digits == 100 * [&] {
        std::int64_t p = 1;
        for (int i = 0; i < rate.scale; ++i)
            p *= 10;
        return p;
    }();
}

QString unitTerm(const ItemCalc &c)
{
    QString t = unitLabel(c.unit) + wonText(c.unitAmount);
    // A rate of 100 percent changes nothing and is left out. As 100 is the default, this also
    // covers calculations that set no rate.
    if (!isWholeRate(c.rate))
        t += QStringLiteral(" × ") + c.rate.toString() + QLatin1Char('%');
    return t;
}

// "연장 12시간 30분 × 통상시급 15,000원 × 1.5" or "(연장 10시간 × 1.5 + 야간 2시간 × 0.5) × ...".
QString hoursTerms(const ItemCalc &c)
{
    QList<int> shown;
    for (int k = 0; k < kExtraKinds; ++k)
        if (c.minutes[k] > 0)
            shown << k;
    // When no linked kind has any time, the first linked one is shown alone, so the line reads "연장
    // 0시간 × ..." and still tells which work the item depends on.
    if (shown.isEmpty()) {
        for (int k = 0; k < kExtraKinds && shown.isEmpty(); ++k)
            if (c.minutes[k] != ItemCalc::kNotLinked)
                shown << k;
    }
    const auto kind = [&c](int k) {
        return QString::fromUtf8(kKindNames[k]) + QLatin1Char(' ') + minutesText(c.minutes[k]);
    };
    if (shown.size() == 1) {
        // A job type's 100 percent multiplies by 1: not worth a factor of its own.
        const int k = shown.first();
        const QString factor = c.percents[k] == 100 ? QString()
                                                    : QStringLiteral(" × ") + factorText(c.percents[k]);
        return kind(k) + QStringLiteral(" × ") + unitTerm(c) + factor;
    }
    // The percents differ per kind, so each factor stays inside the brackets beside its own hours
    // and the unit is multiplied once outside. This is the sum weightedMinutes forms.
    QStringList parts;
    for (int k : shown)
        parts << kind(k) + QStringLiteral(" × ") + factorText(c.percents[k]);
    return QLatin1Char('(') + parts.join(QStringLiteral(" + ")) + QStringLiteral(") × ")
           + unitTerm(c);
}

QString absenceTerms(const ItemCalc &c)
{
    QStringList parts;
    if (c.days > 0)
        parts << QStringLiteral("결근 %1일 × 8시간").arg(c.days);
    if (c.missedMinutes > 0)
        parts << QStringLiteral("근무하지 않은 시간 ") + minutesText(c.missedMinutes);
    // Only missed time on its own goes without brackets. Absence days bring a product with them
    // and keep the brackets even when alone: "(결근 2일 × 8시간) × ...".
    QString hours = parts.isEmpty()                ? QStringLiteral("0시간")
                    : parts.size() == 1 && c.days <= 0 ? parts.first()
                                                   : QLatin1Char('(') + parts.join(QStringLiteral(" + ")) + QLatin1Char(')');
    return hours + QStringLiteral(" × ") + unitTerm(c);
}

// "expression = amount", with a note when the amount is the product cut to 10 won.
QString equation(const QString &expression, Money exact, Money amount)
{
    // Example: 2,000,000 won × 10 ÷ 31 is 645,161.29..., the stored amount is 645,160, so the two
    // differ and the note follows.
    return expression + QStringLiteral(" = ") + wonText(amount) + (exact != amount ? kCutNote : QString());
}

std::int64_t weightedMinutes(const ItemCalc &c)
{
    // Minutes times percent, summed in integers so that nothing is rounded early: 750 minutes at
    // 150 and 120 at 50 give 112,500 + 6,000 = 118,500. Unlinked kinds hold -1 and must be
    // skipped, or they would lower the total.
    std::int64_t total = 0;
    for (int k = 0; k < kExtraKinds; ++k)
        if (c.minutes[k] > 0)
            total += std::int64_t(c.minutes[k]) * c.percents[k];
    return total;
}

Money carePart(const ItemCalc &c)
{
    // For Health, preTax is the premium without care. Taking the remainder as care makes the two
    // printed parts add up to the printed total, whatever was cut.
    return c.amount - c.preTax;
}

// The line of a bounded premium: the bound when one applied, then its product.
QString boundNote(const ItemCalc &c, const QString &what)
{
    // Here income is the figure before the bounds and unitAmount the one after them, so equal
    // values mean no bound applied. An income of 300,000 with a unitAmount of 400,000 was raised,
    // which names the lower bound (하한); a higher income was brought down, which names 상한.
    if (c.income == c.unitAmount)
        return {};
    const QString bound = c.income < c.unitAmount ? QStringLiteral("하한") : QStringLiteral("상한");
    return QStringLiteral("과세소득 %1에 %2 적용; ").arg(wonText(c.income), bound) + what;
}

}  // namespace

QString fixedItemName(const QString &code)
{
    if (code == QLatin1String("Gibon"))
        return QStringLiteral("기본급");
    if (code == QLatin1String("Bonus"))
        return QStringLiteral("상여금");
    if (code == QLatin1String("TaxSo"))
        return QStringLiteral("소득세");
    if (code == QLatin1String("TaxJu"))
        return QStringLiteral("지방소득세");
    return {};
}

int calcOrder(const QString &code)
{
    // The named codes come before the prefix tests: "Gibon" also starts with G and would otherwise
    // land at 50, beside the deductions.
    if (code == QLatin1String("Gibon"))
        return 0;
    if (code == QLatin1String("Bonus"))
        return 1;
    if (code == QLatin1String("TaxSo"))
        return 100;
    if (code == QLatin1String("TaxJu"))
        return 101;
    // The slots get ranges that do not overlap: N01 to N20 give 11 to 30, G01 to G10 give 51 to
    // 60, all between the bonus at 1 and income tax at 100. Codes of no known form go last, at
    // 200.
    const int n = code.mid(1).toInt();
    if (code.startsWith(QLatin1Char('N')))
        return 10 + n;
    if (code.startsWith(QLatin1Char('G')))
        return 50 + n;
    return 200;
}

Money exactValue(const ItemCalc &c)
{
    const Factor rate = Factor::percent(c.rate);
    switch (c.method) {
    case CalcMethod::Prorated:
        // ofDays is the divisor, so a Prorated calculation must set it; its default is 0.
        return product(c.unitAmount, {Factor::count(c.days), Factor{1, c.ofDays}});
    case CalcMethod::Product:
        // An item paid once carries kNotPerDay, which is negative, and counts as one day. A real 0
        // stays 0.
        return product(c.unitAmount, {Factor::count(c.days < 0 ? 1 : c.days), rate});
    case CalcMethod::Hours:
        // 6000 is 60 minutes times 100 percent: 750 minutes at 150 give 112,500 / 6000 = 18.75
        // weighted hours, at 15,000 won 281,250.
        return product(c.unitAmount, {Factor{weightedMinutes(c), 6000}, rate});
    case CalcMethod::LinkedDays:
    case CalcMethod::AbsenceDays:
        return product(c.unitAmount, {Factor::count(c.days), rate});
    case CalcMethod::AbsenceHours:
        // Days and missed time are joined in minutes: 2 days and 90 minutes are 960 + 90 = 1050,
        // or 17.5 hours. The max keeps an unset count of -1 from taking eight hours off.
        return product(c.unitAmount,
                       {Factor::minutesAsHours(c.missedMinutes + kAbsenceDayMinutes * std::max(0, c.days)),
                        rate});
    case CalcMethod::Pension:
    case CalcMethod::Employment:
    case CalcMethod::LocalTax:
        return product(c.unitAmount, {rate});
    case CalcMethod::Health:
        // Care is a percentage of the stored premium in preTax, not of the product in the first
        // term.
        return product(c.unitAmount, {rate}) + product(c.preTax, {Factor::percent(c.rate2)});
    default:
        return c.amount;
    }
}

QString explanationLine(const ItemCalc &c)
{
    // The name is joined outside the arg calls, so a percent sign followed by a digit in it is not
    // taken for a place marker.
    const QString head = c.name.trimmed() + QStringLiteral(": ");
    const Money exact = exactValue(c);
    // Every method has its case and there is no default, so a compiler that checks enum switches
    // can point out a method added without a line. The return after the switch serves values
    // outside the enum.
    switch (c.method) {
    case CalcMethod::Base:
        return head + QStringLiteral("월 ") + wonText(c.amount);
    case CalcMethod::Prorated:
        return head + equation(QStringLiteral("월 %1 × %2일 ÷ %3일").arg(wonText(c.unitAmount)).arg(c.days).arg(c.ofDays),
                               exact, c.amount);
    case CalcMethod::Fixed:
        return head + QStringLiteral("고정 ") + wonText(c.amount);
    case CalcMethod::Product: {
        const QString days = c.days < 0 ? QString() : QStringLiteral("%1일 × ").arg(c.days);
        return head + equation(days + unitTerm(c), exact, c.amount);
    }
    case CalcMethod::Hours:
        return head + equation(hoursTerms(c), exact, c.amount);
    case CalcMethod::LinkedDays:
        return head + equation(QStringLiteral("해당 근무 %1일 × ").arg(c.days) + unitTerm(c), exact, c.amount);
    case CalcMethod::AbsenceHours:
        return head + equation(absenceTerms(c), exact, c.amount);
    case CalcMethod::AbsenceDays:
        return head + equation(QStringLiteral("공제 결근 %1일 × ").arg(c.days) + unitTerm(c), exact, c.amount);
    case CalcMethod::NoAmount:
        return head + QStringLiteral("해당 없음 ") + wonText(c.amount);
    case CalcMethod::Forced:
        return head + QStringLiteral("강제 금액 ") + wonText(c.amount);
    case CalcMethod::Withheld:
        return head + QStringLiteral("결근 %1일로 지급하지 않음").arg(c.days);
    case CalcMethod::Typed:
        return head + QStringLiteral("수정 금액 ") + wonText(c.amount);
    case CalcMethod::Registered:
        return head + QStringLiteral("사원 등록 금액 ") + wonText(c.amount);
    case CalcMethod::Pension: {
        const QString what = equation(QStringLiteral("기준소득월액 %1 × %2%").arg(wonText(c.unitAmount), c.rate.toString()),
                                      exact, c.amount);
        const QString note = boundNote(c, what);
        return head + (note.isEmpty() ? what : note);
    }
    case CalcMethod::Health: {
        // Each half is compared with its own stored result, so the cut note appears beside the
        // half that was cut. With 2,000,000 at 3.5 percent and care at 12 percent, the premium is
        // 70,000, care 8,400 and the total 78,400.
        const Money premium = product(c.unitAmount, {Factor::percent(c.rate)});
        const Money care = product(c.preTax, {Factor::percent(c.rate2)});
        const QString what =
            equation(QStringLiteral("보수월액 %1 × %2%").arg(wonText(c.unitAmount), c.rate.toString()), premium, c.preTax)
            + QStringLiteral("; ")
            + equation(QStringLiteral("장기요양 %1 × %2%").arg(wonText(c.preTax), c.rate2.toString()), care, carePart(c))
            + QStringLiteral("; 합계 ") + wonText(c.amount);
        const QString note = boundNote(c, what);
        return head + (note.isEmpty() ? what : note);
    }
    case CalcMethod::Employment:
        return head + equation(QStringLiteral("보수 %1 × %2%").arg(wonText(c.unitAmount), c.rate.toString()),
                               exact, c.amount);
    case CalcMethod::TableTax:
        // The default famNo of 0 is shown as one person.
        return head + QStringLiteral("간이세액표 (과세소득 %1, 부양가족 %2명) %3")
                          .arg(wonText(c.unitAmount)).arg(std::max(1, c.famNo)).arg(wonText(c.amount));
    case CalcMethod::AveragedTax:
        // Each arg call fills the lowest markers still open, so the calls must keep the order %1
        // to %6; the one with three texts takes %2 to %4.
        return head + QStringLiteral("상여 %1개월 평균 (과세소득 %2, 이전 과세소득 %3, 기납부 %4, 부양가족 %5명) %6")
                          .arg(c.months)
                          .arg(wonText(c.unitAmount), wonText(c.income), wonText(c.preTax))
                          .arg(std::max(1, c.famNo))
                          .arg(wonText(c.amount));
    case CalcMethod::DailyTax:
        return head + QStringLiteral("일용근로 (일급 %1, %2일) %3").arg(wonText(c.unitAmount)).arg(c.days).arg(wonText(c.amount));
    case CalcMethod::LocalTax:
        return head + equation(QStringLiteral("소득세 %1 × %2%").arg(wonText(c.unitAmount), c.rate.toString()),
                               exact, c.amount);
    }
    return head + wonText(c.amount);
}

namespace {

template <class T, std::size_t N>
QString nameIn(const std::pair<T, const char *> (&table)[N], T value)
{
    // A value without a row gives an empty string, so a new enum value needs its row before it is
    // stored.
    for (const auto &[v, name] : table)
        if (v == value)
            return QString::fromLatin1(name);
    return {};
}

template <class T, std::size_t N>
std::optional<T> valueIn(const std::pair<T, const char *> (&table)[N], const QString &name)
{
    // The match is exact: case counts and blanks are not trimmed.
    for (const auto &[v, n] : table)
        if (name == QLatin1String(n))
            return v;
    return std::nullopt;
}

}  // namespace

QString methodName(CalcMethod method) { return nameIn(kMethods, method); }
std::optional<CalcMethod> methodOf(const QString &name) { return valueIn(kMethods, name); }
QString unitName(CalcUnit unit) { return nameIn(kUnits, unit); }
std::optional<CalcUnit> unitOf(const QString &name) { return valueIn(kUnits, name); }
