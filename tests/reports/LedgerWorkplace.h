#pragma once

#include "reports/PayslipWorkplace.h"

// The payslip workplace with a day-rate job type "02" (pay type "05") whose flags tick the
// given allowance and deduction slots, the trade name "한빛상사", and Pay rows per test.
struct LedgerWorkplace : PayslipWorkplace {
    LedgerWorkplace(int allowances, int deductions, const QList<int> &dayAllowances = {},
                    const QList<int> &dayDeductions = {})
        : PayslipWorkplace(allowances, deductions)
    {
        dm->qryExec("insert into Com (\"상호\") values ('한빛상사')");
        if (!dayAllowances.isEmpty() || !dayDeductions.isEmpty()) {
            QStringList sets;
            for (int n : dayAllowances)
                sets << QStringLiteral("N%1 = '1'").arg(n, 2, 10, QLatin1Char('0'));
            for (int n : dayDeductions)
                sets << QStringLiteral("G%1 = '1'").arg(n, 2, 10, QLatin1Char('0'));
            dm->qryExec("insert into JikJong (JikNo, JikName, PayType) values ('02', '일용직', '05')");
            dm->qryExec("update JikJong set " + sets.join(", ") + " where JikNo = '02'");
        }
        dm->ReGetJik();
    }

    // A Pay row of a job type ("01" monthly, "02" by day rate).
    void addJobPay(const QString &month, const QString &empNo, const QString &name,
                   const QString &jikNo, qlonglong gibon = 2150000)
    {
        addPay(month, empNo, name, gibon);
        dm->qryExec("update Pay set JikNo = ?, PayType = ? where PayMonth = ? and EmpNo = ?",
                    {jikNo, jikNo == "02" ? "05" : "01", month, empNo});
    }
};
