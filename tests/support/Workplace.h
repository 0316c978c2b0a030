#pragma once

#include "workplace/DataFolderCreator.h"
#include "data/TdmZeze.h"
#include "support/SchemaNames.h"
#include "support/TestEngine.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

// A fresh workplace in a temporary folder, made as `zezectl init` makes one (delivered codes,
// no employees; or the sample workplace), with an open data module on it, and quick reads and
// writes straight on its database. Header only: window tests use it too.
struct Workplace {
    enum Contents { Delivered, Sample };

    QTemporaryDir dir;
    std::unique_ptr<TdmZeze> dm;

    explicit Workplace(Contents contents = Delivered)
    {
        if (!dir.isValid()) {
            ADD_FAILURE() << "no temporary folder";
            return;
        }
        DataFolderCreator creator(dir.path());
        if (TestEngine::onServer())
            creator.setServer(TestEngine::serverFor(dir.path()));
        if (!creator.create(contents == Sample)) {
            ADD_FAILURE() << creator.error().toStdString();
            return;
        }
        dm = std::make_unique<TdmZeze>(dir.path());
        const OpenResult opened = dm->open();
        opened_ = opened.ok();
        if (!opened_)
            ADD_FAILURE() << opened.message.toStdString();
    }

    // False when the folder could not be made or the module not opened (already reported).
    bool ready() const { return dm && opened_; }

    // The program folder, with its closing slash.
    QString programFolder() const { return dir.path() + QStringLiteral("/"); }

    // A statement that must succeed. One without values runs as it stands: the server cannot
    // prepare a create, drop or alter.
    void exec(const QString &sql, const QVariantList &binds = {}) const
    {
        QSqlQuery q(dm->ZezeConn());
        if (binds.isEmpty()) {
            ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
            return;
        }
        ASSERT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
        for (const QVariant &b : binds)
            q.addBindValue(b);
        ASSERT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    }

    // Makes every statement of kind ("insert", "update", "delete", "update of Col") on table
    // fail with message while condition (over NEW or OLD; empty: always) holds, in the engine's
    // own trigger form; stopFailing takes it away again.
    void failWhen(const QString &name, const QString &kind, const QString &table,
                  const QString &message, const QString &condition = QString()) const
    {
        for (const QString &s :
             TestEngine::failingTrigger(dm->ZezeConn(), name, kind, table, message, condition))
            exec(s);
    }
    void stopFailing(const QString &name, const QString &table) const
    {
        exec(TestEngine::dropTrigger(dm->ZezeConn(), name, table));
    }

    // The first column of the first row of a select; invalid when there is none.
    QVariant value(const QString &sql, const QVariantList &binds = {}) const
    {
        QSqlQuery q(dm->ZezeConn());
        q.prepare(sql);
        for (const QVariant &b : binds)
            q.addBindValue(b);
        if (!q.exec() || !q.next())
            return {};
        return q.value(0);
    }
    int count(const QString &sql, const QVariantList &binds = {}) const
    {
        return value(sql, binds).toInt();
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

    // The whole table, every column of every row in key order, as one text per row: what a
    // test compares before and after to see that nothing else was written. Columns by the
    // schema's spelling on either engine.
    QStringList table(const QString &name, const QString &key) const
    {
        QStringList out;
        QSqlQuery q(dm->ZezeConn());
        if (!q.exec(QStringLiteral("select * from %1 order by %2").arg(name, key))) {
            ADD_FAILURE() << q.lastError().text().toStdString();
            return out;
        }
        while (q.next()) {
            const QSqlRecord r = q.record();
            QStringList cells;
            for (const auto &[column, i] : SchemaNames::columnsOf(name, r))
                cells << column + QLatin1Char('=')
                             + (r.isNull(i) ? QStringLiteral("<null>") : r.value(i).toString());
            out << cells.join(QLatin1Char(' '));
        }
        return out;
    }

private:
    bool opened_ = false;
};
