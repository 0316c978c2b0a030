#include "reports/LedgerReport.h"
#include "reports/LegalPayslipReport.h"
#include "reports/PayslipReport.h"

#include "data/CodeCaches.h"
#include "payroll/SampleRunWorkplace.h"
#include "reports/ReportChecks.h"
#include "support/Golden.h"

#include <QRegularExpression>

// The pages the payslips and the ledger of the sample month print, kept as golden files: one
// line per placed element with its kind, name, place in mm, ruled sides, alignment and text.
// Fonts are left out (they are the machine's); everything else a reader of the paper sees is
// in. support/Golden.h says how to write them anew.

namespace {

QString mm(double v)
{
    const QString s = QString::number(v, 'f', 1);
    return s == QStringLiteral("-0.0") ? QStringLiteral("0.0") : s;
}

QString kindName(ReportElement::Kind kind)
{
    switch (kind) {
    case ReportElement::Kind::Text:
        return QStringLiteral("text");
    case ReportElement::Kind::Line:
        return QStringLiteral("line");
    case ReportElement::Kind::Ellipse:
        return QStringLiteral("ellipse");
    case ReportElement::Kind::Picture:
        return QStringLiteral("picture");
    }
    return QStringLiteral("kind %1").arg(int(kind));
}

// "LTRB" for the ruled sides, "-" for none.
QString frameName(int frame)
{
    QString out;
    const std::pair<int, QChar> sides[] = {{FrameLeft, QLatin1Char('L')},
                                           {FrameTop, QLatin1Char('T')},
                                           {FrameRight, QLatin1Char('R')},
                                           {FrameBottom, QLatin1Char('B')}};
    for (const auto &[side, letter] : sides)
        if (frame & side)
            out += letter;
    return out.isEmpty() ? QStringLiteral("-") : out;
}

// Horizontal then vertical: "L", "R", "C" or "J"; "T", "B" or "M".
QString alignName(Qt::Alignment a)
{
    const QChar h = a & Qt::AlignRight     ? QLatin1Char('R')
                    : a & Qt::AlignHCenter ? QLatin1Char('C')
                    : a & Qt::AlignJustify ? QLatin1Char('J')
                                           : QLatin1Char('L');
    const QChar v = a & Qt::AlignTop      ? QLatin1Char('T')
                    : a & Qt::AlignBottom ? QLatin1Char('B')
                                          : QLatin1Char('M');
    return QString(h) + v;
}

// The text on one line: a backslash and control characters written as escapes, so a line
// break the page would print shows as "\n" instead of ending the element's line.
QString oneLine(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

QStringList pageLines(const Report &report)
{
    QStringList lines{QStringLiteral("report|%1|%2 pages").arg(report.title).arg(report.pages.size())};
    for (qsizetype p = 0; p < report.pages.size(); ++p) {
        const ReportPage &page = report.pages.at(p);
        lines << QStringLiteral("page %1|%2x%3")
                     .arg(p + 1)
                     .arg(mm(page.size.width()), mm(page.size.height()));
        for (const ReportElement &e : page.elements) {
            const QRectF &r = e.rect;
            QString text = oneLine(e.text);
            if (e.kind == ReportElement::Kind::Picture)
                text = QStringLiteral("%1x%2 px").arg(e.picture.width()).arg(e.picture.height());
            lines << QStringLiteral("%1|%2|%3,%4,%5,%6|%7|%8|%9")
                         .arg(kindName(e.kind), e.name, mm(r.x()), mm(r.y()), mm(r.width()),
                              mm(r.height()), frameName(e.frame), alignName(e.align), text);
        }
    }
    return lines;
}

class ReportGolden : public ::testing::Test {
protected:
    SampleRunWorkplace w;

    void SetUp() override
    {
        PayrollRun run(*w.dm);
        BonusNoticeState notices;
        const RunResult r = run.run(w.entries(), w.settings(), notices);
        ASSERT_EQ(r.outcome, RunOutcome::Done) << r.message.toStdString();
    }

    // Every payslip of the month, as the payslip window previews them with no range chosen.
    Report payslips()
    {
        const PayslipSelection s = selectPayslips({QStringLiteral("2026-11"), {}, {}});
        EXPECT_TRUE(s.ok()) << s.message.toStdString();
        return buildPayslipReport(readPayslips(*w.dm, s, PayslipLayout::Classic), w.dm->caches(),
                                  s.title);
    }

    // The legal payslips of the month. The explanations are given here, not read, so the pages
    // show the layout alone: the first employee with one, the others without ("기록 없음").
    Report legalPayslips()
    {
        const PayslipSelection s = selectPayslips({QStringLiteral("2026-11"), {}, {}});
        QList<PayslipRow> rows = readPayslips(*w.dm, s, PayslipLayout::Classic);
        EXPECT_FALSE(rows.isEmpty());
        if (rows.isEmpty())
            return {};
        PayslipExplanation e;
        e.payDate = QStringLiteral("2026-12-10");
        e.overtimeMinutes = 750;
        e.nightMinutes = 120;
        e.holidayMinutes = 480;
        e.lines = {QStringLiteral("연장근로수당: 12시간 30분 × 통상시급 15,000원 × 1.5 = 281,250원"),
                   QStringLiteral("식대: 고정 200,000원"),
                   QStringLiteral("결근공제: 2일 × 일급 100,000원 = 200,000원")};
        rows[0].explanation = e;
        return buildLegalPayslipReport(rows, w.dm->caches(), s);
    }

    // The regular ledger of the month over every job type.
    Report ledger()
    {
        const LedgerSelection s = selectLedger({QStringLiteral("2026-11"), false, false, {}});
        EXPECT_TRUE(s.ok()) << s.message.toStdString();
        const LedgerResult read = readLedger(*w.dm, s);
        EXPECT_TRUE(read.ok()) << read.message.toStdString();
        return buildLedgerReport(read.ledger);
    }
};

TEST_F(ReportGolden, PayslipsOfTheSampleMonth)
{
    const QStringList lines = pageLines(payslips());
    EXPECT_TRUE(matchesGolden(QStringLiteral("sample-2026-11-payslips.txt"), lines));
    // Built again from a second reading: nothing in the pages depends on when or how often.
    EXPECT_EQ(pageLines(payslips()), lines);
    // One page per employee paid in the month.
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^page "))).size(),
              kSampleMonthEmployees.size());
}

TEST_F(ReportGolden, LegalPayslipsOfTheSampleMonth)
{
    const Report report = legalPayslips();
    expectTextFits(report);
    const QStringList lines = pageLines(report);
    EXPECT_TRUE(matchesGolden(QStringLiteral("sample-2026-11-legal-payslips.txt"), lines));
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^page "))).size(),
              kSampleMonthEmployees.size());
}

TEST_F(ReportGolden, LedgerOfTheSampleMonth)
{
    const QStringList lines = pageLines(ledger());
    EXPECT_TRUE(matchesGolden(QStringLiteral("sample-2026-11-ledger.txt"), lines));
    EXPECT_EQ(pageLines(ledger()), lines);
}

}  // namespace
