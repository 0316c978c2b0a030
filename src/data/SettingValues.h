#pragma once

#include "data/Money.h"

#include <QString>

class IniFile;

// Numbers kept in a settings file, read for a calculation. A missing key gives the default; a
// value that is not a number or lies outside the accepted range throws DataValueError naming
// the file, the key, the value and the range, so a bad setting is refused with its cause
// instead of being replaced by the default or used as it stands.

// A decimal number within lo..hi ("4.5" percent).
Decimal settingDecimal(const IniFile &ini, const QString &section, const QString &key,
                       const QString &def, const Decimal &lo, const Decimal &hi);
// A whole number within lo..hi.
int settingInt(const IniFile &ini, const QString &section, const QString &key, int def, int lo,
               int hi);
// An amount of won written in digits alone. Empty, missing or holding anything but digits
// ("250,000") it is 0, which the payroll refuses with its own message before a run; digits
// past what an amount holds are refused here.
Money settingWon(const IniFile &ini, const QString &section, const QString &key);

// -1, 0 or 1 as a is below, equal to or above b.
int compareDecimal(const Decimal &a, const Decimal &b);
