#pragma once

#include "data/ZezeFixture.h"

// A workplace with n allowance and m deduction items named "수당i" / "공제i" in the slots
// N01.. and G01.., and Pay rows added per test.
struct PayslipWorkplace {
    ZezeFolder folder;
    std::unique_ptr<TdmZeze> dm;

    explicit PayslipWorkplace(int allowances = 3, int deductions = 3)
    {
        QStringList rows;
        for (int i = 1; i <= 20; ++i)
            rows << suDangRow(QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0')),
                              i <= allowances ? QStringLiteral("수당%1").arg(i) : QString(),
                              QStringLiteral("1"));
        for (int i = 1; i <= 10; ++i)
            rows << suDangRow(QStringLiteral("G%1").arg(i, 2, 10, QLatin1Char('0')),
                              i <= deductions ? QStringLiteral("공제%1").arg(i) : QString(),
                              QStringLiteral("2"));
        rows << QStringLiteral("insert into JikJong (JikNo, JikName, PayType) values ('01', '사무직', '01')");
        folder.standard(rows);
        dm = folder.openModule();
    }

    // A Pay row of month for empNo: item slot k (1-based) holds k * 1,000 + the row's base,
    // N the sum of base pay and items, G the deductions, RealMoney the difference.
    void addPay(const QString &month, const QString &empNo, const QString &name,
                qlonglong gibon = 2150000)
    {
        QStringList cols = {"PayMonth", "Gubun", "EmpNo", "EmpName", "DeptName", "PosiName",
                            "Hobong", "WorkDay", "Gibon", "Bonus", "TaxSo", "TaxJu", "Gabul"};
        QVariantList vals = {month, "0", empNo, name, "총무부", "대리", "1호봉", 22, gibon, 0,
                             35000, 3500, 0};
        qlonglong n = gibon, g = 38500;
        for (int k = 1; k <= 20; ++k) {
            cols << QStringLiteral("N%1").arg(k, 2, 10, QLatin1Char('0'));
            vals << k * 1000;
            n += k * 1000;
        }
        for (int k = 1; k <= 10; ++k) {
            cols << QStringLiteral("G%1").arg(k, 2, 10, QLatin1Char('0'));
            vals << k * 100;
            g += k * 100;
        }
        cols << "N" << "G" << "RealMoney";
        vals << n << g << n - g;
        QStringList marks;
        for (qsizetype i = 0; i < cols.size(); ++i)
            marks << QStringLiteral("?");
        dm->qryExec(QStringLiteral("insert into Pay (%1) values (%2)")
                        .arg(cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                    vals);
    }
};
