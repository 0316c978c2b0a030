/*
 * Feeds pay rows into a batched insert on the Pay table, whose columns and values both come from
 * PayRow and must agree in order.
 */
#include "payroll/PayInsert.h"

#include "payroll/PayRow.h"

PayInsert::PayInsert(const QSqlDatabase &db) : PayInsert(db, rowsPerStatementFor(db)) {}

PayInsert::PayInsert(const QSqlDatabase &db, int rowsPerStatement)
    : rows_(db, QStringLiteral("Pay"), PayRow::columnNames(), rowsPerStatement)
{
}

void PayInsert::add(const PayRow &row)
{
    QVariantList values = row.values();
    // Only null strings are replaced; a null of another type stays NULL.
    for (QVariant &v : values) {
        // An empty text is stored as '', never as NULL.
        if (v.typeId() == QMetaType::QString && v.toString().isNull())
            v = QStringLiteral("");
    }
    rows_.add(values);
}

void PayInsert::flush()
{
    rows_.flush();
}
