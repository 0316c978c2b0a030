#pragma once

#include "support/TestEngine.h"
#include "support/Zezectl.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

// The sample workplace of the care commands' tests, on the engine the suite runs on.
namespace CareSample {

// What names the workplace of program to TestEngine: its database file, or on the server the
// program folder the server's database is named from.
inline QString databaseKey(const QString &program)
{
    return TestEngine::onServer() ? program : program + QStringLiteral("/DATA/ZEZE.MDB");
}

// `zezectl init PROGRAM --sample`, on the server with the test's server database.
inline QStringList initArgs(const QString &program)
{
    QStringList args{"init", program, "--sample"};
    if (TestEngine::onServer())
        args << "--server"
             << qEnvironmentVariable("ZEZE_TEST_PG") + QStringLiteral(" dbname=")
                    + TestEngine::serverFor(databaseKey(program)).database;
    return args;
}

// The employees of the sample workplace's database, by number, which are then deleted, so that
// a restore shows by bringing them back; "?" when unreadable.
inline QString takeEmployees(const QString &program)
{
    QString out = QStringLiteral("?");
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = TestEngine::open(databaseKey(program), name);
        QSqlQuery q(db);
        if (db.isOpen() && q.exec(QStringLiteral("select count(*) from SaWon")) && q.next())
            out = q.value(0).toString();
        if (!q.exec(QStringLiteral("delete from SaWon")))
            out = QStringLiteral("?");
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

}  // namespace CareSample
