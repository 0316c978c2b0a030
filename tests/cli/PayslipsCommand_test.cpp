/*
 * Prints the sample month's payslips as PDF, workbook and pictures and checks each form against
 * the pay rows or the number of employees expected. The set-up prepares and calculates a workplace
 * before every test, so the tests start at the payslips command. Besides the contents they check
 * what the command may write over: its own earlier output, files of others, and the workplace's
 * own data and settings. As a rule in these cases, exit code 1 is a refused target or an empty
 * month and 2 is wrong usage.
 */
#include "data/TdmZeze.h"
#include "support/Zezectl.h"
#include "reports/PdfText.h"
#include "reports/XlsxReader.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Everything lives below one temporary folder, with the outputs beside the workplace and not in
// it, because the command refuses to write into the data folder.
class PayslipsCommand : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString dir() const { return tmp.path() + "/work"; }
    QString pdf() const { return tmp.path() + "/payslips.pdf"; }

    // The PDF of the month in that layout holds each pay row's payslip in number order.
    void expectEachPayRow(const QStringList &layout);

    // A failed assertion here makes googletest skip the test body, so no test runs on a month that
    // was not calculated.
    void SetUp() override
    {
        ASSERT_EQ(runZezectl({"init", dir(), "--sample"}).code, 0);
        const CtlRun payroll = runZezectl({"payroll", dir(), "--month", "2026-11"});
        ASSERT_EQ(payroll.code, 0) << payroll.err.toStdString();
    }
};

// Both layouts: the legal one by default, the classic one with --classic.
TEST_F(PayslipsCommand, PdfHoldsTitleNamesAndAmountsOfEachPayRow)
{
    for (const QStringList &layout : {QStringList(), QStringList{"--classic"}}) {
        SCOPED_TRACE(layout.join(" ").toStdString());
        // A fatal assertion in the helper leaves only the helper, so the second layout is still
        // tried when the first one fails.
        expectEachPayRow(layout);
    }
}

// Returns void because the ASSERT macros need that. Both layouts write to the same path, so the
// second call also replaces the PDF of the first.
void PayslipsCommand::expectEachPayRow(const QStringList &layout)
{
    const CtlRun run = runZezectl(QStringList{"payslips", dir(), "--month", "2026-11", "--pdf", pdf()} + layout);
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QString extracted = pdfText(pdf());
    ASSERT_FALSE(extracted.isEmpty());
    expectSearchableTitle(extracted, QStringLiteral("2026년 11월 급여 지급 명세서"));
    // Where the layout puts its gaps is no part of what is checked below.
    const QString text = QString(extracted).remove(QRegularExpression(QStringLiteral("\\s")));

    TdmZeze dm(dir());
    ASSERT_TRUE(dm.open().ok());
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
        const qsizetype page = nextPayslip(text, title, from);
        ASSERT_GE(page, 0);
        // The search starts one character further on, or it would find the same title again. When
        // there is no next title, the length of -1 below takes the text to its end.
        const qsizetype next = nextPayslip(text, title, page + 1);
        const QString slip = text.mid(page, next < 0 ? -1 : next - page);
        EXPECT_TRUE(slip.contains(name));
        // Columns 1 to 5 run from Gibon to TaxSo and are looked for in this employee's slice only,
        // so an amount on someone else's payslip does not count.
        for (int i = 1; i <= 5; ++i)
            EXPECT_TRUE(slip.contains(Money::fromSql(q.value(i)).toGrouped()))
                << q.record().fieldName(i).toStdString();
        EXPECT_TRUE(slip.contains(QStringLiteral("총지급액")));
        EXPECT_TRUE(slip.contains(QStringLiteral("실수령액")));
        from = page + 1;
    }
    EXPECT_EQ(rows, 11);
    // A payslip that runs over repeats the title with a mark behind it. With 13 titles of which 2
    // are marked, 13 - 2 leaves the 11 payslips.
    EXPECT_EQ(text.count(title) - text.count(title + QStringLiteral("(계속)")), rows);
    // The calculation method belongs to the legal layout, so it has to be there without options
    // and absent with --classic.
    EXPECT_EQ(text.contains(QStringLiteral("계산방법")), layout.isEmpty());
}

TEST_F(PayslipsCommand, RangeAndRefusals)
{
    // Both ends of the range are included, so 0003 to 0004 gives two payslips.
    CtlRun run = runZezectl({"payslips", dir(), "--month", "2026-11", "--from", "0003", "--to", "0004",
                       "--pdf", pdf()});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("2장")));

    run = runZezectl({"payslips", dir(), "--month", "2026-10", "--pdf", pdf()});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("등록된 자료가 없습니다."))) << run.err.toStdString();

    run = runZezectl({"payslips", dir(), "--month", "2026-11"});
    EXPECT_EQ(run.code, 2);
}

TEST_F(PayslipsCommand, WorkbookAndItsRefusals)
{
    const QString xlsx = tmp.path() + "/명세서.xlsx";
    const QString month[] = {"payslips", dir(), "--month", "2026-11"};
    const QStringList base(std::begin(month), std::end(month));
    CtlRun run = runZezectl(base + QStringList{"--from", "0002", "--to", "0004", "--xlsx", xlsx});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    // The whole output is compared, so nothing else may be printed. Numbers 0002 to 0004 make
    // three sheets, one for each employee.
    EXPECT_EQ(run.out, xlsx + QStringLiteral(": 급여 명세서 3장\n"));
    const XlsxReader book(xlsx);
    ASSERT_EQ(book.sheetNames().size(), 3);
    EXPECT_TRUE(book.sheetNames().first().endsWith("(0002)"));
    EXPECT_EQ(book.cells(0)["A1"].value, "2026년 11월 급여 지급 명세서");
    // The legal sheet states the month below the net pay; the classic one ends with it.
    EXPECT_EQ(book.cells(0)["A33"].value, "귀속연월");
    const QString classic = tmp.path() + "/기존.xlsx";
    // With --to alone the range is open at its start, so 0001 leaves the first employee only.
    run = runZezectl(base + QStringList{"--to", "0001", "--xlsx", classic, "--classic"});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(XlsxReader(classic).cells(0)["A33"].value, "");
    EXPECT_EQ(XlsxReader(classic).cells(0)["E30"].value, "실 수 령 액");

    QFile foreign(tmp.path() + "/남의.xlsx");
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write("someone's work");
    foreign.close();
    // The first case repeats a workbook made above and needs no --force, while a foreign file
    // does. For the database and the settings file --force is given and still does not help.
    const struct {
        const char *what;
        QStringList args;
        int code;
        const char *said;
    } cases[] = {
        {"our own workbook again", {"--xlsx", xlsx}, 0, ""},
        {"someone else's file", {"--xlsx", foreign.fileName()}, 1, "--force"},
        {"the database", {"--xlsx", dir() + "/DATA/ZEZE.MDB", "--force"}, 1, "자료 폴더"},
        {"the settings", {"--xlsx", dir() + "/telva.ini", "--force"}, 1, "설정 파일"},
        {"no such folder", {"--xlsx", tmp.path() + "/없는/a.xlsx"}, 1, "폴더가 없습니다"},
        {"two outputs", {"--xlsx", xlsx, "--pdf", pdf()}, 2, "하나가"},
        {"no output", {}, 2, "하나가"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        run = runZezectl(base + c.args);
        EXPECT_EQ(run.code, c.code) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.said))) << run.err.toStdString();
    }
    // The file is read back after all the refusals, and before the forced run below that does
    // replace it.
    QFile kept(foreign.fileName());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "someone's work");
    run = runZezectl(base + QStringList{"--xlsx", foreign.fileName(), "--force"});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    // No range was given, so all 11 employees are in the workbook.
    EXPECT_EQ(XlsxReader(foreign.fileName()).sheetNames().size(), 11);
}

// The classic payslip is one page each, so the set's size is the employees'.
TEST_F(PayslipsCommand, PicturesReplaceTheMonthsSetOnlyWithForce)
{
    const QString folder = tmp.path() + "/그림";
    const QStringList base{"payslips", dir(), "--month", "2026-11", "--jpg", folder, "--classic"};
    CtlRun run = runZezectl(base + QStringList{"--from", "0003"});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    // Employees 0003 to 0011 give 9 pictures, the number the refusal below has to name.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 9);

    // Again: the set exists, so only --force replaces it, and a stale picture beyond the new
    // set's pages goes with it.
    run = runZezectl(base + QStringList{"--to", "0002"});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains("PAY2611_ 그림 9개가 이미 있습니다")) << run.err.toStdString();
    run = runZezectl(base + QStringList{"--to", "0002", "--force"});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    // The new set has two pages, so the other seven of the old nine have to be gone. The names
    // carry year and month, 2611 for November 2026, and entryList() sorts by name by default.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              QStringList({"PAY2611_00001.JPG", "PAY2611_00002.JPG"}));

    run = runZezectl({"payslips", dir(), "--month", "2026-11", "--jpg", dir() + "/DATA/JPG"});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains("자료 폴더")) << run.err.toStdString();
    // The refusal has to come before the folder is made, or an empty one would stay behind in the
    // data folder.
    EXPECT_FALSE(QFileInfo::exists(dir() + "/DATA/JPG"));
    run = runZezectl({"payslips", dir(), "--month", "2026-11", "--jpg", dir() + "/davol.ini"});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains("설정 파일(davol.ini)")) << run.err.toStdString();
    // An ordinary file standing where the picture folder should go; it is closed at once because
    // its existence is enough.
    QFile aFile(tmp.path() + "/a-file");
    ASSERT_TRUE(aFile.open(QIODevice::WriteOnly));
    aFile.close();
    run = runZezectl({"payslips", dir(), "--month", "2026-11", "--jpg", aFile.fileName()});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains("폴더가 아닙니다")) << run.err.toStdString();
}

}  // namespace
