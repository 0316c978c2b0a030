/*
 * Turns the freshly delivered tables into a ready example workplace with employees, attendance,
 * advances and personal records. write() fills the database and mostly builds on rows that
 * DeliveredRows has already inserted, since company, items, positions and job types are updated,
 * not added. The helpers share their data through the constants below instead of reading it back
 * from the database. writeSettings() separately stores the matching settings, and premiumsFor()
 * calculates with the same rates and bounds, so the stored premiums agree with them.
 */
#include "workplace/SampleWorkplace.h"

#include "workplace/PostalCodes.h"
#include "workplace/RowWriter.h"
#include "data/DateRoutines.h"
#include "data/IniFile.h"
#include "insurance/PremiumCalculator.h"

#include <QDate>
#include <QMap>

namespace SampleWorkplace {
namespace {

// The settings written to telva.ini; the stored premiums below use the same rates and bounds.
const QString kLawKuk = QStringLiteral("4.5");
const QString kLawGun = QStringLiteral("3.545");
const QString kLawGo = QStringLiteral("0.9");
// The payroll doubles this rate on the health premium, so it is half the statutory 13.14%.
const QString kLawJangKi = QStringLiteral("6.57");
// Lower and upper bounds of the pension and health base in won. premiumsFor passes them on as
// Money, writeSettings as decimal text.
constexpr qint64 kMinWonKuk = 400000, kMaxWonKuk = 6370000;
constexpr qint64 kMinWonGun = 280000, kMaxWonGun = 127056982;

// Stands for "no time" in the attendance rows; timeText puts it in place of an empty text.
const QString kNoTime = QStringLiteral("00:00");

QString slot(QChar kind, int n) { return QString(kind) + QString::number(n).rightJustified(2, '0'); }

// Item selection of the office job type: overtime, night and holiday pay, the position
// allowance, meals and transport; the four insurance and attendance deductions and dues.
const QStringList kOfficeItems = {"N01", "N02", "N03", "N04", "N08", "N09",
                                  "G01", "G02", "G03", "G04", "G05"};

// One row of the sample staff. The texts are string literals and use "" for no value, never a null
// pointer, because the code looks at their first character. Dates are ISO text so that they can be
// compared as text. jikNo decides which attendance table an employee appears in.
struct Employee {
    const char *empNo, *name, *jikNo, *deptNo, *posiNo, *inDate, *outDate;
    qint64 gibon;
    const char *jumin, *postNo, *addr2, *tel, *hand, *bank, *bankNo, *lastEdu;
    int gongFam, childFam;
    bool car;
};

// The codes in these rows have to exist elsewhere: deptNo in writeCodes, posiNo in the delivered
// positions, postNo in PostalCodes, where an unknown code would give an address of blanks only.
// Attendance events, days off, advances and personal records refer back to empNo. Two rows
// exercise service limits: 0010 has left on 2026-10-15, and 0012 starts on 2026-11-16.
const Employee kEmployees[] = {
    {"0001", "김민준", "01", "01", "01", "2012-03-02", "", 6500000, "680412-1526019", "135-080",
     "823-14 래미안아파트 102동 1201호", "02-555-3401", "010-2417-3380", "새솔은행", "301-24-118802", "대졸", 4, 2, false},
    {"0002", "박지훈", "01", "02", "02", "2013-05-01", "", 5200000, "750823-1815907", "137-070",
     "1330-7", "02-587-2214", "010-3382-1904", "누리은행", "112-08-334571", "대졸", 3, 1, true},
    {"0003", "최수빈", "01", "01", "05", "2014-01-06", "", 4600000, "790115-2830165", "463-010",
     "158 느티마을 305동 804호", "031-713-5520", "010-5120-7736", "새솔은행", "301-24-226415", "대졸", 2, 1, false},
    {"0004", "정우진", "01", "03", "06", "2014-09-01", "", 4800000, "820307-1613186", "153-023",
     "371-28", "02-865-0917", "010-8845-2210", "다온은행", "520-11-093384", "전문대졸", 4, 2, true},
    {"0005", "강하은", "01", "04", "07", "2016-02-15", "", 3900000, "850630-2609133", "152-050",
     "604-3 구로하이츠 203호", "", "010-9271-4463", "누리은행", "112-08-551907", "대졸", 1, 0, false},
    {"0006", "조현우", "01", "05", "08", "2017-07-03", "", 3700000, "870919-1909968", "135-280",
     "891-10", "02-562-7781", "010-4418-6025", "새솔은행", "301-24-407731", "대학원졸", 3, 1, true},
    {"0007", "윤지아", "01", "02", "09", "2019-03-04", "", 3100000, "900224-2030821", "138-220",
     "40 잠실엘스 118동 1503호", "", "010-6630-1187", "다온은행", "520-11-184406", "대졸", 1, 0, false},
    {"0008", "장도윤", "01", "03", "09", "2020-01-02", "", 3000000, "911105-1462811", "420-020",
     "1153 은하마을 502동 1102호", "032-326-4409", "010-2263-9514", "누리은행", "112-08-620093", "고졸", 2, 0, false},
    {"0009", "한예린", "01", "01", "10", "2022-03-02", "", 2700000, "930717-2948215", "150-010",
     "25-4 여의도오피스텔 1710호", "", "010-7704-3352", "새솔은행", "301-24-735520", "대졸", 1, 0, false},
    {"0010", "임서준", "01", "05", "10", "2023-07-01", "2026-10-15", 2650000, "950402-1993511", "463-050",
     "87 시범단지 211동 304호", "", "010-3158-8842", "다온은행", "520-11-290057", "대졸", 1, 0, false},
    {"0011", "서지우", "01", "04", "10", "2024-01-02", "", 2500000, "970828-2819090", "405-220",
     "1130-5 로데오빌 402호", "", "010-5547-0218", "누리은행", "112-08-771364", "전문대졸", 1, 0, false},
    {"0012", "신재원", "01", "03", "10", "2026-11-16", "", 2400000, "000311-3378650", "138-240",
     "7-18 장미아파트 21동 606호", "", "010-8812-4075", "새솔은행", "301-24-880146", "고졸", 1, 0, false},
    // Daily workers: Gibon is the day rate.
    {"0013", "서동현", "02", "03", "11", "2026-09-01", "", 150000, "640920-1797541", "152-050",
     "98-2", "", "010-4035-6617", "다온은행", "520-11-377280", "고졸", 1, 0, false},
    {"0014", "권태호", "02", "03", "11", "2026-10-05", "", 160000, "710505-1323192", "153-023",
     "459-16", "", "010-6291-3048", "누리은행", "112-08-845519", "중졸", 1, 0, false},
    {"0015", "김미숙", "02", "03", "11", "2026-11-02", "", 140000, "660218-2487577", "420-020",
     "1020-3", "", "010-7158-2963", "새솔은행", "301-24-952308", "고졸", 1, 0, false},
};

// Position allowance (N04, paid by position) of the positions that carry one.
const QMap<QString, qint64> kPositionAllowance = {
    {"02", 500000}, {"05", 300000}, {"06", 300000}, {"07", 200000}, {"08", 150000}, {"09", 100000}};
constexpr qint64 kFamilyAllowance = 50000;  // N06, for employees with dependants

// Job type "01" is the salaried staff; everybody else is treated as a daily worker.
bool isOffice(const Employee &e) { return QString(e.jikNo) == QLatin1String("01"); }
// A gongFam of 1 means no dependants, so the allowance starts at 2. Both the item flag and the
// premium base ask this function, which keeps them in step.
bool hasFamilyAllowance(const Employee &e) { return isOffice(e) && e.gongFam >= 2; }

// There is no where clause: the update relies on Com holding exactly the one row that
// DeliveredRows::write put there. On an empty table it would change nothing and still succeed.
void writeCompany(const QSqlDatabase &db)
{
    execBound(db,
              "update Com set 상호 = ?, 사업자등록번호 = ?, 법인번호 = ?, 대표 = ?, 전화 = ?, 팩스 = ?, "
              "우편번호 = ?, 주소1 = ?, 주소2 = ?, 업태 = ?, 종목 = ?, 세무코드 = ?, 세무서명 = ?, "
              "세무계좌번호 = ?",
              {"(주)한빛정밀", "214-81-35790", "110111-3456789", "김민준", "02-555-0142",
               "02-555-0143", "153-023", PostalCodes::find("153-023").address(),
               "60-24 한빛테크타워 7층", "제조업", "정밀기계부품", "113", "금천세무서", "011234"});
}

// Departments are new rows, while positions are already delivered and only get their N04 amount.
// Positions missing from kPositionAllowance, such as "01" and "10", are left as they are.
void writeCodes(const QSqlDatabase &db)
{
    RowWriter dept(db, "Dept", {"DeptNo", "DeptName"});
    for (const auto &[no, name] : QList<QPair<QString, QString>>{
             {"01", "경영지원부"}, {"02", "영업부"}, {"03", "생산부"}, {"04", "품질관리부"}, {"05", "연구개발부"}})
        dept.add({no, name});
    for (auto it = kPositionAllowance.begin(); it != kPositionAllowance.end(); ++it)
        execBound(db, "update Posi set N04 = ? where PosiNo = ?", {it.value(), it.key()});
}

// The delivered items with the amounts and kinds this workplace pays.
void writeItems(const QSqlDatabase &db)
{
    // Overtime, night and holiday pay: the hourly wage at 150 percent per linked hour.
    execBound(db, "update SuDang set GuType = '3', Rate1 = 150 where SuGongNo in ('N01', 'N02', 'N03')");
    // N04 gets no vMoney here, because its amount depends on the position and is kept in Posi by
    // writeCodes.
    execBound(db, "update SuDang set Tong = '1' where SuGongNo = 'N04'");
    // N08 and N09 are delivered with WorkDay set, N06 and N10 without it, which is why their
    // amounts are so much smaller. N06 uses the constant that also enters the premium base.
    const QList<QPair<QString, qint64>> amounts = {
        {"N06", kFamilyAllowance}, {"N08", 8000}, {"N09", 5000}, {"N10", 200000}};
    for (const auto &[code, amount] : amounts)
        execBound(db, "update SuDang set vMoney = ? where SuGongNo = ?", {amount, code});
    // Absence is deducted at the daily wage.
    execBound(db, "update SuDang set GuType = '2' where SuGongNo = 'G04'");
    // G05 is delivered as an unnamed slot, so its name is set here along with the amount.
    execBound(db, "update SuDang set SuGongName = ?, GuType = '1', vMoney = ? where SuGongNo = 'G05'",
              {"사우회비", 10000});

    // Collects ", N01 = ?" to ", G10 = ?". The leading comma lets the text follow straight after
    // "PayType = ?" in both updates.
    QString flags;
    for (int i = 1; i <= 20; ++i)
        flags += QStringLiteral(", %1 = ?").arg(slot('N', i));
    for (int i = 1; i <= 10; ++i)
        flags += QStringLiteral(", %1 = ?").arg(slot('G', i));
    // Gives the 30 values in exactly the order of the marks in flags: N01..N20, then G01..G10. An
    // empty selection gives all "0", as for the daily workers.
    const auto flagValues = [](const QStringList &chosen) {
        QVariantList v;
        for (int i = 1; i <= 20; ++i)
            v << (chosen.contains(slot('N', i)) ? "1" : "0");
        for (int i = 1; i <= 10; ++i)
            v << (chosen.contains(slot('G', i)) ? "1" : "0");
        return v;
    };
    execBound(db, "update JikJong set JikName = ?, PayType = ?" + flags + " where JikNo = '01'",
              QVariantList{"일반사무직", "01"} + flagValues(kOfficeItems));
    execBound(db, "update JikJong set JikName = ?, PayType = ?" + flags + " where JikNo = '02'",
              QVariantList{"일용직", "06"} + flagValues({}));
}

// Starts from the selection of the office job type and adds what depends on the person: N06 with
// dependants, N10 with a car. Employee 0002 has both, 0005 neither. Daily workers get no items,
// like their job type.
QStringList itemsOf(const Employee &e)
{
    if (!isOffice(e))
        return {};
    QStringList items = kOfficeItems;
    if (hasFamilyAllowance(e))
        items << "N06";
    if (e.car)
        items << "N10";
    return items;
}

// Writes one SaWon row per employee: 27 fixed columns and 30 item flags, 57 values in the order of
// columns. famNo counts the children after the first once more: 0001 with gongFam 4 and childFam 2
// gets 4 + 2 - 1 = 5, while 0002 with one child stays at 3.
void writeEmployees(const QSqlDatabase &db)
{
    QStringList columns = {"EmpNo", "EmpName", "JikNo", "DeptNo", "PosiNo", "HobongNo", "InDate",
                           "OutDate", "Gibon", "Bonus", "JuminNo", "LastEdu", "PostNo", "TelNo",
                           "Addr1", "Addr2", "HandNo", "BankName", "BankNo", "FamNo", "GongFamNo",
                           "ChildFamNo", "Picture", "LawKuk", "LawGo", "LawGun", "mYearGub"};
    for (int i = 1; i <= 20; ++i)
        columns << slot('N', i);
    for (int i = 1; i <= 10; ++i)
        columns << slot('G', i);
    RowWriter writer(db, "SaWon", columns);
    for (const Employee &e : kEmployees) {
        // Daily workers keep this default value, as no premium is calculated for them.
        Premiums p;
        if (isOffice(e)) {
            // The monthly pay the premiums are based on: for 0002 that is 5200000 + 500000 for
            // position "02" + 50000 for the family = 5750000. Meals, transport and the car
            // allowance are left out.
            const qint64 pay = e.gibon + kPositionAllowance.value(e.posiNo, 0)
                               + (hasFamilyAllowance(e) ? kFamilyAllowance : 0);
            p = premiumsFor(Money::won(pay));
        }
        // The family count for the tax table: a second child and more count on top.
        const int famNo = e.childFam >= 2 ? e.gongFam + e.childFam - 1 : e.gongFam;
        // Somebody still in service gets the blank masked date instead of an empty text.
        const QString outDate = *e.outDate ? QString(e.outDate) : emptyMaskedDate();  // in service
        QVariantList v{e.empNo, e.name, e.jikNo, e.deptNo, e.posiNo, "", e.inDate, outDate,
                       e.gibon, 0, e.jumin, e.lastEdu, e.postNo, e.tel,
                       PostalCodes::find(e.postNo).address(), e.addr2, e.hand, e.bank, e.bankNo,
                       famNo, e.gongFam, e.childFam, "", p.kuk.toSql(), p.go.toSql(),
                       p.gun.toSql(), 0};
        // The flags follow in the same order in which the slot columns were appended above.
        const QStringList items = itemsOf(e);
        for (int i = 1; i <= 20; ++i)
            v << (items.contains(slot('N', i)) ? "1" : "0");
        for (int i = 1; i <= 10; ++i)
            v << (items.contains(slot('G', i)) ? "1" : "0");
        writer.add(v);
    }
}

// What happened on one day besides ordinary work.
struct Event {
    // The date must be written as "yyyy-mm-dd", because it is compared as text with the day being
    // written.
    const char *date, *empNo;
    bool absent, late, early;
    // Hours and minutes, "" where there were none.
    const char *minTime, *extTime, *nigTime, *holTime, *heTime, *hnTime;
};

// At most one entry per date and employee, since writeAttendance keeps them in a map where a
// second one would replace the first. Entries on a Sunday, such as 2026-11-22 and 2026-11-29, are
// what creates a Sunday row. An entry for a daily worker, or for somebody not in service that day,
// would be ignored.
const Event kEvents[] = {
    {"2026-11-03", "0008", false, true, false, "", "", "", "", "", ""},
    {"2026-11-05", "0004", false, false, false, "", "3:30", "", "", "", ""},
    {"2026-11-06", "0004", false, false, false, "", "2:00", "", "", "", ""},
    {"2026-11-10", "0008", false, true, false, "", "", "", "", "", ""},
    {"2026-11-12", "0007", true, false, false, "", "", "", "", "", ""},
    {"2026-11-17", "0008", false, true, false, "", "", "", "", "", ""},
    {"2026-11-19", "0004", false, false, false, "", "", "2:00", "", "", ""},
    {"2026-11-20", "0009", false, false, true, "2:00", "", "", "", "", ""},
    {"2026-11-22", "0004", false, false, false, "", "", "", "8:00", "", ""},
    {"2026-11-24", "0006", false, false, false, "", "1:00", "", "", "", ""},
    {"2026-11-25", "0006", false, false, false, "", "", "00:30", "", "", ""},
    {"2026-11-26", "0008", false, false, false, "", "4:00", "", "", "", ""},
    {"2026-11-27", "0011", true, false, false, "", "", "", "", "", ""},
    {"2026-11-29", "0008", false, false, false, "", "", "", "8:00", "1:00", "2:00"},
};

// Gives "00:00" for an empty text and passes others on unchanged, so "3:30" is stored without a
// leading zero.
QString timeText(const char *t) { return *t ? QString(t) : kNoTime; }

// Text comparison is enough, as ISO dates sort in calendar order. Both the first and the last day
// count: 0010 is in service on 2026-10-15 but not on 2026-10-16. An empty outDate means no end.
bool inService(const Employee &e, const QString &date)
{
    return QString(e.inDate) <= date && (!*e.outDate || QString(e.outDate) >= date);
}

// One row per regular employee and working day (every day but Sunday, as the payroll counts
// them), plus the Sunday rows of holiday work.
void writeAttendance(const QSqlDatabase &db)
{
    // Keyed by date and employee number. The pointers stay valid because kEvents lives as long as
    // the program.
    QMap<QPair<QString, QString>, const Event *> events;
    for (const Event &ev : kEvents)
        events[{ev.date, ev.empNo}] = &ev;

    RowWriter writer(db, "GunTae", {"GTDate", "EmpNo", "EmpName", "MinDay", "JiKak", "JoTe", "MinTime",
                                    "ExtTime", "NigTime", "HolTime", "HETime", "HNTime"});
    // kPayMonth has to be "yyyy-mm" for this to be a valid ISO date.
    const QDate first = QDate::fromString(kPayMonth + "-01", Qt::ISODate);
    for (QDate day = first; day.month() == first.month(); day = day.addDays(1)) {
        const QString date = day.toString(Qt::ISODate);
        for (const Employee &e : kEmployees) {
            if (!isOffice(e) || !inService(e, date))
                continue;
            // Null when nothing special happened, which decides the two cases below: on a Sunday
            // no row is written, on another day a plain one with zeros and "00:00".
            const Event *ev = events.value({date, e.empNo});
            if (!ev && day.dayOfWeek() == Qt::Sunday)
                continue;
            if (!ev) {
                writer.add({date, e.empNo, e.name, 0, 0, 0, kNoTime, kNoTime, kNoTime, kNoTime,
                            kNoTime, kNoTime});
                continue;
            }
            // The flags become 0 or 1. The order is that of the column list: absent in MinDay,
            // late in JiKak, early in JoTe.
            writer.add({date, e.empNo, e.name, int(ev->absent), int(ev->late), int(ev->early),
                        timeText(ev->minTime), timeText(ev->extTime), timeText(ev->nigTime),
                        timeText(ev->holTime), timeText(ev->heTime), timeText(ev->hnTime)});
        }
    }
}

// Daily workers: a full day on weekdays, half a day on Saturdays, none on Sundays and on the
// days each one stayed away.
void writeDailyAttendance(const QSqlDatabase &db)
{
    // The table has 31 day columns whatever the month, named p1 to p31 without a leading zero,
    // unlike the item slots.
    QStringList columns = {"EmpNo", "EmpName", "PayMonth", "DayNum"};
    for (int d = 1; d <= 31; ++d)
        columns << QStringLiteral("p%1").arg(d);
    columns << "MonthEnd";
    RowWriter writer(db, "GunTae2", columns);

    // Days of the month on which each daily worker stayed away. An employee without an entry gets
    // an empty list, so no day is taken out.
    const QMap<QString, QList<int>> daysOff = {{"0013", {13}}, {"0014", {9, 10, 23}}, {"0015", {}}};
    const QDate first = QDate::fromString(kPayMonth + "-01", Qt::ISODate);
    for (const Employee &e : kEmployees) {
        if (isOffice(e))
            continue;
        QVariantList days;
        double total = 0;
        // The loop always gives 31 values to match the columns. The test d <= daysInMonth() comes
        // first, so a day the month lacks, such as the 31st of November, gets 0 and its invalid
        // date is never examined.
        for (int d = 1; d <= 31; ++d) {
            double units = 0;
            const QDate day(first.year(), first.month(), d);
            if (d <= first.daysInMonth() && inService(e, day.toString(Qt::ISODate))
                && day.dayOfWeek() != Qt::Sunday && !daysOff.value(e.empNo).contains(d))
                units = day.dayOfWeek() == Qt::Saturday ? 0.5 : 1.0;
            days << units;
            total += units;
        }
        // The total goes before the days, which is why they are collected first. For November 2026
        // worker 0013 has 21 weekdays less the 13th, and 4 Saturdays at 0.5: 20 + 2 = 22.
        writer.add(QVariantList{e.empNo, e.name, kPayMonth, total} + days
                   + QVariantList{first.daysInMonth()});
    }
}

// The names are repeated as text beside the numbers and have to agree with kEmployees.
void writeAdvancesAndForced(const QSqlDatabase &db)
{
    RowWriter gabul(db, "GaBul", {"GabulDate", "EmpNo", "EmpName", "GabulKeum", "Bigo"});
    gabul.add({"2026-11-05", "0007", "윤지아", 300000, "생활자금"});
    gabul.add({"2026-11-12", "0013", "서동현", 200000, "일당 가불"});
    gabul.add({"2026-11-20", "0009", "한예린", 150000, "경조사"});

    RowWriter force(db, "Force", {"EmpNo", "Code", "Keum", "Bigo"});
    // For 0006, who has the N10 item through the car, this gives 250000 where writeItems sets
    // 200000 for the item.
    force.add({"0006", "N10", 250000, "장거리 출장 차량 운행"});
}

// Personal records of two employees, as the detail screens keep them.
void writeDetails(const QSqlDatabase &db)
{
    RowWriter sawon2(db, "Sawon2", {"EmpNo", "sHeight", "sWeight", "sEyeL", "sEyeR", "NonColor",
                                    "sIll", "sBlood", "Habbit", "Good", "Army", "Com", "Strong",
                                    "Weak", "Bigo", "Place"});
    sawon2.add({"0001", 174.5, 72.0, 1.0, 0.9, 0, "", "A", "등산", "바둑", "01", "02", "추진력",
                "급한 성격", "", "자가"});
    sawon2.add({"0005", 162.0, 51.5, 1.2, 1.2, 0, "", "O", "독서", "통계 분석", "04", "02",
                "꼼꼼함", "", "", "전세"});

    // RELATION uses the codes of group "02" in personnelCodes, so "03" is the spouse. The rows
    // agree with kEmployees: spouse and two children of 0001 fit gongFam 4 and childFam 2, and the
    // mother of 0005, with INMATE "0", is not in that employee's gongFam of 1.
    RowWriter family(db, "FAMILY", {"EmpNo", "RELATION", "NAME", "IDNO", "SCHOOL", "JOB", "INMATE"});
    family.add({"0001", "03", "이정은", "710225-2046518", "05", "주부", "1"});
    family.add({"0001", "04", "김도현", "020514-3167229", "05", "대학생", "1"});
    family.add({"0001", "05", "김서윤", "050830-4281037", "03", "고등학생", "1"});
    family.add({"0005", "02", "박순자", "580311-2074415", "03", "", "0"});

    // End holds the name of a graduation kind, as listed in group "13", not its code.
    RowWriter school(db, "SCHOOL", {"EmpNo", "Gubn", "SchoolName", "StrDate", "EndDate", "End", "Bigo"});
    school.add({"0001", "01", "서울고등학교", "1984-03-02", "1987-02-14", "졸업", ""});
    school.add({"0001", "01", "한국대학교", "1987-03-02", "1993-02-20", "졸업", "기계공학과"});
    school.add({"0005", "01", "새빛대학교", "2004-03-02", "2008-02-22", "졸업", "통계학과"});
    school.add({"0005", "03", "새빛대학교 대학원", "2008-03-03", "2010-02-19", "수료", ""});

    // The LICENSE column takes a code of group "01", here the driving licence and the information
    // processing licence.
    RowWriter license(db, "LICENSE", {"EmpNo", "LICENSE", "NO", "STRDATE", "OFFICE", "ENDDATE"});
    license.add({"0001", "01", "11-87-123456-70", "1988-06-10", "서울지방경찰청", ""});
    license.add({"0005", "03", "08201030123K", "2009-05-29", "한국산업인력공단", ""});
}

}  // namespace

// Calculates the three premiums in a fixed order, because the health premium depends on the other
// two. The items list is shared: the lambda captures it by reference, so lines added between the
// calls are seen by the next call.
Premiums premiumsFor(Money monthlyPay)
{
    // The parse result is dereferenced without a test, so the rate constants must stay plain
    // decimal numbers.
    const auto rate = [](const QString &text) { return *Decimal::parse(text); };
    const PremiumSettings settings{rate(kLawKuk),           rate(kLawGo),
                                   rate(kLawGun),           rate(kLawJangKi),
                                   Money::won(kMinWonKuk), Money::won(kMaxWonKuk),
                                   Money::won(kMinWonGun), Money::won(kMaxWonGun)};
    // The pay as the window's one base-pay line, no bonus, no item taxes; one Pay row averaged.
    QList<InsuItem> items{{QStringLiteral("Gibon"), QStringLiteral("기본급"), monthlyPay}};
    const auto premium = [&](InsuKind kind) {
        return calculatePremium(kind, Money(), items, {}, settings, 1).premium;
    };
    const Money kuk = premium(InsuKind::Kuk);
    const Money go = premium(InsuKind::Go);
    // The health base loses the pension and employment premiums: their deduction lines.
    items << InsuItem{QStringLiteral("G01"), QStringLiteral("국민연금"), kuk}
          << InsuItem{QStringLiteral("G02"), QStringLiteral("고용보험"), go};
    // Only this last call sees the two deduction lines. Moving it up, or adding the lines earlier,
    // would change the premiums.
    return {kuk, go, premium(InsuKind::Gun)};
}

// Expects a database in which DeliveredRows::write has already run, and one without sample rows,
// since employees and attendance are inserted. An SqlFailure from any step passes through and
// leaves the steps before it done.
void write(const QSqlDatabase &db)
{
    writeCompany(db);
    writeCodes(db);
    writeItems(db);
    writeEmployees(db);
    writeAttendance(db);
    writeDailyAttendance(db);
    writeAdvancesAndForced(db);
    writeDetails(db);
}

// Returns false as soon as one value cannot be written: "ok &&" skips all later writes, while
// those already made stay in telva. The caller has to treat false as an incomplete file.
bool writeSettings(IniFile &telva)
{
    const QString company = QStringLiteral("SetCompany");
    bool ok = true;
    // The pay period is the calendar month; pay day the 10th.
    const QList<QPair<const char *, int>> ints = {
        {"Company", 0},    {"GunTae", 0},     {"CalcGunTae", 0}, {"Line1Month", 1},
        {"Line1Day", 1},   {"Line2Month", 1}, {"Line2Day", 0},   {"MonDay", 10}};
    for (const auto &[key, value] : ints)
        ok = ok && telva.writeInt(company, key, value);
    // These are the constants premiumsFor uses. Changing a rate there changes both the settings
    // and the premiums stored with the employees.
    const QList<QPair<const char *, QString>> texts = {
        {"LawKuk", kLawKuk},
        {"LawGun", kLawGun},
        {"LawGo", kLawGo},
        {"LawJangKi", kLawJangKi},
        {"MinWonKuk", QString::number(kMinWonKuk)},
        {"MaxWonKuk", QString::number(kMaxWonKuk)},
        {"MinWonGun", QString::number(kMinWonGun)},
        {"MaxWonGun", QString::number(kMaxWonGun)}};
    for (const auto &[key, value] : texts)
        ok = ok && telva.writeStr(company, key, value);
    for (const char *key : {"ynLawKuk", "ynLawGun", "ynLawGo", "ynLawJangKi"})
        ok = ok && telva.writeBool(company, key, true);
    ok = ok && telva.writeBool(company, "1HourSu", false) && telva.writeBool(company, "1HourGong", false);
    ok = ok && telva.writeStr(company, "BonusMonth", QString());  // no bonus month

    // Attendance rules of both job types at their defaults.
    const QList<QPair<const char *, int>> rules = {
        {"JiKak", 3},     {"JoTe", 3},      {"MinDay", 3},   {"MinDayMin", 0}, {"ExtTime", 100},
        {"NigTime", 100}, {"HolTime", 100}, {"HETime", 100}, {"HNTime", 100}};
    // The section names end in the job type numbers "01" and "02"; both get the same nine values.
    for (const char *section : {"SetGunTae01", "SetGunTae02"})
        for (const auto &[key, value] : rules)
            ok = ok && telva.writeInt(section, key, value);
    return ok;
}

}  // namespace SampleWorkplace
