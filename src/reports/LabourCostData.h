#pragma once

#include "dailywork/DayUnits.h"
#include "data/Money.h"

#include <QList>
#include <QString>
#include <array>

class TdmZeze;

// What the daily labour-cost statement of a month prints, as the wage run stored it (Payilm,
// Payil). Nothing here computes an amount.

struct LabourCostRow {
    QString EmpNo, EmpName, PartName, PosiName, JuminNo1, JuminNo2, Addr1, Addr2;
    std::array<DayUnits, 31> p{};
    DayUnits DayNum;
    Money Danga, N, Gabul, TaxSo, TaxJu, RealMoney;
};

struct LabourCost {
    QString month;         // "yyyy-mm"
    QString sDate, eDate;  // the period, "yyyy-mm-dd"
    bool chkGongSa = false, chkSoJang = false;
    QString GongSa, SoJang;
    QString company;               // the trade name, printed when no site manager is
    std::array<int, 31> days{};    // the day of the month of each position; 0 past the period
    QList<LabourCostRow> rows;     // in employee number order

    // The leading positions that have a day number.
    int positions() const;
};

struct LabourCostResult {
    LabourCost statement;
    QString message;  // why there is nothing to print; empty when there is
    bool ok() const { return message.isEmpty(); }
};

// The month's statement. A month without a calculation or without rows is refused with the
// message to show. Throws DbError, and DataValueError for a stored value that is no number.
LabourCostResult readLabourCost(TdmZeze &dm, const QString &month);
