/*
 * Prepares a sample workplace in a temporary folder, runs the calculation and the statement
 * through the command-line tool, then compares the PDF's extracted text with the Payil rows read
 * straight from the database. The order of runs carries the test: labourcost has to be refused
 * while the month has no figures, and dailywage has to store them before the same command can
 * succeed. The last runs check a refused output file and a missing output option.
 */
#include "data/TdmZeze.h"
#include "reports/PdfText.h"
#include "support/Zezectl.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// zezectl dailywage then labourcost on the sample workplace: the statement's text holds every
// daily worker's name and amounts, and the totals.
TEST(LabourCostCommand, TheSampleMonthsStatementHoldsEveryDailyWorker)
{
    QTemporaryDir tmp;
    const QString dir = tmp.path() + "/work";
    const QString pdf = tmp.path() + "/labour.pdf";
    ASSERT_EQ(runZezectl({"init", dir, "--sample"}).code, 0);

    // Before the calculation there is nothing to print.
    CtlRun run = runZezectl({"labourcost", dir, "--month", "2026-11", "--pdf", pdf});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("2026-11월분 계산자료가 없습니다.")))
        << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));

    ASSERT_EQ(runZezectl({"dailywage", dir, "--month", "2026-11"}).code, 0);
    run = runZezectl({"labourcost", dir, "--month", "2026-11", "--pdf", pdf});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QString raw = pdfText(pdf, {QStringLiteral("-raw")});
    expectSearchableTitle(raw, QStringLiteral("일 용 노 무 비 명 세 서"));
    // Text extraction may put gaps anywhere, so whitespace is dropped and the strings looked for
    // below are written without it. The untouched text stays in raw for the failure messages.
    const QString t = QString(raw).remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_TRUE(t.contains(QStringLiteral("2026년11월1일부터"))) << raw.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("2026년11월30일까지")));

    TdmZeze dm(dir);
    ASSERT_TRUE(dm.open().ok());
    QSqlQuery q = dm.qryOpen("select EmpName, Danga, N, TaxSo, TaxJu, Gabul, RealMoney from Payil "
                             "where PayMonth = '2026-11' order by EmpNo");
    int rows = 0;
    Money n, net;
    while (q.next()) {
        ++rows;
        SCOPED_TRACE(q.value(0).toString().toStdString());
        EXPECT_TRUE(t.contains(q.value(0).toString()));
        // Columns 1 to 6 are the amounts from Danga to RealMoney; column 0 is the name.
        for (int i = 1; i <= 6; ++i) {
            const Money m = Money::fromSql(q.value(i));
            if (!m.isZero())  // "#,###" prints nothing for 0
                EXPECT_TRUE(t.contains(m.toGrouped())) << i;
        }
        // Columns 2 and 6 are N and RealMoney. Their sums are built here from the rows, so the
        // printed totals are checked against the stored data.
        n += Money::fromSql(q.value(2));
        net += Money::fromSql(q.value(6));
    }
    EXPECT_EQ(rows, 3);
    EXPECT_TRUE(t.contains(n.toGrouped()));
    EXPECT_TRUE(t.contains(net.toGrouped()));
    EXPECT_TRUE(run.out.contains(QStringLiteral("3명"))) << run.out.toStdString();

    // A file that is not one of our PDFs is not written over.
    const QString other = tmp.path() + "/notes.txt";
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep");
    f.close();
    EXPECT_EQ(runZezectl({"labourcost", dir, "--month", "2026-11", "--pdf", other}).code, 1);
    // Leaving out --pdf is a usage error with exit code 2, unlike the refusals above, which end
    // with 1.
    EXPECT_EQ(runZezectl({"labourcost", dir, "--month", "2026-11"}).code, 2);
}
