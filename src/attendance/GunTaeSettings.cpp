/*
 * Moves the attendance rules of one job type between the ini file, a settings structure and the
 * entry held by the settings window. Reading fills a GunTaeSettings and refuses numbers out of
 * range; on the way back an entry goes through checkGunTae first and then writeGunTae, which does
 * no checking of its own. The rates travel as an array whose positions follow kGunTaeRates, so
 * that table ties key, caption and value together.
 */
#include "attendance/GunTaeSettings.h"

#include "data/IniFile.h"
#include "data/SettingValues.h"

// The position in this table is the index into GunTaeEntry::rates, so moving a line here alone
// would show and store a rate under another name. The captions are decoded with fromUtf8 where
// they are used.
const std::array<GunTaeRate, 5> kGunTaeRates = {{
    {"ExtTime", "평일연장근로"},
    {"NigTime", "평일야간근로"},
    {"HolTime", "휴일정상근로"},
    {"HETime", "휴일연장근로"},
    {"HNTime", "휴일야간근로"},
}};

QString GunTaeSettings::sectionOf(const QString &JikNo)
{
    return QStringLiteral("SetGunTae") + JikNo;
}

GunTaeSettings GunTaeSettings::read(const IniFile &ini, const QString &JikNo)
{
    const QString section = sectionOf(JikNo);
    // A default-constructed object supplies the fallbacks, so the defaults are written once, in
    // the member initialisers.
    const GunTaeSettings d;
    // The lower bound is 0 for all keys; only the upper bound differs from one key to the next.
    const auto num = [&](const char *key, int def, int hi) {
        return settingInt(ini, section, QLatin1String(key), def, 0, hi);
    };
    GunTaeSettings s;
    s.JiKak = num("JiKak", d.JiKak, kMaxDays);
    s.JoTe = num("JoTe", d.JoTe, kMaxDays);
    s.MinDay = num("MinDay", d.MinDay, kMaxDays);
    s.MinDayMin = num("MinDayMin", d.MinDayMin, 2);
    s.ExtTime = num("ExtTime", d.ExtTime, kMaxRatePercent);
    s.NigTime = num("NigTime", d.NigTime, kMaxRatePercent);
    s.HolTime = num("HolTime", d.HolTime, kMaxRatePercent);
    s.HETime = num("HETime", d.HETime, kMaxRatePercent);
    s.HNTime = num("HNTime", d.HNTime, kMaxRatePercent);
    return s;
}

// Returns the first rule that fails, so the order of the tests decides which message appears when
// several are broken. A default GunTaeCheck, with its empty message, means success.
GunTaeCheck checkGunTae(const QString &JikNo, const GunTaeEntry &e)
{
    if (JikNo.isEmpty())
        return {QStringLiteral("직종을 선택해 주세요."), GunTaeField::JobType};
    // The absence-count rule comes before this window's own checks of the fields.
    if (e.minDayOn && e.minDay <= e.minDayMin)
        return {QStringLiteral("결근일수 공제사항의 설정이 잘못되었습니다."), GunTaeField::MinDayMin};
    if (e.jiKakOn && e.jiKak <= 0)
        return {QStringLiteral("지각 횟수를 입력해 주세요."), GunTaeField::JiKak};
    if (e.joTeOn && e.joTe <= 0)
        return {QStringLiteral("조퇴 횟수를 입력해 주세요."), GunTaeField::JoTe};
    if (e.minDayOn && e.minDay <= 0)
        return {QStringLiteral("결근 일수를 입력해 주세요."), GunTaeField::MinDay};
    // A rate has no tick box to switch it off, so each must be above 0. The index goes back in the
    // result so that the window can focus that very field.
    for (int i = 0; i < int(e.rates.size()); ++i) {
        if (e.rates[i] <= 0)
            return {QString::fromUtf8(kGunTaeRates[i].caption) +
                        QStringLiteral(" 비율을 입력해 주세요."),
                    GunTaeField::Rate0, i};
    }
    // What is saved must read back: the reader refuses larger values.
    for (int i = 0; i < int(e.rates.size()); ++i) {
        // The limit itself is allowed: 500 passes, 501 is refused.
        if (e.rates[i] > GunTaeSettings::kMaxRatePercent)
            return {QString::fromUtf8(kGunTaeRates[i].caption)
                        + QStringLiteral(" 비율은 %1%까지 입력할 수 있습니다.")
                              .arg(GunTaeSettings::kMaxRatePercent),
                    GunTaeField::Rate0, i};
    }
    if (e.jiKakOn && e.jiKak > GunTaeSettings::kMaxDays)
        return {QStringLiteral("지각 횟수는 %1회까지 입력할 수 있습니다.").arg(GunTaeSettings::kMaxDays),
                GunTaeField::JiKak};
    if (e.joTeOn && e.joTe > GunTaeSettings::kMaxDays)
        return {QStringLiteral("조퇴 횟수는 %1회까지 입력할 수 있습니다.").arg(GunTaeSettings::kMaxDays),
                GunTaeField::JoTe};
    if (e.minDayOn && e.minDay > 30)
        return {QStringLiteral("결근 일수는 30일까지 입력할 수 있습니다."), GunTaeField::MinDay};
    return {};
}

bool writeGunTae(IniFile &ini, const QString &JikNo, const GunTaeEntry &e)
{
    const QString section = GunTaeSettings::sectionOf(JikNo);
    // An unticked box is stored as 0 whatever its field still holds: with 3 in the field and the
    // box unticked, JiKak is written as 0.
    QList<QPair<QString, int>> keys = {
        {QStringLiteral("JiKak"), e.jiKakOn ? e.jiKak : 0},
        {QStringLiteral("JoTe"), e.joTeOn ? e.joTe : 0},
        {QStringLiteral("MinDay"), e.minDayOn ? e.minDay : 0},
    };
    if (e.minDayOn)
        keys.append({QStringLiteral("MinDayMin"), e.minDayMin});
    for (int i = 0; i < int(e.rates.size()); ++i)
        keys.append({QLatin1String(kGunTaeRates[i].key), e.rates[i]});
    // The first failed write ends the loop; the keys after it are not attempted.
    for (const auto &[key, value] : keys) {
        if (!ini.writeInt(section, key, value))
            return false;
    }
    return true;
}
