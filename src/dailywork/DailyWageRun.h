#pragma once

#include "dailywork/DailyPeriod.h"
#include "dailywork/DayUnits.h"
#include "data/Money.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class TdmZeze;

// The construction name and the site manager printed on the month's statement.
struct SiteNames {
    bool chkGongSa = true;
    QString GongSa;
    bool chkSoJang = true;
    QString SoJang;
};

// The names stored with the month's header (Payilm), or nothing when the month has none yet.
// Throws DbError.
std::optional<SiteNames> storedSiteNames(TdmZeze &dm, const QString &month);

// One worker's wage of the period, as written to Payil.
struct DailyWage {
    QString EmpNo, EmpName;
    Money Danga;
    std::array<DayUnits, 31> p{};  // units of each position of the period
    DayUnits DayNum;
    Money N, TaxSo, TaxJu, Gabul, RealMoney;
};

// The wage of the units at the day rate: gross Won(rate x units), income tax by the daily
// wages' rule over the days, local tax, and the net after the advances.
void computeDailyWage(DailyWage &w);

struct DailyRunResult {
    bool done = false;
    QString message;        // the refusal or failure to show; empty when done
    int rows = 0;           // Payil rows written
    QStringList skipped;    // workers with attendance but no employee row, as "0013"
    DailyPeriod period;
};

// The wage run of one month ("yyyy-mm") in one transaction: refuses a closed month (and an
// unreadable list of closed months), a period the settings do not allow, a month without
// attendance; then deletes the month's Payil rows, writes the header and one row per worker
// with attendance in the period. `names` nothing keeps the names stored with the month. On
// any failure everything is rolled back and the message says so with its cause.
DailyRunResult runDailyWages(TdmZeze &dm, const QString &month, const PeriodSettings &settings,
                             const std::optional<SiteNames> &names = std::nullopt);

extern const QString kDailyRunFailed;
