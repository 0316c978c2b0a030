#pragma once

#include "data/Schema.h"
#include "data/SqlEngine.h"
#include "payroll/AfterTrigger.h"
#include "support/TestEngine.h"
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
        const QSqlDatabase db = w.dm->ZezeConn();
        exec(QStringLiteral("create table if not exists WriteLog (col text)"));
        for (const Schema::ColumnInfo &c : Schema::columnInfo(db, name)) {
            // Logged under the schema's spelling, whatever case the engine keeps.
            const QString column = SchemaNames::column(name, c.name);
            const QString trigger = QStringLiteral("log_%1_%2").arg(name, column);
            const QString insert = QStringLiteral("insert into WriteLog values ('%1')").arg(column);
            for (const QString &sql : afterTrigger(db, trigger,
                                                   QStringLiteral("update of ") + sqlName(column),
                                                   name, insert))
                exec(sql);
        }
    }
    QSet<QString> writtenColumns() const
    {
        QSet<QString> out;
        QSqlQuery q(w.dm->ZezeConn());
        EXPECT_TRUE(q.exec(QStringLiteral("select col from WriteLog")))
            << q.lastError().text().toStdString();
        while (q.next())
            out << q.value(0).toString();
        return out;
    }

    // Every later update of the table's rows that match the condition (an expression over OLD
    // and NEW; empty: every row) is refused, until allowUpdates().
    void refuseUpdates(const QString &name, const QString &when = QString())
    {
        for (const QString &sql : TestEngine::failingTrigger(w.dm->ZezeConn(), refusal(name),
                                                             QStringLiteral("update"), name,
                                                             QStringLiteral("refused"), when))
            exec(sql);
    }
    void allowUpdates(const QString &name)
    {
        exec(TestEngine::dropTrigger(w.dm->ZezeConn(), refusal(name), name));
    }

    void exec(const QString &sql, const QVariantList &binds = {}) { w.dm->qryExec(sql, binds); }

private:
    static QString refusal(const QString &name) { return QStringLiteral("refuse_") + name; }
};

// Column names N01..N20 or G01..G10 from first to last.
inline QSet<QString> slotColumns(QChar kind, int first, int last)
{
    QSet<QString> out;
    for (int i = first; i <= last; ++i)
        out << kind + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return out;
}
