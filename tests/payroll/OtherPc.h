/*
 * Gives a test a second connection to the database, separate from the program's own, for running
 * statements from outside. The constructor chooses server or file by the ini file and registers
 * the connection under a random name; exec looks it up by that name and the destructor removes it.
 */
#pragma once

#include "data/IniFile.h"
#include "data/ServerSettings.h"
#include "data/SqlEngine.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>

// Another PC's connection to the same workplace: the data file, or the server database that
// the program folder's davol.ini names, found as the program finds it.
class OtherPc {
public:
    explicit OtherPc(const QString &folder) : name_(QUuid::createUuid().toString())
    {
        const EngineChoice engine =
            readEngineChoice(IniFile(QDir(folder).filePath(QStringLiteral("davol.ini"))));
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(engine.ok()) << engine.refusal.toStdString();
        if (engine.server) {
            const QSqlDatabase db = openServer(engine.settings, name_);
            EXPECT_TRUE(db.isOpen()) << db.lastError().text().toStdString();
            return;
        }
        const QString file = QDir(folder).filePath(QStringLiteral("DATA/ZEZE.MDB"));
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(file);
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    }
    ~OtherPc() { QSqlDatabase::removeDatabase(name_); }
    OtherPc(const OtherPc &) = delete;
    OtherPc &operator=(const OtherPc &) = delete;

    void exec(const QString &sql) const
    {
        QSqlQuery q(QSqlDatabase::database(name_));
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    }

private:
    // Only the name is kept: a stored QSqlDatabase would still be in use when removeDatabase runs.
    QString name_;
};
