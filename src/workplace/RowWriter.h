#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <stdexcept>

// A failed statement while a folder's rows are written; the caller rolls back and reports it.
struct SqlFailure : std::runtime_error {
    explicit SqlFailure(const QString &text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// Appends rows to one table through one prepared statement; every value is bound.
class RowWriter {
public:
    RowWriter(const QSqlDatabase &db, const QString &table, const QStringList &columns);
    // Throws SqlFailure when the row cannot be stored.
    void add(const QVariantList &values);

private:
    QString table_;
    int columnCount_;
    QSqlQuery query_;
};

// Runs one statement with bound values; throws SqlFailure on failure.
void execBound(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {});
