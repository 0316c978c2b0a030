/*
 * Reads the settings and stored rows that a payroll calculation starts from into plain input
 * structs. The maps of loadEmployeeCodes() go into loadEmployees(), and the batch it returns goes
 * to loadPeriod(), which adds attendance, advances, forced amounts and earlier Pay rows to the
 * same employees. A batch must stay in order of employee number, because loadPeriod() takes its
 * first and last number as the range to read. readPaySettings() turns a bad value into an empty
 * result with a message, while the loaders leave exceptions to their caller.
 */
#include "payroll/PayrollLoader.h"

#include "attendance/GunTaeSettings.h"
#include "codes/PayrollSettings.h"
#include "data/DataValueError.h"
#include "data/InsuranceSettings.h"
#include "data/IniFile.h"
#include "data/StoredRows.h"
#include "data/TdmZeze.h"
#include "payroll/PayRow.h"

#include <QHash>

namespace {

const QString kSetCompany = QStringLiteral("SetCompany");
// The order matters: loadPeriod() selects the times in this order after five other columns and
// reads them back as columns 5 to 10.
const char *const kTimeColumns[] = {"MinTime", "ExtTime", "NigTime", "HolTime", "HETime", "HNTime"};

using PayrollLoader::CodeRow;

QHash<QString, CodeRow> loadCodeRows(TdmZeze &dm, const QString &table, const QString &key,
                                     const QString &nameColumn)
{
    QString sql = QStringLiteral("select %1, %2").arg(key, nameColumn);
    for (int i = 0; i < kAllowanceSlots; ++i)
        sql += QStringLiteral(", ") + allowanceCode(i);
    sql += QStringLiteral(" from ") + table;
    QHash<QString, CodeRow> rows;
    StoredRows q(dm.ZezeConn(), {table}, sql, {}, {key, nameColumn});
    while (q.next()) {
        CodeRow &r = rows[q.text(0)];
        r.name = q.text(1);
        // The key and the name are columns 0 and 1, so N01 is column 2 and N20 column 21.
        for (int i = 0; i < kAllowanceSlots; ++i)
            r.amounts[i] = q.won(2 + i);
    }
    return rows;
}

QHash<QString, QString> loadNames(TdmZeze &dm, const QString &table, const QString &sql)
{
    QHash<QString, QString> names;
    StoredRows q(dm.ZezeConn(), {table}, sql);
    // The statement must select the key first and the name second. For a repeated key the row read
    // last wins.
    while (q.next())
        names.insert(q.text(0), q.text(1));
    return names;
}

// The amounts and rate of one SuDang row.
struct ItemValues {
    // loadItems() fills this with a brace list, so the members must keep the order vMoney,
    // TaxHando, Rate1.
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

    EmployeePayInput *find(const QString &key)
    {
        // last_ is null at the start and after a miss; the index is then asked.
        if (last_ && last_->EmpNo == key)
            return last_;
        const auto it = index_.constFind(key);
        // A null result means the number is not in the batch, and the callers skip such a row.
        last_ = it == index_.cend() ? nullptr : &employees_[*it].input;
        return last_;
    }

private:
    // Held by reference, and find() hands out pointers into it, so the list must not grow, shrink
    // or be reordered while the index is in use.
    QList<PayEmployee> &employees_;
    QHash<QString, int> index_;
    EmployeePayInput *last_ = nullptr;
};

// An attendance time as read for the run: NULL stands for "00:00" (see loadPeriod).
int timeOf(const StoredRows &rows, int c)
{
    return rows.isNull(c) ? 0 : rows.minutes(c);
}

// The month count before "yyyy-mm" as "yyyy-mm".
QString monthsBefore(const QString &ym, int n)
{
    const int y = ym.left(4).toInt();
    const int m = ym.mid(5, 2).toInt();
    // Months are counted from year 0 so that the subtraction crosses years by itself. "2026-03"
    // less 25 is 2026 * 12 + 2 - 25 = 24289, which is year 2024 with remainder 1, so "2024-02".
    const int total = y * 12 + (m - 1) - n;
    return QStringLiteral("%1-%2").arg(total / 12, 4, 10, QLatin1Char('0'))
        .arg(total % 12 + 1, 2, 10, QLatin1Char('0'));
}

}  // namespace

std::optional<PaySettings> readPaySettings(const IniFile &telva, QString *error)
{
    PaySettings s;
    // One unreadable setting voids them all, so a calculation never starts from a partly filled
    // PaySettings.
    try {
        // Any number other than 0 counts as 1.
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
        // The caller may pass no error text and then learns of the failure from the empty result
        // alone.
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
    // Maps a job type to the code of its pay form, which loadEmployees() looks up through the
    // employee's JikNo.
    codes.payTypes = loadNames(dm, QStringLiteral("JikJong"),
                               QStringLiteral("select JikNo, PayType from JikJong"));
    codes.depts = loadNames(dm, QStringLiteral("Dept"),
                            QStringLiteral("select DeptNo, DeptName from Dept"));
    codes.posis = loadCodeRows(dm, QStringLiteral("Posi"), QStringLiteral("PosiNo"),
                               QStringLiteral("PosiName"));
    codes.hobongs = loadCodeRows(dm, QStringLiteral("HoBong"), QStringLiteral("HoBongNo"),
                                 QStringLiteral("HoBongName"));
    return codes;
}

int countEmployees(TdmZeze &dm)
{
    StoredRows q(dm.ZezeConn(), {QStringLiteral("SaWon")}, QStringLiteral("select count(*) from SaWon"));
    q.one();
    return int(q.count(0));
}

QList<PayEmployee> loadEmployees(TdmZeze &dm, const EmployeeCodes &codes,
                                 const std::optional<QString> &after, int limit)
{
    // The thirty item choices N01.. N20, G01.. G10 each as the flag it is: a text other than 0
    // or 1 stops the run, where a mask made in SQL would have read it as not chosen.
    QString choices;
    for (int i = 0; i < kAllowanceSlots; ++i)
        choices += QStringLiteral(", ") + allowanceCode(i);
    for (int i = 0; i < kDeductionSlots; ++i)
        choices += QStringLiteral(", ") + deductionCode(i);
    // The comparison is strict and the rows are ordered by the same column, so passing the last
    // number of one batch as after continues with the next employee, with none repeated or left
    // out between them.
    const QString sql = QStringLiteral(
        "select EmpNo, EmpName, JikNo, DeptNo, PosiNo, HobongNo, InDate, OutDate, Gibon, "
        "mYearGub, FamNo, LawKuk, LawGo, LawGun") + choices
        + QStringLiteral(" from SaWon") + (after ? QStringLiteral(" where EmpNo > ?") : QString())
        + QStringLiteral(" order by EmpNo limit ?");
    // The values must follow the order of the placeholders: the optional number first, then the
    // limit.
    QVariantList binds;
    if (after)
        binds << *after;
    binds << limit;

    QList<PayEmployee> employees;
    employees.reserve(limit);
    // Every value is checked before the run writes anything: a bad one stops it, named.
    StoredRows q(dm.ZezeConn(), {QStringLiteral("SaWon")}, sql, binds,
                 {QStringLiteral("EmpNo"), QStringLiteral("EmpName")});
    // Fourteen fixed columns, 0 to 13, come before the choices, so N01 is column 14 and G01 column
    // 34. A column added to the fixed part of the statement must move this number too.
    constexpr int kFirstChoice = 14;
    while (q.next()) {
        PayEmployee e;
        EmployeePayInput &in = e.input;
        in.EmpNo = q.text(0);
        in.EmpName = q.text(1);
        in.JikNo = q.text(2);
        const QString deptNo = q.text(3);
        in.PosiNo = q.text(4);
        in.HobongNo = q.text(5);
        e.InDate = q.date(6);
        e.OutDate = q.date(7);
        in.Gibon = q.won(8);
        in.mYearGub = q.won(9);
        in.FamNo = int(q.count(10));
        in.LawKuk = q.won(11);
        in.LawGo = q.won(12);
        in.LawGun = q.won(13);
        for (int i = 0; i < kAllowanceSlots; ++i)
            in.selectedN[i] = q.flag(kFirstChoice + i);
        for (int i = 0; i < kDeductionSlots; ++i)
            in.selectedG[i] = q.flag(kFirstChoice + kAllowanceSlots + i);

        // A code that is not in the maps gives an empty text and does not stop the load.
        in.PayType = codes.payTypes.value(in.JikNo);
        in.DeptName = codes.depts.value(deptNo);
        // An unknown position leaves the name and the amounts as EmployeePayInput starts them; the
        // pay step below is treated the same way.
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
    // The caches supply the list of items, and the amounts and rates in it are then overwritten
    // with those read from SuDang below.
    items.allowances = dm.caches().AllowanceCache.entries();
    items.deductions = dm.caches().DeductionCache.entries();
    // The amounts and rates as the run uses them, read in one pass over the items.
    QHash<QString, ItemValues> values;
    StoredRows v(dm.ZezeConn(), {QStringLiteral("SuDang")},
                 QStringLiteral("select SuGongNo, SuGongName, Gubun, vMoney, TaxHando, Rate1, ynHour "
                                "from SuDang"),
                 {}, {QStringLiteral("SuGongNo"), QStringLiteral("SuGongName")});
    while (v.next()) {
        const QString code = v.text(0);
        values.insert(code, {v.won(3), v.won(4), v.rate(5)});
        // The flag is read first and so for every row, also for those whose Gubun then keeps them
        // out of ynHourCodes.
        if (v.flag(6) && v.text(2) == QLatin1String("1"))
            items.ynHourCodes.insert(code);
    }
    for (AllowanceEntry &e : items.allowances) {
        // An item of the cache without a row in SuDang gets a default ItemValues here, not the
        // amounts the cache held. The reference is used up before the next lookup can insert and
        // move the entries.
        const ItemValues &checked = values[e.SuGongNo];
        e.vMoney = checked.vMoney;
        e.TaxHando = checked.TaxHando;
        e.Rate1 = checked.Rate1;
    }
    for (DeductionEntry &e : items.deductions) {
        // Deductions take over the amount and the rate but not TaxHando.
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
    // These two numbers bound each read below, which holds the whole batch only if it is sorted by
    // employee number. What is read is appended or added to the employees, so a batch must be
    // loaded only once.
    const QString first = employees.constFirst().input.EmpNo;
    const QString last = employees.constLast().input.EmpNo;
    BatchIndex index(employees);

    // A row that records nothing but a plain day's work adds to no sum and counts for no rule,
    // so only the others are read. Of their times, "00:00" (most of them) comes as NULL and is
    // not converted text by text; a missing time comes as ''. In the key's order, so each
    // employee's rows arrive together and by date.
    QString plain, times;
    // Each time column adds one condition to plain and one output column to times. All conditions
    // of plain must hold for a row to be left out, so a single time such as "01:30" is enough to
    // have it read.
    for (const char *time : kTimeColumns) {
        const QLatin1String t(time);
        plain += QStringLiteral(" and (%1 = '00:00' or %1 = '')").arg(t);
        times += QStringLiteral(", case when %1 = '00:00' then null else coalesce(%1, '') end as %1").arg(t);
    }
    StoredRows att(dm.ZezeConn(), {QStringLiteral("GunTae")},
        QStringLiteral("select EmpNo, GTDate, MinDay, JiKak, JoTe%1 from GunTae "
                       "where EmpNo >= ? and EmpNo <= ? and GTDate >= ? and GTDate <= ? "
                       "and not (MinDay = 0 and JiKak = 0 and JoTe = 0%2) "
                       "order by EmpNo, GTDate")
            .arg(times, plain),
        {first, last, periodStart, periodEnd},
        {QStringLiteral("EmpNo"), QStringLiteral("GTDate")});
    while (att.next()) {
        EmployeePayInput *in = index.find(att.text(0));
        // The range can hold numbers that are not in the batch; their rows are passed over.
        if (!in)
            continue;
        GunTaeRow r;
        r.MinDay = att.flag(2);
        r.JiKak = att.flag(3);
        r.JoTe = att.flag(4);
        // Columns 5 to 10 follow the order of kTimeColumns.
        r.MinTime = timeOf(att, 5);
        r.ExtTime = timeOf(att, 6);
        r.NigTime = timeOf(att, 7);
        r.HolTime = timeOf(att, 8);
        r.HETime = timeOf(att, 9);
        r.HNTime = timeOf(att, 10);
        in->attendance.append(std::move(r));
    }

    // Every advance of the employees is read, its date checked: an impossible date (the 31st
    // of November) would fall outside any period compared as text and be left out unseen.
    // Summed here rather than in SQL so that amounts with decimals stay exact.
    StoredRows adv(dm.ZezeConn(), {QStringLiteral("GaBul")},
        QStringLiteral("select EmpNo, EmpName, GabulDate, GabulKeum from GaBul "
                       "where EmpNo >= ? and EmpNo <= ?"),
        {first, last},
        {QStringLiteral("EmpNo"), QStringLiteral("EmpName"), QStringLiteral("GabulDate")});
    while (adv.next()) {
        EmployeePayInput *in = index.find(adv.text(0));
        if (!in)
            continue;
        // The date and the amount are read before the period is tested, so a bad value stops the
        // load even when its advance lies outside the period.
        const QString date = adv.date(2);
        const Money keum = adv.won(3);
        // Both ends of the period count. An empty date belongs to no period, and its advance is
        // not added.
        if (!date.isEmpty() && date >= periodStart && date <= periodEnd)
            in->advances += keum;
    }

    StoredRows force(dm.ZezeConn(), {QStringLiteral("Force")},
        QStringLiteral("select EmpNo, Code, Keum from Force where EmpNo >= ? and EmpNo <= ?"),
        {first, last}, {QStringLiteral("EmpNo"), QStringLiteral("Code")});
    while (force.next()) {
        EmployeePayInput *in = index.find(force.text(0));
        if (!in)
            continue;
        const QString code = force.text(1).trimmed();
        // toInt() gives 0 for a text that is no number, and the test for n >= 1 below then rules
        // it out.
        const int n = code.mid(1).toInt();
        const Money keum = force.won(2);
        // "N05" sets forcedN[4]. The range tests keep the index inside the arrays, so "N00", "N21"
        // and "G11" are ignored, as are other letters. If a code occurs twice for an employee, the
        // row read last wins.
        if (code.size() == 3 && code.startsWith(QLatin1Char('N')) && n >= 1 && n <= kAllowanceSlots)
            in->forcedN[n - 1] = keum;
        else if (code.size() == 3 && code.startsWith(QLatin1Char('G')) && n >= 1
                 && n <= kDeductionSlots)
            in->forcedG[n - 1] = keum;
    }

    // Without a month to look back from, earlier Pay rows are not read and priorPays gets nothing.
    if (priorMonthsBefore.isEmpty())
        return;
    // The lower end is included and the upper is not, which makes 25 months: for "2026-03" those
    // from "2024-02" to "2026-02".
    StoredRows prior(dm.ZezeConn(), {QStringLiteral("Pay")},
        QStringLiteral("select EmpNo, PayMonth, DestTaxSo, TaxSo from Pay "
                       "where EmpNo >= ? and EmpNo <= ? and PayMonth >= ? and PayMonth < ?"),
        {first, last, monthsBefore(priorMonthsBefore, 25), priorMonthsBefore},
        {QStringLiteral("EmpNo"), QStringLiteral("PayMonth")});
    while (prior.next()) {
        // The statement sets no order, so each entry carries its month, and a reader must not rely
        // on its place in the list.
        if (EmployeePayInput *in = index.find(prior.text(0)))
            in->priorPays.append({prior.text(1), prior.won(2), prior.won(3)});
    }
}

QStringList loadClosedMonths(TdmZeze &dm)
{
    QStringList months;
    StoredRows q(dm.ZezeConn(), {QStringLiteral("PayMonth")}, QStringLiteral("select rMonth from PayMonth"));
    // The texts are taken as stored. The review looks for a row's whole PayMonth among them, so a
    // month counts as closed only when both are written alike, as in "2026-11".
    while (q.next())
        months << q.text(0);
    return months;
}

}  // namespace PayrollLoader
