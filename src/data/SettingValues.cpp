/*
 * Turns the text of one ini key into a number that a calculation can use. The decimal and integer
 * readers fetch the text, parse it, compare it with the caller's bounds and hand any failure to
 * refuse, which throws. The won reader differs: text that isn't all digits becomes zero, and only
 * digits that Money can't take are refused.
 */
#include "data/SettingValues.h"

#include "data/DataValueError.h"
#include "data/IniFile.h"

#include <QFileInfo>

namespace {

// The five texts go in through one arg call, so a value that itself contains "%1" is shown as
// typed and not filled in again.
[[noreturn]] void refuse(const IniFile &ini, const QString &section, const QString &key,
                         const QString &value, const QString &accepted)
{
    throw DataValueError(QStringLiteral("설정 파일 %1 [%2] %3 '%4'은(는) 쓸 수 없는 값입니다. "
                                        "%5")
                             .arg(QFileInfo(ini.path()).fileName(), section, key, value, accepted));
}

QString rangeText(const QString &lo, const QString &hi)
{
    return QStringLiteral("%1에서 %2 사이의 숫자여야 합니다.").arg(lo, hi);
}

}  // namespace

int compareDecimal(const Decimal &a, const Decimal &b)
{
    // Both numbers are brought to the larger scale before comparing, in 128 bits to leave room for
    // the multiplying. For 4.5 (45, scale 1) against 4.25 (425, scale 2), x becomes 450 and the
    // result is 1. At most one of the two loops runs.
    __int128 x = a.digits;
    __int128 y = b.digits;
    for (int i = a.scale; i < b.scale; ++i)
        x *= 10;
    for (int i = b.scale; i < a.scale; ++i)
        y *= 10;
    return x < y ? -1 : (x > y ? 1 : 0);
}

Decimal settingDecimal(const IniFile &ini, const QString &section, const QString &key,
                       const QString &def, const Decimal &lo, const Decimal &hi)
{
    // The default takes the same path as a stored value, so a default outside lo..hi is refused
    // too; settingInt returns its default unchecked.
    const QString text = ini.value(section, key).value_or(def);
    const auto d = Decimal::parse(text);
    if (!d || compareDecimal(*d, lo) < 0 || compareDecimal(*d, hi) > 0)
        refuse(ini, section, key, text, rangeText(lo.toString(), hi.toString()));
    return *d;
}

int settingInt(const IniFile &ini, const QString &section, const QString &key, int def, int lo,
               int hi)
{
    const auto text = ini.value(section, key);
    if (!text)
        return def;
    bool ok = false;
    // Base 10 is fixed, so "010" is ten; digits too large for an int clear ok and are refused.
    const int n = text->trimmed().toInt(&ok, 10);
    if (!ok || n < lo || n > hi)
        refuse(ini, section, key, *text,
               QStringLiteral("%1에서 %2 사이의 정수여야 합니다.").arg(lo).arg(hi));
    return n;
}

Money settingWon(const IniFile &ini, const QString &section, const QString &key)
{
    const QString text = ini.value(section, key).value_or(QString());
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    for (const QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
    }
    try {
        if (const auto m = Money::parse(t))
            return *m;
    } catch (const MoneyOverflow &) {
        // refused below with the key named
    }
    refuse(ini, section, key, text, QStringLiteral("금액으로 다룰 수 있는 범위를 넘습니다."));
}
