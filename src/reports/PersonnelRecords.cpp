/*
 * Turns one employee's rows in the detail tables into lists of printable cells. rowsOf reads each
 * table as stored text, and the order of the names handed to it fixes the indexes v[0], v[1] and
 * so on from which the printed row is put together. On the way codes become names through nameIn,
 * and dates pass through printedDate or printedPeriod. Guarantees, the personal record and the
 * photo are read after the lists. Nothing is caught here, so an exception for one employee ends
 * the reading of a whole list of them.
 */
#include "reports/PersonnelRecords.h"

#include "data/DateRoutines.h"
#include "data/StoredRows.h"
#include "data/StoredText.h"
#include "data/TdmZeze.h"
#include "personnel/EmployeePhoto.h"
#include "reports/ReportPicture.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// The rows of one employee, each column as its text stored, once checked as its column holds:
// a date that does not exist refuses the record rather than print.
QList<QStringList> rowsOf(TdmZeze &dm, const QString &table, const QString &sql, const QString &empNo,
                          const QStringList &columns)
{
    StoredRows q(dm.ZezeConn(), {table}, sql, {empNo}, {QStringLiteral("EmpNo")});
    QList<QStringList> out;
    while (q.next()) {
        QStringList row;
        // Cells follow the order of columns, not that of the select, so a change to a caller's
        // names list shifts its indexes.
        for (const QString &c : columns)
            row << storedText(q, table, c);
        out << row;
    }
    return out;
}

QStringList names(std::initializer_list<const char *> columns)
{
    QStringList out;
    for (const char *c : columns)
        out << QLatin1String(c);
    return out;
}

// A blank code gives an empty name without a lookup; any other is looked up as stored, untrimmed.
QString nameIn(TdmZeze &dm, const char *group, const QString &code)
{
    return code.trimmed().isEmpty() ? QString() : dm.getZezeName(QLatin1String(group), code);
}

}  // namespace

QString printedDate(const QString &date)
{
    // DateToPeriod is reached only with trimmed, non-empty text that isEmptyDate does not count as
    // blank.
    return isEmptyDate(date) || date.trimmed().isEmpty() ? QString() : DateToPeriod(date.trimmed());
}

QString printedPeriod(const QString &from, const QString &to)
{
    const QString a = printedDate(from), b = printedDate(to);
    // One missing end keeps the tilde: a start of 2005-03-01 without an end gives "2005.03.01~".
    return a.isEmpty() && b.isEmpty() ? QString() : a + QLatin1Char('~') + b;
}

PersonnelRecords readPersonnelRecords(TdmZeze &dm, const PersonnelMaster &master)
{
    PersonnelRecords r;
    r.master = master;
    const QString &no = master.EmpNo;
    // Without a number no table is read: the result carries the master alone, with empty lists and
    // personalRows 0.
    if (no.trimmed().isEmpty())
        return r;

    // rowid settles the order of rows with equal dates. "End" is quoted because it is an SQL
    // keyword. Both dates share one cell, so five columns give four cells.
    for (const QStringList &v : rowsOf(dm, QStringLiteral("SCHOOL"), QStringLiteral(
             "select EmpNo, StrDate, EndDate, SchoolName, \"End\", Bigo from SCHOOL where EmpNo = ? "
             "order by StrDate desc, rowid"), no, names({"StrDate", "EndDate", "SchoolName", "End", "Bigo"})))
        r.schools << QStringList{printedPeriod(v[0], v[1]), v[2], v[3], v[4]};
    for (const QStringList &v : rowsOf(dm, QStringLiteral("PreWork"), QStringLiteral(
             "select EmpNo, StrDate, EndDate, WorkPlace, PosiName, JikMu from PreWork where EmpNo = ? "
             "order by StrDate desc, rowid"), no, names({"StrDate", "EndDate", "WorkPlace", "PosiName", "JikMu"})))
        r.preWork << QStringList{printedPeriod(v[0], v[1]), v[2], v[3], v[4]};
    // Sorted by the stored relation code, as names are looked up only afterwards.
    for (const QStringList &v : rowsOf(dm, QStringLiteral("FAMILY"), QStringLiteral(
             "select EmpNo, RELATION, NAME, IDNO, SCHOOL, JOB from FAMILY where EmpNo = ? "
             "order by RELATION, rowid"), no, names({"RELATION", "NAME", "IDNO", "SCHOOL", "JOB"})))
        r.family << QStringList{nameIn(dm, "02", v[0]), v[1], v[2], nameIn(dm, "03", v[3]), v[4]};
    // The record book prints only the first two cells, so kind and date obtained have to stay in
    // front.
    for (const QStringList &v : rowsOf(dm, QStringLiteral("LICENSE"), QStringLiteral(
             "select EmpNo, LICENSE, STRDATE, \"NO\", ENDDATE, OFFICE from LICENSE where EmpNo = ? "
             "order by STRDATE desc, rowid"), no, names({"LICENSE", "STRDATE", "NO", "ENDDATE", "OFFICE"})))
        r.licences << QStringList{nameIn(dm, "01", v[0]), printedDate(v[1]), v[2],
                                  printedDate(v[3]), v[4]};
    for (const QStringList &v : rowsOf(dm, QStringLiteral("Bal"), QStringLiteral(
             "select EmpNo, BalDate, BalCode, PosiNo, Hobong, JikMu, BalText from Bal where EmpNo = ? "
             "order by BalDate, rowid"), no, names({"BalDate", "BalCode", "PosiNo", "Hobong", "JikMu", "BalText"}))) {
        // Positions come from the Posi table rather than a code group, so the blank test of nameIn
        // is repeated here.
        const QString posi = v[2].trimmed().isEmpty()
            ? QString()
            : dm.codeToName(QStringLiteral("Posi"), QStringLiteral("PosiNo"), v[2],
                            QStringLiteral("PosiName"));
        r.appointments << QStringList{printedDate(v[0]), nameIn(dm, "07", v[1]), posi, v[3],
                                      v[4], v[5]};
    }
    for (const QStringList &v : rowsOf(dm, QStringLiteral("Sang"), QStringLiteral(
             "select EmpNo, SangDate, Gubn, SangText, SangPlace from Sang where EmpNo = ? "
             "order by SangDate, rowid"), no, names({"SangDate", "Gubn", "SangText", "SangPlace"})))
        r.rewards << QStringList{printedDate(v[0]), nameIn(dm, "08", v[1]), v[2], v[3]};

    r.guarantees = GuaranteeStore::load(dm, no);
    if (r.guarantees) {
        // parts[0] is passed over: relation 0 comes from parts[1] and relation 1 from parts[2].
        for (int i = 0; i < 2; ++i)
            r.guarantorRelation[i] = nameIn(dm, "02", r.guarantees->parts[i + 1].BoReal);
    }
    // The rows are counted apart from loading because the record book prints personal details only
    // when there is exactly one.
    StoredRows count(dm.ZezeConn(), {QStringLiteral("Sawon2")},
                     QStringLiteral("select count(*) from Sawon2 where EmpNo = ?"), {no});
    count.one();
    r.personalRows = int(count.count(0));
    if (r.personalRows > 0) {
        r.personal = PersonalRecordStore::load(dm, no);
        // Both names stay empty when load returns no record, even though rows were counted.
        if (r.personal) {
            r.armyName = nameIn(dm, "04", r.personal->Army);
            r.comName = nameIn(dm, "05", r.personal->Com);
        }
    }
    // With no file name the picture is not read and r.photo stays null, which the reports test
    // before placing it.
    const QString photo = EmployeePhoto::photoFile(dm.programFolder(), no, master.Picture);
    if (!photo.isEmpty())
        r.photo = ReportPicture::read(photo, kPersonnelPhotoBox);
    return r;
}

QList<PersonnelRecords> readPersonnelRecords(TdmZeze &dm, const QList<PersonnelMaster> &masters)
{
    QList<PersonnelRecords> out;
    for (const PersonnelMaster &m : masters)
        out << readPersonnelRecords(dm, m);
    return out;
}
