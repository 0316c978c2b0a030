#include "data/TdmZeze.h"

#include "data/DatabaseCheck.h"
#include "data/DbError.h"
#include "data/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlError>

namespace {

const QString kLockName = QStringLiteral("Zeze.ldb");

QString lockPath(const QString &folder)
{
    return QDir(folder).filePath(kLockName);
}

// Closed months live in PayMonth, which older databases lack; table names compare without
// regard to case, as the engine does.
bool ensurePayMonth(const QSqlDatabase &db)
{
    for (const QString &table : db.tables()) {
        if (table.compare(QLatin1String("PayMonth"), Qt::CaseInsensitive) == 0)
            return true;
    }
    QSqlQuery q(db);
    return q.exec(QStringLiteral("create table PayMonth(rMonth TEXT)"));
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

OpenResult TdmZeze::open()
{
    close();
    OpenResult result = DataFolder::resolve(programFolder_, &folder_);
    if (!result.ok())
        return result;
    // Checked before anything is written: a damaged or foreign file must stay as it is.
    if (!isZezeDatabase(folder_.databasePath))
        return OpenResult::failure(OpenError::NotOurDatabase, notOurDatabaseMessage());
    result = connect();
    if (!result.ok())
        return result;
    try {
        result.notice = reloadAll();
    } catch (const DbError &) {
        close();
        return OpenResult::failure(OpenError::NotOurDatabase, notOurDatabaseMessage());
    }
    return result;
}

OpenResult TdmZeze::connect()
{
    bool ready = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
        db.setDatabaseName(folder_.databasePath);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        ready = db.open();
        if (ready) {
            takeLock();
            ready = ensurePayMonth(db);
        }
    }
    if (!ready) {
        close();
        return OpenResult::failure(OpenError::CannotConnect, cannotConnectMessage());
    }
    return {};
}

// Another live process holding the file keeps it; this connection then works without it,
// as the database itself is shared.
void TdmZeze::takeLock()
{
    auto lock = std::make_unique<QLockFile>(lockPath(QFileInfo(folder_.databasePath).path()));
    lock->setStaleLockTime(0);  // only a dead owner makes the file stale, never its age
    if (lock->tryLock(0))
        lock_ = std::move(lock);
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
    if (!QFileInfo::exists(path))
        return false;
    QLockFile probe(path);
    probe.setStaleLockTime(0);
    if (!probe.tryLock(0))
        return true;
    probe.unlock();  // it was stale: taking it removed the dead owner's file, unlocking ours
    return false;
}

bool TdmZeze::beginUnlessOpen()
{
    if (inTransaction_)
        return false;
    QSqlDatabase db = ZezeConn();
    if (!db.transaction())
        throw DbError(db.lastError().text(), QStringLiteral("begin"));
    inTransaction_ = true;
    return true;
}

void TdmZeze::commit()
{
    if (!inTransaction_)
        return;
    QSqlDatabase db = ZezeConn();
    if (!db.commit())
        throw DbError(db.lastError().text(), QStringLiteral("commit"));
    inTransaction_ = false;
}

void TdmZeze::rollback()
{
    if (!inTransaction_)
        return;
    ZezeConn().rollback();
    inTransaction_ = false;
}

QSqlQuery TdmZeze::prepared(const QString &sql, const QVariantList &binds)
{
    QSqlQuery q(ZezeConn());
    if (!q.prepare(sql))
        throw DbError(q.lastError().text(), sql);
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (!q.exec())
        throw DbError(q.lastError().text(), sql);
    return q;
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
