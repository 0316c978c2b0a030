#pragma once

#include "data/Money.h"

#include <QList>

// Income tax withheld from daily wages: for each day, 6 % of the day's wage above 150,000 won
// less the 55 % credit (2.7 %), cut to the won; the month's tax is the sum over its days and
// is not withheld at all when that sum is under 1,000 won. The daily workers' wage run and
// the monthly run's daily-wage employees (pay form "05") both take it from here.

// One day's tax on the wage paid for it (a half day's wage is half the rate), cut to the won.
Money dayWageTax(Money dayWage);

// The month's income tax from the sum of its days' taxes: nothing under 1,000 won.
Money withheldDailyTax(Money sumOfDayTaxes);

// Local income tax: a tenth of the income tax, cut to 10 won (of every income tax, not only
// of daily wages).
Money localIncomeTax(Money incomeTax);

// The month's income tax of `workDays` full days at `dailyWage`.
Money dailyWageTax(Money dailyWage, int workDays);
