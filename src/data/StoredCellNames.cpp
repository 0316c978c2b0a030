/*
 * Finds the words a message uses for a table, column or cell. Labels come from ColumnRules, with
 * the schema's own spelling as the fallback. The overload that takes a connection also looks up an
 * item slot's name in SuDang, through StoredRows, which itself calls that overload when it refuses
 * a cell.
 */
#include "data/StoredCellNames.h"

#include "data/ColumnRules.h"
#include "data/DbError.h"
#include "data/StoredRows.h"

#include <QRegularExpression>

QString storedTableName(const QString &table)
{
    const QString label = ColumnRules::zeze().label(table);
    return label.isEmpty() ? table + QStringLiteral(" 표") : label + QStringLiteral(" 자료");
}

QString storedColumnName(const QString &table, const QString &column)
{
    const ColumnRule *rule = ColumnRules::zeze().find(table, column);
    return rule && !rule->label.isEmpty() ? rule->label : column;
}

QString storedColumnName(const QSqlDatabase &db, const QString &table, const QString &column)
{
    static const QRegularExpression slot(QStringLiteral("^([NG])(\\d\\d)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto m = slot.match(column);
    // The shape alone is not enough: the column must also have a rule in this table, or it is
    // named like an ordinary column.
    if (!m.hasMatch() || !ColumnRules::zeze().find(table, column))
        return storedColumnName(table, column);
    // A server may give the column as "n07", while SuGongNo is matched by value, so the code is
    // put in upper case first.
    const QString code = column.toUpper();
    QString name;
    try {
        StoredRows q(db, {QStringLiteral("SuDang")},
                     QStringLiteral("select SuGongName from SuDang where SuGongNo = ?"), {code});
        // The name is read with text, which refuses nothing, so this lookup can't lead back into
        // itself through another refusal.
        if (q.next())
            name = q.text(0).trimmed();
    } catch (const DbError &) {
        // A slot name that cannot be read leaves the code, which still points at the cell: this
        // is the way to a message about another failure, which must not be lost to this one.
    }
    if (!name.isEmpty())
        return name;
    return (m.captured(1).toUpper() == QLatin1String("N") ? QStringLiteral("지급항목 ")
                                                          : QStringLiteral("공제항목 "))
           + code;
}

QString storedCellPlace(const QString &tableName, const QString &row, const QString &columnName)
{
    return QStringLiteral("%1%2, %3 칸")
        .arg(tableName, row.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(row), columnName);
}
