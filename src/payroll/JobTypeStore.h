#pragma once

#include "data/Money.h"

#include <QList>
#include <QString>

class TdmZeze;

// One job type as the grid shows it.
struct JobTypeRow {
    QString JikNo, JikName, PayType;
    Money Bonus;
    QString HoStart, HoEnd;
};

// What the job type window holds when it saves: the boxes, and the item check lists in the
// order of the allowance and deduction caches (line i stands for cache entry i).
struct JobTypeEntry {
    QString JikNo;
    QString JikName;
    int payTypeIndex = -1;
    Money Bonus;
    QList<bool> allowances;
    QList<bool> deductions;
    QString HoStart, HoEnd;  // pay-step codes of the range; "" when none is chosen
};

// The job types (JikJong). The system has the two rows "01" and "02"; save and clear change a
// row and never add or remove one while it exists.
class JobTypeStore {
public:
    explicit JobTypeStore(TdmZeze &dm);

    // All rows by JikNo.
    QList<JobTypeRow> rows() const;

    // Writes the entry into the row keyed rowJikNo (the row the grid stands on; its code
    // becomes entry.JikNo): JikNo, JikName, PayType, Bonus, the flag column of every listed
    // item ("1" ticked, "0" not), HoStart and HoEnd, and nothing else. Items without a name
    // are not listed, so their columns stay as they were. With no row to stand on (an empty
    // table) the entry becomes a new row. One transaction, begun unless one is open; a failure
    // throws DbError with nothing written.
    void save(const QString &rowJikNo, const JobTypeEntry &entry);

    // The job type falls out of use: no name, pay form "01", bonus 0, no step range, Bigo
    // emptied and no item chosen. The row and its code remain.
    void clear(const QString &rowJikNo);

private:
    TdmZeze &dm_;
};
