#pragma once

#include "data/ServerDatabase.h"
#include "data/ServerSettings.h"
#include "data/SqlEngine.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>

// A database of its own on the test server for each test, named at random, dropped at the end.
// The server is the one ZEZE_TEST_PG names (tests/pg/with-postgres.sh starts one); without it the
// tests are skipped, saying how to run them. With it, a missing driver fails them.
class ServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        base_ = qEnvironmentVariable("ZEZE_TEST_PG");
        if (base_.isEmpty())
            GTEST_SKIP() << "ZEZE_TEST_PG가 없어 서버 시험을 건너뜁니다. "
                            "tests/pg/with-postgres.sh ctest --test-dir build -L server 로 돌리세요.";
        ASSERT_TRUE(serverDriverAvailable()) << "Qt의 QPSQL 드라이버(libqt6sql6-psql)가 없습니다.";
        database_ = QStringLiteral("zt_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        QString why;
        ASSERT_TRUE(serverSettingsFromConnInfo(connInfo(), &settings_, &why)) << why.toStdString();
    }

    void TearDown() override
    {
        if (database_.isEmpty())
            return;
        closeDb();
        QString why;
        EXPECT_TRUE(dropServerDatabase(settings_, &why)) << why.toStdString();
    }

    // The test server with this test's database.
    QString connInfo() const { return base_ + QStringLiteral(" dbname=") + database_; }
    const ServerSettings &settings() const { return settings_; }

    // A query on this test's database (made when missing), on one connection kept for the test.
    QSqlDatabase db()
    {
        if (QSqlDatabase::contains(kConn))
            return QSqlDatabase::database(kConn);
        bool created = false;
        QString why;
        QSqlDatabase d = openOrCreateServerDatabase(settings_, kConn, &created, &why);
        EXPECT_TRUE(d.isOpen()) << why.toStdString();
        return d;
    }
    void closeDb()
    {
        if (QSqlDatabase::contains(kConn)) {
            QSqlDatabase::database(kConn).close();
            QSqlDatabase::removeDatabase(kConn);
        }
    }
    bool databaseExists()
    {
        // Asked of the maintenance database, so that asking does not make it.
        QSqlDatabase admin = openServer(settings_, QStringLiteral("ServerTestAdmin"), QStringLiteral("postgres"));
        bool exists = false;
        {
            QSqlQuery q(admin);
            q.prepare(QStringLiteral("select 1 from pg_database where datname = ?"));
            q.addBindValue(database_);
            EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
            exists = q.next();
        }
        admin.close();
        admin = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("ServerTestAdmin"));
        return exists;
    }

    inline static const QString kConn = QStringLiteral("ServerTest");
    QString base_;
    QString database_;
    ServerSettings settings_;
};
