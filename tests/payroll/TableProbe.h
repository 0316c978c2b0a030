#pragma once

#include "support/Workplace.h"

#include <QSet>
#include <QStringList>

// What the job type and amount tests watch on a workplace's database besides whole tables:
// the columns an update writes, and updates refused on purpose.
struct TableProbe {
    Workplace &w;

    // From now on every column that an update of the table names in its SET list is logged,
    // whether or not its value changes; writtenColumns() reads the log.
    void logWrites(const QString &name)
    {
        exec(QStringLiteral("create temp table if not exists WriteLog (col text)"));
        QSqlQuery q(w.dm->ZezeConn());
        q.exec(QStringLiteral("pragma table_info(%1)").arg(name));
        QStringList columns;
        while (q.next())
            columns << q.value(1).toString();
        for (const QString &c : columns)
            exec(QStringLiteral("create temp trigger log_%1_%2 after update of %2 on main.%1 "
                                "begin insert into WriteLog values ('%2'); end")
                     .arg(name, c));
    }
    QSet<QString> writtenColumns() const
    {
        QSet<QString> out;
        QSqlQuery q(w.dm->ZezeConn());
        q.exec(QStringLiteral("select col from WriteLog"));
        while (q.next())
            out << q.value(0).toString();
        return out;
    }

    // Every later update of the table's rows that match the condition is refused.
    void refuseUpdates(const QString &name, const QString &when = QStringLiteral("1"))
    {
        exec(QStringLiteral("create temp trigger refuse_%1 before update on main.%1 when %2 "
                            "begin select raise(abort, 'refused'); end")
                 .arg(name, when));
    }

    void exec(const QString &sql, const QVariantList &binds = {}) { w.dm->qryExec(sql, binds); }
};

// Column names N01..N20 or G01..G10 from first to last.
inline QSet<QString> slotColumns(QChar kind, int first, int last)
{
    QSet<QString> out;
    for (int i = first; i <= last; ++i)
        out << kind + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return out;
}
