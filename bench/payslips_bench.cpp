// Payslips of a month to a PDF: the Pay rows of N employees read, laid out one payslip per
// page and written as a PDF file with its fonts, each step timed. Goal: 1,000 payslips in
// under 10 seconds.
//
//   payslips_bench [N ...] [--keep FILE]     (default: 1000; --keep saves the last PDF)

#include "workplace/DataFolderCreator.h"
#include "data/TdmZeze.h"
#include "payroll/PayRow.h"
#include "reports/PayslipData.h"
#include "reports/PayslipPages.h"
#include "reports/ReportPainter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>

namespace {

// Both the rows written and the selection that reads them back use this one value; if the two
// differed, the row count check in main would end the run.
const QString kMonth = QStringLiteral("2026-11");

// Does not return, so callers need no return after it. std::exit runs no destructors of local
// objects.
void fail(const QString &what)
{
    std::fprintf(stderr, "%s\n", what.toUtf8().constData());
    std::exit(1);
}

// n Pay rows of the month with amounts in every item slot, names and departments in Korean.
void writePayRows(const QSqlDatabase &db, int n)
{
    const QStringList &columns = PayRow::columnNames();
    // One "?" per column: three columns would give "?, ?, ?".
    const QString sql = QStringLiteral("insert into Pay (") + columns.join(", ") + ") values (" +
                        QStringList(columns.size(), "?").join(", ") + ")";
    PayRow row;
    row.PayMonth = kMonth;
    row.PayType = row.JikNo = QStringLiteral("01");
    row.DeptName = QStringLiteral("생산관리부");
    row.PosiName = QStringLiteral("과장");
    row.Hobong = QStringLiteral("12호봉");
    row.WorkDay = 22;
    // One transaction spans all the inserts, so the rows are not committed one by one.
    db.driver()->beginTransaction();
    QSqlQuery q(db);
    if (!q.prepare(sql))
        fail(q.lastError().text());
    for (int i = 0; i < n; ++i) {
        // Padded to at least four digits: i = 0 gives "0001" and i = 999 gives "1000". The width
        // is a minimum, so from 10,000 employees on the number has five digits.
        row.EmpNo = QStringLiteral("%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        row.EmpName = QStringLiteral("사원%1").arg(i + 1);
        row.Gibon = Money::won(2000000 + i * 1000);
        Money n0 = row.Gibon, g0;
        for (std::size_t k = 0; k < row.allowance.size(); ++k) {
            // Slot and employee both show in the amount: i = 5 and k = 2 give 30,005.
            row.allowance[k] = Money::won(10000 * qint64(k + 1) + i);
            n0 += *row.allowance[k];
        }
        for (std::size_t k = 0; k < row.deduction.size(); ++k) {
            row.deduction[k] = Money::won(1000 * qint64(k + 1) + i);
            g0 += *row.deduction[k];
        }
        // The taxes have fields of their own outside the deduction array, so the loop has not
        // counted them; they add 93,330 to each employee's G.
        const Money taxSo = Money::won(84850), taxJu = Money::won(8480);
        row.TaxSo = taxSo;
        row.TaxJu = taxJu;
        row.N = n0;
        row.G = g0 + taxSo + taxJu;
        row.RealMoney = row.N - row.G;
        // Values are bound by position, so values() has to follow the order of columnNames(), from
        // which the statement was built.
        const QVariantList values = row.values();
        for (int c = 0; c < values.size(); ++c)
            q.bindValue(c, values.at(c));
        if (!q.exec())
            fail(q.lastError().text());
    }
    db.driver()->commitTransaction();
}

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
    // Multiplying before dividing keeps the milliseconds: 250,000 ticks at 1,000,000 per second
    // give 250. The clock counts the processor time of the whole process, so with several threads
    // it can exceed the wall time.
    return {wall.elapsed(), qint64(std::clock() - cpu) * 1000 / CLOCKS_PER_SEC};
}

}  // namespace

int main(int argc, char **argv)
{
    // Fonts of the system without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen while this object is built, so the variable has to be set
    // before it.
    QGuiApplication app(argc, argv);
    QList<int> counts;
    QString keep;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        // The ++i consumes the file name so that it is not read as a count: "200 --keep out.pdf
        // 500" runs 200 and 500. A closing --keep without a name falls through to toInt, gives 0
        // and is ignored like other text that is no positive number.
        if (args.at(i) == QLatin1String("--keep") && i + 1 < args.size())
            keep = args.at(++i);
        else if (const int n = args.at(i).toInt(); n > 0)
            counts << n;
    }
    if (counts.isEmpty())
        counts << 1000;

    std::printf("%8s %12s %12s %12s %12s %10s %8s\n", "payslips", "read ms", "layout ms",
                "pdf ms", "total ms", "cpu ms", "MB");
    for (const int n : counts) {
        QTemporaryDir dir;
        DataFolderCreator creator(dir.path());
        if (!creator.create(true))  // the sample's items name the payslip lines
            fail(creator.error());
        TdmZeze dm(dir.path());
        if (const OpenResult r = dm.open(); !r.ok())
            fail(r.message);
        // Emptied first, so that the count check below compares with just the n rows written here.
        dm.qryExec(QStringLiteral("delete from Pay"));
        writePayRows(dm.ZezeConn(), n);

        const PayslipSelection s = selectPayslips({kMonth, {}, {}});
        const QString pdf = dir.filePath(QStringLiteral("payslips.pdf"));
        QList<PayslipRow> rows;
        Report report;
        QString error;
        const Took read = timed([&] { rows = readPayslips(dm, s, PayslipLayout::Legal); });
        // A short read would make the later steps look faster than they are, so the run stops
        // instead of printing a figure.
        if (rows.size() != n)
            fail(QStringLiteral("%1 rows read of %2").arg(rows.size()).arg(n));
        const Took layout = timed([&] { report = buildPayslips(PayslipLayout::Legal, rows, dm.caches(), s); });
        const Took write = timed([&] {
            if (!ReportPainter::writePdf(report, pdf, &error))
                fail(error);
        });
        // Creating the folder, opening the database and inserting the rows are left out; only the
        // three timed steps count. The 10,000 ms mark is the same for any n.
        const qint64 total = read.wallMs + layout.wallMs + write.wallMs;
        std::printf("%8d %12lld %12lld %12lld %12lld %10lld %8.1f%s\n", n, read.wallMs,
                    layout.wallMs, write.wallMs, total, read.cpuMs + layout.cpuMs + write.cpuMs,
                    QFile(pdf).size() / 1048576.0, total < 10000 ? "" : "  (over 10 s)");
        if (!keep.isEmpty()) {
            // QFile::copy does not overwrite, so an older file goes first. The copy must be made
            // before dir goes out of scope and takes the PDF with it.
            QFile::remove(keep);
            QFile::copy(pdf, keep);
        }
    }
    return 0;
}
