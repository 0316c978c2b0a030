#include "data/StoredValues.h"

#include "data/ColumnRules.h"
#include "data/Schema.h"
#include "data/StoredCellNames.h"
#include "data/StoredRows.h"

QString BadCell::message() const
{
    return QStringLiteral("%1: '%2'은(는) %3")
        .arg(storedCellPlace(storedTableName(table), row, columnName.isEmpty() ? column : columnName),
             value, reason);
}

QList<BadCell> badStoredCells(const QSqlDatabase &db)
{
    const ColumnRules &rules = ColumnRules::zeze();
    QList<BadCell> bad;
    for (const QString &table : rules.tables()) {
        // Columns as the engine names them (a server folds the unquoted ones), quoted so the
        // keywords among them ("End", "NO") and the Korean names read as names.
        QStringList selected, keys = rules.key(table);
        bool anyChecked = false;
        for (const Schema::ColumnInfo &c : Schema::columnInfo(db, table)) {
            const ColumnRule *rule = rules.find(table, c.name);
            const bool isKey = keys.contains(c.name, Qt::CaseInsensitive);
            if (!rule || (rule->kind == CellKind::Text && !isKey))
                continue;
            anyChecked = anyChecked || rule->kind != CellKind::Text;
            selected << QLatin1Char('"') + c.name + QLatin1Char('"');
        }
        if (!anyChecked)
            continue;
        if (keys.isEmpty()) {
            selected.prepend(QStringLiteral("rowid as \"rowid\""));
            keys = {QStringLiteral("rowid")};
        }
        StoredRows rows(db, {table},
                        QStringLiteral("select %1 from %2").arg(selected.join(QStringLiteral(", ")), table),
                        {}, keys);
        while (rows.next()) {
            for (int c = 0; c < rows.columnCount(); ++c) {
                const QString reason = rows.problem(c);
                if (!reason.isEmpty())
                    bad.append({table, rows.rowName(), rows.nameOf(c), {}, rows.text(c), reason});
            }
        }
    }
    // Named once the reading is over: an item slot's name is read on the same connection.
    for (BadCell &b : bad)
        b.columnName = storedColumnName(db, b.table, b.column);
    return bad;
}
