/*
 * Gathers the ticks that differ from AllowanceCache into a list, then writes that list under one
 * transaction guard and reloads the cache.
 */
#include "attendance/AbsenceItemFlags.h"

#include "data/TdmZeze.h"

namespace {

bool cachedFlag(const AllowanceEntry &e, int which)
{
    return which == 1 ? e.MinDay1 : which == 2 ? e.MinDay2 : e.MinDay3;
}

}  // namespace

void saveMinDayFlags(TdmZeze &dm, const std::array<QList<bool>, 3> &ticked)
{
    struct Change {
        QString code;
        int which;
        bool value;
    };
    // Taken before writing: the cache is not touched until the reload.
    QList<Change> changes;
    const auto &items = dm.caches().AllowanceCache;
    for (int which = 1; which <= 3; ++which) {
        for (int i = 0; i < items.size(); ++i) {
            // A list shorter than the cache yields false here, so an item without a tick entry has
            // its set flag cleared.
            const bool tick = ticked[which - 1].value(i);
            if (tick != cachedFlag(items.at(i), which))
                changes.append({items.at(i).SuGongNo, which, tick});
        }
    }
    try {
        TransactionGuard tx(dm);
        for (const Change &c : changes)
            dm.UpdateBoolean(c.code, c.which, c.value);
        tx.commit();
    } catch (...) {
        // The guard is already destroyed here, so the reload follows its cleanup.
        dm.ReGetSuGong();
        throw;
    }
    dm.ReGetSuGong();
}
