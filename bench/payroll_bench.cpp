// The run of one pay month on a generated workplace, against loops that insert in one
// transaction: the plainest Pay loop (positional placeholders, bound value by value), the
// run's own Pay insert, and "all rows": every row the run writes (the Pay row, its month line
// and its item lines, about 17 rows an employee) bound the plain way, one statement a row.
// Each size runs in a process of its own; the peak memory (VmHWM) is reset before each phase
// and read after it. With a server, each size also runs there in a database of its own,
// dropped at the end.
//
//   payroll_bench [--server CONNINFO | --server-from-env] [N ...]   (default: 10000 100000)
//   tests/pg/with-postgres.sh build/bench/payroll_bench --server-from-env 10000 100000
//
// Figures, 2 cores shared with other builds (wall times wander; ms as wall/cpu; on the server
// the cpu time is the client's only, so the wall ratio is the one that tells there; memory is
// the client process's peak during the run):
//
//   file engine, before the run kept its calculation lines (Pay rows only):
//     whole month in memory: 10,000 run 2473/1599 ratio 7.0, 100,000 run 57696/15031 ratio 6.9,
//     peak 728 MB; batches of 1000 employees: 10,000 run 1041/893 ratio 4.1, 100,000 run
//     8856/5933 ratio 4.3, peak 22 MB. Callgrind at 2,000: 1,262 M instructions, then 879 M.
//   file engine, 16 item lines an employee each written by a statement of its own:
//     10,000   run 2383/2038    Pay loop 226/132    all rows 1410/1208    x all 1.69  peak 25 MB
//    100,000   run 23012/17999  Pay loop 2021/1442  all rows 15715/12727  x all 1.41  peak 27 MB
//   server engine, the same:
//     10,000   run 23830/4559   Pay loop 1710/295   all rows 17222/4341   x all 1.38 wall  24 MB
//    100,000   run 195803/58551 Pay loop 12080/3682 all rows 112380/39235 x all 1.74 wall  25 MB
//   The server's time went to round trips: one per row written, 17 per employee.
//
//   after, item and month lines 64 to a statement (busier machine: a full build ran alongside):
//     file   10,000   run 7786/2793    Pay loop 418/184    all rows 2674/2020    x all 1.38  26 MB
//     file  100,000   run 34239/21799  Pay loop 2899/1942  all rows 25793/16558  x all 1.32  28 MB
//     server 10,000   run 7402/2020    Pay loop 1352/354   all rows 12672/3643   x all 0.58 wall 24 MB
//     server 100,000  run 111642/29101 Pay loop 15998/4325 all rows 158622/49767 x all 0.70 wall 26 MB
//   On the server the run is now 5.5-7x its Pay loop (wall): the Pay row itself is still one
//   round trip an employee.
//   The run against the Pay loop alone stays 11-15x on the file (cpu): it writes 17 times the
//   rows; against the same rows it is within 1.4x.
//
//   after, Pay rows too several to a statement (64 on the server, 8 on the file), bound by
//   names made once; the machine busy with a full test run alongside:
//     file   10,000   run 2672/1403    Pay loop 521/141    all rows 2775/1303   x all 1.08  26 MB
//     server 10,000   run 23878/2144   Pay loop 4418/348   all rows 41394/5147  x all 0.58 wall 26 MB
//   (the same day before it: file 10,000 run 4345/1996, all rows 3280/1444, x all 1.38.)
//   Callgrind, the run of 1,000 employees on the file by rows to a statement: 1 1,160 M
//   instructions, 8 1,064 M, 16 1,082 M, 32 1,158 M, 64 1,582 M. The file's parser looks each
//   placeholder up among those before it, so preparing the 64-row Pay statement (3,584 values)
//   alone took 320 M: paid once a run, it made a small workplace's run slower than one row a
//   statement. Positional binding formatted a name per value (QString::arg, 60% of binding).
//   Both sizes after the change, alongside a clean build (wall times high):
//     file   10,000   run 2425/1580    Pay loop 222/213    all rows 2163/2095   x all 0.75  26 MB
//     file  100,000   run 25351/17732  Pay loop 3204/2052  all rows 35394/21074 x all 0.84  27 MB
//     server 10,000   run 10177/2382   Pay loop 2406/660   all rows 28752/8313  x all 0.35 wall 26 MB
//     server 100,000  run 81829/19782  Pay loop 15116/4383 all rows 212040/62963 x all 0.39 wall 26 MB
//   Against the Pay loop alone: file 7.4x and 8.6x (cpu), server 4.2x and 5.4x (wall).

#include "workplace/DataFolderCreator.h"
#include "workplace/RowWriter.h"
#include "workplace/SampleWorkplace.h"
#include "data/IniFile.h"
#include "data/ServerDatabase.h"
#include "data/ServerSettings.h"
#include "data/TdmZeze.h"
#include "data/StoredRows.h"
#include "data/DbError.h"
#include "payroll/PayInsert.h"
#include "payroll/PayRow.h"
#include "payroll/PayrollLoader.h"
#include "payroll/PayrollRun.h"
#include "payroll/PeriodDefaults.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QHash>
#include <QTemporaryDir>
#include <QUuid>
#include <cstdio>
#include <ctime>
#include <optional>

namespace {

const QString kMonth = QStringLiteral("2026-11");

// Ten allowances of mixed kinds and links, three deductions (a calculated premium, an
// attendance-linked one and a fixed one).
void defineItems(const QSqlDatabase &db)
{
    struct Item {
        const char *code, *name, *kind;
        qint64 vMoney;
        double rate;
        bool tong, workDay, ext, nig, hol, he, ynHour, minDay1;
        const char *guTax;
        qint64 taxHando;
    };
    const Item items[] = {
        {"N01", "연장수당", "3", 0, 150, false, false, true, false, false, false, true, false, "1", 0},
        {"N02", "야간수당", "3", 0, 150, false, false, false, true, false, false, true, false, "1", 0},
        {"N03", "휴일수당", "1", 30000, 100, false, false, false, false, true, false, false, false, "1", 0},
        {"N04", "직책수당", "4", 0, 100, true, false, false, false, false, false, false, false, "1", 0},
        {"N05", "호봉수당", "5", 0, 100, true, false, false, false, false, false, false, false, "1", 0},
        {"N06", "근속수당", "6", 0, 5, false, false, false, false, false, false, false, true, "1", 0},
        {"N07", "성과수당", "7", 0, 10, false, false, false, false, false, false, false, false, "1", 0},
        {"N08", "식대보조금", "1", 8000, 100, false, true, false, false, false, false, false, false, "3", 100000},
        {"N09", "휴일연장수당", "8", 0, 2, false, false, false, false, false, true, true, false, "1", 0},
        {"N10", "특근수당", "2", 0, 100, false, false, false, false, false, false, false, false, "2", 0},
    };
    for (const Item &i : items)
        execBound(db,
                  "update SuDang set SuGongName = ?, Gubun = '1', GuType = ?, vMoney = ?, "
                  "Rate1 = ?, Tong = ?, WorkDay = ?, ExtTime = ?, NigTime = ?, HolTime = ?, "
                  "HETime = ?, HNTime = 0, MinDay1 = ?, GuTax = ?, TaxHando = ?, ynHour = ? "
                  "where SuGongNo = ?",
                  {i.name, i.kind, i.vMoney, i.rate, i.tong ? "1" : "0", int(i.workDay),
                   int(i.ext), int(i.nig), int(i.hol), int(i.he), int(i.minDay1), i.guTax,
                   i.taxHando, int(i.ynHour), i.code});
    execBound(db, "update SuDang set GuType = '2', MinTime = 1 where SuGongNo = 'G04'");
    execBound(db, "update SuDang set SuGongName = '사우회비', Gubun = '2', GuType = '1', "
                  "vMoney = 10000 where SuGongNo = 'G05'");
    execBound(db, "update Posi set N04 = 50000 * (12 - cast(PosiNo as integer))");
    execBound(db, "update HoBong set N05 = 10000 * cast(HoBongNo as integer)");

    const QString chosen = QStringLiteral(
        "N01 = '1', N02 = '1', N03 = '1', N04 = '1', N05 = '1', N06 = '1', N07 = '1', "
        "N08 = '1', N09 = '1', N10 = '1', G01 = '1', G04 = '1', G05 = '1'");
    // Most employees are on pay steps; every tenth is paid a daily wage.
    execBound(db, "update JikJong set JikName = '사무직', PayType = '03', " + chosen + " where JikNo = '01'");
    execBound(db, "update JikJong set JikName = '일당직', PayType = '05', " + chosen + " where JikNo = '02'");
}

QString empNo(int i)
{
    return QString::number(i + 1).rightJustified(5, QLatin1Char('0'));
}

// N employees with the items above chosen, one advance and 22 attendance rows each.
void writeEmployees(const QSqlDatabase &db, int n)
{
    QStringList columns = {"EmpNo", "EmpName", "JikNo", "DeptNo", "PosiNo", "HobongNo", "InDate",
                           "Gibon", "FamNo", "mYearGub", "LawKuk", "LawGo", "LawGun"};
    for (const char *c : {"N01", "N02", "N03", "N04", "N05", "N06", "N07", "N08", "N09", "N10",
                          "G01", "G04", "G05"})
        columns << QString::fromLatin1(c);
    RowWriter sawon(db, "SaWon", columns);
    RowWriter gunTae(db, "GunTae", {"GTDate", "EmpNo", "EmpName", "MinDay", "JiKak", "JoTe",
                                    "MinTime", "ExtTime", "NigTime", "HolTime", "HETime", "HNTime"});
    RowWriter gabul(db, "GaBul", {"GabulDate", "EmpNo", "EmpName", "GabulKeum", "Bigo"});

    QStringList days;  // the first 22 working days of the month
    for (QDate d(2026, 11, 1); days.size() < 22; d = d.addDays(1)) {
        if (d.dayOfWeek() != Qt::Sunday)
            days << d.toString(Qt::ISODate);
    }
    for (int i = 0; i < n; ++i) {
        const QString no = empNo(i);
        const QString name = QStringLiteral("사원%1").arg(i + 1);
        const bool daily = i % 10 == 9;
        const qint64 gibon = daily ? 100000 + (i % 7) * 10000 : 2000000 + (i % 40) * 50000;
        QVariantList v{no, name, daily ? "02" : "01", "", QString::number(2 + i % 9).rightJustified(2, '0'),
                       QString::number(1 + i % 30).rightJustified(2, '0'),
                       i % 50 == 7 ? "2026-11-16" : "2015-03-02", gibon, 1 + i % 5,
                       1000000 + (i % 10) * 100000, 90000, 18000, 70000};
        for (int k = 0; k < 13; ++k)
            v << "1";
        sawon.add(v);

        gabul.add({"2026-11-15", no, name, 100000, ""});
    }
    // Attendance is entered day by day for everyone, so the table holds it in that order.
    for (int d = 0; d < days.size(); ++d) {
        for (int i = 0; i < n; ++i) {
            const int s = i + d;
            gunTae.add({days.at(d), empNo(i), QStringLiteral("사원%1").arg(i + 1),
                        int(i % 13 == 0 && d == 4), int(s % 11 == 0), int(s % 17 == 0),
                        s % 9 == 0 ? "0:30" : "00:00", s % 5 == 0 ? "2:30" : "00:00",
                        s % 7 == 0 ? "1:00" : "00:00", s % 19 == 0 ? "8:00" : "00:00",
                        s % 23 == 0 ? "1:15" : "00:00", "00:00"});
        }
    }
}

// A step that went wrong: thrown rather than exiting, so that a database made on the server
// for the measurement is dropped on the way out.
struct BenchFailure {
    QString what;
};

[[noreturn]] void fail(const QString &what)
{
    throw BenchFailure{what};
}

// The measurement's own database on the server, named at random and, once made, dropped when
// the measurement ends, whether it succeeded or not. One that was never made (the server could
// not be reached, the workplace not created: the creator removes what it made itself) is not
// there to drop.
class ServerScratch {
public:
    explicit ServerScratch(const QString &connInfo)
    {
        QString why;
        if (!serverSettingsFromConnInfo(connInfo, &settings_, &why))
            fail(why);
        settings_.database = QStringLiteral("zeze_bench_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    }
    ~ServerScratch()
    {
        if (!made_)
            return;
        QString why;
        if (!dropServerDatabase(settings_, &why))
            std::fprintf(stderr, "%s is left on the server: %s\n", settings_.database.toUtf8().constData(),
                         why.toUtf8().constData());
    }
    ServerScratch(const ServerScratch &) = delete;
    ServerScratch &operator=(const ServerScratch &) = delete;

    const ServerSettings &settings() const { return settings_; }
    // The workplace was created there: from now on the database is ours to drop.
    void made() { made_ = true; }

private:
    ServerSettings settings_;
    bool made_ = false;
};

// A row shaped like the run's: every column bound, amounts in every item slot.
PayRow bareRow()
{
    PayRow row;
    row.PayMonth = QStringLiteral("2099-01");
    row.EmpName = QStringLiteral("사원");
    row.PayType = row.JikNo = QStringLiteral("01");
    row.DeptName = row.PosiName = row.Hobong = QStringLiteral("");
    row.WorkDay = 22;
    row.Gibon = Money::won(2500000);
    for (auto &a : row.allowance)
        a = Money::won(12340);
    for (auto &d : row.deduction)
        d = Money::won(5670);
    row.TaxSo = row.TaxJu = Money::won(1000);
    row.N = row.G = row.RealMoney = Money::won(2000000);
    return row;
}

QString positionalInsert(const QString &table, const QStringList &columns)
{
    return QStringLiteral("insert into ") + table + " (" + columns.join(", ") + ") values ("
           + QStringList(columns.size(), "?").join(", ") + ")";
}

void prepareOrFail(QSqlQuery &q, const QString &sql)
{
    if (!q.prepare(sql))
        fail(q.lastError().text());
}

void execOrFail(QSqlQuery &q, const QVariantList &values)
{
    for (int c = 0; c < values.size(); ++c)
        q.bindValue(c, values.at(c));
    if (!q.exec())
        fail(q.lastError().text());
}

// The plainest loop: one statement with positional placeholders, bound value by value.
void plainInsertLoop(TdmZeze &dm, const QString &month, int n)
{
    PayRow row = bareRow();
    row.PayMonth = month;
    try {
        TransactionGuard g(dm);
        QSqlQuery q(dm.ZezeConn());
        prepareOrFail(q, positionalInsert(QStringLiteral("Pay"), PayRow::columnNames()));
        for (int i = 0; i < n; ++i) {
            row.EmpNo = empNo(i);
            execOrFail(q, row.values());
        }
        g.commit();
    } catch (const DbError &e) {
        fail(e.driverText());
    }
}

// The same rows through the run's own insert statement.
void runInsertLoop(TdmZeze &dm, const QString &month, int n)
{
    PayRow row = bareRow();
    row.PayMonth = month;
    try {
        TransactionGuard g(dm);
        PayInsert insert(dm.ZezeConn());
        for (int i = 0; i < n; ++i) {
            row.EmpNo = empNo(i);
            insert.add(row);
        }
        insert.flush();
        g.commit();
    } catch (const DbError &e) {
        fail(e.driverText());
    }
}

// The rows of one table as stored, without the server's own row number.
struct TableRowsRead {
    QStringList columns;
    QList<QVariantList> rows;
};

TableRowsRead readRows(TdmZeze &dm, const QString &sql, const QVariantList &binds)
{
    TableRowsRead out;
    try {
        QSqlQuery q = dm.qryOpen(sql, binds);
        const QSqlRecord rec = q.record();
        QList<int> kept;
        for (int c = 0; c < rec.count(); ++c) {
            if (rec.fieldName(c).compare(QLatin1String("rowid"), Qt::CaseInsensitive) != 0) {
                out.columns << rec.fieldName(c);
                kept << c;
            }
        }
        while (q.next()) {
            QVariantList row;
            for (int c : kept)
                row << q.value(c);
            out.rows << row;
        }
    } catch (const DbError &e) {
        fail(e.driverText());
    }
    return out;
}

// What the run wrote besides its Pay rows, to be written again by a bare loop: the month line
// of one employee and the item lines of the employee with the most, as patterns, and how many
// item lines each employee got. Read before the loop is timed; only the counts grow with N.
struct CalcPattern {
    TableRowsRead month, items;
    QHash<QString, int> linesOf;  // EmpNo -> item lines the run wrote for him
    qint64 lines = 0;
};

CalcPattern readCalcPattern(TdmZeze &dm, const QString &month)
{
    CalcPattern p;
    p.month = readRows(dm, QStringLiteral("select * from PayCalcMonth where PayMonth = ? and EmpNo = ?"),
                       {month, empNo(0)});
    if (p.month.rows.size() != 1)
        fail(QStringLiteral("the run kept no calculation for %1").arg(empNo(0)));
    QString fullest;
    try {
        QSqlQuery q = dm.qryOpen(
            QStringLiteral("select EmpNo, count(*) from PayCalc where PayMonth = ? group by EmpNo"), {month});
        while (q.next()) {
            const int k = q.value(1).toInt();
            p.linesOf.insert(q.value(0).toString(), k);
            p.lines += k;
            if (fullest.isEmpty() || k > p.linesOf.value(fullest))
                fullest = q.value(0).toString();
        }
    } catch (const DbError &e) {
        fail(e.driverText());
    }
    p.items = readRows(dm, QStringLiteral("select * from PayCalc where PayMonth = ? and EmpNo = ?"),
                       {month, fullest});
    return p;
}

// One row of a pattern under another month and employee, bound value by value.
void insertLike(QSqlQuery &q, const TableRowsRead &pattern, QVariantList row, const QString &month,
                const QString &emp)
{
    for (int c = 0; c < row.size(); ++c) {
        const QString &column = pattern.columns.at(c);
        if (column.compare(QLatin1String("PayMonth"), Qt::CaseInsensitive) == 0)
            row[c] = month;
        else if (column.compare(QLatin1String("EmpNo"), Qt::CaseInsensitive) == 0)
            row[c] = emp;
    }
    execOrFail(q, row);
}

// Everything the run writes, as bare as it gets: for each employee his Pay row, his month line
// and as many item lines as the run wrote for him, in one transaction.
void allRowsLoop(TdmZeze &dm, const CalcPattern &p, const QString &month, int n)
{
    PayRow row = bareRow();
    row.PayMonth = month;
    try {
        TransactionGuard g(dm);
        QSqlQuery pay(dm.ZezeConn()), monthLine(dm.ZezeConn()), itemLine(dm.ZezeConn());
        prepareOrFail(pay, positionalInsert(QStringLiteral("Pay"), PayRow::columnNames()));
        prepareOrFail(monthLine, positionalInsert(QStringLiteral("PayCalcMonth"), p.month.columns));
        prepareOrFail(itemLine, positionalInsert(QStringLiteral("PayCalc"), p.items.columns));
        for (int i = 0; i < n; ++i) {
            row.EmpNo = empNo(i);
            execOrFail(pay, row.values());
            insertLike(monthLine, p.month, p.month.rows.first(), month, row.EmpNo);
            const int k = std::min<int>(p.linesOf.value(row.EmpNo), p.items.rows.size());
            for (int l = 0; l < k; ++l)
                insertLike(itemLine, p.items, p.items.rows.at(l), month, row.EmpNo);
        }
        g.commit();
    } catch (const DbError &e) {
        fail(e.driverText());
    }
}

// The process's peak resident memory since the last reset, in MB (VmHWM).
qint64 peakMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() / 1024;
    }
    return -1;
}

// Starts the next peak from the memory held now, so each phase shows its own.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Wall time and the process's CPU time of one step, in milliseconds. On a machine shared with
// other work the CPU time is the steadier figure.
struct Took {
    qint64 wallMs = 0;
    qint64 cpuMs = 0;
};

template <typename F>
Took timed(F &&step)
{
    QElapsedTimer wall;
    wall.start();
    const std::clock_t cpu = std::clock();
    step();
    return {wall.elapsed(), qint64(std::clock() - cpu) * 1000 / CLOCKS_PER_SEC};
}

// The stored cells a month's run reads (employees, their attendance of the month, advances,
// fixed amounts, item settings), read once by hand (a bare conversion of each cell) and once
// through the checked reader with the accessor of each column's kind. The difference is what
// the checks cost the run.
const char *const kRunReads[][2] = {
    {"SaWon", "select EmpNo, EmpName, JikNo, DeptNo, PosiNo, HobongNo, InDate, OutDate, Gibon, "
              "mYearGub, FamNo, LawKuk, LawGo, LawGun, N01, N02, N03, N04, N05, N06, N07, N08, "
              "N09, N10, N11, N12, N13, N14, N15, N16, N17, N18, N19, N20, G01, G02, G03, G04, "
              "G05, G06, G07, G08, G09, G10 from SaWon order by EmpNo"},
    {"GunTae", "select EmpNo, GTDate, MinDay, JiKak, JoTe, MinTime, ExtTime, NigTime, HolTime, "
               "HETime, HNTime from GunTae where GTDate >= '2026-11-01' and GTDate <= '2026-11-30' "
               // the rows the run reads: a plain day's work adds to nothing and is left out
               "and (MinDay <> 0 or JiKak <> 0 or JoTe <> 0 or MinTime not in ('00:00', '') "
               "or ExtTime not in ('00:00', '') or NigTime not in ('00:00', '') "
               "or HolTime not in ('00:00', '') or HETime not in ('00:00', '') "
               "or HNTime not in ('00:00', '')) order by EmpNo, GTDate"},
    {"GaBul", "select EmpNo, GabulDate, GabulKeum from GaBul"},
    {"Force", "select EmpNo, Code, Keum from Force"},
    {"SuDang", "select SuGongNo, SuGongName, Gubun, vMoney, TaxHando, Rate1, ynHour from SuDang"},
};

qint64 readBare(TdmZeze &dm)
{
    qint64 sink = 0;
    for (const auto &r : kRunReads) {
        // Forward only, as the checked reader reads: the same driver work on both sides.
        QSqlQuery q(dm.ZezeConn());
        q.setForwardOnly(true);
        if (!q.exec(QString::fromLatin1(r[1])))
            fail(q.lastError().text());
        const QSqlRecord rec = q.record();
        QList<CellKind> kinds;
        for (int c = 0; c < rec.count(); ++c) {
            const ColumnRule *rule = ColumnRules::zeze().find(QLatin1String(r[0]), rec.fieldName(c));
            kinds << (rule ? rule->kind : CellKind::Text);
        }
        while (q.next()) {
            for (int c = 0; c < kinds.size(); ++c) {
                switch (kinds[c]) {
                case CellKind::Won:
                case CellKind::Count:
                case CellKind::Flag: sink += q.value(c).toLongLong(); break;
                case CellKind::Rate: sink += qint64(q.value(c).toDouble()); break;
                default: sink += q.value(c).toString().size(); break;
                }
            }
        }
    }
    return sink;
}

qint64 readChecked(TdmZeze &dm)
{
    qint64 sink = 0;
    for (const auto &r : kRunReads) {
        StoredRows rows(dm.ZezeConn(), {QLatin1String(r[0])}, QString::fromLatin1(r[1]));
        QList<CellKind> kinds;
        for (int c = 0; c < rows.columnCount(); ++c) {
            const ColumnRule *rule = ColumnRules::zeze().find(QLatin1String(r[0]), rows.nameOf(c));
            kinds << (rule ? rule->kind : CellKind::Text);
        }
        while (rows.next()) {
            for (int c = 0; c < kinds.size(); ++c) {
                switch (kinds[c]) {
                case CellKind::Won: sink += rows.won(c).isZero() ? 0 : 1; break;
                case CellKind::Count: sink += rows.count(c); break;
                case CellKind::Flag: sink += rows.flag(c); break;
                case CellKind::Rate: sink += rows.rate(c).digits; break;
                case CellKind::Time: sink += rows.minutes(c); break;
                case CellKind::Date: sink += rows.date(c).size(); break;
                case CellKind::Text: sink += rows.text(c).size(); break;
                }
            }
        }
    }
    return sink;
}

struct Timing {
    int n;
    Took run, plain, runInsert, allRows, bareReads, checkedReads;
    qint64 calcLines;  // item lines the run wrote besides its Pay rows
    qint64 setupMb, runMb, bareMb;
};

// One size on the file engine, or on the server connInfo names when it is not empty.
Timing measure(int n, const QString &connInfo)
{
    QTemporaryDir dir;
    // Declared before the data module, so the module's connection is closed before the drop.
    std::optional<ServerScratch> scratch;
    DataFolderCreator creator(dir.path());
    if (!connInfo.isEmpty()) {
        scratch.emplace(connInfo);
        creator.setServer(scratch->settings());
    }
    if (!creator.create(false))
        fail(creator.error());
    if (scratch)
        scratch->made();
    TdmZeze dm(dir.path());
    if (const OpenResult r = dm.open(); !r.ok())
        fail(r.message);
    IniFile telva(dm.settingsPath());
    SampleWorkplace::writeSettings(telva);
    try {
        TransactionGuard g(dm);
        defineItems(dm.ZezeConn());
        writeEmployees(dm.ZezeConn(), n);
        g.commit();
    } catch (const SqlFailure &e) {
        fail(e.text());
    }
    dm.ReGetSuGong();
    const qint64 setupMb = peakMb();

    QString error;
    const auto settings = readPaySettings(telva, &error);
    if (!settings)
        fail(error);
    const RunEntries e =
        RunEntries::defaultsFor(2026, 11, SetPeriodDefaults(2026, 11, PeriodSettings::read(telva)));

    PayrollRun run(dm);
    BonusNoticeState notices;
    RunResult r;
    resetPeak();
    const Took runTook = timed([&] { r = run.run(e, *settings, notices); });
    if (r.outcome != RunOutcome::Done)
        fail(r.message);
    if (r.totals.rows != n)
        fail(QStringLiteral("%1 rows written for %2 employees").arg(r.totals.rows).arg(n));

    const qint64 runMb = peakMb();
    resetPeak();
    const Took plainTook = timed([&] { plainInsertLoop(dm, QStringLiteral("2099-01"), n); });
    const Took insertTook = timed([&] { runInsertLoop(dm, QStringLiteral("2099-02"), n); });
    const CalcPattern pattern = readCalcPattern(dm, kMonth);
    const Took allTook = timed([&] { allRowsLoop(dm, pattern, QStringLiteral("2099-03"), n); });
    const qint64 bareMb = peakMb();
    qint64 sink = 0;
    const Took bareReads = timed([&] { sink += readBare(dm); });
    const Took checkedReads = timed([&] { sink += readChecked(dm); });
    if (sink == 42)  // keeps the reads from being left out; never true in practice
        std::fprintf(stderr, " ");
    return {n, runTook, plainTook, insertTook, allTook, bareReads, checkedReads,
            pattern.lines, setupMb, runMb, bareMb};
}

// One size in this process: its figures on one line for the parent.
int measureOne(int n, const QString &connInfo)
{
    const Timing t = measure(n, connInfo);
    std::printf("%d %lld %lld %lld %lld %lld %lld %lld %lld %lld %lld %lld %lld %lld %lld %lld %lld\n", t.n,
                t.run.wallMs, t.run.cpuMs, t.plain.wallMs, t.plain.cpuMs, t.runInsert.wallMs,
                t.runInsert.cpuMs, t.allRows.wallMs, t.allRows.cpuMs, t.calcLines, t.setupMb,
                t.runMb, t.bareMb, t.bareReads.wallMs, t.bareReads.cpuMs, t.checkedReads.wallMs,
                t.checkedReads.cpuMs);
    return 0;
}

// Each size in a process of its own, so that its peak memory is its own.
std::optional<Timing> measureApart(const QString &self, int n, const QString &connInfo)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args{QStringLiteral("--one"), QString::number(n)};
    if (!connInfo.isEmpty())
        args << QStringLiteral("--server") << connInfo;
    child.start(self, args);
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        return std::nullopt;
    const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
    if (f.size() != 17)
        return std::nullopt;
    Timing t;
    t.n = f[0].toInt();
    t.run = {f[1].toLongLong(), f[2].toLongLong()};
    t.plain = {f[3].toLongLong(), f[4].toLongLong()};
    t.runInsert = {f[5].toLongLong(), f[6].toLongLong()};
    t.allRows = {f[7].toLongLong(), f[8].toLongLong()};
    t.calcLines = f[9].toLongLong();
    t.setupMb = f[10].toLongLong();
    t.runMb = f[11].toLongLong();
    t.bareMb = f[12].toLongLong();
    t.bareReads = {f[13].toLongLong(), f[14].toLongLong()};
    t.checkedReads = {f[15].toLongLong(), f[16].toLongLong()};
    return t;
}

const char *const kUsage =
    "usage: payroll_bench [--server CONNINFO | --server-from-env] [N ...]\n"
    "  N                 employees of a measured month (default: 10000 100000)\n"
    "  --server CONNINFO  also measure on this PostgreSQL server (a libpq connection string;\n"
    "                     each size gets a database of its own there, dropped at the end)\n"
    "  --server-from-env  the same with the server ZEZE_BENCH_PG names, else ZEZE_TEST_PG\n"
    "                     (what tests/pg/with-postgres.sh exports)";

struct Arguments {
    QList<int> sizes;
    QString connInfo;  // empty: the file engine only
    bool one = false;  // a single size, measured in this process for a parent
};

Arguments parseArguments(const QStringList &args)
{
    Arguments a;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--server")) {
            if (i + 1 >= args.size() || args.at(i + 1).trimmed().isEmpty())
                fail(QStringLiteral("--server needs a connection string\n") + QString::fromLatin1(kUsage));
            a.connInfo = args.at(++i);
        } else if (arg == QLatin1String("--server-from-env")) {
            a.connInfo = qEnvironmentVariable("ZEZE_BENCH_PG", qEnvironmentVariable("ZEZE_TEST_PG"));
            if (a.connInfo.trimmed().isEmpty())
                fail(QStringLiteral("--server-from-env: neither ZEZE_BENCH_PG nor ZEZE_TEST_PG is set"));
        } else if (arg == QLatin1String("--one")) {
            a.one = true;
        } else {
            bool ok = false;
            const int n = arg.toInt(&ok);
            if (!ok || n < 1)
                fail(QStringLiteral("not an employee count: %1\n").arg(arg) + QString::fromLatin1(kUsage));
            a.sizes << n;
        }
    }
    if (a.one && a.sizes.size() != 1)
        fail(QStringLiteral("--one takes exactly one size"));
    if (a.sizes.isEmpty())
        a.sizes = {10000, 100000};
    return a;
}

}  // namespace

// Measures each size in a child process on one engine and prints a line per size.
void measureEngine(const QString &self, const Arguments &a, const QString &connInfo)
{
    std::printf("%s\n", connInfo.isEmpty() ? "file engine (SQLite)"
                                           : "server engine (PostgreSQL; memory is this client's, not the server's)");
    // Times in ms as wall/cpu. "all rows" writes what the run writes: the Pay row and the
    // lines of how it was worked out. Ratios of the run to the plain Pay loop and to that one,
    // cpu and wall: on the server most of the work is the server's, outside this process's cpu
    // time, so the wall ratio is the one that tells there.
    std::printf("%9s %13s %13s %13s %13s %8s %8s %8s %8s %8s %7s %7s %7s\n", "employees", "run",
                "plain loop", "run's insert", "all rows", "lines", "x plain", "x all",
                "x allwall", "us/emp", "setupMB", "runMB", "bareMB");
    QList<Timing> timings;
    const auto ratio = [](qint64 a, qint64 b) { return b ? double(a) / double(b) : 0.0; };
    const auto both = [](const Took &t) {
        return QStringLiteral("%1/%2").arg(t.wallMs).arg(t.cpuMs).toStdString();
    };
    for (int n : a.sizes) {
        const std::optional<Timing> measured = measureApart(self, n, connInfo);
        if (!measured)
            fail(QStringLiteral("the measurement of %1 employees failed").arg(n));
        const Timing &t = *measured;
        timings << t;
        std::printf("%9d %13s %13s %13s %13s %8lld %8.2f %8.2f %8.2f %8.1f %7lld %7lld %7lld\n", t.n,
                    both(t.run).c_str(), both(t.plain).c_str(), both(t.runInsert).c_str(),
                    both(t.allRows).c_str(), t.calcLines, ratio(t.run.cpuMs, t.plain.cpuMs),
                    ratio(t.run.cpuMs, t.allRows.cpuMs), ratio(t.run.wallMs, t.allRows.wallMs),
                    1000.0 * double(t.run.wallMs) / t.n, t.setupMb, t.runMb, t.bareMb);
        // The run with its reads done by hand would have taken the run less what the checked
        // reads cost over bare ones: the ratio is the checked reader's price on the whole run.
        const qint64 byHand = t.run.cpuMs - t.checkedReads.cpuMs + t.bareReads.cpuMs;
        std::printf("%9s reads by hand %s, checked %s: the run through the checked reader is "
                    "%.3fx a run reading by hand (cpu)\n",
                    "", both(t.bareReads).c_str(), both(t.checkedReads).c_str(),
                    ratio(t.run.cpuMs, byHand));
        std::fflush(stdout);
    }
    if (timings.size() >= 2) {
        const Timing &first = timings.first(), &last = timings.last();
        std::printf("growth: %.1fx the employees took %.2fx the wall time, %.2fx the cpu time\n",
                    double(last.n) / first.n, ratio(last.run.wallMs, first.run.wallMs),
                    ratio(last.run.cpuMs, first.run.cpuMs));
    }
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    try {
        const Arguments a = parseArguments(app.arguments().mid(1));
        if (a.one)
            return measureOne(a.sizes.first(), a.connInfo);
        measureEngine(app.applicationFilePath(), a, QString());
        if (!a.connInfo.isEmpty())
            measureEngine(app.applicationFilePath(), a, a.connInfo);
        return 0;
    } catch (const BenchFailure &f) {
        std::fprintf(stderr, "%s\n", f.what.toUtf8().constData());
        return 1;
    }
}
