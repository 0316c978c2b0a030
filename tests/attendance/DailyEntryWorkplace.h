#pragma once

#include "codes/CodesWorkplace.h"
#include "data/DateRoutines.h"

#include <QSqlError>
#include <QSqlRecord>
#include <QStringList>

// A fresh workplace for the day-to-day entries (attendance, advances, forced amounts), with
// quick ways to add employees and rows and to read a table back.
struct DailyEntryWorkplace : CodesWorkplace {
    void exec(const QString &sql, const QVariantList &binds = {}) const
    {
        QSqlQuery q(dm->ZezeConn());
        ASSERT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
        for (const QVariant &b : binds)
            q.addBindValue(b);
        ASSERT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    }

    void addEmployee(const QString &no, const QString &name) const
    {
        exec("insert into SaWon (EmpNo, EmpName, InDate, OutDate) values (?, ?, '2000-01-01', ?)",
             {no, name, emptyMaskedDate()});
    }

    // A GunTae row with every time "00:00" but the overtime.
    void addAttendance(const QString &date, const QString &no, const QString &name,
                       const QString &extTime = "00:00") const
    {
        exec("insert into GunTae (GTDate, EmpNo, EmpName, MinTime, ExtTime, NigTime, HolTime, "
             "HETime, HNTime) values (?, ?, ?, '00:00', ?, '00:00', '00:00', '00:00', '00:00')",
             {date, no, name, extTime});
    }

    // The rows of a select, each as its columns joined by "|".
    QStringList rows(const QString &sql, const QVariantList &binds = {}) const
    {
        QSqlQuery q(dm->ZezeConn());
        q.prepare(sql);
        for (const QVariant &b : binds)
            q.addBindValue(b);
        QStringList out;
        if (!q.exec()) {
            ADD_FAILURE() << q.lastError().text().toStdString();
            return out;
        }
        while (q.next()) {
            QStringList cols;
            for (int i = 0; i < q.record().count(); ++i)
                cols << q.value(i).toString();
            out << cols.join(QLatin1Char('|'));
        }
        return out;
    }
};
