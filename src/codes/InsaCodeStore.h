#pragma once

#include "codes/CodeListStore.h"

#include <QList>
#include <QString>
#include <optional>

class TdmZeze;

// The personnel codes: eight groups ("01" licences ... "08" rewards and punishments) of short
// codes with names, in the table INSACODE. Codes are stored as typed (trimmed), not padded.
// A refused statement throws DbError; a save or delete then leaves the data as it was.
class InsaCodeStore {
public:
    explicit InsaCodeStore(TdmZeze &dm);

    static constexpr int groupCount = 8;
    // The group of the tab at position index (0..7): "01" .. "08".
    static QString groupOfTab(int index);

    // The group's rows in code order.
    QList<CodeRow> rows(const QString &gubn) const;
    // The name of (gubn, code), or nothing when there is no such row.
    std::optional<QString> nameOf(const QString &gubn, const QString &code) const;
    // Whether a save would write: neither the trimmed code nor the trimmed name is empty.
    static bool canSave(const QString &code, const QString &name);
    // Renames the row (gubn, trimmed code) to the trimmed name, or adds it, in a transaction
    // begun unless one is open. Does nothing unless canSave.
    void save(const QString &gubn, const QString &code, const QString &name);
    void remove(const QString &gubn, const QString &code);

private:
    TdmZeze &dm_;
};
