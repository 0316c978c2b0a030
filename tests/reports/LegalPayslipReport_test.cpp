#include "reports/LegalPayslipReport.h"

#include "reports/PayslipRows.h"
#include "reports/ReportChecks.h"
#include "reports/ReportPainter.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

const PayslipSelection kMarch = selectPayslips({"2013-03", {}, {}});

QString textOf(const ReportPage &page, const QString &name)
{
    const ReportElement *e = page.find(name);
    return e ? e->text : QStringLiteral("<none>");
}

PayslipExplanation explained(int lines)
{
    PayslipExplanation e;
    e.payDate = QStringLiteral("2013-04-10");
    e.overtimeMinutes = 750;
    e.nightMinutes = 45;
    e.holidayMinutes = 480;
    e.holidayOvertimeMinutes = 0;
    e.holidayNightMinutes = 61;
    for (int i = 1; i <= lines; ++i)
        e.lines << QStringLiteral("수당%1: %2시간 30분 × 통상시급 15,000원 × 1.5 = %3원")
                       .arg(i)
                       .arg(i)
                       .arg(Money::won(i * 22500 + 7500).toGrouped());
    return e;
}

// The explanation lines of pages [from, to): a wrapped line's pieces joined again.
QStringList explanations(const Report &r, int from, int to)
{
    QStringList out;
    for (int p = from; p < to; ++p)
        for (const ReportElement &e : r.pages.at(p).elements) {
            if (e.name == "Explain")
                out << e.text;
            else if (e.name == "ExplainMore" && !out.isEmpty())
                out.last() += QLatin1Char(' ') + e.text;
        }
    return out;
}

// Nothing leaves the paper or runs into the bottom margin.
void expectOnThePaper(const Report &r)
{
    for (qsizetype p = 0; p < r.pages.size(); ++p)
        for (const ReportElement &e : r.pages.at(p).elements)
            EXPECT_TRUE(QRectF(10, 15, 190, 272).contains(e.rect))
                << "page " << p + 1 << ": " << e.text.toStdString();
}

TEST(LegalPayslip, StatesWhoWhenEveryItemTheHoursAndHowOnOnePage)
{
    PayslipRow r = row("0001", "김민수", 3, 2);
    r.explanation = explained(4);
    const Report report = buildLegalPayslipReport({r}, caches(3, 2), kMarch);
    expectTextFits(report);
    expectOnThePaper(report);
    ASSERT_EQ(report.pages.size(), 1);
    const ReportPage &page = report.pages.first();
    const QList<std::pair<const char *, QString>> expected = {
        {"TitleQrLB", "2013년 3월 급여 지급 명세서"},
        {"qEmpNo", "0001"},
        {"qEmpName", "김민수"},
        {"qDeptName", "총무부"},
        {"qPosiName", "대리"},
        {"PayMonth", "2013년 3월"},
        {"PayDate", "2013-04-10"},
        {"gibon", "2,150,000"},
        {"bonus", "1,075,000"},
        {"qn3", "수당3"},
        {"n3", "33,000"},
        {"TaxSo", "84,850"},
        {"qg2", "공제2"},
        {"g2", "2,460"},
        {"n", r.N.toGrouped()},
        {"g", r.G.toGrouped()},
        {"RealMoney", r.RealMoney.toGrouped()},
        {"Overtime", "12시간 30분"},
        {"Night", "0시간 45분"},
        {"Holiday", "8시간 0분"},
        {"HolidayOvertime", "0시간 0분"},
        {"HolidayNight", "1시간 1분"},
    };
    for (const auto &[name, text] : expected)
        EXPECT_EQ(textOf(page, name), text) << name;
    EXPECT_EQ(explanations(report, 0, 1), r.explanation->lines);
    EXPECT_TRUE(page.texts().contains("계산 방법"));
    for (const char *caption : {"지급일", "연장", "야간", "휴일", "휴일연장", "휴일야간"})
        EXPECT_TRUE(page.texts().contains(QString::fromUtf8(caption))) << caption;
}

// Without a stored explanation nothing is made up: the pay date, hours and the method read
// "기록 없음". A stored one without lines says there was nothing to explain.
TEST(LegalPayslip, WhatWasNotStoredReadsNotRecorded)
{
    PayslipRow none = row("0001", "김민수", 2, 1);
    PayslipRow empty = row("0002", "이영희", 2, 1);
    empty.explanation = PayslipExplanation{};
    empty.explanation->payDate = QStringLiteral("2013-04-10");
    const Report report = buildLegalPayslipReport({none, empty}, caches(2, 1), kMarch);
    expectTextFits(report);
    ASSERT_EQ(report.pages.size(), 2);
    const ReportPage &first = report.pages.at(0), &second = report.pages.at(1);
    for (const char *field : {"PayDate", "Overtime", "Night", "Holiday", "HolidayOvertime",
                              "HolidayNight", "Explain"})
        EXPECT_EQ(textOf(first, field), "기록 없음") << field;
    EXPECT_EQ(textOf(second, "PayDate"), "2013-04-10");
    EXPECT_EQ(textOf(second, "Overtime"), "0시간 0분");
    EXPECT_EQ(textOf(second, "Explain"), "계산할 수당·공제 항목이 없습니다.");
}

// Twenty allowances, ten deductions and thirty lines take two pages of the one employee; the
// second is headed with him, "(계속)" and the section it goes on with; the next employee
// starts a page of his own.
TEST(LegalPayslip, ManyItemsAndLinesGoOnToAPageOfTheSameEmployee)
{
    PayslipRow many = row("0001", "김민수", 20, 10);
    many.explanation = explained(30);
    // A line longer than the page is wide wraps in a taller box instead of being cut.
    many.explanation->lines[29] = QStringLiteral("평균 상여금: ") +
                                  QStringList(12, QStringLiteral("1,000,000원")).join(" + ") +
                                  QStringLiteral(" ÷ 12개월 = 1,000,000원");
    PayslipRow next = row("0002", "이영희", 20, 10);
    next.explanation = explained(2);
    const Report report = buildLegalPayslipReport({many, next}, caches(20, 10), kMarch);
    expectTextFits(report);
    expectOnThePaper(report);
    ASSERT_EQ(report.pages.size(), 3);

    EXPECT_EQ(fieldTexts(report, "qEmpNo"), QStringList({"0001", "0001", "0002"}));
    const ReportPage &goesOn = report.pages.at(1);
    EXPECT_EQ(goesOn.texts().first(), "2013년 3월 급여 지급 명세서 (계속)");
    EXPECT_EQ(textOf(goesOn, "qEmpName"), "김민수");
    EXPECT_TRUE(goesOn.texts().contains("계산 방법"));
    EXPECT_EQ(textOf(report.pages.at(2), "TitleQrLB"), "2013년 3월 급여 지급 명세서");

    // Every item and every line, each once, in order; the first employee's all before the page
    // of the next.
    EXPECT_EQ(explanations(report, 0, 2), many.explanation->lines);
    const QStringList firstTwo = report.pages.at(0).texts() + goesOn.texts();
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(firstTwo.count(QStringLiteral("수당%1").arg(i)), 1) << i;
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(firstTwo.count(QStringLiteral("공제%1").arg(i)), 1) << i;
    EXPECT_EQ(fieldTexts(report, "RealMoney").first(), many.RealMoney.toGrouped());

    // Every line stands at its own size; the long one on more text lines than one.
    int pieces = 0;
    for (const ReportElement &e : goesOn.elements) {
        if (e.name.startsWith("Explain"))
            EXPECT_EQ(e.font.pointSizeF(), 9) << e.text.toStdString();
        pieces += e.name == "ExplainMore";
    }
    EXPECT_GE(pieces, 1);

    for (int p = 0; p < 2; ++p)
        expectTextsInked(report.pages.at(p));
}

}  // namespace
