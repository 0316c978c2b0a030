#pragma once

#include <QList>
#include <QString>
#include <optional>

class TdmZeze;

// One line of a code list: the code and its name.
struct CodeRow {
    QString code;
    QString name;
    bool operator==(const CodeRow &o) const = default;
};

// The two plain code lists, departments and positions: a table keyed by a two-character code
// with a name beside it. The messages are the list's own.
struct CodeListTable {
    QString table;
    QString codeColumn;
    QString nameColumn;
    QString noCodeMessage;
    QString noNameMessage;

    static CodeListTable dept();
    static CodeListTable posi();
};

// The code as it is stored: trimmed, and a one-character code gets a leading "0" ("1" is "01").
QString normaliseCode(const QString &typed);

// What keeps a save from happening.
enum class CodeCheck { Ok, NoCode, NoName };
CodeCheck checkCodeEntry(const QString &code, const QString &name);

// Reads and writes one code list through the data module. A refused statement throws DbError;
// a save or delete then leaves the data as it was.
class CodeListStore {
public:
    CodeListStore(TdmZeze &dm, CodeListTable table);

    const CodeListTable &table() const { return table_; }

    // Every row, sorted by code.
    QList<CodeRow> rows() const;
    // The name stored for code, or nothing when there is no such row.
    std::optional<QString> nameOf(const QString &code) const;
    // Renames the row of code, or adds one, in a transaction begun unless one is open. The
    // code is stored as given (normalise it first); a Posi row keeps its amounts.
    void save(const QString &code, const QString &name);
    // Deletes the row of code the same way. Employees that carry the code keep it.
    void remove(const QString &code);

private:
    TdmZeze &dm_;
    CodeListTable table_;
};
