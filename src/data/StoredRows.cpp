/*
 * Runs one query and pairs each result column with its schema rule, so that reading a cell also
 * checks it. The constructor prepares, binds, executes and resolves the columns; next then has to
 * reach a row before any cell is read. The typed accessors first compare the column's kind with
 * the one asked for, then convert the value. A conversion that fails goes to refuse, which adds
 * the cell's place and throws; this may end the query, so the object is not read further.
 */
#include "data/StoredRows.h"

#include "data/DataValueError.h"
#include "data/DbError.h"
#include "data/StoredCellNames.h"

#include <QSqlError>
#include <QSqlRecord>
#include <stdexcept>

StoredRows::StoredRows(const QSqlDatabase &db, QStringList tables, const QString &sql,
                       const QVariantList &binds, QStringList keys)
    : db_(db), q_(db), sql_(sql), tables_(std::move(tables)), keyNames_(std::move(keys))
{
    // Each row is looked at once: the driver keeps no copy of the rows already read.
    q_.setForwardOnly(true);
    if (!q_.prepare(sql))
        throw DbError(q_.lastError(), sql);
    for (int i = 0; i < binds.size(); ++i)
        q_.bindValue(i, binds.at(i));
    if (!q_.exec())
        throw DbError(q_.lastError(), sql);
    resolveColumns();
}

void StoredRows::resolveColumns()
{
    const QSqlRecord record = q_.record();
    const ColumnRules &rules = ColumnRules::zeze();
    columns_.reserve(record.count());
    for (int i = 0; i < record.count(); ++i) {
        Column c;
        c.name = record.fieldName(i);
        // The first listed table with a column of this name supplies the rule, so the order of
        // tables_ matters in a join. A column that matches none keeps an empty table and a default
        // rule, which marks it as an expression.
        for (const QString &t : tables_) {
            if (const ColumnRule *r = rules.find(t, c.name)) {
                c.table = t;
                c.rule = *r;
                c.name = r->name;  // a server folds unquoted names to lower case
                break;
            }
        }
        columns_.push_back(c);
    }
    // Keys are looked up once columns_ is filled, because column searches it. A key that was not
    // selected throws here, before any row is read.
    for (const QString &k : keyNames_)
        keys_.push_back(column(k));
}

bool StoredRows::next()
{
    if (q_.next())
        return true;
    // The query's next gives false both at the end and on an error; without this test a broken
    // read would pass for a complete one.
    if (q_.lastError().isValid())
        throw DbError(q_.lastError(), sql_);
    return false;
}

void StoredRows::one()
{
    // Only the absence of a row is an error here; a second row is not looked for.
    if (!next())
        throw DbError(QStringLiteral("no row"), sql_);
}

int StoredRows::column(const QString &name) const
{
    // When two selected columns share a name, the first is returned; an alias or an index reaches
    // the other.
    for (int i = 0; i < int(columns_.size()); ++i)
        if (columns_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    throw std::logic_error(("column not selected: " + name + " in " + sql_).toStdString());
}

const StoredRows::Column &StoredRows::checked(int c, CellKind kind) const
{
    const Column &col = columns_.at(c);
    // Asking for the wrong kind is a mistake in the calling code, so it throws logic_error and not
    // the DataValueError of a bad stored value. Expressions have no kind to compare and pass.
    if (!col.table.isEmpty() && col.rule.kind != kind)
        throw std::logic_error(("column " + col.table + "." + col.name + " holds "
                                + cellKindName(col.rule.kind) + ", read as "
                                + cellKindName(kind)).toStdString());
    return col;
}

QString StoredRows::rowName() const
{
    QStringList parts;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        // A key left blank (an advance without the name beside it) names nothing.
        const QString value = q_.value(keys_[i]).toString().trimmed();
        if (!value.isEmpty())
            parts << QStringLiteral("%1 %2").arg(columnName(keys_[i]), value);
    }
    return parts.join(QStringLiteral(", "));
}

QString StoredRows::columnName(int c) const
{
    const Column &col = columns_.at(c);
    // The overload without a connection is used because rowName may be called while rows are still
    // being read, when a second query could not run on a server connection.
    return col.table.isEmpty() ? col.name : storedColumnName(col.table, col.name);
}

QString StoredRows::placeOf(int c) const
{
    const Column &col = columns_.at(c);
    const QString table = col.table.isEmpty() ? tables_.value(0) : col.table;
    // The key values belong to the current row, so they are taken before finish below discards it.
    const QString row = rowName();
    QString column = col.name;
    if (!col.table.isEmpty()) {
        // An item slot's name is read from its own table: this reading ends first, as a server
        // connection runs one statement at a time, and the row is given up anyway.
        q_.finish();
        column = storedColumnName(db_, col.table, col.name);
    }
    return storedCellPlace(storedTableName(table), row, column);
}

void StoredRows::refuse(int c, const QString &reason) const
{
    // The value is copied before placeOf runs, since placeOf may finish the query and leave
    // nothing to read.
    const QString value = q_.value(c).toString();
    throw DataValueError(QStringLiteral("%1: '%2'은(는) %3").arg(placeOf(c), value, reason));
}

QString StoredRows::text(int c) const
{
    const QVariant v = q_.value(c);
    return v.isNull() ? QString() : v.toString();
}

bool StoredRows::isNull(int c) const { return q_.value(c).isNull(); }

QString StoredRows::problem(int c) const
{
    const Column &col = columns_.at(c);
    // Nothing is thrown and the query stays open, so a caller can go on to the next cell. An
    // expression has no rule to break and gives "".
    return col.table.isEmpty() ? QString() : cellProblem(col.rule, q_.value(c));
}

Money StoredRows::won(int c) const
{
    const Column &col = checked(c, CellKind::Won);
    try {
        return cellWon(col.rule, q_.value(c));
    } catch (const CellRefusal &r) {
        // CellRefusal carries a reason but no place; refuse adds table, row and column. It never
        // returns, so no value is needed after the catch.
        refuse(c, r.reason);
    }
}

qint64 StoredRows::count(int c) const
{
    const Column &col = checked(c, CellKind::Count);
    try {
        return cellCount(col.rule, q_.value(c));
    } catch (const CellRefusal &r) {
        refuse(c, r.reason);
    }
}

Decimal StoredRows::rate(int c) const
{
    const Column &col = checked(c, CellKind::Rate);
    try {
        return cellRate(col.rule, q_.value(c));
    } catch (const CellRefusal &r) {
        refuse(c, r.reason);
    }
}

int StoredRows::minutes(int c) const
{
    // Times, dates and flags are converted without the column's rule: only the kind is checked
    // against the schema.
    checked(c, CellKind::Time);
    try {
        return cellMinutes(q_.value(c));
    } catch (const CellRefusal &r) {
        refuse(c, r.reason);
    }
}

QString StoredRows::date(int c) const
{
    checked(c, CellKind::Date);
    try {
        return cellDate(q_.value(c));
    } catch (const CellRefusal &r) {
        refuse(c, r.reason);
    }
}

bool StoredRows::flag(int c) const
{
    checked(c, CellKind::Flag);
    try {
        return cellFlag(q_.value(c));
    } catch (const CellRefusal &r) {
        refuse(c, r.reason);
    }
}
