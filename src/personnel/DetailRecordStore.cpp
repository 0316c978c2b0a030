/*
 * Serves several detail tables of an employee through one store, with a description of each table
 * supplying its columns, order, titles and display cells. Reading yields the stored values
 * together with the rowid, which later identifies the row for overwriting or deleting. The values
 * stay as stored, codes included, and only the cells function turns them into what the grid shows.
 * Values travel by position, so the column list of a kind fixes the meaning of each index used
 * with it.
 */
#include "personnel/DetailRecordStore.h"

#include "data/CalcFields.h"
#include "data/SqlEngine.h"
#include "data/StoredRows.h"
#include "data/StoredText.h"
#include "data/TdmZeze.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// "NO" and "End" are keywords and quoted; the other names the same on both engines.
QString quoted(const QStringList &columns)
{
    QStringList out;
    for (const QString &c : columns)
        out << sqlName(c);
    return out.join(QStringLiteral(", "));
}

QString posiName(TdmZeze &dm, const QString &posiNo)
{
    // Without a position number the name stays empty and no lookup is made.
    return posiNo.isEmpty() ? QString()
                            : dm.codeToName(QStringLiteral("Posi"), QStringLiteral("PosiNo"),
                                            posiNo, QStringLiteral("PosiName"));
}

DetailKind makeKind(QString table, QStringList columns, QString orderBy, QStringList titles,
                    std::function<QStringList(TdmZeze &, const QStringList &)> cells)
{
    return {std::move(table), std::move(columns), std::move(orderBy), std::move(titles),
            std::move(cells)};
}

}  // namespace

const DetailKind &DetailKind::license()
{
    // Built on the first call and kept for the whole run, so references to it stay valid and its
    // address can identify the kind, as detailDeleteQuestion does.
    static const DetailKind k = makeKind(
        "LICENSE", {"LICENSE", "NO", "STRDATE", "OFFICE", "ENDDATE"}, {},
        {"자격/면허 명", "자격면허 번호", "취득 일자", "허가 기관", "유효 일자"},
        [](TdmZeze &dm, const QStringList &v) {
            // Only the licence code is replaced by its name; the other four values are shown as
            // stored.
            return QStringList{licenseName(dm, v[0]), v[1], v[2], v[3], v[4]};
        });
    return k;
}

const DetailKind &DetailKind::family()
{
    static const DetailKind k = makeKind(
        "FAMILY", {"RELATION", "NAME", "IDNO", "SCHOOL", "JOB", "INMATE"}, "RELATION",
        {"관 계", "성 명", "주민등록번호", "학 력", "직 업", "동거 여부"},
        [](TdmZeze &dm, const QStringList &v) {
            // The names are worked out from RELATION, SCHOOL and INMATE, at positions 0, 3 and 5.
            const FamilyNames n = familyDerived(dm, v[0], v[3], v[5]);
            return QStringList{n.ReName, v[1], v[2], n.SchoolName, v[4], n.InMateName};
        });
    return k;
}

const DetailKind &DetailKind::school()
{
    // Six columns are kept but five are shown: Gubn, at position 2, has no title or cell, yet it
    // must stay in the values so that a save writes it back.
    static const DetailKind k = makeKind(
        "SCHOOL", {"SchoolName", "End", "Gubn", "StrDate", "EndDate", "Bigo"}, {},
        {"학 교 명", "졸업구분", "입학년월일", "졸업년월일", "비  고"},
        [](TdmZeze &, const QStringList &v) { return QStringList{v[0], v[1], v[3], v[4], v[5]}; });
    return k;
}

const DetailKind &DetailKind::preWork()
{
    static const DetailKind k = makeKind(
        "PreWork", {"StrDate", "EndDate", "WorkPlace", "PosiName", "JikMu"}, {},
        {"근 무 기 간", "근무처", "직 위", "직 무"}, [](TdmZeze &, const QStringList &v) {
            // The two dates share the first cell, so five columns give four cells to match the
            // four titles.
            return QStringList{preWorkDate(v[0], v[1]), v[2], v[3], v[4]};
        });
    return k;
}

const DetailKind &DetailKind::bal()
{
    static const DetailKind k = makeKind(
        "Bal", {"BalDate", "BalCode", "PosiNo", "Hobong", "JikMu", "BalText"}, "BalDate",
        {"발령 일자", "발령 구분", "발령 직책", "호봉/직급", "직 무", "발령 사항"},
        [](TdmZeze &dm, const QStringList &v) {
            // BalCode and PosiNo are shown by name, while Hobong appears as stored.
            return QStringList{v[0], balCodeName(dm, v[1]), posiName(dm, v[2]), v[3], v[4], v[5]};
        });
    return k;
}

const DetailKind &DetailKind::sang()
{
    static const DetailKind k = makeKind(
        "Sang", {"SangDate", "Gubn", "SangPlace", "SangText"}, "SangDate",
        {"상벌 일자", "상벌 구분", "시행 기관", "상벌 사유"}, [](TdmZeze &dm, const QStringList &v) {
            return QStringList{v[0], sangName(dm, v[1]), v[2], v[3]};
        });
    return k;
}

QList<DetailRow> DetailRecordStore::rows(const QString &empNo)
{
    // The rowid comes last to settle ties, so two appointments of the same date keep a fixed
    // order; a kind without an order of its own is sorted by rowid alone.
    const QString order = kind_.orderBy.isEmpty() ? QStringLiteral("rowid")
                                                  : kind_.orderBy + QStringLiteral(", rowid");
    StoredRows q(dm_.ZezeConn(), {kind_.table},
                 // The file names rowid after a table's own id column: an alias keeps one name.
                 QStringLiteral("select rowid as RowNo, EmpNo, %1 from %2 where EmpNo = ? order by %3")
                     .arg(quoted(kind_.columns), kind_.table, order),
                 {empNo}, {QStringLiteral("EmpNo"), QStringLiteral("RowNo")});
    const int rowIdAt = q.column(QStringLiteral("RowNo"));
    QList<DetailRow> out;
    while (q.next()) {
        // The grid shows and saves back the cells as stored, each checked as its column holds.
        DetailRow r{q.count(rowIdAt), {}};
        // Appending in the order of the kind's columns is what lets cells and save address the
        // values by index.
        for (const QString &column : kind_.columns)
            r.values << storedText(q, kind_.table, column);
        out << r;
    }
    return out;
}

qint64 DetailRecordStore::save(const QString &empNo, qint64 rowId, const QStringList &values)
{
    QVariantList binds;
    // The values must come in the order of the kind's columns, one for each; a null string is
    // bound as empty text rather than SQL NULL.
    for (const QString &v : values)
        binds << (v.isNull() ? QStringLiteral("") : v);
    // Rowids handed out by rows() mark a stored row, and 0 marks a new one.
    if (rowId > 0) {
        QStringList sets;
        for (const QString &c : kind_.columns)
            sets << sqlName(c) + QStringLiteral(" = ?");
        // EmpNo is one of the columns set and the rowid alone selects the row, hence this order
        // after the values.
        binds << empNo << rowId;
        dm_.qryExec(QStringLiteral("update %1 set %2, EmpNo = ? where rowid = ?")
                        .arg(kind_.table, sets.join(QStringLiteral(", "))),
                    binds);
        return rowId;
    }
    binds.prepend(empNo);
    // One mark for each value and a last one for EmpNo: the five values of a licence give six
    // marks.
    const QString marks = QStringLiteral("?, ").repeated(int(values.size())) + QStringLiteral("?");
    return dm_.insertReturningId(QStringLiteral("insert into %1 (EmpNo, %2) values (%3)")
                                     .arg(kind_.table, quoted(kind_.columns), marks),
                                 binds);
}

void DetailRecordStore::remove(qint64 rowId)
{
    dm_.qryExec(QStringLiteral("delete from %1 where rowid = ?").arg(kind_.table), {rowId});
}

QString detailDeleteQuestion(TdmZeze &dm, const DetailKind &kind, const QStringList &values)
{
    const QString item = QStringLiteral(" 항목을 삭제하시겠습니까?");
    const QString dated = QStringLiteral("일자 항목을 삭제하시겠습니까?");
    // Kinds are told apart by address, which works because each is a single static object; a copy
    // of a kind would match none of these tests.
    if (&kind == &DetailKind::license()) {
        const QString name = licenseName(dm, values[0]);
        // A code without a name is shown itself, so the question still says which item is meant.
        return (name.isEmpty() ? values[0] : name) + item;
    }
    if (&kind == &DetailKind::family())
        return values[kind.indexOf("NAME")] + item;
    if (&kind == &DetailKind::school())
        return values[kind.indexOf("SchoolName")] + item;
    if (&kind == &DetailKind::preWork())
        return values[kind.indexOf("WorkPlace")] + item;
    if (&kind == &DetailKind::bal())
        return values[kind.indexOf("BalDate")] + dated;
    // Reached by the one kind not tested above, the rewards, whose rows are named by their date.
    return values[kind.indexOf("SangDate")] + dated;
}
