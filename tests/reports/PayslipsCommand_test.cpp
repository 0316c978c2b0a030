/*
 * Runs the payslips command on a sample workplace and checks its exit codes, its messages and the
 * text of the PDF it makes. The expected amounts are not written down here: they are read from the
 * Pay table the command printed from. Each test gets its own temporary folder, where the workplace
 * has to be created before the payroll of 2026-11 can be calculated.
 */
#include "data/TdmZeze.h"
#include "support/Zezectl.h"
#include "reports/PdfText.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PayslipsCommand : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString dir() const { return tmp.path() + "/work"; }
    QString pdf() const { return tmp.path() + "/payslips.pdf"; }

    void SetUp() override
    {
        ASSERT_EQ(runZezectl({"init", dir(), "--sample"}).code, 0);
        const CtlRun payroll = runZezectl({"payroll", dir(), "--month", "2026-11"});
        ASSERT_EQ(payroll.code, 0) << payroll.err.toStdString();
    }
};

TEST_F(PayslipsCommand, PdfHoldsTitleNamesAndAmountsOfEachPayRow)
{
    const CtlRun run = runZezectl({"payslips", dir(), "--month", "2026-11", "--pdf", pdf()});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QString extracted = pdfText(pdf());
    ASSERT_FALSE(extracted.isEmpty());
    expectSearchableTitle(extracted, QStringLiteral("2026년 11월 급여 지급 명세서"));
    // Where the layout puts its gaps is no part of what is checked below.
    const QString text = QString(extracted).remove(QRegularExpression(QStringLiteral("\\s")));

    TdmZeze dm(dir());
    ASSERT_TRUE(dm.open().ok());
    // The order matters: the search below only moves forward through the text, so rows in another
    // order than the PDF's would not be found.
    QSqlQuery q = dm.qryOpen("select EmpName, Gibon, N, G, RealMoney, TaxSo from Pay "
                             "where PayMonth = ? order by EmpNo", {"2026-11"});
    int rows = 0;
    qsizetype from = 0;
    const QString title = QStringLiteral("2026년11월급여지급명세서");
    while (q.next()) {
        ++rows;
        const QString name = q.value(0).toString();
        SCOPED_TRACE(name.toStdString());
        // Each payslip in number order: title, name, then its amounts.
        const qsizetype page = text.indexOf(title, from);
        ASSERT_GE(page, 0);
        const qsizetype next = text.indexOf(title, page + 1);
        // A slip runs up to the next title; the last one has none after it, and -1 takes the rest
        // of the text.
        const QString slip = text.mid(page, next < 0 ? -1 : next - page);
        EXPECT_TRUE(slip.contains(name));
        for (int i = 1; i <= 5; ++i)
            EXPECT_TRUE(slip.contains(Money::fromSql(q.value(i)).toGrouped()))
                << q.record().fieldName(i).toStdString();
        EXPECT_TRUE(slip.contains(QStringLiteral("총지급액")));
        EXPECT_TRUE(slip.contains(QStringLiteral("실수령액")));
        // One past this title's start, so the next search cannot find the same title again.
        from = page + 1;
    }
    // Without a fixed count the loop would also pass on an empty table.
    EXPECT_EQ(rows, 11);
    EXPECT_EQ(text.count(title), rows);
}

TEST_F(PayslipsCommand, RangeAndRefusals)
{
    CtlRun run = runZezectl({"payslips", dir(), "--month", "2026-11", "--from", "0003", "--to", "0004",
                       "--pdf", pdf()});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    // Two sheets for 0003 to 0004: both ends of the range are included.
    EXPECT_TRUE(run.out.contains(QStringLiteral("2장")));

    run = runZezectl({"payslips", dir(), "--month", "2026-10", "--pdf", pdf()});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("등록된 자료가 없습니다."))) << run.err.toStdString();

    // Leaving out --pdf gives code 2, while a month without rows gives 1.
    run = runZezectl({"payslips", dir(), "--month", "2026-11"});
    EXPECT_EQ(run.code, 2);
}

}  // namespace
