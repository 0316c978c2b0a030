/*
 * Lays out the yearly premium statement: a page header, column headings and a footer handed over
 * once for the layout, a two-line band for each employee and a band of totals. Headings, rows and
 * totals each place their columns from the left edge using the same width constants, so they line
 * up only while all three keep the same order. Rows and totals share amountColumns, which takes
 * the twelve months and the sum as one array of 13 and tells the two apart by a name prefix.
 */
#include "reports/InsuranceStatementReport.h"

#include "data/DisplayFormat.h"
#include "reports/ReportFont.h"

namespace {

// Geometry in mm inside the 277 x 190 mm between the margins of A4 landscape.
constexpr double kWidth = 277;
// The columns fill the width exactly: 26 + 17 + 12 * 15.5 + 18 + 2 * 15 = 277. Widening one means
// narrowing another.
constexpr double kNameWidth = 26;
constexpr double kDateWidth = 17;
constexpr double kMonthWidth = 15.5;
constexpr double kSumWidth = 18;
constexpr double kHandWidth = 15;  // each of the two columns filled in by hand
constexpr double kLine = 4.5;      // one line of an employee
constexpr double kHeadingLine = 5;

const Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment kCentre = Qt::AlignCenter;

const QString kAmountMask = QStringLiteral("#,##0");

// Months count from 0 here but from 1 in the field names: month 0 is "Mon1" on the first line and
// "Mon1b" on the second.
QString monthName(int m, bool secondLine)
{
    return QStringLiteral("Mon%1").arg(m + 1) + (secondLine ? QStringLiteral("b") : QString());
}

// A ruled column of two lines: each text in its own half, named.
void twoLines(ReportBand &band, double x, double width, const QString &first,
              const QString &second, const QFont &font, Qt::Alignment align,
              const QString &firstName, const QString &secondName)
{
    // Half of the band's own height, so the same function serves the 10 mm headings and the 9 mm
    // rows.
    const double h = band.height() / 2;
    band.box({x, 0, width, band.height()});
    band.text({x, 0, width, h}, first, font, align, FrameNone, firstName);
    band.text({x, h, width, h}, second, font, align, FrameNone, secondName);
}

// The twelve months, the sum and the two hand columns of one band: each amount on both lines.
void amountColumns(ReportBand &band, double x, const std::array<Money, 13> &amounts,
                   const QFont &font, const QString &prefix)
{
    // Slots 0 to 11 are the months; slot 12 is the sum, printed after them in its wider column.
    for (int m = 0; m < 12; ++m) {
        const QString text = formatMoney(amounts[m], kAmountMask);
        twoLines(band, x, kMonthWidth, text, text, font, kRight, prefix + monthName(m, false),
                 prefix + monthName(m, true));
        x += kMonthWidth;
    }
    const QString sum = formatMoney(amounts[12], kAmountMask);
    twoLines(band, x, kSumWidth, sum, sum, font, kRight, prefix + QStringLiteral("MonSum"),
             prefix + QStringLiteral("MonSumb"));
    x += kSumWidth;
    // Framed but without text, to leave room for writing.
    band.box({x, 0, kHandWidth, band.height()});
    band.box({x + kHandWidth, 0, kHandWidth, band.height()});
}

ReportBand pageHeader(const InsuranceStatement &s)
{
    // The period at the left ends at 120 mm and the business lines start at 157, so the two sides
    // cannot overlap. The lowest text ends at 21 mm, which leaves 3 mm above the column headings.
    ReportBand b(24);
    QFont title = reportFont(16, true);
    title.setUnderline(true);
    b.text({0, 0, kWidth, 11}, s.title, title, kCentre, FrameNone, QStringLiteral("Title"));
    const QFont font = reportFont(9);
    b.text({0, 16, 120, 5}, s.period, font, kLeft, FrameNone, QStringLiteral("Period"));
    b.text({kWidth - 120, 12, 120, 5}, QStringLiteral("사업자명: ") + s.company, font, kRight,
           FrameNone, QStringLiteral("ComName"));
    b.text({kWidth - 120, 17, 120, 5}, QStringLiteral("사업자 번호: ") + s.companyNo, font,
           kRight, FrameNone, QStringLiteral("ComNo"));
    return b;
}

ReportBand columnHeader(const InsuranceStatement &s)
{
    const QFont bold = reportFont(7.5, true);
    ReportBand b(2 * kHeadingLine);
    double x = 0;
    twoLines(b, x, kNameWidth, QStringLiteral("성  명"), QStringLiteral("주민등록번호"), bold,
             kCentre, {}, {});
    x += kNameWidth;
    twoLines(b, x, kDateWidth, QStringLiteral("입사일"), QStringLiteral("퇴사일"), bold, kCentre,
             {}, {});
    x += kDateWidth;
    // For headings that span both lines. It moves x on after each one, so the calls must follow
    // the column order of the rows.
    const auto whole = [&](double width, const QString &text, const QString &name) {
        b.text({x, 0, width, b.height()}, text, bold, kCentre, FrameAll, name);
        x += width;
    };
    // value() gives an empty heading when the list is shorter than twelve, where at() would
    // require the entry to exist.
    for (int m = 0; m < 12; ++m)
        whole(kMonthWidth, s.monthHeadings.value(m), QStringLiteral("qMon%1").arg(m + 1));
    whole(kSumWidth, QStringLiteral("계"), {});
    whole(kHandWidth, QStringLiteral("정산 금액"), {});
    whole(kHandWidth, QStringLiteral("차감 금액"), {});
    return b;
}

ReportBand detail(const InsuranceStatementRow &r)
{
    const QFont font = reportFont(7.5);
    ReportBand b(2 * kLine);
    twoLines(b, 0, kNameWidth, r.EmpName, r.JuminNo, font, kLeft, QStringLiteral("EmpName"),
             QStringLiteral("JuminNo"));
    twoLines(b, kNameWidth, kDateWidth, statementDate(r.InDate), statementDate(r.OutDate), font,
             kCentre, QStringLiteral("InDate"), QStringLiteral("OutDate"));
    // The months go in from the front and the sum takes the last slot, the order amountColumns
    // expects. Mon may hold at most twelve values, or the sum would overwrite one.
    std::array<Money, 13> amounts{};
    std::copy(r.Mon.begin(), r.Mon.end(), amounts.begin());
    amounts[12] = r.MonSum();
    amountColumns(b, kNameWidth + kDateWidth, amounts, font, {});
    return b;
}

ReportBand summary(const InsuranceStatement &s)
{
    const QFont bold = reportFont(7.5, true);
    ReportBand b(2 * kLine);
    // The label covers the name and date columns together, 43 mm, so the totals start at the same
    // x as the amounts above them.
    b.text({0, 0, kNameWidth + kDateWidth, b.height()}, QStringLiteral("합  계"), bold, kCentre,
           FrameAll, QStringLiteral("SumLB"));
    // The prefix gives names such as "sMon1" and "sMonSumb", distinct from those of the employee
    // rows.
    amountColumns(b, kNameWidth + kDateWidth, s.totals(), bold, QStringLiteral("s"));
    return b;
}

ReportBand pageFooter(const InsuranceStatement &s)
{
    // The footer is built before the number of pages is known, so the page number goes in as the
    // placeholder "{page}".
    ReportBand b(8);
    const QFont font = reportFont(8);
    b.text({kWidth / 2 - 20, 3, 40, 5}, QStringLiteral("{page}"), font, kCentre, FrameNone,
           QStringLiteral("PageNo"));
    b.text({kWidth - 100, 3, 100, 5}, s.company, font, kRight, FrameNone,
           QStringLiteral("FootCom"));
    return b;
}

}  // namespace

QString statementDate(const QString &date)
{
    // Works on a copy, and an empty date stays empty, so a missing leaving date prints as a blank
    // line.
    return QString(date).replace(QLatin1Char('-'), QLatin1Char('.'));
}

Report buildInsuranceStatementReport(const InsuranceStatement &statement)
{
    ReportLayout layout({297, 210}, {10, 10, 10, 10});
    layout.setPageHeader(pageHeader(statement));
    layout.setColumnHeader(columnHeader(statement));
    layout.setPageFooter(pageFooter(statement));
    for (const InsuranceStatementRow &r : statement.rows)
        layout.detail(detail(r));
    // Added even when there are no rows, so an empty statement still prints its totals line.
    layout.summary(summary(statement));
    return layout.finish(statement.title);
}
