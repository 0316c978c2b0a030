#pragma once

#include "workplace/DataFolderCreator.h"
#include "data/IniFile.h"
#include "data/TdmZeze.h"
#include "payroll/PayrollLoader.h"
#include "payroll/PayrollRun.h"
#include "payroll/PeriodDefaults.h"
#include "payroll/AfterTrigger.h"
#include "support/TestEngine.h"
#include "support/SchemaNames.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

// The sample workplace, ready for the payroll of 2026-11, with an open data module and the
// entries the payroll window fills in when that month is chosen.
struct SampleRunWorkplace {
    QTemporaryDir dir;
    QString folder_ = dir.path();
    std::unique_ptr<TdmZeze> dm;

    SampleRunWorkplace()
    {
        DataFolderCreator creator(dir.path());
        if (TestEngine::onServer())
            creator.setServer(TestEngine::serverFor(dir.path()));
        if (!creator.create(true)) {
            ADD_FAILURE() << creator.error().toStdString();
            return;
        }
        open();
    }
    // Another connection to a sample workplace made elsewhere (another PC, or on a server).
    explicit SampleRunWorkplace(const QString &programFolder) : folder_(programFolder) { open(); }

    void open()
    {
        dm = std::make_unique<TdmZeze>(folder_);
        const OpenResult opened = dm->open();
        if (!opened.ok())
            ADD_FAILURE() << opened.message.toStdString();
    }

    QString folder() const { return folder_; }

    PaySettings settings() const
    {
        QString error;
        const auto s = readPaySettings(IniFile(dm->settingsPath()), &error);
        EXPECT_TRUE(s.has_value()) << error.toStdString();
        return s.value_or(PaySettings());
    }

    RunEntries entries(int year = 2026, int month = 11) const
    {
        RunEntries e = RunEntries::defaultsFor(
            year, month, SetPeriodDefaults(year, month, PeriodSettings::read(IniFile(dm->settingsPath()))));
        // The operator's "예" to calculating a month again; the question itself is tested
        // where it is asked.
        e.replace = true;
        return e;
    }

    void exec(const QString &sql, const QVariantList &binds = {}) const
    {
        QSqlQuery q(dm->ZezeConn());
        // The server prepares no schema change or savepoint: a statement without values runs
        // as it stands.
        if (binds.isEmpty()) {
            ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
            return;
        }
        ASSERT_TRUE(q.prepare(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        for (const QVariant &b : binds)
            q.addBindValue(b);
        ASSERT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    }

    // From now on a commit after an update of Pay fails: the update leaves a row behind that a
    // check deferred to the commit refuses. letCommitsThrough() ends it.
    void refuseCommitsAfterPayUpdates() const
    {
        const QSqlDatabase db = dm->ZezeConn();
        if (engineOf(db) == SqlEngine::File)
            exec(QStringLiteral("pragma foreign_keys = on"));  // the server always checks them
        exec(QStringLiteral("create table Keeper (id integer primary key)"));
        exec(QStringLiteral("create table Dangling (keeper integer references Keeper(id) "
                            "deferrable initially deferred)"));
        for (const QString &sql : afterTrigger(db, QStringLiteral("dangle"), QStringLiteral("update"),
                                               QStringLiteral("Pay"),
                                               QStringLiteral("insert into Dangling values (99)")))
            exec(sql);
    }
    void letCommitsThrough() const
    {
        exec(TestEngine::dropTrigger(dm->ZezeConn(), QStringLiteral("dangle"), QStringLiteral("Pay")));
        exec(QStringLiteral("drop table Dangling"));
        exec(QStringLiteral("drop table Keeper"));
    }

    // Every column of every Pay row of the month, one text per row in key order: what "the
    // month as it was" means.
    QStringList payRows(const QString &month = QStringLiteral("2026-11")) const
    {
        QStringList rows;
        QSqlQuery q(dm->ZezeConn());
        q.prepare(QStringLiteral("select * from Pay where PayMonth = ? order by Gubun, EmpNo"));
        q.addBindValue(month);
        EXPECT_TRUE(q.exec());
        // The schema's columns only: the server's rowid numbers rows, it is not pay.
        const auto columns = SchemaNames::columnsOf(QStringLiteral("Pay"), q.record());
        while (q.next()) {
            QStringList cells;
            for (const auto &[name, i] : columns)
                cells << (q.isNull(i) ? QStringLiteral("<null>") : q.value(i).toString());
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    QStringList empNos(const QString &month = QStringLiteral("2026-11")) const
    {
        QStringList out;
        QSqlQuery q(dm->ZezeConn());
        q.prepare(QStringLiteral("select EmpNo from Pay where PayMonth = ? order by EmpNo"));
        q.addBindValue(month);
        EXPECT_TRUE(q.exec());
        while (q.next())
            out << q.value(0).toString();
        return out;
    }

    // The sums of the month's rows, as the run reports them.
    RunTotals sums(const QString &month = QStringLiteral("2026-11")) const
    {
        RunTotals t;
        QSqlQuery q(dm->ZezeConn());
        q.prepare(QStringLiteral("select Gibon, Bonus, N, DestTaxSo, TaxSo, TaxJu, Gabul, G, "
                                 "RealMoney from Pay where PayMonth = ?"));
        q.addBindValue(month);
        EXPECT_TRUE(q.exec());
        while (q.next()) {
            ++t.rows;
            Money *fields[] = {&t.Gibon, &t.Bonus, &t.N, &t.DestTaxSo, &t.TaxSo,
                               &t.TaxJu, &t.Gabul, &t.G, &t.RealMoney};
            for (int i = 0; i < 9; ++i)
                *fields[i] += Money::fromSql(q.value(i));
        }
        return t;
    }
};

// The progress a run reports: every position in order and the last maximum.
struct ProgressLog {
    QList<int> positions;
    int maximum = -1;

    std::function<void(int, int)> hook()
    {
        return [this](int pos, int max) {
            positions << pos;
            maximum = max;
        };
    }
};

// The employees of the sample in service in 2026-11 and paid by the monthly payroll: not the
// one who left in October, not the three daily workers, the one who joined on the 16th.
inline const QStringList kSampleMonthEmployees = {"0001", "0002", "0003", "0004", "0005", "0006",
                                                  "0007", "0008", "0009", "0011", "0012"};
