/*
 * Makes payslip test data without a database: one function fills the item caches, the other a row
 * whose amounts match them by position. The item counts are separate arguments to each, so keeping
 * them equal is up to the caller.
 */
#pragma once

#include "data/CodeCaches.h"
#include "reports/PayslipData.h"

// Payslip rows and item caches built in memory, for the payslip layouts' tests.

// Caches with n allowance and m deduction items named "수당i" / "공제i", or the names given
// for the first ones.
inline CodeCaches caches(int n, int m, const QString &firstAllowance = {},
                  const QString &firstDeduction = {})
{
    CodeCaches c;
    for (int i = 1; i <= n; ++i) {
        AllowanceEntry a;
        // Zero-padded to two digits, so item 3 becomes N03 and item 12 N12.
        a.SuGongNo = QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0'));
        a.SuGongName = i == 1 && !firstAllowance.isEmpty() ? firstAllowance
                                                           : QStringLiteral("수당%1").arg(i);
        c.AllowanceCache.append(a);
    }
    for (int i = 1; i <= m; ++i) {
        DeductionEntry d;
        d.SuGongNo = QStringLiteral("G%1").arg(i, 2, 10, QLatin1Char('0'));
        d.SuGongName = i == 1 && !firstDeduction.isEmpty() ? firstDeduction
                                                           : QStringLiteral("공제%1").arg(i);
        c.DeductionCache.append(d);
    }
    return c;
}

inline PayslipRow row(const QString &empNo, const QString &name, int items, int deductions)
{
    PayslipRow r;
    r.EmpNo = empNo;
    r.EmpName = name;
    r.DeptName = QStringLiteral("총무부");
    r.PosiName = QStringLiteral("대리");
    r.Hobong = QStringLiteral("3호봉");
    r.Gibon = Money::won(2150000);
    r.Bonus = Money::won(1075000);
    r.TaxSo = Money::won(84850);
    r.TaxJu = Money::won(8480);
    r.Gabul = Money::won(300000);
    // The totals are summed from the parts, so they agree for whatever counts are asked for: with
    // 2 items and 1 deduction N is 3,225,000 + 33,000 = 3,258,000, G is 393,330 + 1,230 = 394,560
    // and RealMoney 2,863,440.
    r.N = r.Gibon + r.Bonus;
    for (int i = 1; i <= items; ++i) {
        r.allowances << Money::won(i * 11000);
        r.N += Money::won(i * 11000);
    }
    r.G = r.TaxSo + r.TaxJu + r.Gabul;
    for (int i = 1; i <= deductions; ++i) {
        r.deductions << Money::won(i * 1230);
        r.G += Money::won(i * 1230);
    }
    r.RealMoney = r.N - r.G;
    return r;
}
