/*
 * Keeps the one personal row an employee may have, moving it between the table and a record. A
 * single column list builds the select, the update and the insert, so the bind list and the
 * positions read back must follow its order. Saving first looks whether the row exists and then
 * chooses between overwriting and adding.
 */
#include "personnel/DetailRecordPersonal.h"

#include "data/StoredRows.h"
#include "data/TdmZeze.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// Fifteen names, five numeric ones and then ten texts. Adding or moving one also means changing
// values(), the positions in load and the mark count of the insert.
const QString kColumns = QStringLiteral(
    "sHeight, sWeight, sEyeL, sEyeR, NonColor, sIll, sBlood, Habbit, Good, Army, Com, Strong, "
    "Weak, Bigo, Place");

QVariantList values(const PersonalRecord &r)
{
    // A null QString would be bound as SQL NULL; an empty string is stored instead.
    auto text = [](const QString &s) -> QVariant { return s.isNull() ? QStringLiteral("") : s; };
    return {r.sHeight,  r.sWeight,      r.sEyeL,       r.sEyeR,      r.NonColor ? 1 : 0,
            text(r.sIll), text(r.sBlood), text(r.Habbit), text(r.Good), text(r.Army),
            text(r.Com),  text(r.Strong), text(r.Weak),   text(r.Bigo), text(r.Place)};
}


}  // namespace

namespace PersonalRecordStore {

std::optional<PersonalRecord> load(TdmZeze &dm, const QString &empNo)
{
    // A measurement that is no number is refused rather than read as 0.
    StoredRows q(dm.ZezeConn(), {QStringLiteral("Sawon2")},
                 QStringLiteral("select %1, EmpNo from Sawon2 where EmpNo = ?").arg(kColumns), {empNo},
                 {QStringLiteral("EmpNo")});
    if (!q.next())
        return std::nullopt;
    PersonalRecord r;
    r.sHeight = q.rate(0).toDouble();
    r.sWeight = q.rate(1).toDouble();
    r.sEyeL = q.rate(2).toDouble();
    r.sEyeR = q.rate(3).toDouble();
    r.NonColor = q.flag(4);
    // The texts follow the five numeric columns, so entry i is column 5 + i: sIll is read from 5
    // and Place from 14.
    QString *texts[] = {&r.sIll, &r.sBlood, &r.Habbit, &r.Good, &r.Army,
                        &r.Com,  &r.Strong, &r.Weak,   &r.Bigo, &r.Place};
    for (int i = 0; i < 10; ++i)
        *texts[i] = q.text(5 + i);
    return r;
}

bool exists(TdmZeze &dm, const QString &empNo)
{
    StoredRows rows(dm.ZezeConn(), {QStringLiteral("Sawon2")},
                    QStringLiteral("select 1 from Sawon2 where EmpNo = ?"), {empNo});
    return rows.next();
}

void save(TdmZeze &dm, const QString &empNo, const PersonalRecord &r)
{
    QVariantList binds = values(r);
    if (exists(dm, empNo)) {
        QStringList sets;
        // The split depends on the exact comma and blank between the names in kColumns.
        for (const QString &c : kColumns.split(QStringLiteral(", ")))
            sets << c + QStringLiteral(" = ?");
        binds << empNo;
        dm.qryExec(QStringLiteral("update Sawon2 set %1 where EmpNo = ?")
                       .arg(sets.join(QStringLiteral(", "))),
                   binds);
        return;
    }
    // The insert names EmpNo first, while the update needs it last for its where clause; here it
    // makes sixteen binds for sixteen marks.
    binds.prepend(empNo);
    dm.qryExec(QStringLiteral("insert into Sawon2 (EmpNo, %1) values (?%2)")
                   .arg(kColumns, QStringLiteral(", ?").repeated(15)),
               binds);
}

bool remove(TdmZeze &dm, const QString &empNo)
{
    return dm.qryExec(QStringLiteral("delete from Sawon2 where EmpNo = ?"), {empNo}) > 0;
}

}  // namespace PersonalRecordStore
