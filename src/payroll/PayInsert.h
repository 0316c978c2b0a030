#pragma once

#include "payroll/BatchInsert.h"

class QSqlDatabase;
struct PayRow;

// The Pay rows of a run, written several to a statement: on a server each statement is a
// round trip, and one a row was most of the run's time there. flush() before the commit writes
// the last of them.
class PayInsert {
public:
    // Throws DbError when the statement cannot be prepared. Without a size, the engine's
    // (rowsPerStatementFor).
    explicit PayInsert(const QSqlDatabase &db);
    PayInsert(const QSqlDatabase &db, int rowsPerStatement);

    // Throws DbError when the batch this row completes is refused.
    void add(const PayRow &row);
    // Writes the rows still held. Throws DbError like add().
    void flush();

private:
    BatchInsert rows_;
};
