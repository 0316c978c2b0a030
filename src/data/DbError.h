#pragma once

#include <QString>
#include <stdexcept>

// A statement the database refused. Callers catch it, roll back their transaction and show
// their own message; the driver's text is kept for diagnosis.
class DbError : public std::runtime_error {
public:
    DbError(const QString &driverText, const QString &sql)
        : std::runtime_error(driverText.toStdString()), driverText_(driverText), sql_(sql) {}

    const QString &driverText() const { return driverText_; }
    const QString &sql() const { return sql_; }

private:
    QString driverText_;
    QString sql_;
};
