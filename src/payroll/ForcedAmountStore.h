#pragma once

#include "data/Money.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TdmZeze;

// One forced amount as the list shows it, with the employee's and the item's names looked up.
struct ForcedRow {
    QString EmpNo;
    QString Code;  // "N01".."N20", "G01".."G10"
    Money Keum;
    QString Bigo;
    QString EmpName;   // SaWon's, empty when the employee is gone
    QString CodeName;  // SuDang's SuGongName, empty when the slot is not defined
};

// The Force rows: at most one per employee and item. A refused statement throws DbError and
// leaves the data as it was.
class ForcedAmountStore {
public:
    explicit ForcedAmountStore(TdmZeze &dm) : dm_(dm) {}

    // Every forced amount, by employee number, then item code.
    QList<ForcedRow> rows() const;
    // The names of every defined item, allowances and deductions, in table order; a name may
    // stand twice.
    QStringList itemNames() const;
    // The code an item name is stored under: the first SuDang row bearing it; "" when none.
    QString codeOfName(const QString &name) const;
    // Overwrites the amount and note of (empNo, code), or adds the row; an employee number the
    // personnel record does not know is refused (DataValueError).
    void save(const QString &empNo, const QString &code, Money keum, const QString &bigo);
    void remove(const QString &empNo, const QString &code);

private:
    TdmZeze &dm_;
};

// The position of the row of (empNo, code) in rows, or -1.
int forcedIndex(const QList<ForcedRow> &rows, const QString &empNo, const QString &code);
