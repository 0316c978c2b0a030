#include "personnel/JobDefaults.h"

#include "data/CheckedValues.h"
#include "data/TdmZeze.h"

#include <QSqlQuery>

JobDefaults readJobDefaults(TdmZeze &dm, const QString &JikNo)
{
    JobDefaults d;
    d.allowances = dm.chkReadJik('1', '1', JikNo);
    d.deductions = dm.chkReadJik('1', '2', JikNo);
    QSqlQuery q = dm.qryOpen(QStringLiteral("select Bonus from JikJong where JikNo = ?"), {JikNo});
    if (q.next())
        d.bonus = checkedMoney(q.value(0), QStringLiteral("직종 ") + JikNo, QStringLiteral("상여금"));
    return d;
}
