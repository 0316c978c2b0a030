#pragma once

#include "support/Workplace.h"

#include <QStringList>

// A delivered workplace with job type 02 paid by the daily-worker wage run (pay form "06"),
// and quick ways to add daily workers and their attendance grid rows.
struct DailyWorkplace : Workplace {
    DailyWorkplace()
    {
        if (!ready())
            return;
        exec("update JikJong set JikName = '일용직', PayType = '06' where JikNo = '02'");
    }

    void worker(const QString &empNo, const QString &name, qint64 dayRate,
                const QString &inDate = QStringLiteral("2010-01-01"),
                const QString &outDate = QStringLiteral("    -  -  "),
                const QString &jikNo = QStringLiteral("02"))
    {
        exec("insert into SaWon (EmpNo, EmpName, JikNo, DeptNo, PosiNo, InDate, OutDate, Gibon, "
             "JuminNo, Addr1, Addr2) values (?, ?, ?, '', '', ?, ?, ?, ?, '서울 금천구', '1-2')",
             {empNo, name, jikNo, inDate, outDate, dayRate, QStringLiteral("700101-1234567")});
    }

    // A grid row of a month: units[i] is day i + 1 (text as typed; missing days are 0). An
    // empty day is stored as the file keeps it, as text; the server's real column holds no
    // text, so there it is null.
    void attendance(const QString &empNo, const QString &month, const QStringList &units,
                    int monthEnd = 31)
    {
        QString cols = QStringLiteral("EmpNo, EmpName, PayMonth, MonthEnd");
        QString marks = QStringLiteral("?, '', ?, ?");
        QVariantList v{empNo, month, monthEnd};
        for (int i = 0; i < units.size(); ++i) {
            cols += QStringLiteral(", p%1").arg(i + 1);
            marks += QStringLiteral(", ?");
            v << (units[i].isEmpty() && TestEngine::onServer() ? QVariant() : QVariant(units[i]));
        }
        exec(QStringLiteral("insert into GunTae2 (%1) values (%2)").arg(cols, marks), v);
    }

    // Payil of the month, one text per worker: "EmpNo DayNum N TaxSo TaxJu Gabul RealMoney".
    QStringList wages(const QString &month) const
    {
        return rows("select EmpNo, DayNum, N, TaxSo, TaxJu, Gabul, RealMoney from Payil "
                    "where PayMonth = ? order by EmpNo",
                    {month});
    }
};
