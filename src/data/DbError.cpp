#include "data/DbError.h"

#include "data/DetailLine.h"

#include <QHash>
#include <QSqlError>

namespace {

// The engine's primary result codes; an extended code keeps its primary in the low byte.
enum : int {
    kBusy = 5,
    kLocked = 6,
    kReadOnly = 8,
    kCorrupt = 11,
    kFull = 13,
    kCantOpen = 14,
    kNotADb = 26,
};

// The engine's messages for those codes, for errors that carry no code.
DbFailure kindFromText(const QString &text)
{
    const struct {
        const char *message;
        DbFailure kind;
    } known[] = {
        {"database is locked", DbFailure::InUse},
        {"database table is locked", DbFailure::InUse},
        {"attempt to write a readonly database", DbFailure::ReadOnly},
        {"unable to open database file", DbFailure::ReadOnly},
        {"database or disk is full", DbFailure::DiskFull},
        {"database disk image is malformed", DbFailure::Damaged},
        {"file is not a database", DbFailure::Damaged},
    };
    for (const auto &k : known) {
        if (text.contains(QLatin1String(k.message), Qt::CaseInsensitive))
            return k.kind;
    }
    return DbFailure::Other;
}

} // namespace

DbError::DbError(const QSqlError &error, const QString &sql)
    : DbError(error.text(), sql, error.nativeErrorCode())
{
}

DbFailure DbError::failure() const
{
    return dbFailureKind(nativeCode_, driverText_);
}

QString DbError::cause() const
{
    return dbFailureCause(failure(), driverText_);
}

// The server's SQLSTATE (always five characters; the file's codes have at most four digits).
static DbFailure serverKind(const QString &state)
{
    static const QHash<QString, DbFailure> known = {
        {QStringLiteral("55P03"), DbFailure::InUse},     // lock not available (lock_timeout)
        {QStringLiteral("40P01"), DbFailure::InUse},     // deadlock
        {QStringLiteral("40001"), DbFailure::InUse},     // another transaction's change came first
        {QStringLiteral("57014"), DbFailure::InUse},     // cancelled after waiting
        {QStringLiteral("42501"), DbFailure::ReadOnly},  // no privilege to write
        {QStringLiteral("25006"), DbFailure::ReadOnly},  // read-only transaction or standby
        {QStringLiteral("53100"), DbFailure::DiskFull},
        {QStringLiteral("XX001"), DbFailure::Damaged},
        {QStringLiteral("XX002"), DbFailure::Damaged},
    };
    return known.value(state, DbFailure::Other);
}

DbFailure dbFailureKind(const QString &nativeCode, const QString &driverText)
{
    if (nativeCode.trimmed().size() == 5)
        return serverKind(nativeCode.trimmed());
    bool numeric = false;
    const int code = nativeCode.trimmed().toInt(&numeric);
    if (!numeric)
        return kindFromText(driverText);
    switch (code & 0xff) {
    case kBusy:
    case kLocked:
        return DbFailure::InUse;
    case kReadOnly:
    case kCantOpen:  // the file could be opened once, so it is the journal beside it that cannot
        return DbFailure::ReadOnly;
    case kFull:
        return DbFailure::DiskFull;
    case kCorrupt:
    case kNotADb:
        return DbFailure::Damaged;
    default:
        return DbFailure::Other;
    }
}

QString dbFailureCause(DbFailure kind, const QString &driverText)
{
    switch (kind) {
    case DbFailure::InUse:
        return QStringLiteral("다른 프로그램이 데이터베이스 화일을 사용하고 있습니다.");
    case DbFailure::ReadOnly:
        return QStringLiteral("데이터베이스 화일이나 그 폴더가 읽기 전용이어서 쓸 수 없습니다.");
    case DbFailure::DiskFull:
        return QStringLiteral("디스크가 가득 차서 데이터베이스 화일에 쓸 수 없습니다.");
    case DbFailure::Damaged:
        return QStringLiteral("데이터베이스 화일이 손상되었습니다.");
    case DbFailure::Other:
        break;
    }
    return withDetail(QStringLiteral("데이터베이스 오류가 발생했습니다."), driverText);
}

QString dbFailureCause(const DbError &error)
{
    return error.cause();
}

QString dbFailureCause(const QSqlError &error)
{
    return dbFailureCause(dbFailureKind(error.nativeErrorCode(), error.text()), error.text());
}

QString failureMessage(const QString &what, const DbError &error)
{
    return what + QLatin1Char('\r') + dbFailureCause(error);
}
