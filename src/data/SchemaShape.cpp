#include "data/SchemaShape.h"

#include "data/DbError.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

QSqlQuery run(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(sql))
        throw DbError(q.lastError(), sql);
    return q;
}

// The engine's own tables come and go with its work (autonumbers, statistics).
bool enginesOwn(const QString &name)
{
    return name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
}

QString key(const QString &name) { return name.toLower(); }

template <class T>
bool inAny(const QList<SchemaShape> &shapes, const T &pick)
{
    for (const SchemaShape &s : shapes)
        if (pick(s))
            return true;
    return false;
}

}  // namespace

QString SchemaShape::Column::declaration() const
{
    QString d = type.isEmpty() ? QStringLiteral("(형식 없음)") : type;
    if (notNull)
        d += QStringLiteral(" NOT NULL");
    if (!defaultValue.isNull())
        d += QStringLiteral(" DEFAULT ") + defaultValue;
    if (primaryKey)
        d += QStringLiteral(" PRIMARY KEY");
    if (hidden)
        d += QStringLiteral(" GENERATED");
    return d;
}

bool SchemaShape::Column::operator==(const Column &o) const
{
    return name.compare(o.name, Qt::CaseInsensitive) == 0
           && type.compare(o.type, Qt::CaseInsensitive) == 0 && defaultValue == o.defaultValue
           && defaultValue.isNull() == o.defaultValue.isNull() && notNull == o.notNull
           && primaryKey == o.primaryKey && hidden == o.hidden;
}

QString SchemaShape::Index::declaration() const
{
    return (unique ? QStringLiteral("UNIQUE ON ") : QStringLiteral("ON ")) + table + QStringLiteral(" (")
           + keys.join(QStringLiteral(", ")) + QLatin1Char(')') + (partial ? QStringLiteral(" WHERE ...") : QString());
}

bool SchemaShape::Index::operator==(const Index &o) const
{
    return table.compare(o.table, Qt::CaseInsensitive) == 0 && unique == o.unique
           && partial == o.partial && keys == o.keys;
}

SchemaShape SchemaShape::read(const QSqlDatabase &db)
{
    SchemaShape shape;
    {
        QSqlQuery q = run(db, QStringLiteral("select type, name from sqlite_master"));
        while (q.next()) {  // raw read: the catalog's list of what the file holds
            const QString type = q.value(0).toString();  // raw read: the catalog's entry kind
            const QString name = q.value(1).toString();  // raw read: the catalog's entry name
            if (type == QLatin1String("table") && !enginesOwn(name))
                shape.tables.insert(key(name), Table{name, QStringLiteral("table"), {}});
            else if (type == QLatin1String("trigger"))
                shape.triggers << name;
            else if (type == QLatin1String("view"))
                shape.views << name;
        }
    }
    {
        // A virtual table, one without row numbers or a strict one answers the same statements
        // differently, under the same name and columns.
        QSqlQuery q = run(db, QStringLiteral("select name, type, wr, strict from pragma_table_list "
                                             "where schema = 'main'"));
        while (q.next()) {  // raw read: the catalog's kinds of table
            auto it = shape.tables.find(key(q.value(0).toString()));  // raw read: a table's name
            if (it == shape.tables.end())
                continue;
            QStringList kind{q.value(1).toString()};  // raw read: the table's kind
            if (q.value(2).toInt())  // raw read: without rowid
                kind << QStringLiteral("without rowid");
            if (q.value(3).toInt())  // raw read: strict
                kind << QStringLiteral("strict");
            it->kind = kind.join(QLatin1Char(' '));
        }
    }
    {
        QSqlQuery q = run(db, QStringLiteral(
            "select m.name, c.name, c.type, c.\"notnull\", c.dflt_value, c.pk, c.hidden "
            "from sqlite_master m join pragma_table_xinfo(m.name) c where m.type = 'table'"));
        while (q.next()) {  // raw read: the catalog's columns
            auto it = shape.tables.find(key(q.value(0).toString()));  // raw read: the column's table
            if (it == shape.tables.end())
                continue;
            Column c;
            c.name = q.value(1).toString();  // raw read: the column's name
            c.type = q.value(2).toString();  // raw read: the declared type
            c.notNull = q.value(3).toInt() != 0;  // raw read: the column's NOT NULL
            // raw read: the declared default, null when there is none
            c.defaultValue = q.value(4).isNull() ? QString() : q.value(4).toString();
            c.primaryKey = q.value(5).toInt();  // raw read: the column's place in the key
            c.hidden = q.value(6).toInt();  // raw read: whether the engine computes it
            it->columns.insert(key(c.name), c);
        }
    }
    {
        QSqlQuery q = run(db, QStringLiteral(
            "select m.name, l.name, l.\"unique\", l.partial, x.name, x.coll, x.\"desc\" "
            "from sqlite_master m join pragma_index_list(m.name) l join pragma_index_xinfo(l.name) x "
            "where m.type = 'table' and x.key order by m.name, l.name, x.seqno"));
        while (q.next()) {  // raw read: the catalog's indexes and their key columns
            const QString name = q.value(1).toString();  // raw read: the index's name
            Index &index = shape.indexes[key(name)];
            index.name = name;
            index.table = q.value(0).toString();  // raw read: the index's table
            index.unique = q.value(2).toInt() != 0;  // raw read: whether it is unique
            index.partial = q.value(3).toInt() != 0;  // raw read: whether it covers some rows only
            // raw read: the key column; an expression has no name
            const QString column = q.value(4).isNull() ? QStringLiteral("(식)") : q.value(4).toString();
            const QString collation = q.value(5).toString().toUpper();  // raw read: the key's collation
            const bool descending = q.value(6).toInt() != 0;  // raw read: the key's order
            index.keys << QStringLiteral("%1 %2 %3").arg(column, collation,
                                                         descending ? QStringLiteral("DESC") : QStringLiteral("ASC"));
        }
    }
    {
        QSqlQuery q = run(db, QStringLiteral("PRAGMA journal_mode"));
        if (q.next())  // raw read: the file's journal mode
            shape.journalMode = q.value(0).toString().toLower();  // raw read: the journal mode
    }
    return shape;
}

QStringList shapeDifferences(const SchemaShape &actual, const QList<SchemaShape> &shapes,
                             const ShapeAllowance &allowance)
{
    QStringList out;
    if (shapes.isEmpty())
        return {QStringLiteral("프로그램의 테이블 구성을 읽을 수 없습니다")};
    const SchemaShape &schema = shapes.first();

    for (const QString &t : actual.triggers)
        out << QStringLiteral("트리거 %1 이(가) 있습니다").arg(t);
    for (const QString &v : actual.views)
        out << QStringLiteral("뷰 %1 이(가) 있습니다").arg(v);
    if (actual.journalMode != allowance.journalMode)
        out << QStringLiteral("저널 모드가 %1 입니다").arg(actual.journalMode);

    QStringList columnDifferences;
    for (const SchemaShape::Table &want : schema.tables) {
        const auto has = actual.tables.constFind(key(want.name));
        if (has == actual.tables.cend()) {
            if (!allowance.mayLackTable || !allowance.mayLackTable(want.name))
                out << QStringLiteral("테이블 %1 이(가) 없습니다").arg(want.name);
            continue;
        }
        if (has->kind != want.kind)
            out << QStringLiteral("테이블 %1 의 종류가 다릅니다 (%2)").arg(want.name, has->kind);
        for (const SchemaShape::Column &c : want.columns) {
            const auto column = has->columns.constFind(key(c.name));
            if (column == has->columns.cend()) {
                if (!allowance.mayLackColumn || !allowance.mayLackColumn(want.name, c.name))
                    columnDifferences << QStringLiteral("열 %1.%2 이(가) 없습니다").arg(want.name, c.name);
                continue;
            }
            const bool known = inAny(shapes, [&](const SchemaShape &s) {
                const auto t = s.tables.constFind(key(want.name));
                return t != s.tables.cend() && t->columns.value(key(c.name)) == *column;
            });
            if (!known)
                columnDifferences << QStringLiteral("열 %1.%2 의 정의가 다릅니다 (%3, 프로그램: %4)")
                                         .arg(want.name, column->name, column->declaration(), c.declaration());
        }
        for (const SchemaShape::Column &c : has->columns)
            if (!want.columns.contains(key(c.name)))
                columnDifferences << QStringLiteral("프로그램에 없는 열 %1.%2 이(가) 있습니다").arg(has->name, c.name);
    }
    for (const SchemaShape::Table &t : actual.tables)
        if (!schema.tables.contains(key(t.name)))
            out << QStringLiteral("프로그램에 없는 테이블 %1 이(가) 있습니다").arg(t.name);
    out << columnDifferences;

    for (const SchemaShape::Index &want : schema.indexes) {
        const auto has = actual.indexes.constFind(key(want.name));
        if (has == actual.indexes.cend()) {
            // An index goes with its table: a table an older file may lack takes it along.
            if (actual.tables.contains(key(want.table)))
                out << QStringLiteral("색인 %1 이(가) 없습니다").arg(want.name);
            continue;
        }
        const bool known = inAny(shapes, [&](const SchemaShape &s) {
            const auto i = s.indexes.constFind(key(want.name));
            return i != s.indexes.cend() && *i == *has;
        });
        if (!known)
            out << QStringLiteral("색인 %1 의 정의가 다릅니다 (%2, 프로그램: %3)")
                       .arg(want.name, has->declaration(), want.declaration());
    }
    for (const SchemaShape::Index &i : actual.indexes)
        if (!schema.indexes.contains(key(i.name)))
            out << QStringLiteral("프로그램에 없는 색인 %1 이(가) 있습니다").arg(i.name);
    return out;
}

QString describeDifferences(const QStringList &differences)
{
    const qsizetype shown = 3;
    if (differences.size() <= shown)
        return differences.join(QStringLiteral(", "));
    return differences.first(shown).join(QStringLiteral(", "))
           + QStringLiteral(" 외 %1건").arg(differences.size() - shown);
}
