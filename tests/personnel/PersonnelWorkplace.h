#pragma once

#include "data/DateRoutines.h"
#include "data/TdmZeze.h"
#include "support/Workplace.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <gtest/gtest.h>

// A fresh workplace (delivered codes and post codes, no employees) with an open data module,
// and quick ways to add the employees and post codes a test needs.
struct PersonnelWorkplace : Workplace {
    QString commonPath() const { return dm->dataFolder().commonPath; }

    // outDate empty: still employed (the masked blank, as registration writes it).
    void addEmployee(const QString &no, const QString &name, const QString &inDate = "2000-01-01",
                     const QString &outDate = {}, const QString &dept = "01",
                     const QString &posi = "01") const
    {
        exec("insert into SaWon (EmpNo, EmpName, InDate, OutDate, DeptNo, PosiNo) "
             "values (?, ?, ?, ?, ?, ?)",
             {no, name, inDate, outDate.isEmpty() ? emptyMaskedDate() : outDate, dept, posi});
    }
    void addDept(const QString &no, const QString &name) const
    {
        exec("insert into Dept (DeptNo, DeptName) values (?, ?)", {no, name});
    }

    // A row straight into Common.mdb, through a connection of the test's own (the post codes
    // stay a local file on both engines).
    void addPostal(const QString &code, const QString &sido, const QString &gu,
                   const QString &dong, const QString &bunji) const
    {
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(commonPath());
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            q.prepare("insert into 우편번호 (우편번호, 시도, 구분, 동, 번지) values (?, ?, ?, ?, ?)");
            for (const QString &v : {code, sido, gu, dong, bunji})
                q.addBindValue(v);
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase(name);
    }
};
