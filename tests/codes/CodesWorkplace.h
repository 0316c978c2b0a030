#pragma once

#include "app/DataFolderCreator.h"
#include "data/TdmZeze.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

// A fresh workplace with its delivered codes (positions and personnel codes, no departments)
// and an open data module on it.
struct CodesWorkplace {
    QTemporaryDir dir;
    std::unique_ptr<TdmZeze> dm;

    CodesWorkplace()
    {
        DataFolderCreator creator(dir.path());
        if (!creator.create(false)) {
            ADD_FAILURE() << creator.error().toStdString();
            return;
        }
        dm = std::make_unique<TdmZeze>(dir.path());
        const OpenResult opened = dm->open();
        if (!opened.ok())
            ADD_FAILURE() << opened.message.toStdString();
    }

    // A single value read straight from the database.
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
};
