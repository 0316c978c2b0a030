/*
 * Carries the payroll settings between the ini file and a PayrollSettings object, leniently on the
 * way in and strictly on the way out. read replaces list positions that are out of range with
 * defaults but keeps the rate texts as found. save first asks valid, then writes rates and bonus
 * months in one normal form. The text helpers are shared by both directions, so what save writes
 * can be read back.
 */
#include "codes/PayrollSettings.h"

#include "data/IniFile.h"

#include <QRegularExpression>
#include <algorithm>

const QString PayrollSettings::section = QStringLiteral("SetCompany");

namespace {

// An index into a list of count lines, or def when the stored one is outside it.
int listIndex(int stored, int count, int def)
{
    // With two lines, 0 and 1 are kept while 2 or -1 falls back to def.
    return stored >= 0 && stored < count ? stored : def;
}

constexpr int kMonthLines = 2;  // 이전달, 이번달
constexpr int kDayLines = 32;   // 말일, 1일 .. 31일

}  // namespace

std::optional<QString> rateText(const QString &typed)
{
    // Up to three whole digits (a percent). A file written by hand may hold more decimals than
    // the field types ("4.5000"): trailing zeros are dropped, and up to nine significant
    // decimals (what the rate arithmetic takes exactly) are kept.
    static const QRegularExpression number(QStringLiteral("^([0-9]{0,3})(?:\\.([0-9]*))?$"));
    // The pattern lets both parts be empty, so "" and "." match it and are refused here, while
    // "4." and ".75" pass.
    const auto m = number.match(typed.trimmed());
    if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(2).isEmpty()))
        return std::nullopt;
    const int whole = m.captured(1).toInt();  // "" is 0
    // Padding guarantees at least one decimal and the loop keeps one: "4" becomes "4.0", "4.50"
    // becomes "4.5" and ".75" becomes "0.75".
    QString fraction = m.captured(2).leftJustified(3, QLatin1Char('0'));
    while (fraction.size() > 1 && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    // Counted after the zeros are gone, so a long tail of zeros does not cause a refusal.
    if (fraction.size() > 9)
        return std::nullopt;
    return QString::number(whole) + QLatin1Char('.') + fraction;
}

// Parts that are not a month are skipped, not reported: "1,x,13,7" gives 1 and 7. Order and
// duplicates are kept.
QList<int> parseBonusMonths(const QString &text)
{
    QList<int> months;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int m = part.trimmed().toInt(&ok);
        if (ok && m >= 1 && m <= 12)
            months << m;
    }
    return months;
}

QString bonusMonthText(const QList<int> &months)
{
    QList<int> sorted = months;
    // Sorting has to come first, as unique removes only neighbouring duplicates: 7,1,7 becomes
    // "1,7".
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    QStringList parts;
    for (int m : sorted)
        parts << QString::number(m);
    return parts.join(QLatin1Char(','));
}

PayrollSettings PayrollSettings::read(const IniFile &ini)
{
    // An untouched object whose members serve as the defaults for missing or out-of-range entries.
    const PayrollSettings d;
    PayrollSettings s;
    const auto num = [&](const char *key, int def) { return ini.readInt(section, QLatin1String(key), def); };
    const auto text = [&](const char *key, const QString &def) { return ini.readStr(section, QLatin1String(key), def); };
    const auto yes = [&](const char *key, bool def) { return ini.readBool(section, QLatin1String(key), def); };

    s.Company = num("Company", d.Company) != 0 ? 1 : 0;
    // The stored sense is inverted: 0, also used when the key is missing, means deducted. save
    // turns it back the same way.
    s.gunTaeDeducted = num("GunTae", 0) == 0;
    s.CalcGunTae = num("CalcGunTae", d.CalcGunTae) != 0 ? 1 : 0;
    s.Line1Month = listIndex(num("Line1Month", d.Line1Month), kMonthLines, d.Line1Month);
    // A day number from 1 to 31, not a list position like Line2Day and MonDay. It is taken as
    // stored, and valid judges it later.
    s.Line1Day = num("Line1Day", d.Line1Day);
    s.Line2Month = listIndex(num("Line2Month", d.Line2Month), kMonthLines, d.Line2Month);
    s.Line2Day = listIndex(num("Line2Day", d.Line2Day), kDayLines, d.Line2Day);
    s.MonDay = listIndex(num("MonDay", d.MonDay), kDayLines, d.MonDay);
    s.LawKuk = text("LawKuk", d.LawKuk);
    s.LawGun = text("LawGun", d.LawGun);
    s.LawGo = text("LawGo", d.LawGo);
    s.LawJangKi = text("LawJangKi", d.LawJangKi);
    s.MinWonKuk = text("MinWonKuk", d.MinWonKuk);
    s.MaxWonKuk = text("MaxWonKuk", d.MaxWonKuk);
    s.MinWonGun = text("MinWonGun", d.MinWonGun);
    s.MaxWonGun = text("MaxWonGun", d.MaxWonGun);
    s.ynLawKuk = yes("ynLawKuk", d.ynLawKuk);
    s.ynLawGun = yes("ynLawGun", d.ynLawGun);
    s.ynLawGo = yes("ynLawGo", d.ynLawGo);
    s.ynLawJangKi = yes("ynLawJangKi", d.ynLawJangKi);
    s.oneHourSu = yes("1HourSu", d.oneHourSu);
    s.oneHourGong = yes("1HourGong", d.oneHourGong);
    // The default months go through text as well, so stored and default values take the same
    // parser.
    s.bonusMonths = parseBonusMonths(text("BonusMonth", bonusMonthText(d.bonusMonths)));
    return s;
}

// Covers only what read passes through unchecked and save depends on: the first line's day and the
// four rates. The wage bounds are not examined.
bool PayrollSettings::valid() const
{
    if (Line1Day < 1 || Line1Day > 31)
        return false;
    for (const QString *rate : {&LawKuk, &LawGun, &LawGo, &LawJangKi}) {
        if (!rateText(*rate))
            return false;
    }
    return true;
}

bool PayrollSettings::save(IniFile &ini) const
{
    // Must precede the key list: it ensures that each rateText dereferenced there holds a value.
    if (!valid())
        return false;
    // Drops thousands separators, so "1,234,000" is stored as "1234000".
    const auto bound = [](QString t) { return t.remove(QLatin1Char(',')); };
    const QList<QPair<const char *, QString>> keys = {
        {"Company", QString::number(Company)},
        {"GunTae", QString::number(gunTaeDeducted ? 0 : 1)},
        {"CalcGunTae", QString::number(CalcGunTae)},
        {"Line1Month", QString::number(Line1Month)},
        {"Line1Day", QString::number(Line1Day)},
        {"Line2Month", QString::number(Line2Month)},
        {"Line2Day", QString::number(Line2Day)},
        {"MonDay", QString::number(MonDay)},
        {"LawKuk", *rateText(LawKuk)},
        {"LawGun", *rateText(LawGun)},
        {"LawGo", *rateText(LawGo)},
        {"LawJangKi", *rateText(LawJangKi)},
        {"MinWonKuk", bound(MinWonKuk)},
        {"MaxWonKuk", bound(MaxWonKuk)},
        {"MinWonGun", bound(MinWonGun)},
        {"MaxWonGun", bound(MaxWonGun)},
        {"ynLawKuk", ynLawKuk ? QStringLiteral("1") : QStringLiteral("0")},
        {"ynLawGun", ynLawGun ? QStringLiteral("1") : QStringLiteral("0")},
        {"ynLawGo", ynLawGo ? QStringLiteral("1") : QStringLiteral("0")},
        {"ynLawJangKi", ynLawJangKi ? QStringLiteral("1") : QStringLiteral("0")},
        {"1HourSu", oneHourSu ? QStringLiteral("1") : QStringLiteral("0")},
        {"1HourGong", oneHourGong ? QStringLiteral("1") : QStringLiteral("0")},
        {"BonusMonth", bonusMonthText(bonusMonths)},
    };
    // Stops at the first key that cannot be written. A false result thus means either invalid
    // settings, with no key written, or a failed write after the earlier keys were already handed
    // to ini.
    for (const auto &[key, value] : keys) {
        if (!ini.writeStr(section, QLatin1String(key), value))
            return false;
    }
    return true;
}
