#pragma once

#include <QList>
#include <QString>
#include <optional>

class IniFile;

// The workplace's payroll settings kept in section SetCompany of telva.ini, as the settings
// window edits them. The member defaults are the values that window shows for a missing key
// or a missing file; the payroll's own readers have other defaults for some keys.
struct PayrollSettings {
    static const QString section;  // "SetCompany"

    int Company = 0;             // 0 법인, 1 개인
    bool gunTaeDeducted = true;  // key GunTae: 0 when attendance is deducted in payroll, else 1
    int CalcGunTae = 0;          // 0 by days, 1 by hours
    int Line1Month = 0;          // 0 previous month, 1 this month
    int Line1Day = 1;            // 1..31
    int Line2Month = 0;
    int Line2Day = 0;            // 0 the month's last day, else 1..31
    int MonDay = 5;              // pay day: 0 the month's last day, else 1..31
    // Employee's shares in percent, as shown: a decimal point and up to three decimals.
    QString LawKuk = QStringLiteral("4.5");
    QString LawGun = QStringLiteral("2.995");
    QString LawGo = QStringLiteral("0.65");
    QString LawJangKi = QStringLiteral("3.275");
    // Income bounds in won; thousands separators are dropped when written.
    QString MinWonKuk = QStringLiteral("250000");
    QString MaxWonKuk = QStringLiteral("3980000");
    QString MinWonGun = QStringLiteral("280000");
    QString MaxWonGun = QStringLiteral("78100000");
    bool ynLawKuk = false, ynLawGun = false, ynLawGo = true, ynLawJangKi = false;
    bool oneHourSu = false;      // key 1HourSu
    bool oneHourGong = false;    // key 1HourGong
    QList<int> bonusMonths = {3, 6, 9, 12};

    bool operator==(const PayrollSettings &) const = default;

    // Every key with its default. The two kinds (Company, CalcGunTae) are 1 for any stored
    // value but 0; a month, day or pay-day index outside its list takes the default, so each
    // list always has a line chosen. Line1Day is shown as stored (0 or beyond 31 shows what
    // the operator has to correct).
    static PayrollSettings read(const IniFile &ini);

    // False when the day the period begins is not 1..31 or a rate is not a number with at
    // most three decimals: such settings are not written at all.
    bool valid() const;
    // Checks first, so a refused save writes nothing; then writes every key but UserName in
    // the order Company, GunTae, CalcGunTae, Line1Month, Line1Day, Line2Month, Line2Day,
    // MonDay, the four rates, the four bounds, the six yes/no keys, BonusMonth. False when
    // refused or when the file could not be written.
    bool save(IniFile &ini) const;
};

// A rate as the settings show it ("0.0##"): "4.50" is "4.5", "3" is "3.0". Nothing when the
// text is not a non-negative decimal number with at most three decimals.
std::optional<QString> rateText(const QString &typed);

// "3,6,9,12" → 3, 6, 9, 12. Parts that are not a month number 1..12 are skipped; "" is none.
QList<int> parseBonusMonths(const QString &text);
// Ascending, without repeats, joined by "," without blanks.
QString bonusMonthText(const QList<int> &months);
