/*
 * Works out one monthly insurance premium from amounts already loaded, without touching database
 * or settings file. calculatePremium starts from a twelfth of the annual bonus, adds the part of
 * each item that counts for the chosen insurance, bounds the base where that insurance has bounds,
 * and takes the percentage. A refusal comes back as a status, which premiumMessage turns into
 * text.
 */
#include "insurance/PremiumCalculator.h"

#include <algorithm>

bool isDigits(const QString &text)
{
    // Only ASCII 0 to 9 pass; QChar::isDigit would also accept the digits of other scripts.
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

namespace {

// The amount less the item's tax-free limit, never below 0.
Money aboveLimit(const ItemTax &tax, Money amount)
{
    // With a limit of 200,000, an amount of 250,000 leaves 50,000 and one of 150,000 leaves 0.
    return std::max(amount - tax.taxHando, Money());
}

// Expects low not to exceed high; low is tested first.
Money clampTo(Money value, Money low, Money high)
{
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}

// Null stands for a code without a row. The pointer reaches into the hash, so it holds only while
// the hash is unchanged.
const ItemTax *taxOf(const ItemTaxes &taxes, const QString &code)
{
    const auto it = taxes.constFind(code);
    return it == taxes.constEnd() ? nullptr : &it.value();
}

}  // namespace

Money getInsuAmount(const ItemTax *tax, Money amount)
{
    // An item without a row counts in full, as "0". The dereference below is sound because "3" can
    // only have come from a row.
    const QString guTax = tax ? tax->guTax : QStringLiteral("0");
    if (guTax == QLatin1String("2"))
        return Money();
    if (guTax == QLatin1String("3"))
        return Won(aboveLimit(*tax, amount));
    return Won(amount);
}

Money getGoAmount(const ItemTax *tax, Money amount)
{
    if (!tax)
        return Won(amount);
    // The exclusion flag is tested ahead of the tax kind, so it also removes a fully taxable item.
    if (tax->ynGoYong || tax->guTax == QLatin1String("2"))
        return Money();
    if (tax->guTax == QLatin1String("3"))
        return Won(aboveLimit(*tax, amount));
    return Won(amount);
}

PremiumResult calculatePremium(InsuKind kind, Money annualBonus, const QList<InsuItem> &items,
                               const ItemTaxes &taxes, const PremiumSettings &settings,
                               int payCount)
{
    using Status = PremiumResult::Status;
    PremiumResult result;
    if (payCount == 0)
        return result;
    // Zero means not set. Taken as a real maximum, it would press every base down to zero.
    if (settings.minWonKuk.isZero() || settings.maxWonKuk.isZero()) {
        result.status = Status::KukBoundsMissing;
        return result;
    }
    if (settings.minWonGun.isZero() || settings.maxWonGun.isZero()) {
        result.status = Status::GunBoundsMissing;
        return result;
    }

    // The monthly share of the annual bonus.
    Money base = Won(annualBonus.dividedBy(12));
    switch (kind) {
    case InsuKind::Kuk:
        for (const InsuItem &item : items)
            base += getInsuAmount(taxOf(taxes, item.code), item.keum);
        // The thousand-won cut comes before the bounds.
        base = clampTo(ChonWon(base), settings.minWonKuk, settings.maxWonKuk);
        // At a rate of 4.5, a base of 2,345,678 is first cut to 2,345,000 and, if within the
        // bounds, gives 105,525, cut to 105,520.
        result.premium = Won(base.percent(settings.lawKuk));
        break;
    case InsuKind::Go:
        for (const InsuItem &item : items)
            base += getGoAmount(taxOf(taxes, item.code), item.keum);
        // The employment base has neither a thousand-won cut nor bounds.
        result.premium = Won(base.percent(settings.lawGo));
        break;
    case InsuKind::Gun: {
        // The pension and employment premiums come off the health base.
        for (const InsuItem &item : items) {
            const Money part = getInsuAmount(taxOf(taxes, item.code), item.keum);
            const QString code = item.code.toLower();
            if (code == QLatin1String("g01") || code == QLatin1String("g02"))
                base -= part;
            else
                base += part;
        }
        // Deductions may have pushed the base below the minimum; the clamp lifts it back.
        base = clampTo(base, settings.minWonGun, settings.maxWonGun);
        const Money health = Won(base.percent(settings.lawGun));
        // Care is taken from twice the health premium after its cut. With health at 100,000 and a
        // rate of 12, care is 24,000 and the premium 124,000.
        const Money care = Won(health.times(2).percent(settings.lawJangKi));
        result.premium = health + care;
        break;
    }
    }
    result.base = base;
    result.status = Status::Calculated;
    return result;
}

QString premiumMessage(PremiumResult::Status status)
{
    switch (status) {
    case PremiumResult::Status::KukBoundsMissing:
        return QStringLiteral("기초정보->급여관련 사업장설정 메뉴에서 국민연금 소득월액의 최저 및 "
                              "최고 금액을 바르게 입력하세요");
    case PremiumResult::Status::GunBoundsMissing:
        return QStringLiteral("기초정보->급여관련 사업장설정 메뉴에서 건강보험 보수월액의 최저 및 "
                              "최고 금액을 바르게 입력하세요");
    // Calculated and NotLoaded both end here.
    default:
        return {};
    }
}
