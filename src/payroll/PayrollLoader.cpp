#include "payroll/PayrollLoader.h"

#include "attendance/GunTaeSettings.h"
#include "codes/PayrollSettings.h"
#include "data/CheckedValues.h"
#include "data/DbError.h"
#include "data/InsuranceSettings.h"
#include "data/IniFile.h"
#include "data/TdmZeze.h"
#include "payroll/PayCalculator.h"
#include "payroll/PayRow.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString kSetCompany = QStringLiteral("SetCompany");
const char *const kTimeColumns[] = {"MinTime", "ExtTime", "NigTime", "HolTime", "HETime", "HNTime"};

using PayrollLoader::CodeRow;

QHash<QString, CodeRow> loadCodeRows(TdmZeze &dm, const QString &table, const QString &key,
                                     const QString &nameColumn, const QString &caption)
{
    QString sql = QStringLiteral("select %1, %2").arg(key, nameColumn);
    for (int i = 0; i < kAllowanceSlots; ++i)
        sql += QStringLiteral(", ") + allowanceCode(i);
    sql += QStringLiteral(" from ") + table;
    QHash<QString, CodeRow> rows;
    QSqlQuery q = dm.qryOpen(sql);
    while (q.next()) {
        CodeRow &r = rows[q.value(0).toString()];
        r.name = q.value(1).toString();
        const QString row = QStringLiteral("%1 %2 %3").arg(caption, q.value(0).toString(), r.name);
        for (int i = 0; i < kAllowanceSlots; ++i)
            r.amounts[i] = checkedMoney(q.value(2 + i), row, allowanceCode(i) + QStringLiteral(" 금액"));
    }
    return rows;
}

QHash<QString, QString> loadNames(TdmZeze &dm, const QString &sql)
{
    QHash<QString, QString> names;
    QSqlQuery q = dm.qryOpen(sql);
    while (q.next())
        names.insert(q.value(0).toString(), q.value(1).toString());
    return names;
}

// A read of many rows, each looked at once: forward only, so the driver keeps no copy of the
// rows already read.
QSqlQuery readOnce(TdmZeze &dm, const QString &sql, const QVariantList &binds = {})
{
    QSqlQuery q(dm.ZezeConn());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw DbError(q.lastError().text(), sql);
    for (int i = 0; i < binds.size(); ++i)
        q.bindValue(i, binds.at(i));
    if (!q.exec())
        throw DbError(q.lastError().text(), sql);
    return q;
}

// The amounts and rate of one SuDang row.
struct ItemValues {
    Money vMoney, TaxHando;
    Decimal Rate1;
};

// Finds the employee of a row among a batch. A read in key order brings an employee's rows
// one after the other, so the last one found is tried before the index.
class BatchIndex {
public:
    explicit BatchIndex(QList<PayEmployee> &employees) : employees_(employees)
    {
        index_.reserve(employees.size());
        for (int i = 0; i < employees.size(); ++i)
            index_.insert(employees.at(i).input.EmpNo, i);
    }

    EmployeePayInput *find(const QVariant &empNo)
    {
        const QString key = empNo.toString();
        if (last_ && last_->EmpNo == key)
            return last_;
        const auto it = index_.constFind(key);
        last_ = it == index_.cend() ? nullptr : &employees_[*it].input;
        return last_;
    }

private:
    QList<PayEmployee> &employees_;
    QHash<QString, int> index_;
    EmployeePayInput *last_ = nullptr;
};

// An attendance time as read for the run: NULL stands for "00:00" (see loadPeriod), a
// literal that costs no allocation.
QString timeText(const QVariant &v)
{
    return v.isNull() ? QStringLiteral("00:00") : v.toString();
}

// The month count before "yyyy-mm" as "yyyy-mm".
QString monthsBefore(const QString &ym, int n)
{
    const int y = ym.left(4).toInt();
    const int m = ym.mid(5, 2).toInt();
    const int total = y * 12 + (m - 1) - n;
    return QStringLiteral("%1-%2").arg(total / 12, 4, 10, QLatin1Char('0'))
        .arg(total % 12 + 1, 2, 10, QLatin1Char('0'));
}

}  // namespace

std::optional<PaySettings> readPaySettings(const IniFile &telva, QString *error)
{
    PaySettings s;
    try {
        s.CalcGunTae = telva.readInt(kSetCompany, QStringLiteral("CalcGunTae"), 0) != 0 ? 1 : 0;
        s.oneHourSu = telva.readBool(kSetCompany, QStringLiteral("1HourSu"), false);
        s.oneHourGong = telva.readBool(kSetCompany, QStringLiteral("1HourGong"), false);
        s.ynLawKuk = telva.readBool(kSetCompany, QStringLiteral("ynLawKuk"), false);
        s.ynLawGun = telva.readBool(kSetCompany, QStringLiteral("ynLawGun"), false);
        s.ynLawGo = telva.readBool(kSetCompany, QStringLiteral("ynLawGo"), false);
        const InsuranceRates rates = readInsuranceRates(telva);
        s.LawKuk = rates.LawKuk;
        s.LawGun = rates.LawGun;
        s.LawGo = rates.LawGo;
        s.LawJangKi = rates.LawJangKi;
        const IncomeBounds bounds = readIncomeBounds(telva);
        s.MinWonKuk = bounds.MinWonKuk;
        s.MaxWonKuk = bounds.MaxWonKuk;
        s.MinWonGun = bounds.MinWonGun;
        s.MaxWonGun = bounds.MaxWonGun;
        s.bonusMonths = parseBonusMonths(
            telva.readStr(kSetCompany, QStringLiteral("BonusMonth"), QStringLiteral("2,8")));
        s.gunTae01 = GunTaeSettings::read(telva, QStringLiteral("01"));
        s.gunTae02 = GunTaeSettings::read(telva, QStringLiteral("02"));
    } catch (const DataValueError &e) {
        if (error)
            *error = e.message();
        return std::nullopt;
    }
    return s;
}

namespace PayrollLoader {

EmployeeCodes loadEmployeeCodes(TdmZeze &dm)
{
    EmployeeCodes codes;
    codes.payTypes = loadNames(dm, QStringLiteral("select JikNo, PayType from JikJong"));
    codes.depts = loadNames(dm, QStringLiteral("select DeptNo, DeptName from Dept"));
    codes.posis = loadCodeRows(dm, QStringLiteral("Posi"), QStringLiteral("PosiNo"),
                               QStringLiteral("PosiName"), QStringLiteral("직급"));
    codes.hobongs = loadCodeRows(dm, QStringLiteral("HoBong"), QStringLiteral("HoBongNo"),
                                 QStringLiteral("HoBongName"), QStringLiteral("호봉"));
    return codes;
}

int countEmployees(TdmZeze &dm)
{
    QSqlQuery q = dm.qryOpen(QStringLiteral("select count(*) from SaWon"));
    return q.next() ? q.value(0).toInt() : 0;
}

QList<PayEmployee> loadEmployees(TdmZeze &dm, const EmployeeCodes &codes,
                                 const std::optional<QString> &after, int limit)
{

    // The thirty item choices come as one bit mask: bit i for N01.. N20, then G01.. G10. The
    // plain '1' and '0' are answered before trim, which costs a call per column and row.
    QStringList bits;
    for (int i = 0; i < kAllowanceSlots + kDeductionSlots; ++i) {
        const QString code = i < kAllowanceSlots ? allowanceCode(i) : deductionCode(i - kAllowanceSlots);
        // A NULL choice is no choice of that one item, as on every engine's case.
        bits << QStringLiteral("((case %1 when '1' then 1 when '0' then 0 "
                               "else case when trim(%1) = '1' then 1 else 0 end end) << %2)")
                    .arg(code).arg(i);
    }
    const QString sql = QStringLiteral(
        "select EmpNo, EmpName, JikNo, DeptNo, PosiNo, HobongNo, InDate, OutDate, Gibon, "
        "mYearGub, FamNo, LawKuk, LawGo, LawGun, ") + bits.join(QStringLiteral(" | "))
        + QStringLiteral(" from SaWon") + (after ? QStringLiteral(" where EmpNo > ?") : QString())
        + QStringLiteral(" order by EmpNo limit ?");
    QVariantList binds;
    if (after)
        binds << *after;
    binds << limit;

    QList<PayEmployee> employees;
    employees.reserve(limit);
    QSqlQuery q = readOnce(dm, sql, binds);
    while (q.next()) {
        PayEmployee e;
        EmployeePayInput &in = e.input;
        in.EmpNo = q.value(0).toString();
        in.EmpName = q.value(1).toString();
        in.JikNo = q.value(2).toString();
        const QString deptNo = q.value(3).toString();
        in.PosiNo = q.value(4).toString();
        in.HobongNo = q.value(5).toString();
        // Every value is checked before the run writes anything: a bad one stops it, named.
        const QString row = employeeRow(in.EmpNo, in.EmpName);
        e.InDate = checkedDate(q.value(6).toString(), row, QStringLiteral("입사일"));
        e.OutDate = checkedDate(q.value(7).toString(), row, QStringLiteral("퇴사일"));
        in.Gibon = checkedMoney(q.value(8), row, QStringLiteral("기본급"));
        in.mYearGub = checkedMoney(q.value(9), row, QStringLiteral("월 연봉"));
        in.FamNo = checkedCount(q.value(10), row, QStringLiteral("가족수"));
        in.LawKuk = checkedMoney(q.value(11), row, QStringLiteral("국민연금"));
        in.LawGo = checkedMoney(q.value(12), row, QStringLiteral("고용보험"));
        in.LawGun = checkedMoney(q.value(13), row, QStringLiteral("건강보험"));
        const qint64 chosen = q.value(14).toLongLong();
        for (int i = 0; i < kAllowanceSlots; ++i)
            in.selectedN[i] = (chosen >> i) & 1;
        for (int i = 0; i < kDeductionSlots; ++i)
            in.selectedG[i] = (chosen >> (kAllowanceSlots + i)) & 1;

        in.PayType = codes.payTypes.value(in.JikNo);
        in.DeptName = codes.depts.value(deptNo);
        if (const auto it = codes.posis.constFind(in.PosiNo); it != codes.posis.cend()) {
            in.PosiName = it->name;
            in.posiAmounts = it->amounts;
        }
        if (const auto it = codes.hobongs.constFind(in.HobongNo); it != codes.hobongs.cend()) {
            in.HobongName = it->name;
            in.hobongAmounts = it->amounts;
        }
        employees.append(std::move(e));
    }
    return employees;
}

PayItemDefs loadItems(TdmZeze &dm)
{
    PayItemDefs items;
    items.allowances = dm.caches().AllowanceCache.entries();
    items.deductions = dm.caches().DeductionCache.entries();
    QSqlQuery q = dm.qryOpen(QStringLiteral(
        "select SuGongNo from SuDang where Gubun = '1' and ynHour <> 0"));
    while (q.next())
        items.ynHourCodes.insert(q.value(0).toString());

    // The caches take an unreadable amount as 0; the run reads the amounts again, checked.
    QHash<QString, ItemValues> values;
    QSqlQuery v = dm.qryOpen(QStringLiteral(
        "select SuGongNo, SuGongName, Gubun, vMoney, TaxHando, Rate1 from SuDang"));
    while (v.next()) {
        const QString row = QStringLiteral("%1 %2 %3").arg(
            v.value(2).toString() == QLatin1String("2") ? QStringLiteral("공제") : QStringLiteral("수당"),
            v.value(0).toString(), v.value(1).toString().trimmed());
        values.insert(v.value(0).toString(),
                      {checkedMoney(v.value(3), row, QStringLiteral("금액")),
                       checkedMoney(v.value(4), row, QStringLiteral("비과세 한도")),
                       checkedDecimal(v.value(5), row, QStringLiteral("비율"))});
    }
    for (AllowanceEntry &e : items.allowances) {
        const ItemValues &checked = values[e.SuGongNo];
        e.vMoney = checked.vMoney;
        e.TaxHando = checked.TaxHando;
        e.Rate1 = checked.Rate1;
    }
    for (DeductionEntry &e : items.deductions) {
        const ItemValues &checked = values[e.SuGongNo];
        e.vMoney = checked.vMoney;
        e.Rate1 = checked.Rate1;
    }
    return items;
}

void loadPeriod(TdmZeze &dm, QList<PayEmployee> &employees, const QString &periodStart,
                const QString &periodEnd, const QString &priorMonthsBefore)
{
    if (employees.isEmpty())
        return;
    const QString first = employees.constFirst().input.EmpNo;
    const QString last = employees.constLast().input.EmpNo;
    BatchIndex index(employees);
    const auto rowOf = [](const EmployeePayInput &in) { return employeeRow(in.EmpNo, in.EmpName); };

    // A row that records nothing but a plain day's work adds to no sum and counts for no rule,
    // so only the others are read. Of their times, "00:00" (most of them) comes as NULL and is
    // not converted text by text; a missing time comes as ''. In the key's order, so each
    // employee's rows arrive together and by date.
    QString plain, times;
    for (const char *time : kTimeColumns) {
        const QLatin1String t(time);
        plain += QStringLiteral(" and (%1 = '00:00' or %1 = '')").arg(t);
        times += QStringLiteral(", case when %1 = '00:00' then null else coalesce(%1, '') end").arg(t);
    }
    QSqlQuery att = readOnce(dm,
        QStringLiteral("select EmpNo, MinDay, JiKak, JoTe%1 from GunTae "
                       "where EmpNo >= ? and EmpNo <= ? and GTDate >= ? and GTDate <= ? "
                       "and not (MinDay = 0 and JiKak = 0 and JoTe = 0%2) "
                       "order by EmpNo, GTDate")
            .arg(times, plain),
        {first, last, periodStart, periodEnd});
    while (att.next()) {
        EmployeePayInput *in = index.find(att.value(0));
        if (!in)
            continue;
        GunTaeRow r;
        r.MinDay = att.value(1).toInt() != 0;
        r.JiKak = att.value(2).toInt() != 0;
        r.JoTe = att.value(3).toInt() != 0;
        r.MinTime = timeText(att.value(4));
        r.ExtTime = timeText(att.value(5));
        r.NigTime = timeText(att.value(6));
        r.HolTime = timeText(att.value(7));
        r.HETime = timeText(att.value(8));
        r.HNTime = timeText(att.value(9));
        in->attendance.append(std::move(r));
    }

    // Summed here rather than in SQL so that amounts with decimals stay exact.
    QSqlQuery adv = readOnce(dm,
        QStringLiteral("select EmpNo, GabulKeum from GaBul where EmpNo >= ? and EmpNo <= ? "
                       "and GabulDate >= ? and GabulDate <= ?"),
        {first, last, periodStart, periodEnd});
    while (adv.next()) {
        if (EmployeePayInput *in = index.find(adv.value(0)))
            in->advances += checkedMoney(adv.value(1), rowOf(*in), QStringLiteral("가불금"));
    }

    QSqlQuery force = readOnce(dm,
        QStringLiteral("select EmpNo, Code, Keum from Force where EmpNo >= ? and EmpNo <= ?"),
        {first, last});
    while (force.next()) {
        EmployeePayInput *in = index.find(force.value(0));
        if (!in)
            continue;
        const QString code = force.value(1).toString().trimmed();
        const int n = code.mid(1).toInt();
        const Money keum = checkedMoney(force.value(2), rowOf(*in),
                                        QStringLiteral("%1 지정금액").arg(code));
        if (code.size() == 3 && code.startsWith(QLatin1Char('N')) && n >= 1 && n <= kAllowanceSlots)
            in->forcedN[n - 1] = keum;
        else if (code.size() == 3 && code.startsWith(QLatin1Char('G')) && n >= 1
                 && n <= kDeductionSlots)
            in->forcedG[n - 1] = keum;
    }

    if (priorMonthsBefore.isEmpty())
        return;
    QSqlQuery prior = readOnce(dm,
        QStringLiteral("select EmpNo, PayMonth, DestTaxSo, TaxSo from Pay "
                       "where EmpNo >= ? and EmpNo <= ? and PayMonth >= ? and PayMonth < ?"),
        {first, last, monthsBefore(priorMonthsBefore, 25), priorMonthsBefore});
    while (prior.next()) {
        if (EmployeePayInput *in = index.find(prior.value(0))) {
            const QString row = rowOf(*in) + QLatin1Char(' ') + prior.value(1).toString();
            in->priorPays.append({prior.value(1).toString(),
                                  checkedMoney(prior.value(2), row, QStringLiteral("현 소득")),
                                  checkedMoney(prior.value(3), row, QStringLiteral("소득세"))});
        }
    }
}

QStringList loadClosedMonths(TdmZeze &dm)
{
    QStringList months;
    QSqlQuery q = dm.qryOpen(QStringLiteral("select rMonth from PayMonth"));
    while (q.next())
        months << q.value(0).toString();
    return months;
}

}  // namespace PayrollLoader
