/*
 * Builds cache entries from the row a StoredRows stands on. Texts are cut to their CP949 byte
 * width on the way in, while amounts, rates and flags go through the checked readers, whose
 * refusal leaves fromRow before an entry is returned. Moving through the rows and appending to a
 * cache is left to the caller.
 */
#include "data/CodeCaches.h"

#include "data/Cp949.h"

#include "data/StoredRows.h"

namespace {

QString text(const StoredRows &r, const char *column, int bytes)
{
    // The width counts bytes, not characters: 20 bytes hold ten Hangul syllables or twenty ASCII
    // letters.
    return cutToCp949Width(r.text(QLatin1String(column)), bytes);
}

QString textAt(const StoredRows &r, int column, int bytes)
{
    return cutToCp949Width(r.text(column), bytes);
}

bool flag(const StoredRows &r, const char *column)
{
    return r.flag(QLatin1String(column));
}

// An amount, rate or flag that is not one refuses the whole read, naming the item: a list that
// showed it as 0 would let a window or a run go on with it.
Money money(const StoredRows &r, const char *column)
{
    return r.won(QLatin1String(column));
}

Decimal rate(const StoredRows &r, const char *column)
{
    return r.rate(QLatin1String(column));
}

} // namespace

AllowanceEntry AllowanceEntry::fromRow(const StoredRows &r)
{
    // Columns are fetched by name, so their order in the query does not matter, but each name used
    // here must be among those selected.
    AllowanceEntry e;
    e.SuGongNo = text(r, "SuGongNo", 3);
    e.SuGongName = text(r, "SuGongName", 20);
    e.GuType = text(r, "GuType", 1);
    e.Tong = text(r, "Tong", 1);
    e.vMoney = money(r, "vMoney");
    e.WorkDay = flag(r, "WorkDay");
    e.ynGoyong = flag(r, "ynGoYong");
    e.MinDay1 = flag(r, "MinDay1");
    e.MinDay2 = flag(r, "MinDay2");
    e.MinDay3 = flag(r, "MinDay3");
    e.ExtTime = flag(r, "ExtTime");
    e.NigTime = flag(r, "NigTime");
    e.HolTime = flag(r, "HolTime");
    e.HETime = flag(r, "HETime");
    e.HNTime = flag(r, "HNTime");
    e.Rate1 = rate(r, "Rate1");
    e.GuTax = text(r, "GuTax", 1);
    e.TaxHando = money(r, "TaxHando");
    return e;
}

DeductionEntry DeductionEntry::fromRow(const StoredRows &r)
{
    DeductionEntry e;
    e.SuGongNo = text(r, "SuGongNo", 3);
    e.SuGongName = text(r, "SuGongName", 20);
    e.GuType = text(r, "GuType", 1);
    e.WorkDay = flag(r, "WorkDay");
    e.MinTime = flag(r, "MinTime");
    e.MinDay1 = flag(r, "MinDay1");
    e.MinDay2 = flag(r, "MinDay2");
    e.MinDay3 = flag(r, "MinDay3");
    e.vMoney = money(r, "vMoney");
    e.Rate1 = rate(r, "Rate1");
    return e;
}

JobEntry JobEntry::fromRow(const StoredRows &r)
{
    // Read by position: the query must deliver the code first and the name second, whatever the
    // columns are called. The three entry types below depend on the same order.
    return {textAt(r, 0, 2), textAt(r, 1, 12)};
}

DeptEntry DeptEntry::fromRow(const StoredRows &r)
{
    return {textAt(r, 0, 2), textAt(r, 1, 12)};
}

PosiEntry PosiEntry::fromRow(const StoredRows &r)
{
    return {textAt(r, 0, 2), textAt(r, 1, 12)};
}

HobongEntry HobongEntry::fromRow(const StoredRows &r)
{
    // Pay step names are cut to 8 bytes, four Hangul syllables, where the other lists allow 12.
    return {textAt(r, 0, 2), textAt(r, 1, 8)};
}
