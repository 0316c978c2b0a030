/*
 * Runs the payroll and then the payslips command on a sample workplace, and checks the PDF's text
 * against the explanations the payroll stored. The text is cut into one slice per employee by
 * searching for the payslip title, and the slices are walked in step with the employee numbers
 * from Pay. A payslip that is missing, out of order or filled with another employee's hours
 * therefore fails under that employee's number.
 */
#include "data/TdmZeze.h"
#include "payroll/PayExplanation.h"
#include "reports/LegalPayslipReport.h"
#include "reports/PdfText.h"
#include "support/Zezectl.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// zezectl payslips on the sample month prints the legal payslip by default: the pay date, the
// explanation and every employee's hours of extra work as the run stored them.
TEST(LegalPayslipCli, SampleMonthStatesPayDateMethodAndEachEmployeesHours)
{
    QTemporaryDir tmp;
    const QString dir = tmp.path() + "/work";
    const QString pdf = tmp.path() + "/명세서.pdf";
    ASSERT_EQ(runZezectl({"init", dir, "--sample"}).code, 0);
    // The pay date lies outside the month being paid, so finding it in the text cannot be a match
    // on a day of the pay period.
    CtlRun run = runZezectl({"payroll", dir, "--month", "2026-11", "--pay-date", "2026-12-10"});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    run = runZezectl({"payslips", dir, "--month", "2026-11", "--pdf", pdf});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QString text = pdfText(pdf).remove(QRegularExpression(QStringLiteral("\\s")));
    for (const char *caption : {"지급일", "계산방법", "2026-12-10"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(caption))) << caption;
    EXPECT_FALSE(text.contains(QStringLiteral("기록없음")));

    TdmZeze dm(dir);
    ASSERT_TRUE(dm.open().ok());
    const QMap<QString, PayslipExplanation> stored = readPayslipExplanations(dm, "2026-11", {}, {});
    QSqlQuery q = dm.qryOpen("select EmpNo from Pay where PayMonth = ? order by EmpNo",
                             {"2026-11"});
    const QString title = QStringLiteral("2026년11월급여지급명세서");
    int employees = 0;
    qsizetype from = 0;
    while (q.next()) {
        ++employees;
        const QString empNo = q.value(0).toString();
        SCOPED_TRACE(empNo.toStdString());
        ASSERT_TRUE(stored.contains(empNo));
        // Searching on from the last title makes the order count: payslips have to follow each
        // other by EmpNo.
        const qsizetype at = nextPayslip(text, title, from);
        ASSERT_GE(at, 0);
        const qsizetype next = nextPayslip(text, title, at + 1);
        // A slice runs up to the next title. With titles at 0 and 900 the first is 900 characters
        // long; for the last one next is negative, and a length of -1 takes the rest of the text.
        const QString slip = text.mid(at, next < 0 ? -1 : next - at);
        from = at + 1;
        EXPECT_TRUE(slip.contains(QStringLiteral("사원번호") ) && slip.contains(empNo));
        // The five hours in a row, as the table prints them.
        PayslipRow row;
        // Only the explanation is filled in, so the expected hours come from the stored record
        // alone.
        row.explanation = stored.value(empNo);
        QString hours;
        for (const ExtraHours &h : extraHours(row))
            hours += QString(h.text).remove(QLatin1Char(' '));
        EXPECT_TRUE(slip.contains(hours)) << hours.toStdString();
        for (const QString &line : stored.value(empNo).lines)
            EXPECT_TRUE(slip.contains(QString(line).remove(QRegularExpression("\\s"))))
                << line.toStdString();
    }
    // Fixes the number of sample employees, so a query returning fewer rows cannot pass unnoticed.
    EXPECT_EQ(employees, 11);
}

}  // namespace
