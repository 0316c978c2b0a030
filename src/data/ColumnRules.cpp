/*
 * Derives the limits and labels of each column from the text of the SQL schema, so that the script
 * is the one place where they are written. The parser goes line by line: a CREATE TABLE line opens
 * a table, the column lines after it fill that table, and a line starting with ")" closes it. A
 * column's SQL type gives a first rule, which a bracketed note in the line's comment may then
 * override. Lookups ignore case because tables and rules are stored under lower-case keys.
 */
#include "data/ColumnRules.h"

#include "data/Schema.h"

#include <QRegularExpression>
#include <stdexcept>

namespace {

QString unquoted(QString name)
{
    if (name.startsWith(QLatin1Char('"')))
        name = name.mid(1, name.size() - 2);
    return name;
}

ColumnRule ruleOfType(const QString &type)
{
    // A type other than these three keeps the kind that a new ColumnRule starts with; dates, times
    // and flags are told apart only by their notes.
    ColumnRule r;
    const QString t = type.toUpper();
    if (t == QLatin1String("NUMERIC"))
        r.kind = CellKind::Won;
    else if (t == QLatin1String("INTEGER"))
        r.kind = CellKind::Count;
    else if (t == QLatin1String("REAL"))
        r.kind = CellKind::Rate;
    return r;
}

// "[date]", "[count 0..20]", "[won]" ...; a note the reader does not know is a fault of the
// schema file, found by the first test that reads it.
void applyNote(ColumnRule &r, const QString &note, const QString &where)
{
    // The lower limit may carry a minus sign, the upper one may not: "count -5..20" is accepted,
    // "count -5..-1" ends in the exception below.
    static const QRegularExpression count(QStringLiteral(R"(^count (-?\d+)\.\.(\d+)$)"));
    if (note == QLatin1String("date"))
        r.kind = CellKind::Date;
    else if (note == QLatin1String("time"))
        r.kind = CellKind::Time;
    else if (note == QLatin1String("flag"))
        r.kind = CellKind::Flag;
    else if (note == QLatin1String("won"))
        r.kind = CellKind::Won;
    else if (const auto m = count.match(note); m.hasMatch()) {
        r.kind = CellKind::Count;
        r.lo = m.captured(1).toLongLong();
        r.hi = m.captured(2).toLongLong();
    } else {
        throw std::logic_error(("unknown column note [" + note + "] at " + where).toStdString());
    }
}

// The words of a line's comment after its notes: "-- [won] 차감지급액" names the column. code
// is the line without its comment, so a "--" inside a quoted default is never taken for one.
QString labelOf(const QString &line, const QString &code)
{
    // Skips any number of bracketed notes after the dashes and keeps the rest. The call to mid
    // needs code to be an unaltered beginning of line; otherwise the cut would fall in the wrong
    // place.
    static const QRegularExpression comment(QStringLiteral(R"(^\s*--\s*((?:\[[^\]]*\]\s*)*)(.*)$)"));
    const auto m = comment.match(line.mid(code.size()));
    return m.hasMatch() ? m.captured(2).trimmed() : QString();
}

}  // namespace

const ColumnRules &ColumnRules::zeze()
{
    // The schema is compiled into the program and never changes while it runs.
    static const ColumnRules rules = parse(Schema::zezeScriptText());
    return rules;
}

ColumnRules ColumnRules::parse(const QString &script)
{
    static const QRegularExpression create(
        QStringLiteral(R"re(^CREATE\s+TABLE\s+("?[^"\s(]+"?)\s*\()re"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression column(QStringLiteral(R"re(^\s+("[^"]+"|\w+)\s+(\w+))re"));
    static const QRegularExpression note(QStringLiteral(R"(--\s*\[([^\]]+)\])"));
    static const QRegularExpression unique(
        QStringLiteral(R"re(^CREATE\s+UNIQUE\s+INDEX\s+\S+\s+ON\s+("?[^"\s(]+"?)\s*\(([^)]*)\))re"),
        QRegularExpression::CaseInsensitiveOption);

    ColumnRules out;
    // The table being filled, null between tables. Column lines count only while it is set, so
    // indented lines of other statements are passed over.
    Table *table = nullptr;
    bool signedTable = false;
    for (const QString &line : script.split(QLatin1Char('\n'))) {
        const QString code = Schema::withoutComment(line);
        // Matched against the full line, since notes stand in the comment that code no longer has.
        // Only the first note is used.
        const auto notes = note.match(line);
        if (const auto m = create.match(code); m.hasMatch()) {
            const QString name = unquoted(m.captured(1));
            out.tableOrder_ << name;
            table = &out.tables_[name.toLower()];
            table->name = name;
            table->label = labelOf(line, code);
            // A "signed" note on the CREATE TABLE line holds for the whole table and is set anew
            // with each one, so it does not carry over to the next.
            signedTable = notes.hasMatch() && notes.captured(1) == QLatin1String("signed");
            continue;
        }
        if (const auto m = unique.match(code); m.hasMatch()) {
            // Works on the map rather than on the open table, as the index is a statement of its
            // own. Its columns become the table's key in the order listed.
            Table &t = out.tables_[unquoted(m.captured(1)).toLower()];
            for (const QString &c : m.captured(2).split(QLatin1Char(',')))
                t.key << unquoted(c.trimmed());
            continue;
        }
        if (code.trimmed().startsWith(QLatin1Char(')'))) {
            table = nullptr;
            continue;
        }
        const auto m = column.match(code);
        if (!table || !m.hasMatch())
            continue;
        const QString name = unquoted(m.captured(1));
        ColumnRule r = ruleOfType(m.captured(2));
        r.name = name;
        r.label = labelOf(line, code);
        r.mayBeNegative = signedTable && r.kind != CellKind::Flag;
        // A count of a result table may be below 0 unless its note gives its own limits.
        if (r.mayBeNegative && r.kind == CellKind::Count)
            r.lo = -r.hi;
        // Comes after the type and the signed default so that the note has the last word: an
        // INTEGER column of a signed table starts with limits -hi..hi, and "[count 0..20]" narrows
        // them to 0..20.
        if (notes.hasMatch())
            applyNote(r, notes.captured(1).trimmed(), table->name + QLatin1Char('.') + name);
        // The list keeps the spelling and order of the script, while the rule is filed under the
        // lower-case name that find looks for.
        table->columns << name;
        table->rules.insert(name.toLower(), r);
    }
    return out;
}

const ColumnRule *ColumnRules::find(const QString &table, const QString &column) const
{
    const auto t = tables_.constFind(table.toLower());
    if (t == tables_.cend())
        return nullptr;
    const auto c = t->rules.constFind(column.toLower());
    // Null means an unknown table or column. Otherwise the pointer leads into this object's own
    // map, so it must not outlive the object.
    return c == t->rules.cend() ? nullptr : &*c;
}

bool ColumnRules::hasTable(const QString &table) const { return tables_.contains(table.toLower()); }

QStringList ColumnRules::columns(const QString &table) const
{
    // An unknown table yields a default Table and thus an empty list, the same answer as for a
    // table without columns; hasTable tells the two apart.
    return tables_.value(table.toLower()).columns;
}

QStringList ColumnRules::key(const QString &table) const
{
    return tables_.value(table.toLower()).key;
}

QString cellKindName(CellKind kind)
{
    switch (kind) {
    case CellKind::Text: return QStringLiteral("글자");
    case CellKind::Won: return QStringLiteral("금액");
    case CellKind::Count: return QStringLiteral("수");
    case CellKind::Rate: return QStringLiteral("비율");
    case CellKind::Time: return QStringLiteral("시간");
    case CellKind::Date: return QStringLiteral("날짜");
    case CellKind::Flag: return QStringLiteral("여부");
    }
    // Reached only by a value outside the enumerators listed above.
    return {};
}
