#pragma once

#include "data/ServerSettings.h"

#include <QString>
#include <optional>
#include <QStringList>

// Creates a new program folder: davol.ini naming DIR/DATA/, and in DATA the databases
// ZEZE.MDB (every table with its delivered rows) and Common.mdb (the postal codes); with the
// sample, also a ready workplace and its telva.ini. It never overwrites: a folder that already
// holds davol.ini or DATA/ZEZE.MDB is refused and left untouched. The databases are built under
// temporary names and put in place at the end, so a failure leaves no half-made file.
class QSqlDatabase;

class DataFolderCreator {
public:
    explicit DataFolderCreator(QString programDir);

    // The workplace's tables go to this server instead of DATA/ZEZE.MDB (made there when it
    // does not exist; refused when it already holds tables of the program); davol.ini then names
    // it. Common.mdb stays in DATA/.
    void setServer(const ServerSettings &server);

    // True when the folder was made; otherwise error() says why (in Korean).
    bool create(bool withSample);

    const QString &error() const { return error_; }
    // The files made, for the operator's report.
    const QStringList &made() const { return made_; }

    QString programDir() const;
    QString dataDir() const;  // programDir + "/DATA/"

private:
    bool refuseExisting();
    bool buildDatabase(const QString &path, bool zeze, bool withSample);
    bool fillServer(bool withSample);
    bool fillZeze(QSqlDatabase &db, bool withSample);
    bool place(const QString &from, const QString &to);
    void undo();

    std::optional<ServerSettings> server_;
    bool serverCreated_ = false;  // the server's database was made by this run
    QString dir_;
    QString error_;
    QStringList made_;
    QStringList placed_;    // files put in place, removed again when a later step fails
    QStringList madeDirs_;  // folders this run created, removed again when empty
};
