/*
 * Collects one job type's defaults through the shared data module: the ticked item lists first,
 * then the bonus from its JikJong row.
 */
#include "personnel/JobDefaults.h"

#include "data/StoredRows.h"
#include "data/TdmZeze.h"

#include <QSqlQuery>

JobDefaults readJobDefaults(TdmZeze &dm, const QString &JikNo)
{
    JobDefaults d;
    d.allowances = dm.chkReadJik('1', '1', JikNo);
    d.deductions = dm.chkReadJik('1', '2', JikNo);
    StoredRows q(dm.ZezeConn(), {QStringLiteral("JikJong")},
                 QStringLiteral("select JikNo, JikName, Bonus from JikJong where JikNo = ?"), {JikNo},
                 {QStringLiteral("JikNo"), QStringLiteral("JikName")});
    // Without a matching row the bonus keeps its default value.
    if (q.next())
        d.bonus = q.won(2);
    return d;
}
