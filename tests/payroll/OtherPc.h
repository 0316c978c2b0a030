#pragma once

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>

// Another PC's connection to the same data file.
class OtherPc {
public:
    explicit OtherPc(const QString &folder) : name_(QUuid::createUuid().toString())
    {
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
    QString name_;
};
