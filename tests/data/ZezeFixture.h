#pragma once

#include "data/Schema.h"
#include "data/SqlEngine.h"
#include "data/TdmZeze.h"
#include "support/TestEngine.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>
#include <memory>

// A program folder of its own per test: davol.ini, DATA/ZEZE.MDB with the whole schema and
// the rows a test adds.
class ZezeFolder {
public:
    QString program() const { return dir_.path() + QStringLiteral("/"); }
    QString data() const { return program() + QStringLiteral("DATA/"); }

    void writeFile(const QString &path, const QByteArray &bytes) const
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    void writeDavol(const QByteArray &text, const QString &name = QStringLiteral("davol.ini")) const
    {
        writeFile(program() + name, text);
    }

    // A database of ours at path (on the server: the database path stands for) with the rows of statements (each run as it stands).
    static void createDatabase(const QString &path, const QStringList &statements = {})
    {
        create(path, statements, false);
    }
    // The same always as a file: for tests of the file's name, its path in davol.ini, its bytes.
    static void createFileDatabase(const QString &path, const QStringList &statements = {})
    {
        create(path, statements, true);
    }

    static void create(const QString &path, const QStringList &statements, bool asFile)
    {
        QDir().mkpath(QFileInfo(path).path());
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db;
            if (asFile) {
                db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(path);
                db.open();
            } else {
                db = TestEngine::open(path, name);
            }
            ASSERT_TRUE(db.isOpen());
            if (engineOf(db) == SqlEngine::File)
                QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous = OFF"));  // test speed only
            QString error;
            ASSERT_TRUE(Schema::createZeze(db, &error)) << error.toStdString();
            QSqlQuery q(db);
            db.transaction();
            for (const QString &s : statements)
                ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": "
                                       << q.lastError().text().toStdString();
            db.commit();
        }
        QSqlDatabase::removeDatabase(name);
    }

    // A database at path made by the statements alone, without our schema: another program's.
    static void createForeignDatabase(const QString &path, const QStringList &statements)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile::remove(path);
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

    // davol.ini pointing at DATA/ and a database there.
    void standard(const QStringList &statements = {}) const
    {
        writeDavol(TestEngine::davolText(data(), data() + QStringLiteral("ZEZE.MDB")));
        createDatabase(data() + QStringLiteral("ZEZE.MDB"), statements);
    }
    // davol.ini pointing at DATA/ and a database file there, whatever the engine of the run.
    void standardFile(const QStringList &statements = {}) const
    {
        writeDavol("[DAVOL]\r\nDATAPATH=" + data().toUtf8() + "\r\n");
        createFileDatabase(data() + QStringLiteral("ZEZE.MDB"), statements);
    }

    std::unique_ptr<TdmZeze> openModule() const
    {
        auto dm = std::make_unique<TdmZeze>(program());
        const OpenResult r = dm->open();
        EXPECT_TRUE(r.ok()) << r.message.toStdString();
        return dm;
    }

private:
    QTemporaryDir dir_;
};

// Rows of the item slots, job types and codes used by several tests.
inline QString suDangRow(const QString &no, const QString &name, const QString &gubun)
{
    return QStringLiteral("insert into SuDang (SuGongNo, SuGongName, Gubun) values ('%1', '%2', '%3')")
        .arg(no, name, gubun);
}
