#include "reports/LabourCostData.h"

#include "data/CheckedValues.h"
#include "data/TdmZeze.h"

#include <QSqlQuery>

int LabourCost::positions() const
{
    int n = 0;
    while (n < 31 && days[n] > 0)
        ++n;
    return n;
}

LabourCostResult readLabourCost(TdmZeze &dm, const QString &month)
{
    LabourCostResult r;
    LabourCost &s = r.statement;
    s.month = month;
    QSqlQuery head = dm.qryOpen(QStringLiteral("select sDate, eDate, chkGongSa, GongSa, chkSoJang, "
                                               "SoJang, %1 from Payilm where PayMonth = ?")
                                    .arg(dayColumnList()),
                                {month});
    if (!head.next()) {
        r.message = month + QStringLiteral("월분 계산자료가 없습니다.\r먼저 계산해 주세요.");
        return r;
    }
    const QString headRow = QStringLiteral("일용 노무비 ") + month;
    s.sDate = checkedDate(head.value(0).toString(), headRow, QStringLiteral("시작일"));
    s.eDate = checkedDate(head.value(1).toString(), headRow, QStringLiteral("종료일"));
    s.chkGongSa = head.value(2).toInt() != 0;
    s.GongSa = head.value(3).toString();
    s.chkSoJang = head.value(4).toInt() != 0;
    s.SoJang = head.value(5).toString();
    for (int k = 0; k < 31; ++k)
        s.days[k] = checkedCount(head.value(6 + k), headRow, QStringLiteral("%1번째 날").arg(k + 1),
                                 0, 31);
    s.company = dm.getComName(QStringLiteral("상호"));

    QSqlQuery q = dm.qryOpen(QStringLiteral("select EmpNo, EmpName, PartName, PosiName, JuminNo1, "
                                            "JuminNo2, Addr1, Addr2, DayNum, Danga, N, Gabul, "
                                            "TaxSo, TaxJu, RealMoney, %1 from Payil "
                                            "where PayMonth = ? order by EmpNo")
                                 .arg(dayColumnList()),
                             {month});
    while (q.next()) {
        LabourCostRow w;
        w.EmpNo = q.value(0).toString();
        w.EmpName = q.value(1).toString();
        w.PartName = q.value(2).toString();
        w.PosiName = q.value(3).toString();
        w.JuminNo1 = q.value(4).toString();
        w.JuminNo2 = q.value(5).toString();
        w.Addr1 = q.value(6).toString();
        w.Addr2 = q.value(7).toString();
        const QString row = employeeRow(w.EmpNo, w.EmpName);
        w.DayNum = DayUnits::fromStored(q.value(8), row, QStringLiteral("출역일수"));
        w.Danga = checkedMoney(q.value(9), row, QStringLiteral("노무비 단가"));
        w.N = checkedMoney(q.value(10), row, QStringLiteral("노무비 총액"));
        w.Gabul = checkedMoney(q.value(11), row, QStringLiteral("가불 금액"));
        w.TaxSo = checkedMoney(q.value(12), row, QStringLiteral("소득세"));
        w.TaxJu = checkedMoney(q.value(13), row, QStringLiteral("주민세"));
        w.RealMoney = checkedMoney(q.value(14), row, QStringLiteral("차감 지급액"));
        for (int k = 0; k < 31; ++k)
            w.p[k] = DayUnits::fromStored(q.value(15 + k), row, QStringLiteral("%1번째 날").arg(k + 1));
        s.rows << w;
    }
    if (s.rows.isEmpty())
        r.message = month + QStringLiteral("월분에 출력할 사원이 없습니다.");
    return r;
}
