#include "data/TdmZeze.h"

#include "data/ColumnRules.h"
#include "data/StoredRows.h"

// The caches are read in the tables' key order (N01, N02 ... for the items), which is the
// order the lists show and the order the windows index by.

namespace {

// Each cache is read into a list of its own and takes the place of the old one only when the
// whole read succeeded: a failed reload keeps the entries the windows already work with.
template <typename Cache>
Cache readCache(const QSqlDatabase &db, const QString &table, const QString &sql)
{
    Cache cache;
    StoredRows rows(db, {table}, sql, {}, {});
    while (rows.next() && cache.append(Cache::entry_type::fromRow(rows))) {
    }
    return cache;
}

} // namespace

void TdmZeze::ReGetSuGong()
{
    decltype(caches_.AllowanceCache) allowances;
    decltype(caches_.DeductionCache) deductions;
    StoredRows rows(ZezeConn(), {QStringLiteral("SuDang")},
                    QStringLiteral("Select * from SuDang where trim(SuGongName) <> '' order by SuGongNo"),
                    {}, {QStringLiteral("SuGongNo"), QStringLiteral("SuGongName")});
    const int gubunAt = rows.column(QStringLiteral("Gubun"));
    while (rows.next()) {
        const QString gubun = rows.text(gubunAt);
        if (gubun == QLatin1String("1"))
            allowances.append(AllowanceEntry::fromRow(rows));
        else if (gubun == QLatin1String("2"))
            deductions.append(DeductionEntry::fromRow(rows));
    }
    caches_.AllowanceCache = std::move(allowances);
    caches_.DeductionCache = std::move(deductions);
}

QString TdmZeze::ReGetJik()
{
    caches_.JobCache = readCache<decltype(caches_.JobCache)>(
        ZezeConn(), QStringLiteral("JikJong"), QStringLiteral("Select JikNo, JikName from JikJong where trim(JikName) <> '' order by JikNo"));
    if (caches_.JobCache.isEmpty())
        return QStringLiteral(
            "직종테이블에 등록된 항목이 없습니다.\r최소한 1개의 직종이 존재해야 합니다.");
    return {};
}

void TdmZeze::ReGetDept()
{
    caches_.DeptCache = readCache<decltype(caches_.DeptCache)>(
        ZezeConn(), QStringLiteral("Dept"), QStringLiteral("Select DeptNo, DeptName from Dept where trim(DeptName) <> '' order by DeptNo"));
}

void TdmZeze::ReGetPosi()
{
    caches_.PosiCache = readCache<decltype(caches_.PosiCache)>(
        ZezeConn(), QStringLiteral("Posi"), QStringLiteral("Select PosiNo, PosiName from Posi where trim(PosiName) <> '' order by PosiNo"));
}

void TdmZeze::ReGetHobong()
{
    caches_.HobongCache = readCache<decltype(caches_.HobongCache)>(
        ZezeConn(), QStringLiteral("Hobong"), QStringLiteral("Select HoBongNo, HoBongName from Hobong order by HoBongNo"));
}

QString TdmZeze::reloadAll()
{
    ReGetSuGong();
    const QString message = ReGetJik();
    ReGetDept();
    ReGetPosi();
    ReGetHobong();
    return message;
}

QList<bool> TdmZeze::chkReadJik(char source, char kind, const QString &key)
{
    QStringList codes;
    if (kind == '1') {
        for (const auto &e : caches_.AllowanceCache)
            codes << e.SuGongNo;
    } else if (kind == '2') {
        for (const auto &e : caches_.DeductionCache)
            codes << e.SuGongNo;
    }
    QList<bool> checked(codes.size(), false);
    QString sql;
    if (source == '1')
        sql = QStringLiteral("select * from JikJong where JikNo = ?");
    else if (source == '2')
        sql = QStringLiteral("select * from SaWon where EmpNo = ?");
    if (sql.isEmpty() || codes.isEmpty())
        return checked;
    const QString table = source == '1' ? QStringLiteral("JikJong") : QStringLiteral("SaWon");
    StoredRows rows(ZezeConn(), {table}, sql, {key},
                    {source == '1' ? QStringLiteral("JikNo") : QStringLiteral("EmpNo")});
    if (!rows.next())
        return checked;
    // An item code beyond the table's item columns is not chosen; a column's flag that is
    // neither 0 nor 1 refuses the read.
    for (qsizetype i = 0; i < codes.size(); ++i)
        checked[i] = ColumnRules::zeze().find(table, codes.at(i)) && rows.flag(codes.at(i));
    return checked;
}
