/*
 * Fills the empty tables of a new database with their starting rows. write() runs one helper after
 * another, and nearly every helper opens a RowWriter whose column list fixes the order in which
 * the values must follow. The default positions, allowances and codes come from public functions
 * that build a fresh list on each call, so a caller may change its copy freely. Nothing here
 * catches SqlFailure or opens a transaction: a failure halfway leaves the earlier rows in place
 * for the caller to roll back.
 */
#include "workplace/DeliveredRows.h"

#include "workplace/RowWriter.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

namespace DeliveredRows {
namespace {

// An empty text, bound as '' rather than NULL: the screens compare trimmed texts with ''.
const QString kEmpty = QStringLiteral("");

// Pads the number to two digits, so slotName('N', 3) gives "N03" and slotName('p', 11) gives
// "p11". Column names and slot codes are both built this way and have to match the tables letter
// for letter.
QString slotName(QChar kind, int n)
{
    return QString(kind) + QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// Numbers run from 1 to count inclusive; a count of 0 gives an empty list.
QStringList slotNames(QChar kind, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << slotName(kind, i);
    return names;
}

// The one list that drives SuDang: it names the columns of the insert and, in the same order,
// picks the values out of each row's hash. A key set on a row but absent here would be dropped
// without any error.
const QStringList kSuDangColumns = {
    "SuGongNo", "SuGongName", "Gubun", "GuType", "Tong", "vMoney", "MinTime", "WorkDay",
    "MinDay1", "MinDay2", "MinDay3", "ExtTime", "NigTime", "HolTime", "HETime", "HNTime",
    "Rate1", "Money1", "GuTax", "TaxHando", "Bigo1", "Bigo2", "ynGoYong", "ynHour"};

// A slot as initTblSuGong leaves it: unnamed, fixed amount, taxable, rate 100.
QHash<QString, QVariant> emptySlot(const QString &slot)
{
    // Every column starts at 0 so that none is left without a value; the text columns are then
    // overwritten below.
    QHash<QString, QVariant> row;
    for (const QString &c : kSuDangColumns)
        row[c] = 0;
    row["SuGongNo"] = slot;
    row["SuGongName"] = kEmpty;
    // Deductions (G slots) get kind "2", allowances (N slots) "1".
    row["Gubun"] = slot.startsWith(QLatin1Char('G'), Qt::CaseInsensitive) ? "2" : "1";
    row["GuType"] = "1";
    row["Tong"] = "0";
    row["Rate1"] = 100.0;
    row["GuTax"] = "1";
    row["Bigo1"] = kEmpty;
    row["Bigo2"] = kEmpty;
    return row;
}

// Builds all 30 slots in memory first and lets later steps overwrite single fields: the cleared
// slot, then the built-in deductions, then the default items, then G04. A slot no step touches,
// such as N11 or G05, is written just as emptySlot left it.
void writeSuDang(const QSqlDatabase &db)
{
    QHash<QString, QHash<QString, QVariant>> rows;
    const QStringList slotCodes = slotNames('N', 20) + slotNames('G', 10);
    for (const QString &slot : slotCodes)
        rows[slot] = emptySlot(slot);

    // The built-in deductions, calculated by the payroll itself (kind "0").
    const QList<QPair<QString, QString>> builtIn = {
        {"G01", "국민연금"}, {"G02", "고용보험"}, {"G03", "건강보험"}};
    for (const auto &[slot, name] : builtIn) {
        rows[slot]["SuGongName"] = name;
        rows[slot]["GuType"] = "0";
    }

    // The default items carry the blanks that data initialisation writes into Bigo1 and Bigo2.
    for (const DefaultItem &item : defaultAllowances()) {
        // A reference into the hash, so only the listed fields change; the rest, such as Rate1 at
        // 100, keep the cleared slot's value. The bool fields are stored as 0 or 1.
        auto &r = rows[item.slot];
        r["SuGongName"] = item.name;
        r["GuType"] = item.guType;
        r["GuTax"] = item.guTax;
        r["TaxHando"] = item.taxHando;
        r["WorkDay"] = int(item.workDay);
        r["ynGoYong"] = int(item.ynGoYong);
        r["ynHour"] = int(item.ynHour);
        r["ExtTime"] = int(item.extTime);
        r["NigTime"] = int(item.nigTime);
        r["HolTime"] = int(item.holTime);
        r["Bigo1"] = " ";
        r["Bigo2"] = " ";
    }
    // G04 is the only deduction here that also gets a MinTime and the blank remarks; its GuType
    // stays "1" from the cleared slot.
    auto &g04 = rows["G04"];
    g04["SuGongName"] = "결근공제";
    g04["MinTime"] = 1;
    g04["Bigo1"] = " ";
    g04["Bigo2"] = " ";

    RowWriter writer(db, "SuDang", kSuDangColumns);
    // Walks slotCodes rather than the hash, whose order is arbitrary, so the rows go in as
    // N01..N20, then G01..G10.
    for (const QString &slot : slotCodes) {
        QVariantList values;
        for (const QString &c : kSuDangColumns)
            values << rows[slot][c];
        writer.add(values);
    }
}

void writePositions(const QSqlDatabase &db)
{
    RowWriter writer(db, "Posi", {"PosiNo", "PosiName"});
    for (const Position &p : defaultPositions())
        writer.add({p.no, p.name});
}

void writeJobTypes(const QSqlDatabase &db)
{
    // One flag column per item slot, in the same order as the SuDang rows.
    const QStringList flags = slotNames('N', 20) + slotNames('G', 10);
    RowWriter writer(db, "JikJong",
                     QStringList{"JikNo", "JikName", "PayType", "Bonus", "Bigo", "HoStart", "HoEnd"}
                         + flags);
    const QList<QPair<QString, QString>> jobs = {{"01", "일반사무직"}, {"02", kEmpty}};
    for (const auto &[no, name] : jobs) {
        // Seven fixed values for the seven named columns, then one "0" per flag, 37 in all;
        // RowWriter refuses the row if the two sides drift apart. No item is selected for either
        // job type.
        QVariantList values{no, name, "01", 0, 0, kEmpty, kEmpty};
        for (int i = 0; i < flags.size(); ++i)
            values << "0";
        writer.add(values);
    }
}

// Writes 31 rows, from "00" with the name "0호봉" to "30" with "30호봉".
void writePaySteps(const QSqlDatabase &db)
{
    RowWriter writer(db, "HoBong", {"HoBongNo", "HoBongName"});
    for (int step = 0; step <= 30; ++step)
        writer.add({QString::number(step).rightJustified(2, QLatin1Char('0')),
                    QString::number(step) + QStringLiteral("호봉")});
}

void writeCodes(const QSqlDatabase &db)
{
    RowWriter writer(db, "INSACODE", {"gubn", "code", "name"});
    for (const Code &c : personnelCodes())
        writer.add({c.gubn, c.code, c.name});
}

}  // namespace

// The sample workplace refers to these numbers as literals, for its employees and for the position
// allowances, so renumbering here has to be followed there.
QList<Position> defaultPositions()
{
    return {{"01", "대표"}, {"02", "이사"}, {"03", "전무"},   {"04", "상무"},
            {"05", "부장"}, {"06", "공장장"}, {"07", "과장"}, {"08", "팀장"},
            {"09", "대리"}, {"10", "사원"}, {"11", "일용직"}};
}

QList<DefaultItem> defaultAllowances()
{
    //       slot   name          kind tax  limit   workDay goYong hour   ext    night  holiday
    return {
        {"N01", "특근수당", "1", "1", 0, false, false, true, true, false, false},
        {"N02", "시간외수당", "1", "1", 0, false, false, true, false, true, false},
        {"N03", "휴일수당", "1", "1", 0, false, false, true, false, false, true},
        {"N04", "직책수당", "4", "1", 0, false, false, false, false, false, false},
        {"N05", "월차수당", "1", "1", 0, false, false, false, false, false, false},
        {"N06", "가족수당", "1", "1", 0, false, true, false, false, false, false},
        {"N07", "생리수당", "1", "1", 0, false, false, false, false, false, false},
        {"N08", "식대보조금", "1", "3", 100000, true, false, false, false, false, false},
        {"N09", "교통비", "1", "1", 0, true, false, false, false, false, false},
        {"N10", "차량유지비", "1", "3", 200000, false, true, false, false, false, false},
    };
}

// Codes are numbered by place in each group's list: in group "02", "배우자" is third and gets "03".
// Inserting a name in the middle therefore shifts the codes of all names after it; new names
// belong at the end.
QList<Code> personnelCodes()
{
    QList<Code> codes;
    const auto group = [&codes](const QString &gubn, const QStringList &names) {
        for (int i = 0; i < names.size(); ++i)
            codes.append({gubn, QString::number(i + 1).rightJustified(2, QLatin1Char('0')),
                          names[i]});
    };
    group("01", {"운전면허 1종 보통", "운전면허 2종 보통", "정보처리기사", "전기기사",
                 "지게차운전기능사", "용접기능사", "컴퓨터활용능력 1급", "전산회계 1급"});
    group("02", {"부", "모", "배우자", "자", "녀", "형제", "자매", "조부", "조모", "기타"});
    group("03", {"초졸", "중졸", "고졸", "전문대졸", "대졸", "대학원졸"});
    group("04", {"군필", "미필", "면제", "해당없음"});
    group("05", {"신입", "경력", "계약직", "일용직"});
    group("06", {"인보증", "보증보험"});
    group("07", {"입사", "승진", "전보", "겸직", "휴직", "복직", "퇴사"});
    group("08", {"표창", "포상", "견책", "감봉", "정직"});
    group("13", {"졸업", "재학", "수료", "중퇴", "편입후 졸업", "기타"});
    return codes;
}

// Rows are inserted while the file is being read, so when a later line is malformed the lines
// before it are already in the table.
int writeTaxTable(const QSqlDatabase &db, const QString &csvPath, const QString &ydate)
{
    QFile file(csvPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw SqlFailure(csvPath + QStringLiteral(" 화일을 읽을 수 없습니다."));
    const QStringList pCols = slotNames('p', 11);
    RowWriter writer(db, "lawSo", QStringList{"ydate", "above", "under"} + pCols);
    QTextStream in(&file);
    in.readLine();  // header
    int count = 0;
    for (int lineNo = 2; !in.atEnd(); ++lineNo) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char(','));
        QVariantList values{ydate};
        // A wrong field count makes ok false and the loop below never runs; a field that is no
        // whole number ends it at once. Bounds are scaled, so 1500 is stored as 1500000, while the
        // eleven tax amounts go in as read.
        bool ok = fields.size() == 2 + pCols.size();
        for (int i = 0; ok && i < fields.size(); ++i) {
            const qint64 v = fields[i].trimmed().toLongLong(&ok);
            values << (i < 2 ? v * 1000 : v);  // bounds are given in thousands of won
        }
        if (!ok)
            throw SqlFailure(QStringLiteral("%1 %2번째 줄의 형식이 맞지 않습니다.").arg(csvPath).arg(lineNo));
        writer.add(values);
        ++count;
    }
    return count;
}

void write(const QSqlDatabase &db)
{
    writeSuDang(db);
    writePositions(db);
    writeJobTypes(db);
    writePaySteps(db);
    writeCodes(db);
    // The single Com row with an empty name; the sample workplace fills it by an update without a
    // condition, so it has to exist.
    RowWriter(db, "Com", {"상호"}).add({kEmpty});
    writeTaxTable(db, kTaxTableResource, kTaxTableVersion);
}

}  // namespace DeliveredRows
