/*
 * Checks a typed range of employee numbers and reads master records, either for such a range or
 * for everyone in service on a day. Both queries share one select text and one reader, so their
 * records are filled alike and come in employee-number order. A caller first checks the outcome of
 * the range, then passes its trimmed and ordered ends to the query.
 */
#include "reports/PersonnelRange.h"

#include "data/DateRoutines.h"
#include "data/StoredRows.h"
#include "data/TdmZeze.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// The column order is a contract with the pointer list in read(). The left joins keep employees
// who have no matching department or position, and the trailing space lets a clause be appended.
const QString kSelect = QStringLiteral(
    "select s.EmpNo, s.EmpName, d.DeptName, p.PosiName, s.JuminNo, s.PostNo, s.Addr1, s.Addr2, "
    "s.TelNo, s.HandNo, s.InDate, s.OutDate, s.LastEdu, s.Picture from SaWon s "
    "left join Dept d on d.DeptNo = s.DeptNo left join Posi p on p.PosiNo = s.PosiNo ");

QList<PersonnelMaster> read(TdmZeze &dm, const QString &sql, const QVariantList &binds = {})
{
    StoredRows q(dm.ZezeConn(), {QStringLiteral("SaWon"), QStringLiteral("Dept"), QStringLiteral("Posi")},
                 sql, binds, {QStringLiteral("EmpNo"), QStringLiteral("EmpName")});
    constexpr int kInDate = 10, kOutDate = 11;
    QList<PersonnelMaster> out;
    while (q.next()) {
        PersonnelMaster m;
        QString *fields[] = {&m.EmpNo,  &m.EmpName, &m.DeptName, &m.PosiName, &m.JuminNo,
                             &m.PostNo, &m.Addr1,   &m.Addr2,    &m.TelNo,    &m.HandNo,
                             &m.InDate, &m.OutDate, &m.LastEdu,  &m.Picture};
        // Columns 10 and 11 go through date(), the others through text(). A new column needs its
        // place in the select, in the list and in the bound 14.
        for (int i = 0; i < 14; ++i)
            *fields[i] = i == kInDate || i == kOutDate ? q.date(i) : q.text(i);
        out << m;
    }
    return out;
}

}  // namespace

QString PersonnelRange::message() const
{
    switch (outcome) {
    case Outcome::NoStart:
        return kRangeNoStart;
    case Outcome::NoEnd:
        return kRangeNoEnd;
    case Outcome::Ok:
        break;
    }
    return {};
}

// When both ends are blank, the start is reported. Numbers compare as text, so "0020" to "0005" is
// swapped, but "9" sorts after "10".
PersonnelRange selectPersonnelRange(const QString &start, const QString &end)
{
    PersonnelRange r;
    r.first = start.trimmed();
    r.last = end.trimmed();
    if (r.first.isEmpty())
        r.outcome = PersonnelRange::Outcome::NoStart;
    else if (r.last.isEmpty())
        r.outcome = PersonnelRange::Outcome::NoEnd;
    else if (r.first > r.last)
        std::swap(r.first, r.last);
    return r;
}

namespace PersonnelMasters {

QList<PersonnelMaster> inRange(TdmZeze &dm, const QString &first, const QString &last)
{
    // Both ends are included, and first must not be greater than last, or nothing matches.
    return read(dm, kSelect + QStringLiteral("where s.EmpNo between ? and ? order by s.EmpNo"),
                {first, last});
}

QList<PersonnelMaster> inService(TdmZeze &dm, const QString &day)
{
    QList<PersonnelMaster> out;
    for (const PersonnelMaster &m : read(dm, kSelect + QStringLiteral("order by s.EmpNo")))
        if (::inService(m.InDate, m.OutDate, day))
            out << m;
    return out;
}

}  // namespace PersonnelMasters
