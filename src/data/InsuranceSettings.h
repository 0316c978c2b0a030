#pragma once

#include "data/Money.h"

class IniFile;

// The employee's shares of the social insurances and the income bounds, section SetCompany of
// telva.ini. The payroll and the premium window read them through these two functions only,
// so the same text is taken or refused alike by both.

// Percents: LawKuk ("4.5"), LawGun ("2.995"), LawGo ("0.65"), LawJangKi ("3.275") when
// missing; a value that is not a number from 0 to 100 throws DataValueError.
struct InsuranceRates {
    Decimal LawKuk, LawGun, LawGo, LawJangKi;
};
InsuranceRates readInsuranceRates(const IniFile &telva);

// Won; 0 when missing, empty or not digits alone (the run refuses a 0 bound before it starts).
struct IncomeBounds {
    Money MinWonKuk, MaxWonKuk, MinWonGun, MaxWonGun;
};
IncomeBounds readIncomeBounds(const IniFile &telva);
