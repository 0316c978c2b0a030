/*
 * Gives the most characters that may be typed into a text column, from a fixed table turned into a
 * hash; filling and lookup form the hash key through one helper, so both fold case alike.
 */
#include "data/ColumnSizes.h"

#include <QHash>

namespace {

struct Size {
    const char *table;
    const char *column;
    int chars;
};

// Table and column names as the schema spells them; compared without regard to case.
constexpr Size kSizes[] = {
    {"SaWon", "EmpNo", 4},      {"SaWon", "EmpName", 20},   {"SaWon", "JuminNo", 14},
    {"SaWon", "LastEdu", 20},   {"SaWon", "PostNo", 7},     {"SaWon", "TelNo", 14},
    {"SaWon", "Addr1", 50},     {"SaWon", "Addr2", 50},     {"SaWon", "HandNo", 14},
    {"SaWon", "BankName", 20},  {"SaWon", "BankNo", 20},    {"SaWon", "Picture", 50},
    {"FAMILY", "NAME", 10},     {"FAMILY", "IDNO", 14},     {"FAMILY", "JOB", 20},
    {"LICENSE", "NO", 20},      {"LICENSE", "OFFICE", 20},
    {"Bal", "Hobong", 10},      {"Bal", "BalText", 50},     {"Bal", "JikMu", 20},
    {"Sang", "SangText", 50},   {"Sang", "SangPlace", 12},
    {"PreWork", "WorkPlace", 20}, {"PreWork", "PosiName", 20}, {"PreWork", "JikMu", 20},
    {"Posi", "PosiName", 12},   {"HoBong", "HoBongName", 8}, {"JikJong", "JikName", 12},
    {"SuDang", "SuGongName", 30},
    {"GaBul", "EmpName", 20},   {"GaBul", "Bigo", 40},
};

// The dot keeps the two names apart: SaWon and EmpNo give "sawon.empno".
QString key(const QString &table, const QString &column)
{
    return table.toLower() + QLatin1Char('.') + column.toLower();
}

}  // namespace

int columnSize(const QString &table, const QString &column)
{
    // Built by the first call, then only read; the language makes this initialisation happen once
    // even with several threads.
    static const QHash<QString, int> sizes = [] {
        QHash<QString, int> h;
        for (const Size &s : kSizes)
            h.insert(key(QLatin1String(s.table), QLatin1String(s.column)), s.chars);
        return h;
    }();
    // An unlisted pair gives 0, which callers must take as no known limit, not as room for
    // nothing.
    return sizes.value(key(table, column), 0);
}
