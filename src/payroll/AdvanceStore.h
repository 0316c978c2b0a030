#pragma once

#include "data/Money.h"

#include <QList>
#include <QString>
#include <optional>

class TdmZeze;

// One advance as the list shows it. id names the stored row, so a delete removes the row the
// list shows even where old data holds two advances of one date and employee.
struct AdvanceRow {
    qint64 id = 0;
    QString GabulDate;  // "yyyy-mm-dd"
    QString EmpNo;
    QString EmpName;
    Money GabulKeum;
    QString Bigo;
};

// The GaBul rows: at most one advance per date and employee. A refused statement throws DbError
// and leaves the data as it was.
class AdvanceStore {
public:
    explicit AdvanceStore(TdmZeze &dm) : dm_(dm) {}

    // Every advance, by GabulDate, then EmpNo.
    QList<AdvanceRow> rows() const;
    std::optional<AdvanceRow> find(const QString &date, const QString &empNo) const;
    // Overwrites the advance of (GabulDate, EmpNo) or adds one; returns the stored row's id.
    // The name stored is the personnel record's (row.EmpName is not read); an employee number
    // it does not know is refused (DataValueError).
    qint64 save(const AdvanceRow &row);
    void remove(qint64 id);

private:
    TdmZeze &dm_;
};

// The position of the first advance of date in rows, or -1.
int firstAdvanceOn(const QList<AdvanceRow> &rows, const QString &date);
// The position of the row with id, or -1.
int advanceIndex(const QList<AdvanceRow> &rows, qint64 id);
