/*
 * Appends one column name and one "1" or "0" per item code to two lists that must stay paired by
 * position.
 */
#include "data/ItemFlags.h"

#include <algorithm>

void appendItemFlags(const QStringList &codes, const QList<bool> &ticks, UnlistedItems unlisted,
                     QStringList &columns, QVariantList &values)
{
    // With 5 codes and 3 ticks WriteZero gives 5 columns, the last two "0", and Skip gives 3;
    // ticks beyond the codes are ignored.
    const int count = unlisted == UnlistedItems::WriteZero
                          ? int(codes.size())
                          : std::min(int(ticks.size()), int(codes.size()));
    for (int i = 0; i < count; ++i) {
        columns << codes.at(i);
        values << QString(i < ticks.size() && ticks.at(i) ? QStringLiteral("1")
                                                          : QStringLiteral("0"));
    }
}
