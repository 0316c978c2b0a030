#include "payroll/TaxTable.h"

#include "data/StoredRows.h"

#include <QSqlDatabase>
#include <algorithm>
#include <array>

namespace {

constexpr int kColumns = 11;  // p01..p11
constexpr std::int64_t kTopPay = 10'000'000;

// The statute's tax for a pay of exactly 10,000,000 won, by dependants 1..11.
constexpr std::array<std::int64_t, kColumns> kTopTax = {
    1'507'400, 1'431'570, 1'200'840, 1'170'840, 1'140'840, 1'110'840,
    1'080'840, 1'050'840, 1'020'840, 990'840,   960'840};

// Above 10,000,000 won: from each step's lower edge, the fixed amount and the rate of the
// excess as a fraction of 10,000.
struct StatuteStep {
    std::int64_t from;
    std::int64_t fixed;
    std::int64_t rate;  // of 10,000
};
constexpr std::array<StatuteStep, 6> kSteps = {{
    {10'000'000, 25'000, 3'430},      // 98 % x 35 %
    {14'000'000, 1'397'000, 3'724},   // 98 % x 38 %
    {28'000'000, 6'610'600, 3'920},   // 98 % x 40 %
    {30'000'000, 7'394'600, 4'000},
    {45'000'000, 13'394'600, 4'200},
    {87'000'000, 31'034'600, 4'500},
}};

std::int64_t columnTax(const QList<std::int64_t> &tax, int dependants)
{
    if (dependants > kColumns)
        return taxBeyondElevenDependants(tax.at(9), tax.at(10), dependants);
    return tax.at(dependants - 1);
}

} // namespace

std::int64_t taxBeyondElevenDependants(std::int64_t tax10, std::int64_t tax11, int dependants)
{
    return std::max<std::int64_t>(0, tax11 - (tax10 - tax11) * (dependants - kColumns));
}

Money statuteTaxFromTopBracket(Money pay, int dependants)
{
    const QList<std::int64_t> top(kTopTax.begin(), kTopTax.end());
    Money tax = Money::won(columnTax(top, dependants));
    if (pay > Money::won(kTopPay)) {
        // Each step covers pay above its lower edge up to and including the next edge.
        const StatuteStep *step = &kSteps.front();
        for (const StatuteStep &s : kSteps) {
            if (pay > Money::won(s.from))
                step = &s;
        }
        tax += Money::won(step->fixed) + (pay - Money::won(step->from)).fraction(step->rate, 10'000);
    }
    return Won(tax);
}

TaxTable::TaxTable(QString ydate, QList<Bracket> brackets)
    : ydate_(std::move(ydate)), brackets_(std::move(brackets))
{
    std::sort(brackets_.begin(), brackets_.end(),
              [](const Bracket &a, const Bracket &b) { return a.above < b.above; });
}

TaxTable TaxTable::load(const QSqlDatabase &db, const QString &payMonth)
{
    QString columns;
    for (int i = 1; i <= kColumns; ++i)
        columns += QStringLiteral(", p%1").arg(i, 2, 10, QLatin1Char('0'));
    const QString sql = QStringLiteral(
        "select ydate, above, under%1 from lawSo where ydate = "
        "(select max(ydate) from lawSo where ydate <= ?) order by above").arg(columns);
    // A bracket's cell that is no amount stops the run: read as 0 it would tax nobody.
    StoredRows q(db, {QStringLiteral("lawSo")}, sql, {payMonth},
                 {QStringLiteral("ydate"), QStringLiteral("above")});
    QString ydate;
    QList<Bracket> brackets;
    while (q.next()) {
        ydate = q.text(0);
        Bracket b;
        b.above = q.won(1).wholeWon();
        b.under = q.won(2).wholeWon();
        for (int i = 0; i < kColumns; ++i)
            b.tax << q.won(3 + i).wholeWon();
        brackets << b;
    }
    return TaxTable(ydate, brackets);
}

Money TaxTable::bracketTax(const Bracket &b, int dependants) const
{
    return Money::won(columnTax(b.tax, dependants));
}

Money TaxTable::monthlyTax(Money income, int famNo) const
{
    const int d = dependants(famNo);
    if (income >= Money::won(kTopPay))
        return statuteTaxFromTopBracket(income, d);
    // The last bracket that begins at or below the income.
    auto it = std::upper_bound(brackets_.begin(), brackets_.end(), income,
                               [](Money x, const Bracket &b) { return x < Money::won(b.above); });
    if (it == brackets_.begin())
        return Money();
    --it;
    return income < Money::won(it->under) ? bracketTax(*it, d) : Money();
}
