#pragma once

#include <QString>
#include <QStringList>

// Creates a new program folder: davol.ini naming DIR/DATA/, and in DATA the databases
// ZEZE.MDB (every table with its delivered rows) and Common.mdb (the postal codes); with the
// sample, also a ready workplace and its telva.ini. It never overwrites: a folder that already
// holds davol.ini or DATA/ZEZE.MDB is refused and left untouched. The databases are built under
// temporary names and put in place at the end, so a failure leaves no half-made file.
class DataFolderCreator {
public:
    explicit DataFolderCreator(QString programDir);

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
    bool place(const QString &from, const QString &to);
    void undo();

    QString dir_;
    QString error_;
    QStringList made_;
    QStringList placed_;    // files put in place, removed again when a later step fails
    QStringList madeDirs_;  // folders this run created, removed again when empty
};
