/*
 * Turns the text of section SetCompany into typed values. The four rates share one helper that
 * fixes the section and the 0 to 100 range, while the four income bounds go straight to
 * settingWon, which is given no fallback text.
 */
#include "data/InsuranceSettings.h"

#include "data/SettingValues.h"

namespace {

const QString kSection = QStringLiteral("SetCompany");

Decimal percent(const IniFile &telva, const char *key, const char *def)
{
    return settingDecimal(telva, kSection, QLatin1String(key), QLatin1String(def),
                          Decimal::fromInt(0), Decimal::fromInt(100));
}

}  // namespace

InsuranceRates readInsuranceRates(const IniFile &telva)
{
    InsuranceRates r;
    // Fallbacks are handed over as text like the stored values, so 2.995 is never written as a
    // binary fraction here.
    r.LawKuk = percent(telva, "LawKuk", "4.5");
    r.LawGun = percent(telva, "LawGun", "2.995");
    r.LawGo = percent(telva, "LawGo", "0.65");
    r.LawJangKi = percent(telva, "LawJangKi", "3.275");
    return r;
}

IncomeBounds readIncomeBounds(const IniFile &telva)
{
    IncomeBounds b;
    b.MinWonKuk = settingWon(telva, kSection, QStringLiteral("MinWonKuk"));
    b.MaxWonKuk = settingWon(telva, kSection, QStringLiteral("MaxWonKuk"));
    b.MinWonGun = settingWon(telva, kSection, QStringLiteral("MinWonGun"));
    b.MaxWonGun = settingWon(telva, kSection, QStringLiteral("MaxWonGun"));
    return b;
}
