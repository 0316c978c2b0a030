#pragma once

#include <QString>
#include <stdexcept>

class QSqlError;

// Why the engine refused: what an operator can do something about.
enum class DbFailure {
    InUse,     // another program holds the file (busy or locked past the wait)
    ReadOnly,  // the file or its folder may not be written (the journal cannot be made)
    DiskFull,
    Damaged,   // the file is not an intact database
    Other,
};

// A statement the database refused. Callers catch it, roll back their transaction and show
// their own message followed by cause(); the driver's text is kept for diagnosis. nativeCode
// is the engine's result code as the driver reports it (QSqlError::nativeErrorCode()).
class DbError : public std::runtime_error {
public:
    DbError(const QString &driverText, const QString &sql, const QString &nativeCode = {})
        : std::runtime_error(driverText.toStdString()), driverText_(driverText), sql_(sql),
          nativeCode_(nativeCode) {}
    DbError(const QSqlError &error, const QString &sql);

    const QString &driverText() const { return driverText_; }
    const QString &sql() const { return sql_; }
    const QString &nativeCode() const { return nativeCode_; }
    DbFailure failure() const;
    // The Korean sentence that names the cause; see dbFailureCause.
    QString cause() const;

private:
    QString driverText_;
    QString sql_;
    QString nativeCode_;
};

// The kind of failure from the engine's result code; without a code (an error raised by
// older code that kept only the text) from the engine's fixed English message.
DbFailure dbFailureKind(const QString &nativeCode, const QString &driverText);

// One Korean sentence naming the cause of a failed database operation, for the message a
// window or command shows: the file is in use by another program, the file or its folder is
// read-only, the disk is full, the file is damaged; otherwise the driver's own text.
QString dbFailureCause(DbFailure kind, const QString &driverText = {});
QString dbFailureCause(const DbError &error);
// What failed, then its cause on a line of its own: the message every failure report shows.
QString failureMessage(const QString &what, const DbError &error);
QString dbFailureCause(const QSqlError &error);
