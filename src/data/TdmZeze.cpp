#include "data/TdmZeze.h"

#include "data/DataValueError.h"
#include "data/DatabaseCheck.h"
#include "data/DbError.h"
#include "data/DetailLine.h"
#include "data/IniFile.h"
#include "data/LaterAdditions.h"
#include "data/LockFile.h"
#include "data/PathKind.h"
#include "data/SafeOpen.h"
#include "data/Schema.h"
#include "data/SqlEngine.h"
#include "data/WorkFiles.h"
#include <QFile>

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlError>

namespace {

const QString kLockName = QStringLiteral("Zeze.ldb");

const QString kEndsProgram = QStringLiteral("\r프로그램을 종료합니다.");

QString lockPath(const QString &folder)
{
    return QDir(folder).filePath(kLockName);
}

} // namespace

TdmZeze::TdmZeze(QString programFolder)
    : programFolder_(std::move(programFolder)),
      connectionName_(QStringLiteral("ZezeConn-%1").arg(quintptr(this), 0, 16))
{
    if (!programFolder_.endsWith(QLatin1Char('/')))
        programFolder_ += QLatin1Char('/');
}

TdmZeze::~TdmZeze()
{
    close();
}

QString TdmZeze::settingsPath() const
{
    return programFolder_ + QStringLiteral("telva.ini");
}

OpenResult TdmZeze::openWithoutCaches(Leftovers leftovers)
{
    close();
    OpenResult result = DataFolder::resolve(programFolder_, &folder_);
    if (!result.ok())
        return result;
    // The settings file is read by most windows: a FIFO or device in its place would hang them,
    // and one that is there but may not be read would give every setting its default.
    if (OpenResult refused = settingsFileRefusal(settingsPath()); !refused.ok())
        return refused;
    return connect(leftovers);
}

OpenResult TdmZeze::open(Leftovers leftovers)
{
    OpenResult result = openWithoutCaches(leftovers);
    if (!result.ok())
        return result;
    try {
        result.notice = reloadAll();
    } catch (const DbError &e) {
        close();
        return databaseFailure(folder_, e);
    } catch (const DataValueError &e) {
        // An item or code that cannot be read would reach every list as something else.
        close();
        return OpenResult::failure(OpenError::DatabaseFailed,
                                   e.message() + QStringLiteral("\r프로그램을 종료합니다."));
    }
    return result;
}

// Nothing is written before the database has proved to be an intact database of ours that
// this program may write: a foreign or damaged one stays as it is, and one that cannot be
// written is refused now rather than at the first save.
OpenResult TdmZeze::connect(Leftovers leftovers)
{
    OpenResult result;
    {
        QSqlDatabase db = openConnection(&result);
        if (db.isOpen()) {
            try {
                if (const QString why = zezeDatabaseProblem(db); !why.isEmpty()) {
                    result = OpenResult::failure(OpenError::NotOurDatabase,
                                                 folder_.onServer ? serverNotOurDatabaseMessage(folder_.server, why)
                                                                  : notOurDatabaseMessage(why));
                } else {
                    proveWritable();
                    // The file's users are counted through files beside it; a server counts its own.
                    if (!folder_.onServer) {
                        if (leftovers == Leftovers::Remove)
                            removeLeftoversWhenAlone();
                        result = registerUse();
                        if (result.ok())
                            result = takeLock();
                    }
                    if (result.ok())
                        addLaterAdditions(db);
                }
            } catch (const DbError &e) {
                result = databaseFailure(folder_, e);
            }
        }
    }
    if (!result.ok())
        close();
    return result;
}

QSqlDatabase TdmZeze::openConnection(OpenResult *result)
{
    if (!folder_.onServer) {
        // The engine reads the file and its journal as soon as it opens them.
        QString which;
        if (const FileCheck check = checkDatabaseFiles(folder_.databasePath, &which); !check.ok()) {
            *result = which == folder_.databasePath && check.refusal == FileRefusal::NotAFile
                          ? OpenResult::failure(OpenError::NotOurDatabase, notOurDatabaseMessage())
                          : OpenResult::failure(OpenError::DatabaseFailed,
                                                fileRefusalMessage(check, which, kEndsProgram));
            return QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
        }
        QSqlDatabase db = openDataFile(folder_.databasePath, connectionName_);
        if (!db.isOpen())
            *result = OpenResult::failure(OpenError::CannotConnect, cannotConnectMessage());
        return db;
    }
    if (!serverDriverAvailable()) {
        *result = OpenResult::failure(OpenError::ServerDriverMissing, serverDriverMissingMessage());
        return {};
    }
    QSqlDatabase db = openServer(folder_.server, connectionName_);
    if (!db.isOpen()) {
        const QSqlError e = db.lastError();
        *result = OpenResult::failure(
            OpenError::ServerUnreachable,
            serverUnreachableMessage(folder_.server, e.databaseText().isEmpty() ? e.text() : e.databaseText()));
    }
    return db;
}

// The file engine opens a file it may not write read-only without a word, and makes the
// journal beside it only at the first change; a server user may lack the right to write. One
// change, rolled back, shows both. The tables added later are added in it too, as a file
// lacking them is written there, and a version newer than this program's is refused.
void TdmZeze::proveWritable()
{
    beginUnlessOpen();
    try {
        addLaterAdditions(ZezeConn());
        qryExec(QStringLiteral("update ZezeVersion set Version = Version"));
        // The file engine defers the journal of a row change; a change of its header is written
        // at once, so only that shows a folder where the journal cannot be made.
        if (engineOf(ZezeConn()) == SqlEngine::File)
            qryExec(QStringLiteral("PRAGMA user_version = 0"));
        QSqlQuery q = prepared(QStringLiteral("select max(Version) from ZezeVersion"), {});
        // raw read: the tables' version, a check of the file, not a stored row of the program
        const qint64 version = q.next() ? q.value(0).toLongLong() : 0;
        if (version > Schema::kSchemaVersion)
            throw DbError(QStringLiteral("the tables are of version %1; this program knows version %2")
                              .arg(version)
                              .arg(Schema::kSchemaVersion),
                          QStringLiteral("ZezeVersion"));
    } catch (const DbError &) {
        rollback();
        throw;
    }
    rollback();
}

// Another live process holding the file keeps it; this connection then works without it,
// as the database itself is shared. Anything but a lock file in its place is refused unread.
OpenResult TdmZeze::takeLock()
{
    const QString path = lockPath(QFileInfo(folder_.databasePath).path());
    if (const FileCheck check = checkRegularIfPresent(path); !check.ok())
        return OpenResult::failure(OpenError::DatabaseFailed, fileRefusalMessage(check, path, kEndsProgram));
    auto lock = std::make_unique<QLockFile>(path);
    if (takeLockFile(*lock, path))
        lock_ = std::move(lock);
    return {};
}

// Only under the care lock: while it is held no other program has the file open or is in the
// middle of a backup or restore, so every work file left is one whose run was cut off.
void TdmZeze::removeLeftoversWhenAlone()
{
    const QString folder = QFileInfo(folder_.databasePath).path();
    DatabaseUsers alone;
    if (takeForCare(folder, &alone) == DatabaseUsers::Result::Taken)
        WorkFiles::removeLeftovers(folder);
    // Busy or failed: another program is at work (or the registration is refused, which the
    // registration that follows reports); its files stay.
}

// Registered before anything is written, so that care of the data never replaces the file under
// a connection; while it runs the file is refused as in use.
OpenResult TdmZeze::registerUse()
{
    const QString folder = QFileInfo(folder_.databasePath).path();
    switch (users_.share(folder)) {
    case DatabaseUsers::Result::Taken:
        return {};
    case DatabaseUsers::Result::Busy:
        throw DbError(QStringLiteral("database is locked"), DatabaseUsers::fileIn(folder),
                      QStringLiteral("5"));
    case DatabaseUsers::Result::Failed:
        break;
    }
    // The file at fault is the registration beside the database, not the database.
    return OpenResult::failure(OpenError::DatabaseFailed,
                               withDetail(users_.problemSentence() + kEndsProgram, users_.problemDetail()));
}

void TdmZeze::close()
{
    if (QSqlDatabase::contains(connectionName_)) {
        {
            QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
            if (inTransaction_)
                db.rollback();
            db.close();
        }
        QSqlDatabase::removeDatabase(connectionName_);
    }
    inTransaction_ = false;
    lock_.reset();
    users_.release();
    caches_ = CodeCaches();
}

bool TdmZeze::isOpen() const
{
    return QSqlDatabase::contains(connectionName_) && ZezeConn().isOpen();
}

QSqlDatabase TdmZeze::ZezeConn() const
{
    return QSqlDatabase::database(connectionName_, false);
}

bool TdmZeze::lockFileHeld(const QString &dataFolder)
{
    const QString path = lockPath(dataFolder);
    if (pathKind(path) == PathKind::Missing)
        return false;
    // QLockFile reads the file it finds: a FIFO would keep it waiting. Anything not a lock
    // file counts as held, so nothing is done to the data beside it.
    if (!checkRegularFile(path).ok())
        return true;
    QLockFile probe(path);
    if (!takeLockFile(probe, path))
        return true;
    probe.unlock();  // it was stale: taking it removed the dead owner's file, unlocking ours
    return false;
}

DatabaseUsers::Result TdmZeze::takeForCare(const QString &dataFolder, DatabaseUsers *users)
{
    const DatabaseUsers::Result r = users->exclusive(dataFolder);
    if (r != DatabaseUsers::Result::Taken)
        return r;
    // Anything but a lock file under the lock's name is said as what it is, not as a user.
    const QString lock = lockPath(dataFolder);
    if (const FileCheck check = checkRegularIfPresent(lock); !check.ok()) {
        users->refuse(fileRefusalSentence(check, lock), check.detail);
        return DatabaseUsers::Result::Failed;
    }
    // A copy of the program from before the registration knows only Zeze.ldb.
    if (lockFileHeld(dataFolder)) {
        users->release();
        return DatabaseUsers::Result::Busy;
    }
    return r;
}

bool TdmZeze::beginUnlessOpen()
{
    if (inTransaction_)
        return false;
    // The write lock is taken now, waiting for another writer as long as the busy wait allows,
    // not at the first change: a run that has begun is not refused halfway through.
    qryExec(beginWriteSql(engineOf(ZezeConn())));
    inTransaction_ = true;
    return true;
}

void TdmZeze::commit()
{
    if (!inTransaction_)
        return;
    qryExec(QStringLiteral("COMMIT"));
    inTransaction_ = false;
}

void TdmZeze::rollback()
{
    if (!inTransaction_)
        return;
    // A failed rollback leaves nothing to do: the engine rolls back what it could not, when the
    // connection closes or the journal is next found.
    QSqlQuery q(ZezeConn());
    q.exec(QStringLiteral("ROLLBACK"));  // plain exec on both engines
    inTransaction_ = false;
}

QSqlQuery TdmZeze::prepared(const QString &sql, const QVariantList &binds)
{
    QSqlQuery q(ZezeConn());
    // The server cannot prepare BEGIN, COMMIT and the like; a statement without values needs
    // no preparing there and saves a round trip.
    if (binds.isEmpty() && engineOf(ZezeConn()) == SqlEngine::Server) {
        if (!q.exec(sql))
            throw DbError(q.lastError(), sql);
        return q;
    }
    if (!q.prepare(sql))
        throw DbError(q.lastError(), sql);
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (!q.exec())
        throw DbError(q.lastError(), sql);
    return q;
}

qint64 TdmZeze::insertReturningId(const QString &sql, const QVariantList &binds)
{
    const QString full = sql + QStringLiteral(" returning rowid");
    QSqlQuery q = prepared(full, binds);
    if (!q.next())  // raw read: the row id an insert returns, not a stored cell
        throw DbError(QStringLiteral("the insert gave no row id"), full);
    return q.value(0).toLongLong();  // raw read: the row id an insert returns
}

QSqlQuery TdmZeze::qryOpen(const QString &sql, const QVariantList &binds)
{
    return prepared(sql, binds);
}

int TdmZeze::qryExec(const QString &sql, const QVariantList &binds)
{
    QSqlQuery q = prepared(sql, binds);
    const int changed = q.numRowsAffected();
    q.finish();
    return changed;
}

const IniFile &TdmZeze::telva() const
{
    if (!telva_)
        telva_ = std::make_unique<IniFile>(settingsPath());
    return *telva_;
}

QString TdmZeze::iniReadStr(const QString &section, const QString &key, const QString &def) const
{
    return telva().readStr(section, key, def);
}

int TdmZeze::iniReadInt(const QString &section, const QString &key, int def) const
{
    return telva().readInt(section, key, def);
}

bool TdmZeze::iniReadBool(const QString &section, const QString &key, bool def) const
{
    return telva().readBool(section, key, def);
}

bool TdmZeze::iniWriteStr(const QString &section, const QString &key, const QString &value)
{
    telva();
    return telva_->writeStr(section, key, value);
}
