#pragma once

#include "data/Money.h"

#include <QList>
#include <QString>
#include <QStringList>

class StoredRows;

// In-memory copies of the item definitions and code lists. Every list the windows fill from
// them takes the entries in cache order, so item i of such a list is cache entry i and the
// code stored for a picked line is codeAt(i). Texts are cut to the byte widths the lists were
// laid out for (CP949, a Hangul syllable taking 2 bytes).

struct AllowanceEntry {
    QString SuGongNo;    // 3 bytes
    QString SuGongName;  // 20 bytes
    QString GuType;      // 1
    QString Tong;        // 1
    Money vMoney;
    bool WorkDay = false, ynGoyong = false, MinDay1 = false, MinDay2 = false, MinDay3 = false;
    bool ExtTime = false, NigTime = false, HolTime = false, HETime = false, HNTime = false;
    Decimal Rate1;       // percent
    QString GuTax;       // 1
    Money TaxHando;

    const QString &code() const { return SuGongNo; }
    const QString &name() const { return SuGongName; }
    static AllowanceEntry fromRow(const StoredRows &r);
};

struct DeductionEntry {
    QString SuGongNo;    // 3
    QString SuGongName;  // 20
    QString GuType;      // 1
    bool WorkDay = false, MinTime = false, MinDay1 = false, MinDay2 = false, MinDay3 = false;
    Money vMoney;
    Decimal Rate1;

    const QString &code() const { return SuGongNo; }
    const QString &name() const { return SuGongName; }
    static DeductionEntry fromRow(const StoredRows &r);
};

// Job types, departments, positions and pay steps: a code and a name each. The record read
// holds the code in column 0 and the name in column 1.
struct JobEntry {
    QString JikNo, JikName;  // 2, 12
    const QString &code() const { return JikNo; }
    const QString &name() const { return JikName; }
    static JobEntry fromRow(const StoredRows &r);
};
struct DeptEntry {
    QString DeptNo, DeptName;  // 2, 12
    const QString &code() const { return DeptNo; }
    const QString &name() const { return DeptName; }
    static DeptEntry fromRow(const StoredRows &r);
};
struct PosiEntry {
    QString PosiNo, PosiName;  // 2, 12
    const QString &code() const { return PosiNo; }
    const QString &name() const { return PosiName; }
    static PosiEntry fromRow(const StoredRows &r);
};
struct HobongEntry {
    QString HoBongNo, HoBongName;  // 2, 8
    const QString &code() const { return HoBongNo; }
    const QString &name() const { return HoBongName; }
    static HobongEntry fromRow(const StoredRows &r);
};

// A list of at most Capacity entries; the capacities follow the fixed slots of the tables
// (20 allowance and 10 deduction slots, 2 job types) and the lists' room (10 departments,
// 20 positions, 31 pay steps). Rows beyond the capacity are dropped.
template <typename Entry, int Capacity>
class CodeCache {
public:
    using entry_type = Entry;
    static constexpr int capacity = Capacity;

    void clear() { entries_.clear(); }
    // False, and nothing kept, when the cache is full.
    bool append(const Entry &e)
    {
        if (entries_.size() >= Capacity)
            return false;
        entries_.append(e);
        return true;
    }

    int size() const { return int(entries_.size()); }
    bool isEmpty() const { return entries_.isEmpty(); }
    const Entry &at(int i) const { return entries_.at(i); }
    const QList<Entry> &entries() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // The names in cache order: the lines of a list filled from this cache.
    QStringList names() const
    {
        QStringList out;
        for (const Entry &e : entries_)
            out << e.name();
        return out;
    }
    // The code of entry i (the code stored for line i of such a list); "" when out of range.
    QString codeAt(int i) const
    {
        return i >= 0 && i < size() ? entries_.at(i).code() : QString();
    }
    // Position of the entry with that code, -1 when absent.
    int indexOf(const QString &code) const
    {
        for (int i = 0; i < size(); ++i) {
            if (entries_.at(i).code() == code)
                return i;
        }
        return -1;
    }

private:
    QList<Entry> entries_;
};

struct CodeCaches {
    CodeCache<AllowanceEntry, 20> AllowanceCache;
    CodeCache<DeductionEntry, 10> DeductionCache;
    CodeCache<JobEntry, 2> JobCache;
    CodeCache<DeptEntry, 10> DeptCache;
    CodeCache<PosiEntry, 20> PosiCache;
    CodeCache<HobongEntry, 31> HobongCache;
};
