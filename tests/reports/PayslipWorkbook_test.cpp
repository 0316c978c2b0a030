#include "reports/PayslipWorkbook.h"

#include "reports/PayslipWorkplace.h"
#include "reports/XlsxReader.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Eighteen allowance items (two more than a sheet has rows for) and three deductions; the Pay
// rows of 2013-03 are added out of order, two with the same name, one without a name and one
// with every character a sheet name may not hold.
class PayslipWorkbook : public ::testing::Test {
protected:
    PayslipWorkplace w{18, 3};
    QList<PayslipRow> rows;

    QString file(const QString &name = QStringLiteral("명세서.xlsx")) const
    {
        return w.folder.program() + name;
    }

    void SetUp() override
    {
        w.addPay("2013-03", "0003", QStringLiteral("홍길동"), 3000000);
        w.addPay("2013-03", "0001", QStringLiteral("홍길동"), 1234567890);
        w.addPay("2013-03", "0004", QStringLiteral("[a]:b*c?d/e\\f"));
        w.addPay("2013-03", "0002", QString());
        rows = readPayslips(*w.dm, selectPayslips({"2013-03", "", ""}), PayslipLayout::Classic);
        ASSERT_EQ(rows.size(), 4);
    }

    bool write(const QString &name, QString *error, const QList<PayslipRow> &which)
    {
        return writePayslipWorkbook(which, w.dm->caches(), selectPayslips({"2013-03", "", ""}),
                                    PayslipLayout::Classic, name, error);
    }

    // What the folder holds besides the workplace's files: a partial or temporary file shows.
    QStringList written() const
    {
        QStringList names = QDir(w.folder.program())
                                .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        names.removeIf([](const QString &n) { return n.endsWith(".ini"); });
        return names;
    }
};

TEST_F(PayslipWorkbook, SheetsInNumberOrderWithValidUniqueNames)
{
    QString error;
    ASSERT_TRUE(write(file(), &error, rows)) << error.toStdString();
    const XlsxReader book(file());
    ASSERT_TRUE(book.ok());
    EXPECT_EQ(book.sheetNames(), QStringList({"홍길동(0001)", "(0002)", "홍길동(0003)",
                                              "_a__b_c_d_e_f(0004)"}));
    // Each sheet is its employee's: number and name in the header.
    for (int i = 0; i < 4; ++i) {
        const auto cells = book.cells(i);
        EXPECT_EQ(cells["A5"].value, rows.at(i).EmpNo);
        EXPECT_EQ(cells["H5"].value, rows.at(i).EmpName);
    }
    EXPECT_TRUE(isOwnWorkbook(file()));
    EXPECT_EQ(written(), QStringList({"명세서.xlsx"}));
}

TEST_F(PayslipWorkbook, LayoutWithAmountsAsNumbersAndSixteenOfEighteenItems)
{
    QString error;
    ASSERT_TRUE(write(file(), &error, rows)) << error.toStdString();
    const XlsxReader book(file());
    const auto cells = book.cells(0);  // 0001, base pay 1,234,567,890
    const PayslipRow &row = rows.first();

    EXPECT_EQ(cells["A1"].value, "2013년 3월 급여 지급 명세서");
    EXPECT_TRUE(book.merged(0).contains("A1:I3"));
    EXPECT_TRUE(book.merged(0).contains("G30:I31"));

    struct Expected {
        const char *ref;
        QString text;  // for a caption or name
        qint64 won;    // for an amount (text empty)
    };
    const Expected expected[] = {
        {"A4", "사원번호", 0},       {"B4", "부  서", 0},          {"H4", "이  름", 0},
        {"B5", "총무부", 0},         {"B7", "지 급 내 역", 0},     {"G7", "공 제 내 역", 0},
        {"A9", "기 본 급", 0},       {"C9", "", 1234567890},       {"A10", "상 여 금", 0},
        {"A11", "수당1", 0},         {"C11", "", 1000},            {"A26", "수당16", 0},
        {"C26", "", 16000},          {"F9", "소 득 세", 0},        {"H9", "", 35000},
        {"F11", "가불금액", 0},      {"F12", "공제1", 0},          {"H14", "", 300},
        {"A27", "총 지 급 액", 0},   {"C27", "", row.N.wholeWon()}, {"F27", "총 공 제 액", 0},
        {"H27", "", row.G.wholeWon()}, {"E30", "실 수 령 액", 0},  {"G30", "", row.RealMoney.wholeWon()},
    };
    for (const Expected &e : expected) {
        SCOPED_TRACE(e.ref);
        const XlsxReader::Cell c = cells.value(e.ref);
        if (!e.text.isEmpty()) {
            EXPECT_EQ(c.type, "s");
            EXPECT_EQ(c.value, e.text);
        } else {
            // A number, not a text: no type, the whole amount, shown grouped.
            EXPECT_EQ(c.type, "");
            EXPECT_EQ(c.value, QString::number(e.won));
            EXPECT_EQ(c.format, "#,##0");
        }
    }
    // Items 17 and 18 have no row; their amounts stay in the total. The deduction box ends
    // after its three items.
    for (const QString &name : {QStringLiteral("수당17"), QStringLiteral("수당18")})
        for (const XlsxReader::Cell &c : cells)
            EXPECT_NE(c.value, name);
    EXPECT_EQ(cells.value("F15").value, "");
    EXPECT_EQ(row.N.wholeWon(), 1234567890 + 210000);  // every slot's amount

    // Widths follow the contents: the amount column holds "1,234,567,890", and the Korean
    // captions of column A count double.
    const auto widths = book.widths(0);
    EXPECT_GE(widths.value(3) + widths.value(4), 13);
    EXPECT_GE(widths.value(1), 8);
}

// A cell that cannot be written (a department name longer than a cell may hold) stops the
// export after the first sheet: no file, no temporary file, and the cause named.
TEST_F(PayslipWorkbook, FailedWriteLeavesNoFileAndSaysWhy)
{
    QList<PayslipRow> spoiled = rows;
    spoiled[1].DeptName = QString(40000, QLatin1Char('x'));
    struct Case {
        const char *what;
        QString target;
        QList<PayslipRow> rows;
        const char *cause;
    };
    const Case cases[] = {
        {"cell refused", file(), spoiled, "사원번호 0002: 한 칸에 담을 수 없을 만큼 긴 글이 있습니다."},
        {"no such folder", file("없는폴더/명세서.xlsx"), rows, "폴더가 없습니다."},
        {"folder nobody can write", "/proc/명세서.xlsx", rows, "폴더에 쓸 수 없습니다"},
        {"a folder named so", w.folder.program() + "DATA", rows, "일반 파일이 아니어서"},
        {"no rows", file(), {}, "등록된 자료가 없습니다."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        EXPECT_FALSE(write(c.target, &error, c.rows));
        EXPECT_TRUE(error.startsWith("엑셀 파일을 만들 수 없습니다: " + c.target + "\r"))
            << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.cause))) << error.toStdString();
        EXPECT_TRUE(written().isEmpty()) << written().join(", ").toStdString();
    }
    EXPECT_FALSE(QFile::exists("/proc/명세서.xlsx"));
}

TEST_F(PayslipWorkbook, FailedRewriteKeepsTheOldFile)
{
    QString error;
    ASSERT_TRUE(write(file(), &error, rows.mid(0, 1)));
    QList<PayslipRow> spoiled = rows;
    spoiled[3].EmpName = QString(40000, QLatin1Char('x'));
    EXPECT_FALSE(write(file(), &error, spoiled));
    EXPECT_EQ(XlsxReader(file()).sheetNames(), QStringList({"홍길동(0001)"}));
    EXPECT_EQ(written(), QStringList({"명세서.xlsx"}));
}

// The legal sheet lists all eighteen items (the box grows, the totals and net pay move down)
// and states the month, the pay date, the hours and how each amount was worked out below;
// what was not stored reads "기록 없음". Long lines run on to the right and leave the columns
// as narrow as the payslip needs.
TEST_F(PayslipWorkbook, LegalSheetAddsPayDateHoursAndMethodBelow)
{
    QList<PayslipRow> legal = rows.mid(0, 2);
    PayslipExplanation e;
    e.payDate = "2013-04-10";
    e.overtimeMinutes = 750;
    e.holidayNightMinutes = 61;
    e.lines = QStringList{QStringLiteral("수당1: 고정 1,000원"),
                          QStringLiteral("결근공제: 2일 × 일급 100,000원 = 200,000원 (") +
                              QString(60, QChar(u'가')) + ")"};
    legal[0].explanation = e;
    QString error;
    ASSERT_TRUE(writePayslipWorkbook(legal, w.dm->caches(), selectPayslips({"2013-03", "", ""}),
                                     PayslipLayout::Legal, file(), &error))
        << error.toStdString();
    const XlsxReader book(file());
    const auto explained = book.cells(0), missing = book.cells(1);
    const QMap<QString, QString> expected = {
        {"A27", "수당17"},     {"A28", "수당18"},      {"A29", "총 지 급 액"},
        {"C29", QString::number(legal[0].N.wholeWon())},   {"E32", "실 수 령 액"},
        {"G32", QString::number(legal[0].RealMoney.wholeWon())},
        {"A35", "귀속연월"},   {"B35", "2013년 3월"},  {"F35", "지급일"},
        {"H35", "2013-04-10"}, {"A37", "이달의 연장·야간·휴일 근로시간"},
        {"A38", "연장"},       {"B38", "야간"},        {"H38", "휴일야간"},
        {"A39", "12시간 30분"}, {"B39", "0시간 0분"},  {"H39", "1시간 1분"},
        {"A41", "계산 방법"},  {"A42", e.lines[0]},    {"A43", e.lines[1]},
    };
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(explained.value(it.key()).value, it.value()) << it.key().toStdString();
    EXPECT_TRUE(book.merged(0).contains("G32:I33"));
    for (const char *ref : {"H35", "A39", "H39", "A42"})
        EXPECT_EQ(missing.value(ref).value, "기록 없음") << ref;
    EXPECT_EQ(missing.value("A43").value, "");
    const auto widths = book.widths(0);
    ASSERT_TRUE(widths.contains(1));
    EXPECT_LT(widths.value(1), 20);
}

TEST_F(PayslipWorkbook, OwnWorkbookIsRecognised)
{
    QString error;
    ASSERT_TRUE(write(file(), &error, rows));
    w.folder.writeFile(file("남의.xlsx"), "PK\x03\x04 not ours");
    w.folder.writeFile(file("빈.xlsx"), "");
    EXPECT_TRUE(isOwnWorkbook(file()));
    EXPECT_FALSE(isOwnWorkbook(file("남의.xlsx")));
    EXPECT_FALSE(isOwnWorkbook(file("빈.xlsx")));
    EXPECT_FALSE(isOwnWorkbook(file("없는.xlsx")));
    EXPECT_FALSE(isOwnWorkbook(w.folder.program()));
}

}  // namespace
