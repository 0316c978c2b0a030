#include "payroll/PayInsert.h"

#include "data/DbError.h"
#include "payroll/PayRow.h"

#include <QSqlError>

PayInsert::PayInsert(const QSqlDatabase &db) : q_(db)
{
    const QStringList &columns = PayRow::columnNames();
    for (const QString &column : columns)
        names_ << QLatin1Char(':') + column;
    sql_ = QStringLiteral("insert into Pay (") + columns.join(QStringLiteral(", "))
           + QStringLiteral(") values (") + names_.join(QStringLiteral(", ")) + QLatin1Char(')');
    if (!q_.prepare(sql_))
        throw DbError(q_.lastError(), sql_);
}

void PayInsert::add(const PayRow &row)
{
    const QVariantList values = row.values();
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &v = values.at(i);
        // An empty text is stored as '', never as NULL.
        if (v.typeId() == QMetaType::QString && v.toString().isNull())
            q_.bindValue(names_.at(i), QStringLiteral(""));
        else
            q_.bindValue(names_.at(i), v);
    }
    if (!q_.exec())
        throw DbError(q_.lastError(), sql_);
}
