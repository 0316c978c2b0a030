#pragma once

#include "data/ZezeFixture.h"

// A workplace "한빛상사" (214-81-35790) with employees and Pay rows added per test. A Pay row's
// premiums are distinct per insurance so that a statement reading the wrong column shows it:
// pension p, employment p / 10 + 1, health p * 2.
struct StatementWorkplace {
    ZezeFolder folder;
    std::unique_ptr<TdmZeze> dm;

    StatementWorkplace()
    {
        folder.standard({QStringLiteral(
            "insert into Com (\"상호\", \"사업자등록번호\") values ('한빛상사', '214-81-35790')")});
        dm = folder.openModule();
    }

    // The program folder, with its closing slash (as windows are opened on).
    QString programFolder() const { return folder.program(); }

    void addEmployee(const QString &empNo, const QString &name, const QString &inDate = "2020-03-02",
                     const QString &outDate = "    -  -  ")
    {
        dm->qryExec("insert into SaWon (EmpNo, EmpName, JuminNo, InDate, OutDate) "
                    "values (?, ?, ?, ?, ?)",
                    {empNo, name, QStringLiteral("800101-1%1").arg(empNo, 6, QLatin1Char('0')),
                     inDate, outDate});
    }

    void addPay(const QString &month, const QString &empNo, qlonglong pension)
    {
        dm->qryExec("insert into Pay (PayMonth, EmpNo, G01, G02, G03) values (?, ?, ?, ?, ?)",
                    {month, empNo, pension, pension / 10 + 1, pension * 2});
    }
};
