/*
 * Checks, loads and saves the personnel record of an employee. Saving gathers column names and
 * values in two parallel lists, from the plain fields, the pay step, the photo and the item flags,
 * and then forms an update or an insert from them. Parts the entry leaves untouched are not put in
 * the lists, so an update keeps what is stored. The lookup, the overwrite question, the photo file
 * and the statement all happen inside one transaction, which a refusal or an exception rolls back.
 */
#include "personnel/EmployeeStore.h"

#include "data/CheckedValues.h"
#include "data/DataValueError.h"
#include "data/DbError.h"
#include "data/ItemFlags.h"
#include "data/TdmZeze.h"
#include "personnel/EmployeePhoto.h"
#include "data/DateRoutines.h"
#include "data/StoredRows.h"
#include "data/StoredText.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <algorithm>

namespace {

// Keeps unset fields from being bound as SQL NULL, which is how Qt binds a null QString.
QString text(const QString &s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

// Columns and values of the fields, in one list each.
void addFields(const EmployeeRecord &r, QStringList &columns, QVariantList &values)
{
    // EmpNo, HobongNo and Picture are missing here on purpose: save adds them itself, since they
    // depend on whether the row exists and on what was changed.
    const QList<QPair<const char *, QString>> texts = {
        {"EmpName", r.EmpName}, {"JuminNo", r.JuminNo},   {"InDate", storedDate(r.InDate)},
        {"OutDate", storedDate(r.OutDate)}, {"JikNo", r.JikNo}, {"DeptNo", r.DeptNo},
        {"PosiNo", r.PosiNo},   {"PostNo", r.PostNo},     {"Addr1", r.Addr1},
        {"Addr2", r.Addr2},     {"TelNo", r.TelNo},       {"HandNo", r.HandNo},
        {"LastEdu", r.LastEdu}, {"BankName", r.BankName}, {"BankNo", r.BankNo}};
    for (const auto &[column, value] : texts) {
        columns << QLatin1String(column);
        values << text(value);
    }
    const QList<QPair<const char *, Money>> amounts = {
        {"mYearGub", r.mYearGub}, {"Gibon", r.Gibon}, {"Bonus", r.Bonus},
        {"LawKuk", r.LawKuk},     {"LawGo", r.LawGo}, {"LawGun", r.LawGun}};
    for (const auto &[column, value] : amounts) {
        columns << QLatin1String(column);
        values << value.toSql();
    }
    columns << QStringLiteral("GongFamNo") << QStringLiteral("ChildFamNo")
            << QStringLiteral("FamNo");
    // FamNo is worked out from the two counts at each save; the FamNo carried in the record is
    // ignored.
    values << r.GongFamNo << r.ChildFamNo << famNo(r.GongFamNo, r.ChildFamNo);
}

Money money(const StoredRows &q, const char *column)
{
    return q.won(QLatin1String(column));
}

QString str(const StoredRows &q, const char *column)
{
    return q.text(QLatin1String(column));
}

}  // namespace

EntryCheck checkEntry(const EmployeeSaveEntry &entry, const QString &gibonText, const QString &famText)
{
    // The first failed test decides the answer, so the operator gets one message at a time, in
    // this order.
    const EmployeeRecord &r = entry.fields;
    if (r.EmpName.trimmed().isEmpty())
        return EntryCheck::NoName;
    if (r.EmpNo.trimmed().isEmpty())
        return EntryCheck::NoEmpNo;
    if (isEmptyDate(r.InDate))
        return EntryCheck::NoInDate;
    if (r.JikNo.isEmpty())
        return EntryCheck::NoJob;
    // The typed text is tested rather than the amount, so an entered 0 passes and only an empty
    // field is refused.
    if (gibonText.isEmpty())
        return EntryCheck::NoGibon;
    // The count includes the employee, so 0 is treated like a blank field.
    if (famText.trimmed().isEmpty() || famText.trimmed() == QLatin1String("0"))
        return EntryCheck::NoFamily;
    // A count past its own limit is refused by its field's check, which names it.
    if (r.GongFamNo <= kMaxCount && r.ChildFamNo <= kMaxCount
        && famNo(r.GongFamNo, r.ChildFamNo) > kMaxCount)
        return EntryCheck::FamilyTooLarge;
    return EntryCheck::Ok;
}

QString checkMessage(EntryCheck check)
{
    switch (check) {
    case EntryCheck::NoName: return QStringLiteral("사원이름을 입력해 주세요.");
    case EntryCheck::NoEmpNo: return QStringLiteral("사원번호를 입력해 주세요.");
    case EntryCheck::NoInDate: return QStringLiteral("입사일을 입력해 주세요.");
    case EntryCheck::NoJob: return QStringLiteral("직종을 선택해 주세요.");
    case EntryCheck::NoGibon: return QStringLiteral("기본급을 입력하세요.");
    case EntryCheck::NoFamily:
        return QStringLiteral("본인을 포함한 공제대상 가족수를 입력하세요.");
    // This text also goes into the exception save throws for the same condition.
    case EntryCheck::FamilyTooLarge:
        return QStringLiteral("공제대상 가족수와 20세이하 자녀수로 계산한 가족수가 %1명을 넘습니다.\r"
                              "급여 계산에 쓰는 가족수는 %1명까지입니다.")
            .arg(kMaxCount);
    case EntryCheck::Ok: break;
    }
    return {};
}

int famNo(int gongFamNo, int childFamNo)
{
    // The first child adds nothing and each further one adds 1: 4 dependants with 1 child stay 4,
    // with 2 children become 5 and with 3 become 6.
    return childFamNo >= 2 ? gongFamNo + childFamNo - 1 : gongFamNo;
}

QString hobongCode(int line)
{
    return QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0'));
}

int hobongLine(const QString &code)
{
    // "07" gives 7. Empty text, letters and negative numbers give -1, the same value save takes to
    // mean that no step was chosen.
    bool ok = false;
    const int line = code.trimmed().toInt(&ok);
    return ok && line >= 0 ? line : -1;
}

QString storedDate(const QString &text)
{
    // An empty date is stored in the one form emptyMaskedDate gives, whatever form of empty was
    // typed.
    return isEmptyDate(text) ? emptyMaskedDate() : text;
}

QString overwriteQuestion(const QString &empNo, const QString &storedName)
{
    return QStringLiteral("사원코드 ") + empNo + QStringLiteral("번에는 ") + storedName
           + QStringLiteral("사원이 존재합니다.\r덮어쓰시겠습니까?");
}

EmployeeStore::EmployeeStore(TdmZeze &dm, QString programFolder)
    : dm_(dm), programFolder_(std::move(programFolder))
{
}

std::optional<EmployeeRecord> EmployeeStore::find(const QString &empNo)
{
    const QString table = QStringLiteral("SaWon");
    StoredRows q(dm_.ZezeConn(), {table}, QStringLiteral("select * from SaWon where EmpNo = ?"), {empNo},
                 {QStringLiteral("EmpNo"), QStringLiteral("EmpName")});
    // An unknown number is an ordinary result here, not an error.
    if (!q.next())
        return std::nullopt;
    EmployeeRecord r;
    r.EmpNo = str(q, "EmpNo");
    r.EmpName = str(q, "EmpName");
    r.JuminNo = str(q, "JuminNo");
    // The window shows the dates as stored, but only real dates: a bad one is named.
    r.InDate = storedText(q, table, QStringLiteral("InDate"));
    r.OutDate = storedText(q, table, QStringLiteral("OutDate"));
    r.JikNo = str(q, "JikNo");
    r.DeptNo = str(q, "DeptNo");
    r.PosiNo = str(q, "PosiNo");
    r.HobongNo = str(q, "HobongNo");
    r.PostNo = str(q, "PostNo");
    r.Addr1 = str(q, "Addr1");
    r.Addr2 = str(q, "Addr2");
    r.TelNo = str(q, "TelNo");
    r.HandNo = str(q, "HandNo");
    r.LastEdu = str(q, "LastEdu");
    r.BankName = str(q, "BankName");
    r.BankNo = str(q, "BankNo");
    r.mYearGub = money(q, "mYearGub");
    r.Gibon = money(q, "Gibon");
    r.Bonus = money(q, "Bonus");
    r.GongFamNo = int(q.count(QStringLiteral("GongFamNo")));
    r.ChildFamNo = int(q.count(QStringLiteral("ChildFamNo")));
    // Taken as stored, not recomputed, so it can differ from what famNo gives for the two counts
    // until the record is saved again.
    r.FamNo = int(q.count(QStringLiteral("FamNo")));
    r.LawKuk = money(q, "LawKuk");
    r.LawGo = money(q, "LawGo");
    r.LawGun = money(q, "LawGun");
    r.Picture = str(q, "Picture");
    return r;
}

bool EmployeeStore::exists(const QString &empNo)
{
    StoredRows q(dm_.ZezeConn(), {QStringLiteral("SaWon")},
                 QStringLiteral("select 1 from SaWon where EmpNo = ?"), {empNo});
    return q.next();
}

EmployeeStore::SaveResult EmployeeStore::save(
    const EmployeeSaveEntry &entry, const std::function<bool(const QString &storedName)> &askOverwrite)
{
    const QString empNo = text(entry.fields.EmpNo);
    // Tested again for callers that skipped checkEntry, and before the transaction begins, so this
    // refusal leaves the connection as it was.
    if (famNo(entry.fields.GongFamNo, entry.fields.ChildFamNo) > kMaxCount)
        throw DataValueError(checkMessage(EntryCheck::FamilyTooLarge));
    // Whatever transaction is open ends here, as the registration has always done.
    const auto rollback = [this] {
        // The test lets the same lambda serve the refusal and the exception path, even when the
        // transaction has already ended.
        if (dm_.inTransaction())
            dm_.rollback();
    };
    dm_.beginUnlessOpen();
    try {
        bool stored = false;
        QString storedName;
        {
            // The inner block closes this query before the operator is asked and before the row is
            // written.
            StoredRows found(dm_.ZezeConn(), {QStringLiteral("SaWon")},
                             QStringLiteral("select EmpName from SaWon where EmpNo = ?"), {empNo});
            stored = found.next();
            storedName = stored ? found.text(0) : QString();
        }
        // A new number is saved without a question, as the callback runs only when the row exists.
        if (stored && !askOverwrite(storedName)) {
            rollback();
            return SaveResult::Refused;
        }

        QStringList columns;
        QVariantList values;
        addFields(entry.fields, columns, values);
        // With a negative line the column is left out, so an overwritten employee keeps the stored
        // step.
        if (entry.hobongLine >= 0) {
            columns << QStringLiteral("HobongNo");
            values << hobongCode(entry.hobongLine);
        }
        // There are three cases: an unchanged picture leaves the column out, a changed one with a
        // writer stores its file and path, and a changed one without a writer clears the column.
        if (entry.picChanged) {
            QString picture = QStringLiteral("");
            if (entry.writePhoto) {
                picture = EmployeePhoto::storedPath(empNo);
                const QString file = EmployeePhoto::photoFile(programFolder_, empNo);
                // The order matters: the folder is made only for an accepted path, and the writer
                // runs only once the folder exists. A failure throws before the statement, so the
                // row never names a photo that was not written.
                if (file.isEmpty() || !EmployeePhoto::ensureFolder(programFolder_)
                    || !entry.writePhoto(file))
                    throw DbError(QStringLiteral("photo not written"), file);
            }
            columns << QStringLiteral("Picture");
            values << picture;
        }
        // A cleared item list (no lines) writes no flags.
        appendItemFlags(dm_.caches().AllowanceCache, entry.allowances, UnlistedItems::Skip,
                        columns, values);
        // Adds to the same two lists, which must stay equal in length because names and values are
        // paired by position.
        appendItemFlags(dm_.caches().DeductionCache, entry.deductions, UnlistedItems::Skip,
                        columns, values);

        if (stored) {
            // EmpNo is not among the columns set; it only selects the row and is therefore bound
            // last.
            QStringList sets;
            for (const QString &c : columns)
                sets << c + QStringLiteral(" = ?");
            dm_.qryExec(QStringLiteral("update SaWon set %1 where EmpNo = ?")
                            .arg(sets.join(QStringLiteral(", "))),
                        values + QVariantList{empNo});
        } else {
            // Both lists get their new entry at the front, which keeps each value beside its
            // column.
            columns.prepend(QStringLiteral("EmpNo"));
            values.prepend(empNo);
            // One mark per column, so three columns give "?,?,?".
            const QString marks =
                QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(','));
            dm_.qryExec(QStringLiteral("insert into SaWon (%1) values (%2)")
                            .arg(columns.join(QStringLiteral(", ")), marks),
                        values);
        }
        if (dm_.inTransaction())
            dm_.commit();
        return stored ? SaveResult::Overwritten : SaveResult::Appended;
    } catch (...) {
        // Catches whatever was thrown, including from the question or the photo writer, and passes
        // the same exception on after the rollback.
        rollback();
        throw;
    }
}

void EmployeeStore::remove(const QString &empNo)
{
    // A number without a row is not reported to the caller.
    dm_.qryExec(QStringLiteral("delete from SaWon where EmpNo = ?"), {empNo});
}

QString EmployeeStore::payType(const QString &JikNo)
{
    return dm_.JikNoToPayType(JikNo);
}

std::optional<EmployeeStore::StepPay> EmployeeStore::stepPay(int line)
{
    StoredRows q(dm_.ZezeConn(), {QStringLiteral("HoBong")},
                 QStringLiteral("select HoBongNo, HoBongName, Gibon, Bonus from HoBong where HoBongNo = ?"),
                 {hobongCode(line)}, {QStringLiteral("HoBongNo"), QStringLiteral("HoBongName")});
    if (!q.next())
        return std::nullopt;
    // Columns 2 and 3 of the select are the base pay and the bonus.
    return StepPay{q.won(2), q.won(3)};
}
