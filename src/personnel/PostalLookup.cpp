#include "personnel/PostalLookup.h"
#include "data/DbError.h"
#include "data/SafeOpen.h"
#include "data/StoredRows.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace {

const QString kColumns = QStringLiteral("select 우편번호, 시도, 구분, 동, 번지 from 우편번호");

}  // namespace

QString PostalEntry::address() const
{
    return sido + QLatin1Char(' ') + gu + QLatin1Char(' ') + dong;
}

PostalLookup::PostalLookup(QString commonPath)
    : path_(std::move(commonPath)),
      connectionName_(QStringLiteral("CommonConn-%1").arg(quintptr(this), 0, 16))
{
}

PostalLookup::~PostalLookup()
{
    if (QSqlDatabase::contains(connectionName_)) {
        QSqlDatabase::database(connectionName_, false).close();
        QSqlDatabase::removeDatabase(connectionName_);
    }
}

QString PostalLookup::missingMessage()
{
    return QStringLiteral("우편번호 화일(Common.mdb)이 존재하지 않아 주소를 찾을 수 없습니다.");
}

QString PostalLookup::unreadableMessage()
{
    return QStringLiteral("우편번호 화일(Common.mdb)을 읽을 수 없어 주소를 찾을 수 없습니다.");
}

bool PostalLookup::open()
{
    if (open_)
        return true;
    // SQLite would create a missing file; the look-up must never leave one behind. A FIFO or
    // device under the file's or its journal's name would hold the engine's first read for ever.
    QString which;
    if (const FileCheck check = checkDatabaseFiles(path_, &which); !check.ok()) {
        error_ = check.refusal == FileRefusal::Missing
                     ? missingMessage()
                     : unreadableMessage() + QStringLiteral("\r") + fileRefusalMessage(check, which);
        return false;
    }
    bool readable = false;
    {
        QSqlDatabase db = QSqlDatabase::contains(connectionName_)
                              ? QSqlDatabase::database(connectionName_, false)
                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                          connectionName_);
        db.setDatabaseName(path_);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=10000"));
        if (db.open()) {
            // A foreign file opens without complaint; reading the table tells.
            QSqlQuery probe(db);
            readable = probe.exec(kColumns + QStringLiteral(" limit 0"));
            if (!readable)
                db.close();
        }
    }
    open_ = readable;
    error_ = readable ? QString() : unreadableMessage();
    return readable;
}

QList<PostalEntry> PostalLookup::select(const QString &where, const QString &bind)
{
    QList<PostalEntry> rows;
    if (!open())
        return rows;
    try {
        StoredRows q(QSqlDatabase::database(connectionName_, false), {QStringLiteral("우편번호")},
                     kColumns + where, {bind});
        while (q.next())
            rows.append({q.text(0), q.text(1), q.text(2), q.text(3), q.text(4)});
    } catch (const DbError &) {
        // The look-up says the postal file cannot be read (error()); the engine's cause is not
        // the operator's to act on. What was read before the failure is dropped with it.
        error_ = unreadableMessage();
        rows.clear();
    }
    return rows;
}

QList<PostalEntry> PostalLookup::byPostNo(const QString &postNo)
{
    return select(QStringLiteral(" where 우편번호 = ?"), postNo);
}

QList<PostalEntry> PostalLookup::byDong(const QString &part)
{
    if (part.trimmed().isEmpty())
        return {};
    // instr, not like: "%" and "_" typed by the operator are plain characters here.
    return select(QStringLiteral(" where instr(동, ?) > 0 order by 동"), part.trimmed());
}

int PostalLookup::findDong(const QList<PostalEntry> &rows, const QString &text)
{
    if (text.isEmpty())
        return -1;
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].dong == text)
            return i;
    return -1;
}

int PostalLookup::findDongPrefix(const QList<PostalEntry> &rows, const QString &text)
{
    if (text.isEmpty())
        return -1;
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].dong.startsWith(text))
            return i;
    return -1;
}
