#pragma once

#include "data/TdmZeze.h"
#include "data/ZezeFixture.h"
#include "datacare/CareFiles.h"
#include "datacare/TableRows.h"
#include "support/TestEngine.h"
#include "support/Workplace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

// A workplace whose module is closed (as the care windows leave it), a backup folder beside it
// and helpers that read its database (the file, or the server's) without going through the
// module, and backup files directly.
struct CareWorkplace : Workplace {
    QTemporaryDir backupDir;

    explicit CareWorkplace(Contents contents = Delivered) : Workplace(contents)
    {
        if (dm)
            dm->close();
    }

    const DataFolder &folder() const { return dm->dataFolder(); }
    QString data() const { return dm->dataFolder().folder; }
    // The database file; empty on the server.
    QString database() const { return dm->dataFolder().databasePath; }
    QString backups() const { return backupDir.path(); }
    QString backupFile() const { return backups() + QStringLiteral("/Zeze.mdb"); }

    // What the data folder holds besides the registration file: the database file on its engine.
    static QStringList dataFiles()
    {
        return TestEngine::onServer() ? QStringList{"Common.mdb"} : QStringList{"Common.mdb", "ZEZE.MDB"};
    }

    // Runs work on a connection of its own to the workplace's database.
    template <class Work>
    void onDatabase(Work work) const
    {
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = TestEngine::open(TestEngine::onServer() ? dir.path() : database(), name);
            ASSERT_TRUE(db.isOpen());
            work(db);
        }
        QSqlDatabase::removeDatabase(name);
    }

    // Statements on the workplace's database.
    void write(const QStringList &statements) const
    {
        onDatabase([&](QSqlDatabase &db) {
            for (const QString &s : statements)
                ASSERT_TRUE(QSqlQuery(db).exec(s)) << s.toStdString();
        });
    }
    // Every row of the workplace's database (tableRows).
    QStringList content() const
    {
        QStringList rows;
        onDatabase([&](QSqlDatabase &db) { rows = tableRows(db); });
        return rows;
    }
    // The workplace's department names in number order, joined; "?" when they cannot be read.
    QString depts() const
    {
        QString out = QStringLiteral("?");
        onDatabase([&](QSqlDatabase &db) { out = deptsOn(db); });
        return out;
    }

    static QByteArray bytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void writeFile(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(content), content.size());
    }

    // Runs statements on the database file at path (a backup, or a file workplace's database).
    static void writeDb(const QString &path, const QStringList &statements)
    {
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            ASSERT_TRUE(db.open());
            for (const QString &s : statements)
                ASSERT_TRUE(QSqlQuery(db).exec(s)) << s.toStdString();
        }
        QSqlDatabase::removeDatabase(name);
    }

    // The department names of the database file at path, joined; "?" when it cannot be read.
    static QString deptsIn(const QString &path)
    {
        QString out = QStringLiteral("?");
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (db.open())
                out = deptsOn(db);
        }
        QSqlDatabase::removeDatabase(name);
        return out;
    }

    static QString deptsOn(const QSqlDatabase &db)
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("select DeptName from Dept order by DeptNo")))
            return QStringLiteral("?");
        QStringList names;
        while (q.next())
            names << q.value(0).toString();
        return names.join(QLatin1Char(','));
    }

    // The files of a folder other than the registration file.
    static QStringList files(const QString &folder)
    {
        QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(QStringLiteral("Zeze.users"));
        return names;
    }
};
