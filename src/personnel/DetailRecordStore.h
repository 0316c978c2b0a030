#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TdmZeze;

// One of the employee's detail tables shown as a grid (licences, family, schooling, previous
// work, appointments, rewards): the columns kept besides EmpNo, the order of the grid and the
// texts of its columns, codes turned into their names.
struct DetailKind {
    QString table;
    QStringList columns;  // without EmpNo, in the order of DetailRow::values
    QString orderBy;      // empty: table order
    QStringList titles;   // the grid's column titles
    // The grid's cells of one row: values in columns order.
    std::function<QStringList(TdmZeze &, const QStringList &values)> cells;

    int indexOf(const QString &column) const { return int(columns.indexOf(column)); }

    static const DetailKind &license();
    static const DetailKind &family();
    static const DetailKind &school();
    static const DetailKind &preWork();
    static const DetailKind &bal();
    static const DetailKind &sang();
};

// A stored row: its rowid (SCHOOL has no id column of its own) and its values.
struct DetailRow {
    qint64 rowId = 0;
    QStringList values;
};

// Reads and writes the rows of one employee in one detail table. Statements that fail throw
// DbError.
class DetailRecordStore {
public:
    DetailRecordStore(TdmZeze &dm, const DetailKind &kind) : dm_(dm), kind_(kind) {}

    const DetailKind &kind() const { return kind_; }
    QList<DetailRow> rows(const QString &empNo);
    // Overwrites the row rowId, or adds a row when rowId is 0. Returns the row's rowid.
    qint64 save(const QString &empNo, qint64 rowId, const QStringList &values);
    void remove(qint64 rowId);

private:
    TdmZeze &dm_;
    const DetailKind &kind_;
};

// The question asked before a grid row is deleted ("... 항목을 삭제하시겠습니까?").
QString detailDeleteQuestion(TdmZeze &dm, const DetailKind &kind, const QStringList &values);
