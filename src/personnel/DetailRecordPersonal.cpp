#include "personnel/DetailRecordPersonal.h"

#include "data/CheckedValues.h"
#include "data/TdmZeze.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

const QString kColumns = QStringLiteral(
    "sHeight, sWeight, sEyeL, sEyeR, NonColor, sIll, sBlood, Habbit, Good, Army, Com, Strong, "
    "Weak, Bigo, Place");

QVariantList values(const PersonalRecord &r)
{
    auto text = [](const QString &s) -> QVariant { return s.isNull() ? QStringLiteral("") : s; };
    return {r.sHeight,  r.sWeight,      r.sEyeL,       r.sEyeR,      r.NonColor ? 1 : 0,
            text(r.sIll), text(r.sBlood), text(r.Habbit), text(r.Good), text(r.Army),
            text(r.Com),  text(r.Strong), text(r.Weak),   text(r.Bigo), text(r.Place)};
}

// A measurement as stored; text that is no number is refused rather than read as 0.
double measure(const QVariant &value, const QString &row, const QString &caption)
{
    checkedDecimal(value, row, caption);
    return value.toDouble();
}

}  // namespace

namespace PersonalRecordStore {

std::optional<PersonalRecord> load(TdmZeze &dm, const QString &empNo)
{
    QSqlQuery q = dm.qryOpen(
        QStringLiteral("select %1 from Sawon2 where EmpNo = ?").arg(kColumns), {empNo});
    if (!q.next())
        return std::nullopt;
    PersonalRecord r;
    const QString row = employeeRow(empNo, {});
    r.sHeight = measure(q.value(0), row, QStringLiteral("신장"));
    r.sWeight = measure(q.value(1), row, QStringLiteral("체중"));
    r.sEyeL = measure(q.value(2), row, QStringLiteral("시력(좌)"));
    r.sEyeR = measure(q.value(3), row, QStringLiteral("시력(우)"));
    r.NonColor = q.value(4).toInt() != 0;
    QString *texts[] = {&r.sIll, &r.sBlood, &r.Habbit, &r.Good, &r.Army,
                        &r.Com,  &r.Strong, &r.Weak,   &r.Bigo, &r.Place};
    for (int i = 0; i < 10; ++i)
        *texts[i] = q.value(5 + i).toString();
    return r;
}

bool exists(TdmZeze &dm, const QString &empNo)
{
    return dm.qryOpen(QStringLiteral("select 1 from Sawon2 where EmpNo = ?"), {empNo}).next();
}

void save(TdmZeze &dm, const QString &empNo, const PersonalRecord &r)
{
    QVariantList binds = values(r);
    if (exists(dm, empNo)) {
        QStringList sets;
        for (const QString &c : kColumns.split(QStringLiteral(", ")))
            sets << c + QStringLiteral(" = ?");
        binds << empNo;
        dm.qryExec(QStringLiteral("update Sawon2 set %1 where EmpNo = ?")
                       .arg(sets.join(QStringLiteral(", "))),
                   binds);
        return;
    }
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
