/*
 * Holds what depends on whether a connection is SQLite or PostgreSQL. The driver name of an open
 * connection decides the engine, and that answer picks the statement that begins a write and
 * whether an integrity check runs at all. For the server it also builds the connection, labelled
 * with program, machine and user, and words the messages for a missing driver or a failed
 * connection.
 */
#include "data/SqlEngine.h"

#include "data/DbError.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>

namespace {

const QString kServerDriver = QStringLiteral("QPSQL");

// application_name travels inside the driver's option string: only plain characters.
QString plain(QString text)
{
    // Each other character becomes one underscore, so a space, quote or ';' in a machine or user
    // name can't end the option early: "PC 1;a" gives "PC_1_a".
    static const QRegularExpression other(QStringLiteral("[^A-Za-z0-9._@/-]"));
    return text.replace(other, QStringLiteral("_"));
}

}  // namespace

QString sqlName(const QString &name)
{
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    static const QStringList keywords = {QStringLiteral("End"), QStringLiteral("NO")};
    // A name is left bare only if it has the plain form and is no listed keyword in any case, so
    // "END" is quoted as well. Inside quotes a double quote is doubled: a"b becomes "a""b".
    if (plainName.match(name).hasMatch() && !keywords.contains(name, Qt::CaseInsensitive))
        return name;
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

SqlEngine engineOf(const QSqlDatabase &db)
{
    // Every driver other than QPSQL counts as the file engine.
    return db.driverName() == kServerDriver ? SqlEngine::Server : SqlEngine::File;
}

QString beginWriteSql(SqlEngine engine)
{
    return engine == SqlEngine::Server ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE");
}

QString integrityProblem(const QSqlDatabase &db, bool full)
{
    if (engineOf(db) == SqlEngine::Server)
        return {};
    const QString sql = full ? QStringLiteral("PRAGMA integrity_check") : QStringLiteral("PRAGMA quick_check");
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw DbError(q.lastError(), sql);
    // A check that returns no row is reported as a problem, since an empty result would read as an
    // intact file.
    if (!q.next())  // raw read: PRAGMA's verdict on the file
        return sql + QStringLiteral(": no result");
    // Just the first row is read: it is "ok" for an intact file, otherwise the first finding, and
    // later findings are not returned.
    const QString verdict = q.value(0).toString();  // raw read: PRAGMA's verdict on the file
    return verdict == QLatin1String("ok") ? QString() : verdict;
}

bool serverDriverAvailable()
{
    return QSqlDatabase::isDriverAvailable(kServerDriver);
}

QString serverDriverMissingMessage()
{
    return QStringLiteral(
        "PostgreSQL 서버에 연결하는 드라이버(QPSQL)가 설치되어 있지 않습니다. "
        "libqt6sql6-psql 패키지를 설치하세요.\r프로그램을 종료합니다.");
}

// The cut to 63 comes after plain has left ASCII alone, so 63 characters are 63 bytes. The user
// stands last and is the first part lost when the text is too long.
QString connectionApplicationName()
{
    QString program = QCoreApplication::applicationName();
    if (program.isEmpty())
        program = QStringLiteral("zezepay");
    QString user = qEnvironmentVariable("USER");
    for (const char *name : {"LOGNAME", "USERNAME"})
        if (user.isEmpty())
            user = qEnvironmentVariable(name);
    // The server keeps 63 bytes of it.
    return plain(program + QLatin1Char('@') + QSysInfo::machineHostName() + QLatin1Char('/') + user).left(63);
}

QSqlDatabase openServer(const ServerSettings &settings, const QString &connectionName,
                        const QString &database)
{
    // Qt replaces a connection already registered under this name, so connectionName must not be
    // one still in use. The options set below apply when open runs: connect_timeout counts seconds
    // and lock_timeout milliseconds, so both mean ten seconds.
    QSqlDatabase db = QSqlDatabase::addDatabase(kServerDriver, connectionName);
    db.setHostName(settings.host);
    db.setPort(settings.port);
    db.setDatabaseName(database.isEmpty() ? settings.database : database);
    if (!settings.user.isEmpty())
        db.setUserName(settings.user);
    // Amounts come back as their exact decimal text, never through a double.
    db.setNumericalPrecisionPolicy(QSql::HighPrecision);
    // A lock held by another PC is waited for as long as the file's busy wait, then refused.
    db.setConnectOptions(QStringLiteral("connect_timeout=10;application_name=%1;"
                                        "options='-c lock_timeout=10000'")
                             .arg(connectionApplicationName()));
    // The result is not tested here; a failed connection is returned too, with its cause in
    // lastError.
    db.open();
    return db;
}

QString serverUnreachableMessage(const ServerSettings &settings, const QString &driverText)
{
    return QStringLiteral("데이터베이스 서버 %1 에 연결할 수 없습니다.\r%2\r프로그램을 종료합니다.")
        .arg(settings.describe(), driverText.trimmed());
}
