/*
 * Converts between time fields and stored time texts, and reads and writes the GunTae rows. The
 * reading methods build a select over columns() and hand it to readRows, which picks values by
 * position. Saving and removing each run under a transaction guard, and saving relies on the same
 * column order when it has to insert.
 */
#include "attendance/AttendanceStore.h"

#include "data/DateRoutines.h"
#include "data/StoredRows.h"
#include "data/TdmZeze.h"
#include "personnel/EmployeeLookup.h"

#include <QStringList>
#include <QVariant>

namespace {

// A field showing zero is empty.
QString fieldText(int value)
{
    return value == 0 ? QString() : QString::number(value);
}

}  // namespace

bool validHours(int hours)
{
    return hours >= 0 && hours <= 23;
}

bool validMinutes(int minutes)
{
    return minutes >= 0 && minutes <= 59;
}

QString attendanceTimeText(int hours, int minutes)
{
    return HapTime(fieldText(hours), fieldText(minutes));
}

std::pair<int, int> attendanceTimeParts(const QString &text)
{
    QString hh, mm;
    divTime(hh, mm, text);
    return {hh.toInt(), mm.toInt()};
}

// The order is a contract: readRows fetches by index and save binds its insert values in this
// sequence. A column added or moved here must be changed in both.
QString AttendanceStore::columns()
{
    QStringList names = {QStringLiteral("GTDate"), QStringLiteral("EmpNo"),
                         QStringLiteral("EmpName"), QStringLiteral("MinDay"),
                         QStringLiteral("JiKak"), QStringLiteral("JoTe")};
    for (const char *c : kGunTaeTimeColumns)
        names << QLatin1String(c);
    return names.join(QStringLiteral(", "));
}

QList<GunTaeDay> AttendanceStore::readRows(TdmZeze &dm, const QString &sql, const QVariantList &binds)
{
    QList<GunTaeDay> rows;
    StoredRows q(dm.ZezeConn(), {QStringLiteral("GunTae")}, sql, binds,
                 {QStringLiteral("EmpNo"), QStringLiteral("EmpName"), QStringLiteral("GTDate")});
    while (q.next()) {
        GunTaeDay r;
        r.GTDate = q.text(0);
        r.EmpNo = q.text(1);
        r.EmpName = q.text(2);
        r.MinDay = q.flag(3);
        r.JiKak = q.flag(4);
        r.JoTe = q.flag(5);
        // The marks end at index 5, so the six times take 6 to 11 in the order of
        // kGunTaeTimeColumns.
        for (int i = 0; i < 6; ++i)
            r.times[i] = q.text(6 + i);
        rows << r;
    }
    return rows;
}

std::optional<GunTaeDay> AttendanceStore::find(const QString &date, const QString &empNo) const
{
    const QList<GunTaeDay> rows = readRows(
        dm_, QStringLiteral("select %1 from GunTae where GTDate = ? and EmpNo = ?").arg(columns()),
        {date, empNo});
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

void AttendanceStore::save(const GunTaeDay &row)
{
    // Same order as columns() after GTDate and EmpNo, because one values list serves both the
    // update and the insert.
    QStringList sets = {QStringLiteral("EmpName = ?"), QStringLiteral("MinDay = ?"),
                        QStringLiteral("JiKak = ?"), QStringLiteral("JoTe = ?")};
    for (const char *c : kGunTaeTimeColumns)
        sets << QLatin1String(c) + QStringLiteral(" = ?");
    TransactionGuard tx(dm_);
    // Looked up before the first write, so an exception here leaves the row untouched.
    const QString name = EmployeeLookup::recordedName(dm_, row.EmpNo);
    QVariantList values = {name.isNull() ? QStringLiteral("") : name, int(row.MinDay),
                           int(row.JiKak), int(row.JoTe)};
    for (const QString &t : row.times)
        values << t;

    // The ten set values come first and the two key values last, matching the marks in the
    // statement.
    const int changed = dm_.qryExec(
        QStringLiteral("update GunTae set %1 where GTDate = ? and EmpNo = ?").arg(sets.join(", ")),
        values + QVariantList{row.GTDate, row.EmpNo});
    // A count of zero is taken to mean that the day has no row yet. The insert then needs twelve
    // marks, one plus eleven repeats, with the keys now in front.
    if (changed == 0) {
        dm_.qryExec(QStringLiteral("insert into GunTae (%1) values (?%2)")
                        .arg(columns(), QStringLiteral(", ?").repeated(11)),
                    QVariantList{row.GTDate, row.EmpNo} + values);
    }
    tx.commit();
}

// When no row matches, the delete changes nothing and raises no error.
void AttendanceStore::remove(const QString &date, const QString &empNo)
{
    TransactionGuard tx(dm_);
    dm_.qryExec(QStringLiteral("delete from GunTae where GTDate = ? and EmpNo = ?"),
                {date, empNo});
    tx.commit();
}

QList<GunTaeDay> AttendanceStore::rowsOn(const QString &date) const
{
    return readRows(
        dm_, QStringLiteral("select %1 from GunTae where GTDate = ? order by EmpNo").arg(columns()),
        {date});
}

// Dates stored as yyyy-mm-dd sort as text like the calendar, so descending order puts the latest
// day first.
QList<GunTaeDay> AttendanceStore::newestFirst() const
{
    return readRows(dm_, QStringLiteral("select %1 from GunTae order by GTDate desc, EmpNo").arg(columns()));
}
