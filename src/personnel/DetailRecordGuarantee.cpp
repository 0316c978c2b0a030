/*
 * Checks, reads and writes an employee's guarantees, which the program holds as one object and the
 * table as three numbered rows. Loading spreads the rows over the parts by their number, and
 * saving turns each part back into a bind list that serves both the update and the insert. The
 * kind is a single value in memory but is repeated in each row written. Callers are expected to
 * run the check themselves, since saving does not call it.
 */
#include "personnel/DetailRecordGuarantee.h"

#include "data/StoredRows.h"
#include "data/StoredText.h"
#include "data/TdmZeze.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// Qt binds a null QString as SQL NULL, so a field that was never set is turned into an empty
// string first.
QVariant text(const QString &s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

// The values of row num (1..3) in the column order of the statements below.
QVariantList rowValues(const Guarantees &g, int num)
{
    // Row numbers start at 1 and the array at 0, so row 3 is parts[2]; a num outside 1..3 would
    // index past the array.
    const GuaranteePart &p = g.parts[num - 1];
    const bool institution = num == 1;
    const QString none = QStringLiteral("");
    // These eleven values follow the column order of both statements in save, so a column added
    // there needs its value at the same place here.
    return {text(g.Gubn),
            text(p.BoName),
            institution ? none : text(p.BoReal),
            institution ? none : text(p.JuminNo),
            institution ? none : text(p.PostNo),
            institution ? none : text(p.Addr),
            institution ? none : text(p.TelNo),
            text(p.StrDate),
            text(p.EndDate),
            institution ? Money::won(p.BoKeum.wholeWon()).toSql() : Money().toSql(),
            text(p.Bigo)};
}

}  // namespace

namespace GuaranteeStore {

GuaranteeCheck check(const Guarantees &g)
{
    if (g.Gubn.trimmed().isEmpty())
        return GuaranteeCheck::NoKind;
    // A single name in one of the three parts is enough; blanks alone do not count as a name.
    if (g.parts[1].BoName.trimmed().isEmpty() && g.parts[2].BoName.trimmed().isEmpty()
        && g.parts[0].BoName.trimmed().isEmpty())
        return GuaranteeCheck::NoName;
    return GuaranteeCheck::Ok;
}

QString checkMessage(GuaranteeCheck c)
{
    switch (c) {
    case GuaranteeCheck::NoKind:
        return QStringLiteral("보증의 종류를 선택해 주세요.");
    case GuaranteeCheck::NoName:
        return QStringLiteral("성명 또는 보증기관명을 입력해 주세요.");
    case GuaranteeCheck::Ok:
        break;
    }
    return {};
}

bool exists(TdmZeze &dm, const QString &empNo)
{
    // One row of whatever number is enough for true.
    StoredRows rows(dm.ZezeConn(), {QStringLiteral("BoJeung")},
                    QStringLiteral("select 1 from BoJeung where EmpNo = ?"), {empNo});
    return rows.next();
}

std::optional<Guarantees> load(TdmZeze &dm, const QString &empNo)
{
    const QString table = QStringLiteral("BoJeung");
    StoredRows q(dm.ZezeConn(), {table},
                 QStringLiteral("select EmpNo, Num, Gubn, BoName, BoReal, JuminNo, PostNo, Addr, TelNo, "
                                "StrDate, EndDate, BoKeum, Bigo from BoJeung where EmpNo = ? order by Num"),
                 {empNo}, {QStringLiteral("EmpNo"), QStringLiteral("Num")});
    // Runs parallel to the pointer array in the loop below: entry i names the column that fills
    // pointer i, so both must change together.
    static const char *const kTexts[] = {"BoName", "BoReal", "JuminNo", "PostNo",
                                         "Addr",   "TelNo",  "StrDate", "EndDate"};
    std::optional<Guarantees> g;
    while (q.next()) {
        // The kind comes from the first row in Num order; later rows do not alter it.
        if (!g) {
            g.emplace();
            g->Gubn = q.text(2);
        }
        // Num picks the part, so a row with Num 2 fills parts[1] even when row 1 is absent; other
        // numbers have no place in the array and are passed over.
        const qint64 num = q.count(1);
        if (num < 1 || num > 3)
            continue;
        GuaranteePart &p = g->parts[num - 1];
        QString *texts[] = {&p.BoName, &p.BoReal,  &p.JuminNo, &p.PostNo,
                            &p.Addr,   &p.TelNo,   &p.StrDate, &p.EndDate};
        // The dates go back to their masked fields as stored, once checked.
        for (int i = 0; i < 8; ++i)
            *texts[i] = storedText(q, table, QLatin1String(kTexts[i]));
        p.BoKeum = q.won(11);
        p.Bigo = q.text(12);
    }
    return g;
}

void save(TdmZeze &dm, const QString &empNo, const Guarantees &g)
{
    // The three rows stand or fall together, in a transaction of their own.
    if (dm.inTransaction())
        dm.commit();
    // An exception from one of the statements leaves before the commit below, and the guard then
    // rolls back the rows already written.
    TransactionGuard tx(dm);
    const bool update = exists(dm, empNo);
    for (int num = 1; num <= 3; ++num) {
        QVariantList binds = rowValues(g, num);
        // The key goes last because both statements name EmpNo and Num after the eleven values.
        binds << empNo << num;
        if (update)
            dm.qryExec(QStringLiteral(
                           "update BoJeung set Gubn = ?, BoName = ?, BoReal = ?, JuminNo = ?, "
                           "PostNo = ?, Addr = ?, TelNo = ?, StrDate = ?, EndDate = ?, "
                           "BoKeum = ?, Bigo = ? where EmpNo = ? and Num = ?"),
                       binds);
        else
            dm.qryExec(QStringLiteral(
                           "insert into BoJeung (Gubn, BoName, BoReal, JuminNo, PostNo, Addr, "
                           "TelNo, StrDate, EndDate, BoKeum, Bigo, EmpNo, Num) "
                           "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       binds);
    }
    tx.commit();
}

bool remove(TdmZeze &dm, const QString &empNo)
{
    return dm.qryExec(QStringLiteral("delete from BoJeung where EmpNo = ?"), {empNo}) > 0;
}

}  // namespace GuaranteeStore
