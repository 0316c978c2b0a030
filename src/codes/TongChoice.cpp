/*
 * Writes the ordinary-wage ticks back to table SuDang and then reloads the cache they were
 * compared with, on success and on failure alike.
 */
#include "codes/TongChoice.h"

#include "data/TdmZeze.h"

void saveTong(TdmZeze &dm, const QList<bool> &ticked)
{
    struct Change {
        QString code, value;
    };
    QList<Change> changes;
    const auto &items = dm.caches().AllowanceCache;
    for (int i = 0; i < items.size(); ++i) {
        // A ticked list shorter than the cache reads as false past its end, so those items count
        // as "0".
        const QString value = ticked.value(i) ? QStringLiteral("1") : QStringLiteral("0");
        if (value != items.at(i).Tong)
            changes.append({items.at(i).SuGongNo, value});
    }
    try {
        for (const Change &c : changes)
            dm.qryExec(QStringLiteral("update SuDang set Tong = ? where SuGongNo = ?"),
                       {c.value, c.code});
    } catch (...) {
        dm.ReGetSuGong();
        throw;
    }
    dm.ReGetSuGong();
}
