/*
 * Builds the classic payslip, one band on its own page for each employee. payslip() draws the
 * title, a grid saying who is paid, and an item table with payments on the left and deductions on
 * the right. Grid row numbers tie the table together: row 0 holds the headings, rows 1 to lines
 * the items, then come the total, a gap and the net pay. Both halves are filled down to the same
 * row before the totals are placed.
 */
#include "reports/PayslipReport.h"

#include "data/CodeCaches.h"
#include "data/DisplayFormat.h"
#include "reports/ReportFont.h"
#include "reports/ReportGrid.h"

#include <algorithm>

namespace {

// Geometry in mm inside the 190 mm between the margins.
constexpr double kWidth = 190;
// Each half is 95 mm: 42 for the name and the remaining 53 for the amount, so the four columns add
// up to kWidth.
constexpr double kHalf = kWidth / 2;
constexpr double kNameWidth = 42;
constexpr double kLine = 7.5;
constexpr double kHeadRow = 8;
constexpr double kTotalRow = 9;
constexpr double kNetGap = 5;
constexpr double kNetRow = 11;

// The payslip's masks: item amounts "#,0.", net pay "#,0" (thousands separators, rounded to
// the won, 0 shown).
QString amount(Money m, const QString &mask = QStringLiteral("#,0."))
{
    return formatMoney(m, mask);
}

// The item table's four columns: payment name and amount, deduction name and amount.
constexpr int kPayName = 0;
// Amounts stand one column to the right of their names, in columns 1 and 3.
constexpr int kDeductName = 2;

// A column of item lines down the item table, one grid row each: name cell and amount cell,
// both ruled; a line not shown keeps its empty cells.
struct ItemColumn {
    // Held by reference because the payment and deduction columns draw into the same grid, which
    // must outlive both.
    ReportGrid &grid;
    int column;
    int row;

    void line(bool shown, const QString &caption, Money value, const QString &captionName,
              const QString &valueName)
    {
        const QFont font = reportFont(10);
        const GridCell nameCell{column, row};
        const GridCell valueCell{column + 1, row};
        if (shown) {
            grid.text(nameCell, caption, font, kCellLeft, captionName);
            grid.text(valueCell, amount(value), font, kCellRight, valueName);
        } else {
            grid.box(nameCell);
            grid.box(valueCell);
        }
        // Moves on after a hidden line too, so each call takes up exactly one grid row.
        ++row;
    }
};

ReportBand payslip(const PayslipRow &row, const CodeCaches &caches, const QString &title)
{
    ReportBand band(222);
    const QFont body = reportFont(10);
    const QFont bold = reportFont(10, true);

    band.text({0, 0, kWidth, 14}, title, reportFont(18, true), kCellCentre, FrameNone,
              QStringLiteral("TitleQrLB"));

    // Who: five captions over five values.
    const QStringList captions = {QStringLiteral("사원번호"), QStringLiteral("부              서"),
                                  QStringLiteral("직        위"), QStringLiteral("호     봉"),
                                  QStringLiteral("이       름")};
    // captions, values and names are matched by index, so a change of order must be made in all
    // three.
    const QStringList values = {row.EmpNo, row.DeptName, row.PosiName, row.Hobong, row.EmpName};
    const QStringList names = {QStringLiteral("qEmpNo"), QStringLiteral("qDeptName"),
                               QStringLiteral("qPosiName"), QStringLiteral("qHobong"),
                               QStringLiteral("qEmpName")};
    const double whoTop = 22;
    // Five columns of 38 mm and two rows of 8 mm.
    ReportGrid who(band, ReportGrid::evenEdges(0, kWidth, int(captions.size())),
                   ReportGrid::evenEdges(whoTop, 2 * kHeadRow, 2));
    for (int i = 0; i < captions.size(); ++i) {
        who.text({i, 0}, captions.at(i), bold, kCellCentre);
        who.text({i, 1}, values.at(i), body, kCellCentre, names.at(i));
    }

    // Payments on the left, deductions on the right, one line per row; the longer column sets
    // how many rows there are (the shorter gets empty ruled lines down to it).
    const QList<PayslipLine> allowances = allowanceLines(caches, row);
    const QList<PayslipLine> deductions = deductionLines(caches, row);
    // The 2 stands for base pay and bonus, the 3 for TaxSo, TaxJu and Gabul. That is max(2 + 16, 3
    // + 8) = 18, the same for every employee, since hidden lines are counted as well.
    const int lines = int(std::max(2 + allowances.size(), 3 + deductions.size()));
    // The order of the heights fixes the row numbers used below. With 18 lines they add up to 8 +
    // 135 + 9 + 5 + 11 = 168 mm; starting at 22 + 16 + 6 = 44, the table ends at 212 mm in the
    // band.
    QList<double> heights{kHeadRow};
    heights.append(QList<double>(lines, kLine));
    heights << kTotalRow << kNetGap << kNetRow;
    ReportGrid items(band, ReportGrid::edges(0, {kNameWidth, kHalf - kNameWidth, kNameWidth,
                                                kHalf - kNameWidth}),
                     ReportGrid::edges(whoTop + 2 * kHeadRow + 6, heights));
    items.text({kPayName, 0, 2}, QStringLiteral("지급내역"), bold, kCellCentre);
    items.text({kDeductName, 0, 2}, QStringLiteral("공제내역"), bold, kCellCentre);

    // Starts at row 1, just below the heading.
    ItemColumn pay{items, kPayName, 1};
    pay.line(true, QStringLiteral("기 본 급"), row.Gibon, {}, QStringLiteral("gibon"));
    pay.line(true, QStringLiteral("상 여 금"), row.Bonus, {}, QStringLiteral("bonus"));
    // Field names count from 1: entry 0 of the list becomes qn1 and n1.
    for (int i = 0; i < allowances.size(); ++i) {
        const PayslipLine &l = allowances.at(i);
        pay.line(l.shown, l.name, l.amount, QStringLiteral("qn%1").arg(i + 1),
                 QStringLiteral("n%1").arg(i + 1));
    }
    while (pay.row <= lines)
        pay.line(false, {}, {}, {}, {});

    ItemColumn deduct{items, kDeductName, 1};
    deduct.line(true, QStringLiteral("소 득 세"), row.TaxSo, {}, QStringLiteral("TaxSo"));
    deduct.line(true, QStringLiteral("주 민 세"), row.TaxJu, {}, QStringLiteral("TaxJu"));
    deduct.line(true, QStringLiteral("가불금액"), row.Gabul, {}, QStringLiteral("Gabul"));
    for (int i = 0; i < deductions.size(); ++i) {
        const PayslipLine &l = deductions.at(i);
        deduct.line(l.shown, l.name, l.amount, QStringLiteral("qg%1").arg(i + 1),
                    QStringLiteral("g%1").arg(i + 1));
    }
    // Three fixed lines and 8 items leave row at 12, so rows 12 to 18 are ruled empty. The payment
    // column already stands at 19 and needs no filling.
    while (deduct.row <= lines)
        deduct.line(false, {}, {}, {}, {});

    // Totals, then net pay after a gap.
    const int total = lines + 1;
    // The totals are the stored N and G, not sums of the printed lines, so items without a line of
    // their own are still included.
    items.text({kPayName, total}, QStringLiteral("총 지 급 액"), bold, kCellLeft);
    items.text({kPayName + 1, total}, amount(row.N), body, kCellRight, QStringLiteral("n"));
    items.text({kDeductName, total}, QStringLiteral("총 공 제 액"), bold, kCellLeft);
    items.text({kDeductName + 1, total}, amount(row.G), body, kCellRight, QStringLiteral("g"));

    // Skips the gap row: with 18 lines the total is in row 19, the gap is row 20 and the net pay
    // is in row 21, the last one.
    const int net = total + 2;
    const QFont netFont = reportFont(12, true);
    items.text({kPayName, net, 2}, QStringLiteral("실  수  령  액"), netFont, kCellCentre);
    items.text({kDeductName, net, 2}, amount(row.RealMoney, QStringLiteral("#,0")), netFont,
               kCellRight, QStringLiteral("RealMoney"));
    return band;
}

}  // namespace

Report buildPayslipReport(const QList<PayslipRow> &rows, const CodeCaches &caches,
                          const QString &title)
{
    // A4 in mm; the 10 mm side margins leave the 190 mm that kWidth assumes, so the two must
    // change together.
    ReportLayout layout({210, 297}, {10, 15, 10, 10});
    for (const PayslipRow &row : rows) {
        // Called before each band, so that no two payslips share a page.
        layout.newPage();
        layout.detail(payslip(row, caches, title));
    }
    return layout.finish(kPayslipReportCaption);
}
