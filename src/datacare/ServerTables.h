#pragma once

#include <QSqlDatabase>
#include <QString>

// The rows of one of our tables moved between a database file and a server's database, each
// row keeping its number (the file's rowid, the server's rowid column). Used by the copy to a
// server, and by backup and restore of a server workplace, whose backups are database files.
namespace ServerTables {

// A value the server's column cannot hold; message is the Korean text naming table, row and value.
struct Refusal {
    QString message;
};

// Appends every row of table in file to the same table on server, then sets the server's
// identity columns past the highest number written. Blank text in a number column becomes NULL,
// which the program reads as 0 as it read the blank. Throws DbError or Refusal; returns the rows.
int toServer(const QSqlDatabase &file, const QSqlDatabase &server, const QString &table);

// Replaces the rows of table in file (of our schema) with those of table on server. Throws DbError;
// returns the rows.
int toFile(const QSqlDatabase &server, const QSqlDatabase &file, const QString &table);

}  // namespace ServerTables
