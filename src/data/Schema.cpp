#include "data/Schema.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace Schema {
namespace {

QString readResource(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QString zezeScript() { return readResource(QStringLiteral(":/schema/zeze.sql")); }
QString commonScript() { return readResource(QStringLiteral(":/schema/common.sql")); }

QStringList tablesOf(const QString &script)
{
    static const QRegularExpression createTable(
        QStringLiteral(R"re(^CREATE\s+TABLE\s+"?([^"\s(]+)"?)re"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (const QString &stmt : statements(script)) {
        const auto m = createTable.match(stmt);
        if (m.hasMatch())
            names << m.captured(1);
    }
    return names;
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

}  // namespace

QStringList zezeStatementsOf(const QString &table)
{
    const QString name = QRegularExpression::escape(table);
    const QRegularExpression creates(
        QStringLiteral(R"re(^CREATE\s+(TABLE\s+"?%1"?\s*\(|(UNIQUE\s+)?INDEX\s+\S+\s+ON\s+"?%1"?\s*\())re")
            .arg(name),
        QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    for (const QString &stmt : statements(zezeScript()))
        if (creates.match(stmt).hasMatch())
            out << stmt;
    return out;
}

QStringList statements(const QString &script)
{
    QStringList result;
    QString current;
    for (const QString &line : script.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1String("--")))
            continue;
        current += line + QLatin1Char('\n');
        if (trimmed.endsWith(QLatin1Char(';'))) {
            current = current.trimmed();
            current.chop(1);
            result << current;
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        result << current.trimmed();
    return result;
}

bool runScript(QSqlDatabase &db, const QString &script, QString *error)
{
    const QStringList stmts = statements(script);
    if (stmts.isEmpty()) {
        setError(error, QStringLiteral("스키마 내용이 비어 있습니다."));
        return false;
    }
    if (!db.transaction()) {
        setError(error, db.lastError().text());
        return false;
    }
    QSqlQuery q(db);
    for (const QString &stmt : stmts) {
        if (!q.exec(stmt)) {
            setError(error, q.lastError().text() + QStringLiteral("\n") + stmt);
            q.finish();
            db.rollback();
            return false;
        }
    }
    q.finish();
    if (!db.commit()) {
        setError(error, db.lastError().text());
        db.rollback();
        return false;
    }
    return true;
}

bool createZeze(QSqlDatabase &db, QString *error) { return runScript(db, zezeScript(), error); }
bool createCommon(QSqlDatabase &db, QString *error) { return runScript(db, commonScript(), error); }

QStringList zezeTables() { return tablesOf(zezeScript()); }
QStringList commonTables() { return tablesOf(commonScript()); }

QStringList missingZezeTables(const QSqlDatabase &db)
{
    const QStringList present = db.tables(QSql::Tables);
    QStringList missing;
    for (const QString &name : zezeTables())
        if (!present.contains(name, Qt::CaseInsensitive))
            missing << name;
    return missing;
}

QStringList columnsOf(const QSqlDatabase &db, const QString &table)
{
    const QSqlRecord rec = db.record(table);
    QStringList names;
    for (int i = 0; i < rec.count(); ++i)
        names << rec.fieldName(i);
    return names;
}

}  // namespace Schema
