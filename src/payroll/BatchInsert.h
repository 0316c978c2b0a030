#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The rows of one insert statement a run writes, by engine. On a server every statement is a
// round trip: 64 rows make them few and stay far below its limits on bound values (Pay has 56
// columns). The file has no round trips, and its parser looks each placeholder up among those
// before it, so a long statement costs more to prepare than it saves a run of a small
// workplace; a few rows together still save most of the per-statement work.
inline constexpr int kServerRowsPerStatement = 64;
inline constexpr int kFileRowsPerStatement = 8;
int rowsPerStatementFor(const QSqlDatabase &db);

// Several rows of one table in one insert statement: a run writes about seventeen rows per
// employee, and on a server each statement is a round trip, so one statement per row made the
// run many times slower than its calculation. Every value stays a bound parameter, bound by a
// name made once: binding by position makes the driver format a name for every value, which
// cost more than writing it. The statement of each size is prepared once and kept: the full
// batch's from the start, the remainder's when it is first written.
class BatchInsert {
public:
    // Throws DbError when the full batch's statement cannot be prepared.
    BatchInsert(const QSqlDatabase &db, QString table, QStringList columns, int rowsPerStatement);
    // Holds one row (its values in the order of the columns); throws DbError when the batch
    // this row completes is refused.
    void add(const QVariantList &values);
    // Writes the rows held; throws DbError when they are refused.
    void flush();

private:
    QString sql(int rows) const;
    QSqlQuery &statement(int rows);
    void exec(int rows);

    QSqlDatabase db_;
    QString table_;
    QStringList columns_;
    int rowsPerStatement_;
    QHash<int, QSqlQuery> statements_;  // by rows per statement
    QStringList names_;                 // the placeholders, row after row
    QVariantList pending_;
};
