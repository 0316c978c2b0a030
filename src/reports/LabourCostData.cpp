/*
 * Loads a month's stored wage run in two steps: the head from Payilm, then the employees from
 * Payil. Without a head the read stops there; without employees the head data stays in the result,
 * but the message makes ok() false. Both selects insert the same list of day columns, and the
 * values are fetched by number, so the order of the fields must match the numbers used below.
 */
#include "reports/LabourCostData.h"

#include "data/StoredRows.h"
#include "data/TdmZeze.h"

// Stops at the first position without a day number, so a period of 28 filled positions gives 28
// and anything after a gap is not counted. The bound is tested first, which keeps a full array of
// 31 from being read past its end.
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
    StoredRows head(dm.ZezeConn(), {QStringLiteral("Payilm")},
                    QStringLiteral("select sDate, eDate, chkGongSa, GongSa, chkSoJang, "
                                   "SoJang, %1, PayMonth from Payilm where PayMonth = ?")
                        .arg(dayColumnList()),
                    {month}, {QStringLiteral("PayMonth")});
    if (!head.next()) {
        r.message = month + QStringLiteral("월분 계산자료가 없습니다.\r먼저 계산해 주세요.");
        return r;
    }
    s.sDate = head.date(0);
    s.eDate = head.date(1);
    s.chkGongSa = head.flag(2);
    s.GongSa = head.text(3);
    s.chkSoJang = head.flag(4);
    s.SoJang = head.text(5);
    // Six fields precede the day columns here, so position k is column 6 + k.
    for (int k = 0; k < 31; ++k)
        s.days[k] = int(head.count(6 + k));
    s.company = dm.getComName(QStringLiteral("상호"));

    StoredRows q(dm.ZezeConn(), {QStringLiteral("Payil")},
                 QStringLiteral("select EmpNo, EmpName, PartName, PosiName, JuminNo1, "
                                "JuminNo2, Addr1, Addr2, DayNum, Danga, N, Gabul, "
                                "TaxSo, TaxJu, RealMoney, %1 from Payil "
                                "where PayMonth = ? order by EmpNo")
                     .arg(dayColumnList()),
                 {month}, {QStringLiteral("EmpNo"), QStringLiteral("EmpName")});
    while (q.next()) {
        LabourCostRow w;
        w.EmpNo = q.text(0);
        w.EmpName = q.text(1);
        w.PartName = q.text(2);
        w.PosiName = q.text(3);
        w.JuminNo1 = q.text(4);
        w.JuminNo2 = q.text(5);
        w.Addr1 = q.text(6);
        w.Addr2 = q.text(7);
        w.DayNum = DayUnits::read(q, 8);
        w.Danga = q.won(9);
        w.N = q.won(10);
        w.Gabul = q.won(11);
        w.TaxSo = q.won(12);
        w.TaxJu = q.won(13);
        w.RealMoney = q.won(14);
        // Fifteen fields come first in this select, so the same position is column 15 + k.
        for (int k = 0; k < 31; ++k)
            w.p[k] = DayUnits::read(q, 15 + k);
        s.rows << w;
    }
    if (s.rows.isEmpty())
        r.message = month + QStringLiteral("월분에 출력할 사원이 없습니다.");
    return r;
}
