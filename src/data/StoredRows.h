#pragma once

#include "data/CellValues.h"
#include "data/ColumnRules.h"
#include "data/Money.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

// The one way a core reads stored rows. A query over one table (or a join: its tables in the
// order their columns are looked up), its bound values and the key columns that name a row.
// Each cell is read through the accessor of the kind its column holds, with the limits the
// schema gives it (ColumnRules); a cell that is not what its column holds throws
// DataValueError naming table, row, column and value, and a failed step throws DbError with
// the engine's cause. Nothing is ever read as 0 in place of a value that is not one.
//
//   StoredRows rows(db, {"SaWon"}, "select EmpNo, Gibon from SaWon where DeptNo = ?",
//                   {dept}, {"EmpNo"});
//   while (rows.next())
//       pay += rows.won(1);
//
// A selected expression that is no column of the tables (count(*), a case) is read with the
// accessor's kind and default limits (not below 0); alias it to the column it stands for to
// take that column's rule ("... as ExtTime").
class StoredRows {
public:
    StoredRows(const QSqlDatabase &db, QStringList tables, const QString &sql,
               const QVariantList &binds = {}, QStringList keys = {});

    // The next row; false after the last. Throws DbError when the engine fails a step.
    bool next();

    // The index of a selected column by its name (as selected or aliased); a name not selected
    // is a fault of the program (std::logic_error).
    int column(const QString &name) const;

    QString text(int c) const;
    Money won(int c) const;
    qint64 count(int c) const;
    Decimal rate(int c) const;
    int minutes(int c) const;  // kEmptyTime for a blank time
    QString date(int c) const;  // "" for the blank mask
    bool flag(int c) const;
    bool isNull(int c) const;
    // Why the cell does not fit its column, "" when it does: for a listing of every bad cell
    // rather than a stop at the first.
    QString problem(int c) const;
    // The table a selected column belongs to ("" for an expression) and its name as the schema
    // spells it.
    QString tableOf(int c) const { return columns_.at(c).table; }
    QString nameOf(int c) const { return columns_.at(c).name; }
    int columnCount() const { return int(columns_.size()); }

    QString text(const QString &name) const { return text(column(name)); }
    Money won(const QString &name) const { return won(column(name)); }
    qint64 count(const QString &name) const { return count(column(name)); }
    Decimal rate(const QString &name) const { return rate(column(name)); }
    int minutes(const QString &name) const { return minutes(column(name)); }
    QString date(const QString &name) const { return date(column(name)); }
    bool flag(const QString &name) const { return flag(column(name)); }

    // "사원번호 0003, 근태일자 2026-11-05": the current row as its key columns name it.
    QString rowName() const;
    // "근태 자료 (사원번호 0003, 근태일자 2026-11-05), 연장근로시간 칸": where the current row's
    // cell c lies, in the Korean names of StoredCellNames, for a refusal: the rows are not read
    // further after it (an item slot's name is read on the same connection).
    QString placeOf(int c) const;

    // The one row of a query that gives exactly one (an aggregate); throws DbError when it
    // gives none.
    void one();

private:
    struct Column {
        QString name;
        QString table;  // "" for an expression
        ColumnRule rule;
    };
    const Column &checked(int c, CellKind kind) const;
    [[noreturn]] void refuse(int c, const QString &reason) const;
    QString columnName(int c) const;
    void resolveColumns();

    QSqlDatabase db_;
    mutable QSqlQuery q_;  // mutable: a refusal ends the reading (placeOf)
    QString sql_;
    QStringList tables_;
    QStringList keyNames_;
    std::vector<int> keys_;
    std::vector<Column> columns_;
};
