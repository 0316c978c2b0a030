/*
 * Prints the sample month's pay ledger to a PDF through the command-line tool and compares its
 * text, and the head count the command reports, with the Pay rows in the database. The first test
 * reads the whole ledger; the second narrows it by job type and goes through the refusals. Neither
 * test runs the payroll itself: both rely on the base suite for a workplace whose month is already
 * calculated.
 */
#include "data/TdmZeze.h"
#include "cli/SampleRunSuite.h"
#include "reports/PdfText.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs within a test share this one output path, so a later run has to cope with the PDF an
// earlier one left there.
class LedgerCommand : public SampleRunSuite {
protected:
    QString pdf() const { return tmp->path() + "/ledger.pdf"; }
};

TEST_F(LedgerCommand, PdfHoldsTitleNamesAndAmountsOfEveryPayRow)
{
    const CtlRun run = runZezectl({"ledger", dir(), "--month", "2026-11", "--pdf", pdf()});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QString raw = pdfText(pdf(), {QStringLiteral("-raw")});
    ASSERT_FALSE(raw.isEmpty());
    expectSearchableTitle(raw, QStringLiteral("2026년 11월 급여대장"));
    // Where the layout puts its gaps is no part of what is checked below.
    const QString t = QString(raw).remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_TRUE(t.contains(QStringLiteral("2026년11월급여대장")));
    EXPECT_TRUE(t.contains(QStringLiteral("합계")));

    TdmZeze dm(dir());
    ASSERT_TRUE(dm.open().ok());
    // The stored company name may hold spaces, which t has lost, so they are removed before the
    // search.
    EXPECT_TRUE(t.contains(dm.getComName(QStringLiteral("상호")).remove(' ')));
    QSqlQuery q = dm.qryOpen("select EmpName, EmpNo, Gibon, N, G, RealMoney, TaxSo from Pay "
                             "where PayMonth = ? order by EmpNo", {"2026-11"});
    int rows = 0;
    Money total;
    while (q.next()) {
        ++rows;
        // The ledger prints the number in brackets right after the name, which ties each name to
        // its own employee.
        const QString name = q.value(0).toString() + "(" + q.value(1).toString() + ")";
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(t.contains(name));
        // Columns 2 to 6 run from Gibon to TaxSo. A zero is not skipped here, so its grouped form
        // has to be in the text as well.
        for (int i = 2; i <= 6; ++i)
            EXPECT_TRUE(t.contains(Money::fromSql(q.value(i)).toGrouped()))
                << q.record().fieldName(i).toStdString();
        total += Money::fromSql(q.value(3));
    }
    // Without this an empty query would pass, since the loop would have checked nothing.
    EXPECT_GT(rows, 0);
    EXPECT_TRUE(t.contains(total.toGrouped())) << "total N";
    EXPECT_TRUE(run.out.contains(QStringLiteral("%1명").arg(rows))) << run.out.toStdString();
}

TEST_F(LedgerCommand, JobFilterAndRefusals)
{
    // This connection stays open while the commands below run on the same folder, so they have to
    // work beside it.
    TdmZeze dm(dir());
    ASSERT_TRUE(dm.open().ok());
    // Each named job type prints just its own rows, or is refused when it has none.
    for (const JobEntry &job : dm.caches().JobCache) {
        SCOPED_TRACE(job.JikName.toStdString());
        // Rows are counted by JikNo while the command is given JikName, so the lookup from name to
        // number is tested too.
        QSqlQuery count = dm.qryOpen(
            "select count(*) from Pay where PayMonth = '2026-11' and JikNo = ?", {job.JikNo});
        ASSERT_TRUE(count.next());
        const int rows = count.value(0).toInt();
        const CtlRun run =
            runZezectl({"ledger", dir(), "--month", "2026-11", "--job", job.JikName, "--pdf", pdf()});
        if (rows > 0) {
            ASSERT_EQ(run.code, 0) << run.err.toStdString();
            // The space in front keeps a count from matching the tail of a longer one: for 1 row,
            // "11명" contains "1명" but not " 1명".
            EXPECT_TRUE(run.out.contains(QStringLiteral(" %1명").arg(rows))) << run.out.toStdString();
        } else {
            EXPECT_EQ(run.code, 1);
            EXPECT_TRUE(run.err.contains(QStringLiteral("등록된 자료가 없습니다.")));
        }
    }
    CtlRun run = runZezectl({"ledger", dir(), "--month", "2026-11", "--job", "없는직종", "--pdf", pdf()});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("없는직종")));

    // The sample's day workers are paid by the daily subsystem: no job type of pay type "05".
    QSqlQuery day = dm.qryOpen("select count(*) from JikJong where PayType = '05'");
    ASSERT_TRUE(day.next());
    run = runZezectl({"ledger", dir(), "--month", "2026-11", "--daily", "--pdf", pdf()});
    // The refusal is expected only while no job type has pay type "05"; with one registered the
    // outcome is left open.
    if (day.value(0).toInt() == 0) {
        EXPECT_EQ(run.code, 1);
        EXPECT_TRUE(run.err.contains(QStringLiteral("직종폼에 일용직이 등록되지 않았습니다.")))
            << run.err.toStdString();
    }

    // A well-formed month without rows ends with 1; a missing --pdf or a month in the wrong form
    // ends with 2.
    run = runZezectl({"ledger", dir(), "--month", "2026-10", "--pdf", pdf()});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("등록된 자료가 없습니다."))) << run.err.toStdString();
    EXPECT_EQ(runZezectl({"ledger", dir(), "--month", "2026-11"}).code, 2);
    EXPECT_EQ(runZezectl({"ledger", dir(), "--month", "11-2026", "--pdf", pdf()}).code, 2);
}

}  // namespace
