/*
 * Runs the inserts and updates of the row-writing code through prepared statements and turns each
 * database error into an SqlFailure. A RowWriter prepares its insert once and repeats it per row;
 * execBound prepares, binds and runs a single statement.
 */
#include "workplace/RowWriter.h"

#include "data/SqlEngine.h"

#include <QSqlError>

namespace {

QString quoted(const QString &name) { return sqlName(name); }

}  // namespace

// Builds one "?" per column, so columns a and b give "(?, ?)". A missing table or column can thus
// already fail here, before a row is added.
RowWriter::RowWriter(const QSqlDatabase &db, const QString &table, const QStringList &columns)
    : table_(table), columnCount_(int(columns.size())), query_(db)
{
    QStringList names, marks;
    for (const QString &c : columns) {
        names << quoted(c);
        marks << QStringLiteral("?");
    }
    const QString sql = QStringLiteral("insert into %1 (%2) values (%3)")
                            .arg(quoted(table), names.join(QStringLiteral(", ")),
                                 marks.join(QStringLiteral(", ")));
    if (!query_.prepare(sql))
        throw SqlFailure(table + QStringLiteral(": ") + query_.lastError().text());
}

void RowWriter::add(const QVariantList &values)
{
    // Checked before anything is bound, so a row of the wrong length never reaches the statement.
    if (values.size() != columnCount_)
        throw SqlFailure(table_ + QStringLiteral(": 값의 개수가 열의 개수와 다릅니다."));
    for (int i = 0; i < values.size(); ++i)
        query_.bindValue(i, values[i]);
    if (!query_.exec())
        throw SqlFailure(table_ + QStringLiteral(": ") + query_.lastError().text());
}

// Values are bound by position, in the order of the "?" marks. An update that matches no row is
// not an error.
void execBound(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery q(db);
    if (!q.prepare(sql))
        throw SqlFailure(q.lastError().text() + QStringLiteral("\n") + sql);
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
    if (!q.exec())
        throw SqlFailure(q.lastError().text() + QStringLiteral("\n") + sql);
}
