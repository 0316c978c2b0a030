#pragma once

#include <QSqlQuery>
#include <QString>
#include <QStringList>

class QSqlDatabase;
struct PayRow;

// The one insert statement of a run, prepared once and bound per row. Placeholders carry
// names made once: binding by position makes the driver format a name for every value, which
// cost more than the rest of the row's write.
class PayInsert {
public:
    // Throws DbError when the statement cannot be prepared.
    explicit PayInsert(const QSqlDatabase &db);

    // Throws DbError when the row is refused.
    void add(const PayRow &row);

private:
    QSqlQuery q_;
    QString sql_;
    QStringList names_;
};
