#pragma once

#include "support/Workplace.h"

#include <QSqlRecord>
#include <QStringList>
#include <QVariantMap>

// A fresh workplace with three employees and both job types choosing every item, so that a
// delete has selections to clear.
struct ItemSlotsWorkplace : Workplace {
    ItemSlotsWorkplace()
    {
        if (!dm)
            return;
        QStringList flags;
        for (int i = 1; i <= 20; ++i)
            flags << QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0'));
        for (int i = 1; i <= 10; ++i)
            flags << QStringLiteral("G%1").arg(i, 2, 10, QLatin1Char('0'));
        QStringList ones;
        for (const QString &f : flags)
            ones << f + QStringLiteral(" = '1'");
        dm->qryExec(QStringLiteral("update JikJong set ") + ones.join(QStringLiteral(", ")));
        const QString marks = QStringList(flags.size(), QStringLiteral("'1'")).join(',');
        for (const char *no : {"0001", "0002", "0003"})
            dm->qryExec(QStringLiteral("insert into SaWon (EmpNo, EmpName, %1) values (?, ?, %2)")
                            .arg(flags.join(','), marks),
                        {QString::fromLatin1(no), QStringLiteral("직원") + QLatin1String(no)});
    }

    // SuDang, SaWon and JikJong together: everything an item window may touch.
    QStringList itemTables() const
    {
        return table(QStringLiteral("SuDang"), QStringLiteral("SuGongNo")) +
               table(QStringLiteral("SaWon"), QStringLiteral("EmpNo")) +
               table(QStringLiteral("JikJong"), QStringLiteral("JikNo"));
    }

    // One SuDang row, column by column under the schema's names.
    QVariantMap slotRow(const QString &code) const
    {
        QVariantMap row;
        QSqlQuery q(dm->ZezeConn());
        q.prepare(QStringLiteral("select * from SuDang where SuGongNo = ?"));
        q.addBindValue(code);
        if (!q.exec()) {
            ADD_FAILURE() << q.lastError().text().toStdString();
            return row;
        }
        if (q.next()) {
            const QSqlRecord r = q.record();
            for (const auto &[column, i] : SchemaNames::columnsOf(QStringLiteral("SuDang"), r))
                row[column] = r.value(i);
        }
        return row;
    }

    // Every later update of a job type is refused: the last table a delete of an item writes.
    void refuseJobTypeUpdates() const
    {
        for (const QString &sql :
             TestEngine::failingTrigger(dm->ZezeConn(), QStringLiteral("refuse_jikjong"),
                                        QStringLiteral("update"), QStringLiteral("JikJong"),
                                        QStringLiteral("refused")))
            dm->qryExec(sql);
    }

    // Fills every column of a slot with values no save writes, so a column written shows.
    void scribble(const QString &code) const
    {
        dm->qryExec(QStringLiteral(
                        "update SuDang set SuGongName = 'old', Gubun = '9', GuType = '9', "
                        "Tong = '1', vMoney = 1, MinTime = 1, WorkDay = 1, MinDay1 = 1, "
                        "MinDay2 = 1, MinDay3 = 1, ExtTime = 1, NigTime = 1, HolTime = 1, "
                        "HETime = 1, HNTime = 1, Rate1 = 1, Money1 = 1, GuTax = '9', "
                        "TaxHando = 1, Bigo1 = 'b1', Bigo2 = 'b2', ynGoYong = 1, ynHour = 1 "
                        "where SuGongNo = ?"),
                    {code});
    }
};

// The columns of two rows that differ.
inline QStringList changedColumns(const QVariantMap &before, const QVariantMap &after)
{
    QStringList changed;
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (after.value(it.key()).toString() != it.value().toString())
            changed << it.key();
    }
    changed.sort();
    return changed;
}
