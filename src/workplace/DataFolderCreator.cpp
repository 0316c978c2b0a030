#include "workplace/DataFolderCreator.h"

#include "workplace/DeliveredRows.h"
#include "workplace/PostalCodes.h"
#include "workplace/RowWriter.h"
#include "workplace/SampleWorkplace.h"
#include "data/IniFile.h"
#include "data/Schema.h"
#include "data/ServerDatabase.h"
#include "data/UnfinishedInit.h"
#include "data/WorkFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QUuid>

namespace {

// The entry of dir whose name equals name without regard to case, or an empty text; the disk
// may be case-sensitive while the program's files are named without regard to case.
QString findEntry(const QString &dir, const QString &name)
{
    const QStringList entries =
        QDir(dir).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return e;
    return {};
}

QString tempName(const QString &dir, const QString &stem)
{
    return dir + stem + QStringLiteral(".tmp-")
           + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
}

// The first line of the list of a run not finished; a file without it is not ours.
const QString kUnfinishedHead = QStringLiteral(
    "zezectl init 이 이 폴더를 만드는 중에 멈췄습니다. zezectl init 을 다시 실행하면 아래 화일을 지우고 새로 만듭니다.");

// The files a run may put in the folder, relative to it: what a list may name.
const QStringList kPlaced = {QStringLiteral("DATA/Common.mdb"), QStringLiteral("DATA/ZEZE.MDB"),
                             QStringLiteral("telva.ini"), QStringLiteral("NOMATITLE.gif")};
// The stems of the temporary files a run writes (tempName) in the folder and in DATA.
const QStringList kTempStems = {QStringLiteral("ZEZE"), QStringLiteral("Common"),
                                QStringLiteral("telva"), QStringLiteral("davol")};

QString refusal(const QString &where, const QString &name)
{
    return QStringLiteral("%1에 이미 %2가 있습니다. 기존 데이터를 덮어쓰지 않습니다.").arg(where, name);
}

}  // namespace

DataFolderCreator::DataFolderCreator(QString programDir)
    : dir_(QDir::cleanPath(QDir(programDir).absolutePath()))
{
}

void DataFolderCreator::setServer(const ServerSettings &server) { server_ = server; }

const QString &DataFolderCreator::unfinishedName()
{
    return kUnfinishedInitName;
}

void DataFolderCreator::step(const QString &name) const
{
    if (stepHook_)
        stepHook_(name);
}

// Written whole (a temporary file renamed over) and made durable before anything it names is
// made, so a list is there whenever one of its files is.
bool DataFolderCreator::writeUnfinished(const QStringList &files)
{
    const QString path = dir_ + QLatin1Char('/') + unfinishedName();
    QSaveFile out(path);
    const QByteArray text = (QStringList{kUnfinishedHead} + files).join(QLatin1Char('\n')).toUtf8() + '\n';
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()
        || !WorkFiles::syncFolder(dir_)) {
        error_ = QStringLiteral("%1 화일을 쓸 수 없습니다.").arg(path);
        return false;
    }
    return true;
}

bool DataFolderCreator::repairUnfinished(bool *finished)
{
    *finished = false;
    const QString path = dir_ + QLatin1Char('/') + unfinishedName();
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("%1 화일을 읽을 수 없습니다.").arg(path);
        return false;
    }
    // A list is a few short lines; anything larger is not one of ours.
    QStringList lines = QString::fromUtf8(in.read(4096)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    in.close();
    if (lines.isEmpty() || lines.takeFirst() != kUnfinishedHead) {
        error_ = QStringLiteral("%1 화일이 이 프로그램이 만든 것이 아닙니다. 폴더를 그대로 둡니다.").arg(path);
        return false;
    }
    for (const QString &line : std::as_const(lines)) {
        if (!kPlaced.contains(line)) {
            error_ = QStringLiteral("%1 화일에 알 수 없는 이름 %2이(가) 있습니다. 폴더를 그대로 둡니다.").arg(path, line);
            return false;
        }
    }
    repaired_ = true;
    // davol.ini comes last: with it the killed run had made everything, and only the list is left.
    if (!findEntry(dir_, QStringLiteral("davol.ini")).isEmpty()) {
        for (const QString &line : std::as_const(lines))
            if (QFileInfo::exists(dir_ + QLatin1Char('/') + line))
                made_ << dir_ + QLatin1Char('/') + line;
        made_ << dir_ + QStringLiteral("/davol.ini");
        if (!QFile::remove(path)) {
            error_ = QStringLiteral("%1 화일을 지울 수 없습니다.").arg(path);
            return false;
        }
        *finished = true;
        return true;
    }
    // Without davol.ini no program has opened the workplace: what the list names is the killed
    // run's own, as are its temporary files.
    for (const QString &line : std::as_const(lines)) {
        const QString file = dir_ + QLatin1Char('/') + line;
        if (QFileInfo::exists(file) && !QFile::remove(file)) {
            error_ = QStringLiteral("멈춘 init 이 만든 %1 화일을 지울 수 없습니다.").arg(file);
            return false;
        }
    }
    for (const QString &folder : {dir_, dataDir()}) {
        const QDir d(folder);
        for (const QString &stem : kTempStems)
            for (const QString &name :
                 d.entryList({stem + QStringLiteral(".tmp-*")}, QDir::Files | QDir::Hidden))
                QFile::remove(d.filePath(name));  // a temporary that stays is harmless: no name points at it
    }
    return true;
}

QString DataFolderCreator::programDir() const { return dir_; }
QString DataFolderCreator::dataDir() const { return dir_ + QStringLiteral("/DATA/"); }

bool DataFolderCreator::refuseExisting()
{
    const QFileInfo info(dir_);
    if (info.exists() && !info.isDir()) {
        error_ = QStringLiteral("%1은(는) 폴더가 아닙니다.").arg(dir_);
        return true;
    }
    if (const QString ini = findEntry(dir_, QStringLiteral("davol.ini")); !ini.isEmpty()) {
        error_ = refusal(dir_, ini);
        return true;
    }
    if (const QString data = findEntry(dir_, QStringLiteral("DATA")); !data.isEmpty()) {
        const QString dataPath = dir_ + QLatin1Char('/') + data;
        const QStringList databases{QStringLiteral("ZEZE.MDB"), QStringLiteral("Common.mdb")};
        for (const QString &name : databases) {
            if (const QString db = findEntry(dataPath, name); !db.isEmpty()) {
                error_ = refusal(dataPath, db);
                return true;
            }
        }
        // A journal left by an old workplace would be rolled into the new file of that name the
        // first time it is opened, bringing the old rows back into a fresh workplace.
        QStringList leftovers;
        for (const QString &name : databases) {
            for (const char *suffix : {"-journal", "-wal", "-shm"}) {
                if (const QString e = findEntry(dataPath, name + QLatin1String(suffix)); !e.isEmpty())
                    leftovers << e;
            }
        }
        if (!leftovers.isEmpty()) {
            error_ = QStringLiteral("%1에 이전 데이터베이스의 작업 화일 %2이(가) 남아 있습니다. "
                                    "새 데이터베이스를 만들지 않습니다.")
                         .arg(dataPath, leftovers.join(QStringLiteral(", ")));
            return true;
        }
    }
    return false;
}

bool DataFolderCreator::create(bool withSample)
{
    error_.clear();
    made_.clear();
    placed_.clear();
    madeDirs_.clear();
    repaired_ = false;
    if (QFileInfo(dir_ + QLatin1Char('/') + unfinishedName()).isFile()) {
        bool finished = false;
        if (!repairUnfinished(&finished))
            return false;
        if (finished)
            return true;
    }
    if (refuseExisting())
        return false;
    // A settings file already there belongs to someone; the sample would overwrite it.
    if (withSample) {
        if (const QString ini = findEntry(dir_, QStringLiteral("telva.ini")); !ini.isEmpty()) {
            error_ = refusal(dir_, ini);
            return false;
        }
    }

    // What this run will put in the folder: nothing of it is there yet (refuseExisting).
    QStringList placing{QStringLiteral("DATA/Common.mdb")};
    if (!server_)
        placing << QStringLiteral("DATA/ZEZE.MDB");
    if (withSample)
        placing << QStringLiteral("telva.ini");
    if (findEntry(dir_, QStringLiteral("NOMATITLE.gif")).isEmpty())
        placing << QStringLiteral("NOMATITLE.gif");
    for (const QString &d : {dir_, dataDir()}) {
        if (!QDir(d).exists()) {
            if (!QDir().mkpath(d)) {
                error_ = QStringLiteral("%1 폴더를 만들 수 없습니다.").arg(d);
                undo();
                return false;
            }
            madeDirs_.prepend(d);
        }
        // The list goes in first of all, before DATA/ is made.
        if (d == dir_) {
            if (!writeUnfinished(placing)) {
                undo();
                return false;
            }
            step(QStringLiteral("marker"));
        }
    }

    const QString zezeTemp = tempName(dataDir(), QStringLiteral("ZEZE"));
    const QString commonTemp = tempName(dataDir(), QStringLiteral("Common"));
    const bool built = (server_ ? fillServer(withSample) : buildDatabase(zezeTemp, true, withSample))
                       && buildDatabase(commonTemp, false, false);
    if (!built) {
        QFile::remove(zezeTemp);
        QFile::remove(commonTemp);
        undo();
        return false;
    }
    step(QStringLiteral("databases"));

    // davol.ini comes last: a folder with it is a finished folder.
    const QString telvaTemp = tempName(dir_ + QLatin1Char('/'), QStringLiteral("telva"));
    const QString davolTemp = tempName(dir_ + QLatin1Char('/'), QStringLiteral("davol"));
    bool ok = place(commonTemp, dataDir() + QStringLiteral("Common.mdb"));
    if (ok)
        step(QStringLiteral("Common.mdb"));
    ok = ok && (server_ || place(zezeTemp, dataDir() + QStringLiteral("ZEZE.MDB")));
    if (ok)
        step(QStringLiteral("ZEZE.MDB"));
    if (ok && withSample) {
        IniFile telva(telvaTemp);
        ok = SampleWorkplace::writeSettings(telva)
             && place(telvaTemp, dir_ + QStringLiteral("/telva.ini"));
        if (!ok && error_.isEmpty())
            error_ = QStringLiteral("%1/telva.ini를 쓸 수 없습니다.").arg(dir_);
        if (ok)
            step(QStringLiteral("telva.ini"));
    }
    // The title picture the main window paints; one the operator put there is kept. Not data:
    // a folder without it still works, so a failed copy is no reason to stop.
    if (ok && findEntry(dir_, QStringLiteral("NOMATITLE.gif")).isEmpty()) {
        const QString picture = dir_ + QStringLiteral("/NOMATITLE.gif");
        if (QFile::copy(QStringLiteral(":/NOMATITLE.gif"), picture))
            QFile::setPermissions(picture, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                               | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    if (ok)
        step(QStringLiteral("NOMATITLE.gif"));
    if (ok) {
        IniFile davol(davolTemp);
        ok = davol.writeStr(QStringLiteral("DAVOL"), QStringLiteral("DATAPATH"), dataDir())
             && (!server_ || writeServerSection(davolTemp, *server_))
             && place(davolTemp, dir_ + QStringLiteral("/davol.ini"));
        if (!ok && error_.isEmpty())
            error_ = QStringLiteral("%1/davol.ini를 쓸 수 없습니다.").arg(dir_);
    }
    if (!ok) {
        for (const QString &f : {zezeTemp, commonTemp, telvaTemp, davolTemp})
            QFile::remove(f);
        undo();
        return false;
    }
    step(QStringLiteral("davol.ini"));
    // The folder is finished once davol.ini is there for good; then the list goes.
    const QString unfinished = dir_ + QLatin1Char('/') + unfinishedName();
    if (!WorkFiles::syncFolder(dir_) || !QFile::remove(unfinished)) {
        error_ = QStringLiteral("프로그램 폴더는 만들었으나 %1 화일을 지울 수 없습니다. "
                                "zezectl init 을 다시 실행하면 지웁니다.").arg(unfinished);
        return false;
    }
    made_ = placed_;
    return true;
}

// The server's database is filled in one transaction: a failure leaves it as it was (and one
// this run made is removed again).
bool DataFolderCreator::fillServer(bool withSample)
{
    const QString connName = QStringLiteral("DataFolderCreator-") + QUuid::createUuid().toString();
    bool ok = false;
    {
        QSqlDatabase db = openOrCreateServerDatabase(*server_, connName, &serverCreated_, &error_);
        if (db.isOpen()) {
            if (const QStringList present = zezeTablesPresent(db); !present.isEmpty()) {
                error_ = QStringLiteral("서버 %1 의 데이터베이스에 이미 인사 자료(%2 등)가 있습니다. "
                                        "기존 데이터를 덮어쓰지 않습니다.")
                             .arg(server_->describe(), present.first());
            } else if (!db.transaction()) {
                error_ = db.lastError().text();
            } else {
                QString schemaError;
                ok = Schema::createZezeInTransaction(db, &schemaError);
                if (!ok)
                    error_ = QStringLiteral("테이블을 만드는 중에 오류가 발생했습니다: ") + schemaError;
                ok = ok && fillZeze(db, withSample);
                if (ok && !db.commit()) {
                    error_ = db.lastError().text();
                    ok = false;
                }
                if (!ok)
                    db.rollback();
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connName);
    if (!ok && serverCreated_) {
        QString ignored;  // the refusal that matters is already in error_
        dropServerDatabase(*server_, &ignored);
        serverCreated_ = false;
    }
    return ok;
}

bool DataFolderCreator::fillZeze(QSqlDatabase &db, bool withSample)
{
    try {
        DeliveredRows::write(db);
        if (withSample)
            SampleWorkplace::write(db);
        return true;
    } catch (const SqlFailure &e) {
        error_ = QStringLiteral("기본 자료를 넣는 중에 오류가 발생했습니다: ") + e.text();
        return false;
    }
}

bool DataFolderCreator::buildDatabase(const QString &path, bool zeze, bool withSample)
{
    const QString connName = QStringLiteral("DataFolderCreator-") + QUuid::createUuid().toString();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connName);
        db.setDatabaseName(path);
        if (!db.open()) {
            error_ = QStringLiteral("데이터베이스 화일을 만들 수 없습니다: ") + db.lastError().text();
        } else {
            QString schemaError;
            ok = zeze ? Schema::createZeze(db, &schemaError) : Schema::createCommon(db, &schemaError);
            if (!ok)
                error_ = QStringLiteral("테이블을 만드는 중에 오류가 발생했습니다: ") + schemaError;
            if (ok && db.transaction()) {
                try {
                    if (zeze) {
                        DeliveredRows::write(db);
                        if (withSample)
                            SampleWorkplace::write(db);
                    } else {
                        PostalCodes::write(db);
                    }
                    ok = db.commit();
                    if (!ok)
                        error_ = db.lastError().text();
                } catch (const SqlFailure &e) {
                    db.rollback();
                    error_ = QStringLiteral("기본 자료를 넣는 중에 오류가 발생했습니다: ") + e.text();
                    ok = false;
                }
            } else if (ok) {
                error_ = db.lastError().text();
                ok = false;
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connName);
    return ok;
}

bool DataFolderCreator::place(const QString &from, const QString &to)
{
    if (!QFile::rename(from, to)) {
        error_ = QStringLiteral("%1 화일을 만들 수 없습니다.").arg(to);
        return false;
    }
    placed_ << to;
    return true;
}

void DataFolderCreator::undo()
{
    if (serverCreated_) {
        QString why;
        if (!dropServerDatabase(*server_, &why))
            error_ += QStringLiteral("\r서버에 만든 데이터베이스 %1 을(를) 지우지 못했습니다: %2")
                          .arg(server_->database, why);
        serverCreated_ = false;
    }
    bool allGone = true;
    for (const QString &f : std::as_const(placed_))
        allGone = (QFile::remove(f) || !QFileInfo::exists(f)) && allGone;
    placed_.clear();
    // Nothing of this run is left to name: the list goes too, unless a file of it stayed.
    if (allGone)
        QFile::remove(dir_ + QLatin1Char('/') + unfinishedName());
    for (const QString &d : std::as_const(madeDirs_))
        QDir().rmdir(d);
    madeDirs_.clear();
}
