#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The postal-code rows a new Common.mdb is delivered with: a small set of six-digit codes of
// a few cities, enough for the address search and the sample workplace.
namespace PostalCodes {

struct Row {
    QString code;   // "135-080"
    QString sido;   // "서울특별시"
    QString gu;     // "강남구"
    QString dong;   // "역삼동"
    QString bunji;  // lot numbers, may be empty

    // The address as the search hands it back: province, district and neighbourhood.
    QString address() const { return sido + QLatin1Char(' ') + gu + QLatin1Char(' ') + dong; }
};

QList<Row> rows();
// The row of a code; an empty row when the code is not delivered.
Row find(const QString &code);
// Writes rows() into the table 우편번호 of db. Throws SqlFailure.
void write(const QSqlDatabase &db);

}  // namespace PostalCodes
