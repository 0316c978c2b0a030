#pragma once

#include "data/TdmZeze.h"
#include "data/ZezeFixture.h"
#include "datacare/CareFiles.h"
#include "support/Workplace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

// A workplace whose module is closed (as the care windows leave it), a backup folder beside it
// and helpers that read the database file without going through the module.
struct CareWorkplace : Workplace {
    QTemporaryDir backupDir;

    CareWorkplace() { dm->close(); }

    QString data() const { return QFileInfo(dm->dataFolder().databasePath).path(); }
    QString database() const { return dm->dataFolder().databasePath; }
    QString backups() const { return backupDir.path(); }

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

    // Runs statements on the file at path on a connection of its own.
    static void write(const QString &path, const QStringList &statements)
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

    // The department names of the file at path, joined; "?" when it cannot be read.
    static QString depts(const QString &path)
    {
        QString out = QStringLiteral("?");
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            QSqlQuery q(db);
            if (db.open() && q.exec(QStringLiteral("select group_concat(DeptName, ',') from "
                                                   "(select DeptName from Dept order by DeptNo)"))
                && q.next())
                out = q.value(0).toString();
        }
        QSqlDatabase::removeDatabase(name);
        return out;
    }

    // The files of a folder other than the registration file.
    static QStringList files(const QString &folder)
    {
        QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(QStringLiteral("Zeze.users"));
        return names;
    }
};
