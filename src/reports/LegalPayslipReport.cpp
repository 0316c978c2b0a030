/*
 * Builds the legal payslip by stacking bands of fixed height, measured in mm, onto pages. For each
 * row, buildLegalPayslipReport creates an EmployeePages, which opens a page, and then places the
 * heading, the item table, the hours and the explanations in that order. EmployeePages keeps the
 * height already used on the current page and breaks to a new one when the next band would not
 * fit. The functions after the namespace turn the row's optional stored explanation into texts,
 * and the bands print those texts as they come.
 */
#include "reports/LegalPayslipReport.h"

#include "data/CodeCaches.h"
#include "data/DisplayFormat.h"
#include "reports/PayslipReport.h"
#include "reports/ReportFont.h"
#include "reports/ReportGrid.h"
#include "reports/ReportText.h"

#include <QFontMetricsF>
#include <algorithm>

namespace {

// Geometry in mm inside the 190 x 272 mm between the margins.
const QSizeF kPaper{210, 297};
// Left, top, right, bottom. kWidth and kRoom below repeat these numbers, so a changed margin has
// to be changed there too.
const QMarginsF kMargins{10, 15, 10, 10};
constexpr double kWidth = 190;
// 272 mm. EmployeePages breaks pages by this figure and does not ask the layout for the space
// left.
constexpr double kRoom = 297 - 15 - 10;
constexpr double kHalf = kWidth / 2;
constexpr double kNameWidth = 42;
constexpr double kRow = 6;        // an item line
constexpr double kHeadRow = 7;    // captions and section heads
constexpr double kGap = 4;        // between sections
constexpr double kLineRow = 6;    // an explanation line of one text line
constexpr double kLineStep = 4.2; // each text line of a wrapped one
constexpr double kExplainPoints = 9;

// Item amounts and both totals use the default mask; only the net pay passes its own.
QString amount(Money m, const QString &mask = QStringLiteral("#,0."))
{
    return formatMoney(m, mask);
}

// An explanation line broken at blanks into pieces that each stand on one text line across
// the page at its own size; the fit would rather shrink a long line to the floor than wrap
// it. A word wider than the page is broken between characters.
QStringList pieces(const QString &text)
{
    // Measures with the width and point size that explanationBand draws with. If one of the two
    // changes alone, the pieces no longer match the lines they are drawn on.
    ReportElement box;
    box.rect = QRectF(0, 0, kWidth, kLineRow);
    const double width = ReportText::textBox(box).width();
    const QFontMetricsF metrics(ReportText::drawingFont(reportFont(kExplainPoints)));
    const auto fits = [&](const QString &t) { return metrics.horizontalAdvance(t) <= width; };
    QStringList out;
    QString current;
    for (const QString &word : text.split(QLatin1Char(' '))) {
        // Splitting keeps empty words, so two blanks in a row inside a line survive, while blanks
        // at its start vanish because nothing has been collected yet.
        const QString joined = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (fits(joined)) {
            current = joined;
            continue;
        }
        if (!current.isEmpty())
            out << current;
        current.clear();
        // Runs for every word that did not fit behind the current text. One that fits a line by
        // itself simply gathers in current and may take further words; one that is too wide is cut
        // wherever the next character would overflow. The first character of a piece is taken
        // unmeasured, so each cut moves forward.
        for (const QChar c : word) {
            if (!current.isEmpty() && !fits(current + c)) {
                out << current;
                current.clear();
            }
            current += c;
        }
    }
    // The last piece is added even when it is empty, so the list has at least one entry and
    // explanationBand never gets a height below kLineRow.
    out << current;
    return out;
}

// One explanation line, ruled round: its first piece is the field "Explain", the pieces it
// wraps on to "ExplainMore".
ReportBand explanationBand(const QString &line)
{
    const QStringList parts = pieces(line);
    // One piece gives 6 mm, three give 6 + 2 * 4.2 = 14.4 mm.
    ReportBand band(kLineRow + (parts.size() - 1) * kLineStep);
    // The frame is drawn once round the whole band; the text lines inside have none, so a wrapped
    // line still reads as one cell.
    band.box({0, 0, kWidth, band.height()});
    const QFont font = reportFont(kExplainPoints);
    // 0.9 mm, which centres a single text line in the row and leaves the same space under the last
    // line of a wrapped one.
    const double top = (kLineRow - kLineStep) / 2;
    for (int i = 0; i < parts.size(); ++i)
        band.text({0, top + i * kLineStep, kWidth, kLineStep}, parts.at(i), font, kCellLeft,
                  FrameNone, i == 0 ? QStringLiteral("Explain") : QStringLiteral("ExplainMore"));
    return band;
}

// The bands of one employee stacked onto his pages: a band that does not fit below what is
// placed opens a page headed with him, "(계속)" and the head of the section under way.
class EmployeePages {
public:
    // Opens the employee's first page without any heading, as the caller places whoBand there. The
    // row is held by reference and must outlive this object, because breakPage reads the number
    // and name from it.
    EmployeePages(ReportLayout &layout, const PayslipRow &row, const QString &title)
        : layout_(layout), row_(row), title_(title)
    {
        layout_.newPage();
    }

    // Starts a section: its head is placed with room for its first band below it, and
    // repeated on a page the section goes on to.
    void section(const ReportBand &head, double firstBand)
    {
        // Forgets the previous section's head first; otherwise a break on the next lines would
        // repeat it above the new section.
        head_.reset();
        // The 0.01 mm absorbs rounding in the summed heights, so a band that exactly fills the
        // page stays on it.
        if (used_ + head.height() + firstBand > kRoom + 0.01)
            breakPage();
        put(head);
        // Remembered only after it has been placed. Set earlier, a break in this method would
        // print the head twice.
        head_ = head;
    }
    // Bands placed after this start a new page without a section head.
    void endSection() { head_.reset(); }

    void place(const ReportBand &band)
    {
        if (used_ + band.height() > kRoom + 0.01)
            breakPage();
        put(band);
    }

private:
    void put(const ReportBand &band)
    {
        layout_.detail(band);
        used_ += band.height();
    }

    // Uses put and not place, so a break cannot trigger another one. used_ restarts at zero and
    // then counts the heading and any repeated head, which leaves less room than on a bare page.
    void breakPage()
    {
        layout_.newPage();
        used_ = 0;
        // 19 mm: the title 8, half a gap, the row of 7 and the other half gap. The grid therefore
        // runs from 10 to 17.
        ReportBand band(8 + kHeadRow + kGap);
        band.text({0, 0, kWidth, 8}, title_ + QStringLiteral(" (계속)"), reportFont(13, true),
                  kCellCentre, FrameNone);
        ReportGrid who(band, ReportGrid::evenEdges(0, kWidth, 4),
                       ReportGrid::edges(8 + kGap / 2, {kHeadRow}));
        const QFont bold = reportFont(10, true);
        const QFont body = reportFont(10);
        who.text({0, 0}, QStringLiteral("사원번호"), bold, kCellCentre);
        who.text({1, 0}, row_.EmpNo, body, kCellCentre, QStringLiteral("qEmpNo"));
        who.text({2, 0}, QStringLiteral("이름"), bold, kCellCentre);
        who.text({3, 0}, row_.EmpName, body, kCellCentre, QStringLiteral("qEmpName"));
        put(band);
        // Empty between sections and while section() is starting one.
        if (head_)
            put(*head_);
    }

    ReportLayout &layout_;
    const PayslipRow &row_;
    QString title_;
    double used_ = 0;
    std::optional<ReportBand> head_;
};

// The first band on an employee's first page, 30 mm high: the title takes 12, and two rows of 7
// follow with 2 mm above and below them.
ReportBand whoBand(const PayslipRow &row, const PayslipSelection &selection)
{
    ReportBand band(12 + 2 * kHeadRow + kGap);
    band.text({0, 0, kWidth, 12}, selection.title, reportFont(18, true), kCellCentre, FrameNone,
              QStringLiteral("TitleQrLB"));
    const struct {
        QString caption, value, name;
    } cells[] = {
        {QStringLiteral("사원번호"), row.EmpNo, QStringLiteral("qEmpNo")},
        {QStringLiteral("이름"), row.EmpName, QStringLiteral("qEmpName")},
        {QStringLiteral("부서"), row.DeptName, QStringLiteral("qDeptName")},
        {QStringLiteral("직위"), row.PosiName, QStringLiteral("qPosiName")},
        {QStringLiteral("호봉"), row.Hobong, QStringLiteral("qHobong")},
        {QStringLiteral("귀속연월"), payMonthText(selection.payMonth), QStringLiteral("PayMonth")},
        {QStringLiteral("지급일"), payDateText(row), QStringLiteral("PayDate")},
    };
    // The grid takes its column count from the table above, so another entry narrows all columns;
    // seven give about 27.1 mm each.
    const int count = int(std::size(cells));
    ReportGrid who(band, ReportGrid::evenEdges(0, kWidth, count),
                   ReportGrid::evenEdges(12 + kGap / 2, 2 * kHeadRow, 2));
    const QFont bold = reportFont(10, true);
    const QFont body = reportFont(10);
    for (int i = 0; i < count; ++i) {
        who.text({i, 0}, cells[i].caption, bold, kCellCentre);
        who.text({i, 1}, cells[i].value, body, kCellCentre, cells[i].name);
    }
    return band;
}

// The four columns of the item table: payment name and amount, deduction name and amount.
QList<double> itemColumns()
{
    // Edges at 0, 42, 95, 137 and 190. The head, item, total and net bands all use them, which
    // keeps their vertical rules aligned across separate bands.
    return ReportGrid::edges(0, {kNameWidth, kHalf - kNameWidth, kNameWidth, kHalf - kNameWidth});
}

// One half of a table row, either payment or deduction. The fixed lines leave captionName empty,
// so only their amount is a named field.
struct ItemLine {
    QString caption, amount, captionName, amountName;
};

// Takes the payment and the deduction that share a row; either may be missing once its list has
// run out.
ReportBand itemBand(const std::optional<ItemLine> &pay, const std::optional<ItemLine> &deduct)
{
    ReportBand band(kRow);
    ReportGrid grid(band, itemColumns(), {0, kRow});
    const QFont body = reportFont(10);
    const auto put = [&](int column, const std::optional<ItemLine> &l) {
        // The cells are still ruled, so the table keeps its four columns where one side is
        // shorter.
        if (!l) {
            grid.box({column, 0});
            grid.box({column + 1, 0});
            return;
        }
        grid.text({column, 0}, l->caption, body, kCellLeft, l->captionName);
        grid.text({column + 1, 0}, l->amount, body, kCellRight, l->amountName);
    };
    put(0, pay);
    put(2, deduct);
    return band;
}

// The fixed lines, then every defined item named "<captionField>i" / "<amountField>i".
QList<ItemLine> itemLines(QList<ItemLine> fixed, const QList<PayslipLine> &items,
                          const QString &captionField, const QString &amountField)
{
    // Field numbers start at 1: the third allowance is named "qn3" and its amount "n3".
    for (int i = 0; i < items.size(); ++i)
        fixed.append({items.at(i).name, amount(items.at(i).amount),
                      captionField + QString::number(i + 1), amountField + QString::number(i + 1)});
    return fixed;
}

QList<ItemLine> payLines(const PayslipRow &row, const CodeCaches &caches)
{
    return itemLines({{QStringLiteral("기본급"), amount(row.Gibon), {}, QStringLiteral("gibon")},
                      {QStringLiteral("상여금"), amount(row.Bonus), {}, QStringLiteral("bonus")}},
                     everyAllowance(caches, row), QStringLiteral("qn"), QStringLiteral("n"));
}

QList<ItemLine> deductLines(const PayslipRow &row, const CodeCaches &caches)
{
    return itemLines({{QStringLiteral("소득세"), amount(row.TaxSo), {}, QStringLiteral("TaxSo")},
                      {QStringLiteral("주민세"), amount(row.TaxJu), {}, QStringLiteral("TaxJu")},
                      {QStringLiteral("가불금액"), amount(row.Gabul), {}, QStringLiteral("Gabul")}},
                     everyDeduction(caches, row), QStringLiteral("qg"), QStringLiteral("g"));
}

void items(EmployeePages &pages, const PayslipRow &row, const CodeCaches &caches)
{
    ReportBand head(kHeadRow);
    ReportGrid heads(head, itemColumns(), {0, kHeadRow});
    const QFont bold = reportFont(10, true);
    heads.text({0, 0, 2}, QStringLiteral("지급내역"), bold, kCellCentre);
    heads.text({2, 0, 2}, QStringLiteral("공제내역"), bold, kCellCentre);
    // Asks for 7 + 6 = 13 mm, so the captions never stand alone at the foot of a page.
    pages.section(head, kRow);

    const QList<ItemLine> pay = payLines(row, caches);
    const QList<ItemLine> deduct = deductLines(row, caches);
    // The longer list sets the row count. With 7 payments and 5 deductions, rows 6 and 7 have an
    // empty right half.
    const qsizetype lines = std::max(pay.size(), deduct.size());
    for (qsizetype i = 0; i < lines; ++i)
        pages.place(itemBand(i < pay.size() ? std::optional(pay.at(i)) : std::nullopt,
                             i < deduct.size() ? std::optional(deduct.at(i)) : std::nullopt));

    ReportBand totals(kHeadRow);
    ReportGrid t(totals, itemColumns(), {0, kHeadRow});
    const QFont body = reportFont(10);
    t.text({0, 0}, QStringLiteral("총 지급액"), bold, kCellLeft);
    // Plain "n" and "g" are the totals; the items carry a number after the letter.
    t.text({1, 0}, amount(row.N), body, kCellRight, QStringLiteral("n"));
    t.text({2, 0}, QStringLiteral("총 공제액"), bold, kCellLeft);
    t.text({3, 0}, amount(row.G), body, kCellRight, QStringLiteral("g"));
    // Placed while the section is still open, so totals pushed to a new page get the column
    // captions above them.
    pages.place(totals);
    // Closed before the net pay, which needs no captions if it alone moves on.
    pages.endSection();

    // The 2 mm above the net pay belong to its band and move with it to a new page.
    ReportBand net(kGap / 2 + 9);
    ReportGrid n(net, itemColumns(), {kGap / 2, kGap / 2 + 9});
    const QFont netFont = reportFont(12, true);
    n.text({0, 0, 2}, QStringLiteral("실 수 령 액"), netFont, kCellCentre);
    n.text({2, 0, 2}, amount(row.RealMoney, QStringLiteral("#,0")), netFont, kCellRight,
           QStringLiteral("RealMoney"));
    pages.place(net);
}

// The gap is part of the head, so it takes 11 mm and separates the caption from whatever stands
// above, on a continued page as well.
ReportBand sectionHead(const QString &caption)
{
    ReportBand band(kGap + kHeadRow);
    band.text({0, kGap, kWidth, kHeadRow}, caption, reportFont(11, true), kCellLeft, FrameNone);
    return band;
}

// The table is a single band and its full height is handed to section(), 11 + 14 = 25 mm in all.
// Head and table thus stay together, and the place() after it finds its room already secured.
void hours(EmployeePages &pages, const PayslipRow &row)
{
    const QList<ExtraHours> kinds = extraHours(row);
    ReportBand band(2 * kHeadRow);
    ReportGrid grid(band, ReportGrid::evenEdges(0, kWidth, int(kinds.size())),
                    ReportGrid::evenEdges(0, 2 * kHeadRow, 2));
    const QFont bold = reportFont(10, true);
    const QFont body = reportFont(10);
    for (int i = 0; i < kinds.size(); ++i) {
        grid.text({i, 0}, kinds.at(i).caption, bold, kCellCentre);
        grid.text({i, 1}, kinds.at(i).text, body, kCellCentre, kinds.at(i).field);
    }
    pages.section(sectionHead(kExtraHoursCaption), band.height());
    pages.place(band);
    pages.endSection();
}

// Each line's band is built before it is placed, because section() needs the height of the first
// one, which depends on how that line wraps.
void explanations(EmployeePages &pages, const PayslipRow &row)
{
    const QStringList lines = explanationLines(row);
    bool first = true;
    for (const QString &line : lines) {
        const ReportBand band = explanationBand(line);
        if (first)
            pages.section(sectionHead(kExplanationCaption), band.height());
        first = false;
        pages.place(band);
    }
    pages.endSection();
}

}  // namespace

// 125 becomes "2시간 5분" and 0 becomes "0시간 0분"; neither part is padded or left out.
QString hoursAndMinutes(int minutes)
{
    return QStringLiteral("%1시간 %2분").arg(minutes / 60).arg(minutes % 60);
}

// Reads by position, the year from the first four characters and the month from the sixth and
// seventh. Going through a number drops the leading zero: "2026-03" gives "2026년 3월".
QString payMonthText(const QString &payMonth)
{
    return payMonth.left(4) + QStringLiteral("년 ") + QString::number(payMonth.mid(5, 2).toInt()) +
           QStringLiteral("월");
}

// An explanation stored with an empty pay date reads the same as none stored.
QString payDateText(const PayslipRow &row)
{
    return row.explanation && !row.explanation->payDate.isEmpty() ? row.explanation->payDate
                                                                  : kNotRecorded;
}

QList<ExtraHours> extraHours(const PayslipRow &row)
{
    // The empty default only makes the fields readable. The lambda below ignores its minutes when
    // nothing is stored, so a missing record is not printed as zero hours.
    const PayslipExplanation e = row.explanation.value_or(PayslipExplanation{});
    const auto text = [&](int minutes) {
        return row.explanation ? hoursAndMinutes(minutes) : kNotRecorded;
    };
    return {
        {QStringLiteral("연장"), QStringLiteral("Overtime"), text(e.overtimeMinutes)},
        {QStringLiteral("야간"), QStringLiteral("Night"), text(e.nightMinutes)},
        {QStringLiteral("휴일"), QStringLiteral("Holiday"), text(e.holidayMinutes)},
        {QStringLiteral("휴일연장"), QStringLiteral("HolidayOvertime"), text(e.holidayOvertimeMinutes)},
        {QStringLiteral("휴일야간"), QStringLiteral("HolidayNight"), text(e.holidayNightMinutes)},
    };
}

// Never returns an empty list, so the section of explanations is printed for every employee.
QStringList explanationLines(const PayslipRow &row)
{
    if (!row.explanation)
        return {kNotRecorded};
    // Stored, but no item had an amount to explain.
    if (row.explanation->lines.isEmpty())
        return {QStringLiteral("계산할 수당·공제 항목이 없습니다.")};
    return row.explanation->lines;
}

Report buildLegalPayslipReport(const QList<PayslipRow> &rows, const CodeCaches &caches,
                               const PayslipSelection &selection)
{
    // One layout collects the pages of all employees; the EmployeePages made anew for each row
    // starts with its own page and a height of zero.
    ReportLayout layout(kPaper, kMargins);
    for (const PayslipRow &row : rows) {
        EmployeePages pages(layout, row, selection.title);
        pages.place(whoBand(row, selection));
        items(pages, row, caches);
        hours(pages, row);
        explanations(pages, row);
    }
    return layout.finish(kPayslipReportCaption);
}
