#pragma once

#include "data/ServerSettings.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// The engine the suite runs on. ZEZE_TEST_ENGINE=server runs every test that makes a database on
// the PostgreSQL server ZEZE_TEST_PG names (tests/pg/with-postgres.sh starts one); otherwise the
// tests use database files as the program does by default.
//
// A test names its database by the file path it would have on the file engine; on the server that
// path stands for a database of its own, named from the path, made when the test makes it and
// dropped when the test program ends. So a fixture keeps one form for both engines.
namespace TestEngine {

bool onServer();

// The server settings of the database that path stands for, listed to be dropped at the end of
// the test program. Fails the test (and returns the
// settings anyway) when the server run lacks ZEZE_TEST_PG or Qt's PostgreSQL driver.
ServerSettings serverFor(const QString &path);

// Opens the database that path stands for under connectionName: the file itself, or its database
// on the server (made when missing, empty). The caller checks isOpen() and removes the connection.
QSqlDatabase open(const QString &path, const QString &connectionName);

// Removes the database path stands for: the file, or the server's database (its connections ended).
void remove(const QString &path);

// The davol.ini lines that point a program folder at DATA folder dataDir and at the database
// databasePath stands for ("\r\n" line ends, as the program writes them).
QByteArray davolText(const QString &dataDir, const QString &databasePath);

// Statements that make every statement of kind ("insert", "update" or "delete") on table fail
// with message when condition (an SQL expression over NEW or OLD; empty: always) holds: the
// failure a test injects to see that a write is undone, in the engine's own trigger form.
QStringList failingTrigger(const QSqlDatabase &db, const QString &name, const QString &kind,
                           const QString &table, const QString &message,
                           const QString &condition = QString());
// The statement that removes such a trigger again.
QString dropTrigger(const QSqlDatabase &db, const QString &name, const QString &table);

// Drops every server database this test program made. Called once, at its end.
void dropMadeDatabases();

}  // namespace TestEngine

// For a test of the database file itself (its lock file, a damaged file, the engine's journal):
// there is no such file on the server.
#define SKIP_ON_SERVER(why)                                                                        \
    do {                                                                                           \
        if (TestEngine::onServer())                                                                \
            GTEST_SKIP() << "서버에서는 해당 없음: " << (why);                                     \
    } while (0)
