#pragma once

#include "attendance/GunTaeSettings.h"
#include "data/CodeCaches.h"
#include "data/Money.h"

#include <QList>
#include <QSet>
#include <QString>
#include <array>

// Everything one employee's Pay row is calculated from. The run reads these once (settings and
// item definitions per month, the rest per employee) and hands them in as plain values; the
// calculation itself reads no database and no settings file.

constexpr int kAllowanceSlots = 20;  // N01..N20
constexpr int kDeductionSlots = 10;  // G01..G10

// The defined items of the month: AllowanceCache and DeductionCache entries in code order,
// and the allowance codes whose SuDang.ynHour is set (not kept in the cache).
struct PayItemDefs {
    QList<AllowanceEntry> allowances;
    QList<DeductionEntry> deductions;
    QSet<QString> ynHourCodes;

    const AllowanceEntry *allowance(const QString &code) const;
    const DeductionEntry *deduction(const QString &code) const;
};

// The month's settings as the run reads them (telva.ini section SetCompany with the payroll's
// own defaults, sections SetGunTae01/02) and the entries of the payroll window.
struct PaySettings {
    // SetCompany
    int CalcGunTae = 0;          // 0 linked items and absences by days, 1 by hours
    bool oneHourSu = false;      // key 1HourSu: allowance hours below a whole hour dropped
    bool oneHourGong = false;    // key 1HourGong: missed time below a whole hour dropped
    bool ynLawKuk = false, ynLawGun = false, ynLawGo = false;  // calculate the premium
    // Employee's shares in percent, parsed from their text ("4.5" is 4.5 %).
    Decimal LawKuk{45, 1}, LawGun{2995, 3}, LawGo{65, 2}, LawJangKi{3275, 3};
    // Income bounds in won (0 when missing or not plain digits; the run refuses 0 before).
    Money MinWonKuk, MaxWonKuk, MinWonGun, MaxWonGun;
    QList<int> bonusMonths = {2, 8};
    // SetGunTae01 applies to job type "01"; SetGunTae02 to "02" (and, for the absence
    // threshold of deductions, to every job type other than "01").
    GunTaeSettings gunTae01, gunTae02;

    // The payroll window's entries for this run
    QString CalcMonth;           // "yyyy-mm"
    int enteredWorkDays = 0;     // cedWorkDay: working days of a full-period employee
    Decimal bonusPercent;        // cedBonus: bonus in percent of the month's base amount
    bool divBonus = true;        // cbDivBonus ticked: no bonus-month tax averaging

    PayItemDefs items;
};

// One GunTae row of the employee within the pay period, its times in minutes as the checked
// reader gives them (kEmptyTime for a blank time).
struct GunTaeRow {
    bool MinDay = false, JiKak = false, JoTe = false;
    int MinTime = 0, ExtTime = 0, NigTime = 0, HolTime = 0, HETime = 0, HNTime = 0;
};

// An earlier Pay row of the employee, for the bonus-month averaging. TaxSo empty counts 0.
struct PriorPay {
    QString PayMonth;  // "yyyy-mm"
    Money DestTaxSo;
    Money TaxSo;
};

// One employee of the run: his SaWon row with the names and amounts it points to, and what the
// run gathered for the pay period.
struct EmployeePayInput {
    // SaWon
    QString EmpNo, EmpName, JikNo, PosiNo, HobongNo;
    Money Gibon;      // stored base pay (the daily wage for pay form "05")
    Money mYearGub;   // monthly amount of the annual salary
    int FamNo = 0;    // family count for the tax table; 0 counts as 1
    Money LawKuk, LawGo, LawGun;  // stored monthly premiums (LawGun with long-term care)
    std::array<bool, kAllowanceSlots> selectedN{};  // SaWon.N01..N20 = "1"
    std::array<bool, kDeductionSlots> selectedG{};  // SaWon.G01..G10 = "1"

    // Names at run time
    QString PayType;     // JikJong.PayType of JikNo
    QString DeptName, PosiName, HobongName;

    // Item amounts of his position (Posi.N01..N20 of PosiNo) and pay step (HoBong.N01..N20 of
    // HobongNo); 0 where the row or value is missing.
    std::array<Money, kAllowanceSlots> posiAmounts{};
    std::array<Money, kAllowanceSlots> hobongAmounts{};

    // The period
    int WorkDays = 0;             // entered working days, or CountWorkDays for a joiner/leaver
    QList<GunTaeRow> attendance;  // his GunTae rows with the period's start <= GTDate <= end
    Money advances;               // sum of his GaBul amounts dated within the period
    // Force.Keum per slot, 0 = not forced.
    std::array<Money, kAllowanceSlots> forcedN{};
    std::array<Money, kDeductionSlots> forcedG{};
    // His Pay rows of months before CalcMonth (any order); needed only when the bonus is
    // averaged (bonus not 0 and divBonus unticked), and then at least those of the last 25
    // months.
    QList<PriorPay> priorPays;
};

// The window state that the bonus-month averaging carries from employee to employee: each
// notice is given once per payroll window.
struct BonusNoticeState {
    bool NoBonusMonthWarned = false;
    bool NoPriorPayWarned = false;
};
