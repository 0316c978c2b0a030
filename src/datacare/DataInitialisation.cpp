/*
 * Empties the workplace's tables and rewrites their default rows as one unit of work, then
 * refreshes the in-memory caches from the result. run opens the transaction, writeDefaults issues
 * the statements table by table, and clearColumns builds the wide updates from the columns the
 * database reports. The step hook runs inside the transaction, so a DbError thrown from it takes
 * the same path as a failing statement. The caches are read only after the commit.
 */
#include "datacare/DataInitialisation.h"

#include "data/SqlEngine.h"
#include "data/DataValueError.h"
#include "data/DbError.h"
#include "data/Schema.h"
#include "data/TdmZeze.h"
#include "datacare/CareMessages.h"
#include "workplace/DeliveredRows.h"

#include <QMap>
#include <QSqlQuery>
#include <QVariantList>

namespace {

// Sets every column of table to its empty value (text "", every other type 0) apart from the
// columns kept and those given a value of their own, in the rows where matches (SQL with binds).
void clearColumns(TdmZeze &dm, const QString &table, const QStringList &kept,
                  const QMap<QString, QVariant> &values, const QString &where,
                  const QVariantList &whereBinds)
{
    QStringList sets;
    QVariantList binds;
    // The columns come from the database itself, so a column added to the table later is cleared
    // too unless its caller keeps it.
    for (const Schema::ColumnInfo &c : Schema::columnInfo(dm.ZezeConn(), table)) {
        if (kept.contains(c.name, Qt::CaseInsensitive))
            continue;
        sets << sqlName(c.name) + QStringLiteral(" = ?");
        // The server stores unquoted names in lower case.
        QVariant value = c.text ? QVariant(QString()) : QVariant(0);
        // A scan, because a QMap lookup is case-sensitive: the key "GuTax" would miss a column
        // reported as "gutax". A key that matches no column is ignored without an error.
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            if (it.key().compare(c.name, Qt::CaseInsensitive) == 0)
                value = it.value();
        binds << value;
    }
    // With every column kept, the statement would have nothing after "set".
    if (sets.isEmpty())
        throw DbError(QStringLiteral("no columns"), table);
    // The placeholders are filled left to right, so the column values must precede those of the
    // where clause. where is appended as it stands: it needs its leading space, and an empty one
    // updates every row.
    dm.qryExec(QStringLiteral("update ") + table + QStringLiteral(" set ") + sets.join(QStringLiteral(", "))
                   + where,
               binds + whereBinds);
}

void writeDefaults(TdmZeze &dm, const DataInitialisation::StepHook &step)
{
    for (const char *table : {"SaWon", "Pay", "PayCalc", "PayCalcMonth", "Payil", "Payilm", "Dept", "Posi"}) {
        step(QString::fromLatin1(table));
        dm.qryExec(QStringLiteral("delete from ") + QString::fromLatin1(table));
    }
    // The hook gets Posi a second time here, so it can fail between the emptying and the
    // refilling.
    step(QStringLiteral("Posi"));
    for (const DeliveredRows::Position &p : DeliveredRows::defaultPositions())
        dm.qryExec(QStringLiteral("insert into Posi (PosiNo, PosiName) values (?, ?)"),
                   {p.no, p.name});
    for (const char *table : {"ZezePass", "Force"}) {
        step(QString::fromLatin1(table));
        dm.qryExec(QStringLiteral("delete from ") + QString::fromLatin1(table));
    }

    step(QStringLiteral("Com"));
    // On an empty Com, min(rowid) is null and matches nothing: no row is created.
    clearColumns(dm, QStringLiteral("Com"), {}, {},
                 QStringLiteral(" where rowid = (select min(rowid) from Com)"), {});

    step(QStringLiteral("HoBong"));
    clearColumns(dm, QStringLiteral("HoBong"), {QStringLiteral("HoBongNo"), QStringLiteral("HoBongName")},
                 {}, {}, {});

    step(QStringLiteral("SuDang"));
    clearColumns(dm, QStringLiteral("SuDang"), {QStringLiteral("SuGongNo"), QStringLiteral("Gubun")},
                 {{QStringLiteral("GuTax"), QStringLiteral("1")},
                  {QStringLiteral("GuType"), QStringLiteral("1")},
                  {QStringLiteral("Bigo1"), QStringLiteral(" ")},
                  {QStringLiteral("Bigo2"), QStringLiteral(" ")},
                  {QStringLiteral("Tong"), QStringLiteral("0")},
                  {QStringLiteral("Rate1"), 100}},
                 QStringLiteral(" where SuGongNo not in ('G01', 'G02', 'G03')"), {});
    // Must follow the clearing, which would blank the name and MinTime again. Gubun is set
    // explicitly because the clearing kept its old value.
    dm.qryExec(QStringLiteral("update SuDang set SuGongName = ?, GuType = '1', vMoney = 0, Rate1 = 100, "
                              "WorkDay = 0, MinTime = 1, Gubun = '2' where SuGongNo = 'G04'"),
               {QStringLiteral("결근공제")});
    for (const DeliveredRows::DefaultItem &d : DeliveredRows::defaultAllowances()) {
        // An update only: a slot without a row in SuDang is passed over silently. Columns not
        // named here keep what the clearing gave them.
        dm.qryExec(QStringLiteral("update SuDang set SuGongName = ?, Gubun = '1', GuType = ?, GuTax = ?, "
                                  "TaxHando = ?, WorkDay = ?, ynGoYong = ?, ynHour = ?, ExtTime = ?, "
                                  "NigTime = ?, HolTime = ?, HETime = 0, HNTime = 0, vMoney = 0, "
                                  "Rate1 = 100 where SuGongNo = ?"),
                   {d.name, d.guType, d.guTax, d.taxHando, int(d.workDay), int(d.ynGoYong),
                    int(d.ynHour), int(d.extTime), int(d.nigTime), int(d.holTime), d.slot});
    }

    step(QStringLiteral("JikJong"));
    for (const auto &[jikNo, jikName] : {std::pair{"01", "일반사무직"}, std::pair{"02", ""}}) {
        // Only the key is inserted, and only when absent; the clearing below fills the rest, so a
        // new row and an existing one end up alike. Other job types are not touched.
        dm.qryExec(QStringLiteral("insert into JikJong (JikNo) select ? where not exists "
                                  "(select 1 from JikJong where JikNo = ?)"),
                   {QString::fromLatin1(jikNo), QString::fromLatin1(jikNo)});
        QMap<QString, QVariant> values{{QStringLiteral("JikName"), QString::fromUtf8(jikName)},
                                       {QStringLiteral("PayType"), QStringLiteral("01")}};
        // The number is padded to two digits, so 7 gives N07 and 20 gives N20. Without these
        // entries a text column would become "" instead of "0".
        for (int i = 1; i <= 20; ++i)
            values.insert(QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("0"));
        for (int i = 1; i <= 10; ++i)
            values.insert(QStringLiteral("G%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("0"));
        clearColumns(dm, QStringLiteral("JikJong"), {QStringLiteral("JikNo")}, values,
                     QStringLiteral(" where JikNo = ?"), {QString::fromLatin1(jikNo)});
    }

    for (const char *table : {"PayMonth", "PayMonthil"}) {
        step(QString::fromLatin1(table));
        dm.qryExec(QStringLiteral("delete from ") + QString::fromLatin1(table));
    }
}

}  // namespace

namespace DataInitialisation {

CareResult run(TdmZeze &dm, const StepHook &beforeStep)
{
    // Calling an empty std::function throws, so a missing hook becomes one that does nothing.
    const StepHook step = beforeStep ? beforeStep : [](const QString &) {};
    try {
        // The guard lives inside the try: an exception destroys it uncommitted before the handler
        // builds the refusal. Exceptions other than DbError pass on to the caller.
        TransactionGuard transaction(dm);
        writeDefaults(dm, step);
        transaction.commit();
    } catch (const DbError &e) {
        return CareResult::refused(failureMessage(CareText::kInitFailed, e));
    }
    // The data is initialised either way; a cache that cannot be read is said beside it.
    try {
        // A separate try, since a failure here comes after the commit and must not be reported as
        // a refusal.
        dm.reloadAll();
    } catch (const DbError &e) {
        return CareResult::done(CareText::kInitDone + QStringLiteral("\r") + CareText::kCachesNotRead
                                + dbFailureCause(e));
    } catch (const DataValueError &e) {
        return CareResult::done(CareText::kInitDone + QStringLiteral("\r") + CareText::kCachesNotRead
                                + e.message());
    }
    return CareResult::done(CareText::kInitDone);
}

}  // namespace DataInitialisation
