#pragma once

#include "data/CodeCaches.h"
#include "data/DataFolder.h"
#include "data/DatabaseUsers.h"
#include "data/Money.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

class IniFile;
class QLockFile;

// The data module: owns the connection ZezeConn to ZEZE.MDB, the transaction state, the code
// caches and the small routines every window uses. Start-up creates one and hands it on; a
// test makes its own. Statements that fail throw DbError (the callers roll back and show
// their own message); values always travel as bound parameters ("?" in the SQL, in order).
class TdmZeze {
public:
    explicit TdmZeze(QString programFolder);
    ~TdmZeze();
    TdmZeze(const TdmZeze &) = delete;
    TdmZeze &operator=(const TdmZeze &) = delete;

    // Finds the data folder through davol.ini, opens ZEZE.MDB read-write (the engine first rolls
    // back a journal left by an interrupted write), checks by reading only that it is an intact
    // database of ours and that it may be written, then adds the tables and columns older files lack (LaterAdditions) and loads
    // the caches. A failure leaves the module closed and the file as it was; the message names
    // the cause (damaged or foreign, in use, read-only, disk full).
    //
    // Work files a cut-off run left in the data folder (WorkFiles) are removed on the way, when
    // no other program has the database: another's, on this PC or another, may be in use.
    // Keep leaves them: for the open at the end of a restore, whose own kept file is still needed.
    enum class Leftovers { Remove, Keep };
    OpenResult open(Leftovers leftovers = Leftovers::Remove);
    // The same without reading the item and code caches: for the value check, which must list
    // a bad stored cell that the caches would refuse to read.
    OpenResult openWithoutCaches(Leftovers leftovers = Leftovers::Remove);
    void close();
    bool isOpen() const;

    QSqlDatabase ZezeConn() const;
    const QString &programFolder() const { return programFolder_; }
    const DataFolder &dataFolder() const { return folder_; }
    // telva.ini beside the program.
    QString settingsPath() const;

    // Zeze.ldb beside the database names the process holding the connection. True when such a
    // file exists and its process still runs; a file left by a dead process, or one that names
    // no process at all and that nobody holds, is stale and does not count.
    static bool lockFileHeld(const QString &dataFolder);
    // Whether the file cannot be taken for care of the data: another connection is registered
    // (DatabaseUsers) or a live program holds Zeze.ldb. On Taken, *users holds the exclusive lock.
    static DatabaseUsers::Result takeForCare(const QString &dataFolder, DatabaseUsers *users);

    // Transactions on ZezeConn. beginUnlessOpen returns true only when it started one; it takes
    // the write lock at once (waiting up to 10 s for another writer), else throws DbError.
    bool beginUnlessOpen();
    void commit();
    void rollback();
    bool inTransaction() const { return inTransaction_; }

    // Scratch statements. Each call has its own query, so a caller may go on reading one
    // result while a look-up runs. The query is positioned before the first row.
    QSqlQuery qryOpen(const QString &sql, const QVariantList &binds = {});
    // A statement without result; returns the number of rows it changed.
    int qryExec(const QString &sql, const QVariantList &binds = {});
    // An insert of one row; returns the row's rowid (the file's row number, the server's
    // identity column of that name).
    qint64 insertReturningId(const QString &sql, const QVariantList &binds = {});

    // Code caches. A reload that fails throws (DbError, or DataValueError for a value that
    // cannot be used) and leaves that cache with the entries it had.
    const CodeCaches &caches() const { return caches_; }
    void ReGetSuGong();
    // The message to show when no job type is named, else empty.
    QString ReGetJik();
    void ReGetDept();
    void ReGetPosi();
    void ReGetHobong();
    // All five in that order; returns ReGetJik's message.
    QString reloadAll();
    // Checked states of the item lists for one job type (source '1', key JikNo) or employee
    // (source '2', key EmpNo): entry i of the allowance (kind '1') or deduction (kind '2')
    // cache is checked when the row's column named by its SuGongNo holds "1". No such row:
    // all unchecked. Another kind: an empty list.
    QList<bool> chkReadJik(char source, char kind, const QString &key);

    // Item slots of SuDang.
    void initTblSuGong(const QString &SuGongNo);
    // Column MinDay1, MinDay2 or MinDay3 (which = 1..3) of the slot.
    void UpdateBoolean(const QString &SuGongNo, int which, bool value);
    // field := '0' in every row of table (names chosen by the calling code).
    void InitField0(const QString &table, const QString &field);

    // Look-ups.
    Money forceSu(const QString &EmpNo, const QString &Code);
    // list := field of every row of table in orderBy order. Never throws: on failure returns
    // table + " 사용중 에러발생" for the caller to show, list keeping what was read.
    QString ReturnNames(const QString &table, const QString &field, QStringList &list,
                        const QString &orderBy);
    // The column expr of the first Com row as text; "" without a row.
    QString getComName(const QString &expr);
    // resultField of the first row of table whose keyField equals keyValue; "" when none.
    QString codeToName(const QString &table, const QString &keyField, const QString &keyValue,
                       const QString &resultField);
    // INSACODE code by name and name by code in a group; "" unless exactly one row matches.
    QString getZezeCode(const QString &gubn, const QString &name);
    QString getZezeName(const QString &gubn, const QString &code);
    QString JikNoToPayType(const QString &JikNo);
    QString getHobongName(const QString &HobongNo);

    // telva.ini, kept parsed and read again when the file changed (IniFile).
    const IniFile &telva() const;
    QString iniReadStr(const QString &section, const QString &key, const QString &def) const;
    int iniReadInt(const QString &section, const QString &key, int def) const;
    bool iniReadBool(const QString &section, const QString &key, bool def) const;
    bool iniWriteStr(const QString &section, const QString &key, const QString &value);

private:
    OpenResult connect(Leftovers leftovers);
    void removeLeftoversWhenAlone();
    QSqlDatabase openConnection(OpenResult *result);
    void proveWritable();
    OpenResult takeLock();
    OpenResult registerUse();
    QSqlQuery prepared(const QString &sql, const QVariantList &binds);

    QString programFolder_;
    QString connectionName_;
    DataFolder folder_;
    CodeCaches caches_;
    bool inTransaction_ = false;
    std::unique_ptr<QLockFile> lock_;
    DatabaseUsers users_;  // this connection's registration as a user of the file
    mutable std::unique_ptr<IniFile> telva_;  // made at the first use of telva()
};

// Begins a transaction unless one is open and rolls back what it began unless committed, so
// an exception between the two leaves the data as it was. Joining an open transaction, it
// leaves commit and rollback to the one who began it.
class TransactionGuard {
public:
    explicit TransactionGuard(TdmZeze &dm) : dm_(dm), began_(dm.beginUnlessOpen()) {}
    ~TransactionGuard()
    {
        if (began_ && !done_)
            dm_.rollback();
    }
    TransactionGuard(const TransactionGuard &) = delete;
    TransactionGuard &operator=(const TransactionGuard &) = delete;

    bool began() const { return began_; }
    void commit()
    {
        if (began_ && !done_)
            dm_.commit();
        done_ = true;
    }

private:
    TdmZeze &dm_;
    bool began_;
    bool done_ = false;
};
