#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

// The item flag columns (N01.., G01..) of a row written from the ticks of an item check list:
// "1" ticked, "0" not, one column per listed item code.
enum class UnlistedItems {
    WriteZero,  // items beyond the ticks are written "0" (a job type always sets every flag)
    Skip,       // only the items that have a tick are written (a cleared list writes nothing)
};

void appendItemFlags(const QStringList &codes, const QList<bool> &ticks, UnlistedItems unlisted,
                     QStringList &columns, QVariantList &values);

// The same for the items of a code cache, in cache order.
template <typename Cache>
void appendItemFlags(const Cache &cache, const QList<bool> &ticks, UnlistedItems unlisted,
                     QStringList &columns, QVariantList &values)
{
    QStringList codes;
    for (int i = 0; i < cache.size(); ++i)
        codes << cache.codeAt(i);
    appendItemFlags(codes, ticks, unlisted, columns, values);
}
