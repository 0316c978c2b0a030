/*
 * Gathers rows and writes them with multi-row insert statements. add appends a row's values to one
 * flat list and runs a full statement as soon as enough rows are held; flush writes a shorter
 * remainder and so has to follow the last add. Statements are prepared once per row count and
 * reused.
 */
#include "payroll/BatchInsert.h"

#include "data/DbError.h"
#include "data/SqlEngine.h"

#include <QSqlError>
#include <algorithm>

int rowsPerStatementFor(const QSqlDatabase &db)
{
    return engineOf(db) == SqlEngine::Server ? kServerRowsPerStatement : kFileRowsPerStatement;
}

BatchInsert::BatchInsert(const QSqlDatabase &db, QString table, QStringList columns,
                         int rowsPerStatement)
    : db_(db), table_(std::move(table)), columns_(std::move(columns)),
      rowsPerStatement_(std::max(1, rowsPerStatement))
{
    const int values = rowsPerStatement_ * int(columns_.size());
    names_.reserve(values);
    for (int i = 0; i < values; ++i)
        names_ << QStringLiteral(":v%1").arg(i);
    // Prepares the full-size statement now, so a prepare that fails throws DbError before any row
    // is added.
    statement(rowsPerStatement_);
    pending_.reserve(rowsPerStatement_ * columns_.size());
}

// Two rows of columns a and b give "insert into T (a, b) values (:v0, :v1), (:v2, :v3)". Names run
// on across rows, so value i of the flat list belongs to :vi.
QString BatchInsert::sql(int rows) const
{
    QStringList tuples;
    for (int r = 0; r < rows; ++r) {
        const QStringList names = names_.mid(r * columns_.size(), columns_.size());
        tuples << QLatin1Char('(') + names.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return QStringLiteral("insert into ") + table_ + QStringLiteral(" (")
           + columns_.join(QStringLiteral(", ")) + QStringLiteral(") values ")
           + tuples.join(QStringLiteral(", "));
}

QSqlQuery &BatchInsert::statement(int rows)
{
    auto found = statements_.find(rows);
    if (found != statements_.end())
        return *found;
    QSqlQuery q(db_);
    const QString text = sql(rows);
    if (!q.prepare(text))
        throw DbError(q.lastError(), text);
    return *statements_.insert(rows, q);
}

void BatchInsert::exec(int rows)
{
    QSqlQuery &q = statement(rows);
    const int values = rows * int(columns_.size());
    for (int i = 0; i < values; ++i)
        q.bindValue(names_.at(i), pending_.at(i));
    // The rows are gone whether or not they were written: a refused batch ends the caller's
    // transaction, and holding them would write them again with the next one.
    pending_.clear();
    if (!q.exec())
        throw DbError(q.lastError(), q.lastQuery());
}

void BatchInsert::add(const QVariantList &values)
{
    // Row limits are known only from the count, so values must hold exactly one value per column,
    // in column order; otherwise later rows would shift.
    pending_ << values;
    if (pending_.size() >= rowsPerStatement_ * columns_.size())
        exec(rowsPerStatement_);
}

void BatchInsert::flush()
{
    // With 2 columns, 6 values left over make a statement of 3 rows.
    if (!pending_.isEmpty())
        exec(int(pending_.size() / columns_.size()));
}
