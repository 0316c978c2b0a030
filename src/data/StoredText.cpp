/*
 * Calls the typed accessor for the column's kind only so that it can throw, drops the converted
 * value and returns the text as stored.
 */
#include "data/StoredText.h"

#include "data/ColumnRules.h"
#include "data/StoredRows.h"

QString storedText(const StoredRows &rows, const QString &table, const QString &column)
{
    const int c = rows.column(column);
    // A column without a rule is returned unchecked, like a Text column.
    if (const ColumnRule *rule = ColumnRules::zeze().find(table, column)) {
        switch (rule->kind) {
        case CellKind::Text: break;
        case CellKind::Won: rows.won(c); break;
        case CellKind::Count: rows.count(c); break;
        case CellKind::Rate: rows.rate(c); break;
        case CellKind::Time: rows.minutes(c); break;
        case CellKind::Date: rows.date(c); break;
        case CellKind::Flag: rows.flag(c); break;
        }
    }
    return rows.text(c);
}
