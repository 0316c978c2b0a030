#pragma once

#include "data/ServerSettings.h"

#include <QString>
#include <functional>
#include <optional>
#include <QStringList>

// Creates a new program folder: davol.ini naming DIR/DATA/, and in DATA the databases
// ZEZE.MDB (every table with its delivered rows) and Common.mdb (the postal codes); with the
// sample, also a ready workplace and its telva.ini. It never overwrites: a folder that already
// holds davol.ini or DATA/ZEZE.MDB is refused and left untouched. The databases are built under
// temporary names and put in place at the end, so a failure leaves no half-made file.
//
// A run that is killed halfway cannot undo itself. So before it makes anything it writes
// "zezeinit.unfinished" into the folder, naming the files it is about to put there, and
// removes it only after davol.ini (the last file) is in place. The next run that finds it
// knows the folder for its own half-made one: it removes what the list names and its temporary
// files and makes the folder again, or, when davol.ini is already there, only removes the list.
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
    // Whether create() found a half-made folder of a killed run and made it anew (or finished it).
    bool repaired() const { return repaired_; }

    // Called with the name of each step as it is done ("marker", "databases", "Common.mdb",
    // "ZEZE.MDB", "telva.ini", "NOMATITLE.gif", "davol.ini"); the tests end the process there.
    using StepHook = std::function<void(const QString &step)>;
    void setStepHook(StepHook hook) { stepHook_ = std::move(hook); }

    // The name of the list of a run not finished yet, in the program folder.
    static const QString &unfinishedName();

    const QString &error() const { return error_; }
    // The files made, for the operator's report.
    const QStringList &made() const { return made_; }

    QString programDir() const;
    QString dataDir() const;  // programDir + "/DATA/"

private:
    bool refuseExisting();
    // A list of a killed run in the folder: its files removed (*finished false) or, when the
    // run had got to its end, the list alone (*finished true). False when the list is not ours.
    bool repairUnfinished(bool *finished);
    bool writeUnfinished(const QStringList &files);
    void step(const QString &name) const;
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
    bool repaired_ = false;
    StepHook stepHook_;
};
