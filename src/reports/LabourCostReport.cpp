/*
 * Lays out the daily labour-cost statement: a page header, two lines of headings, one two-line
 * band per worker and a closing band of totals. The headings and the workers go through the same
 * twoLineBand, which hands each column on to column(), so their rules and texts line up. One
 * Widths object gives the horizontal positions for those bands and for the totals. The money
 * totals are added up in the same loop that emits the workers, so the summary can only be built
 * after it.
 */
#include "reports/LabourCostReport.h"

#include "data/DateRoutines.h"
#include "data/DisplayFormat.h"
#include "reports/ReportFont.h"

#include <functional>

namespace {

// Geometry in mm inside the 277 mm between the margins of A4 landscape.
constexpr double kWidth = 277;
constexpr double kLine = 5;      // one of the two lines of a worker
constexpr double kDay = 6.4;     // a day column
constexpr int kDayColumns = 16;  // positions 1-15 over 16-31
// The lowest row of header texts starts at 23 and is 6 high, so it ends at 29, just inside the
// band.
constexpr double kHeader = 30;

const Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment kCentre = Qt::AlignCenter;

QString amount(Money m) { return formatMoney(m, QStringLiteral("#,###")); }

// Two stacked texts in a ruled column (one centred between the lines when bottom is null).
struct Cell {
    // A text without a name is a fixed heading. A name without a text is still emitted, so the
    // field exists even when its value is empty.
    QString text, name;
    Qt::Alignment align = kCentre;
};

// A null bottom and an empty bottom Cell differ: null gives the top text the full height, while an
// empty Cell keeps it in the upper half, 5 of the 10 mm of a worker's band. The box is drawn in
// either case, so a blank column keeps its rules.
void column(ReportBand &band, double x, double w, const Cell &top, const std::optional<Cell> &bottom,
            const QFont &font)
{
    band.box({x, 0, w, band.height()});
    if (!bottom) {
        if (!top.text.isEmpty() || !top.name.isEmpty())
            band.text({x, 0, w, band.height()}, top.text, font, top.align, FrameNone, top.name);
        return;
    }
    const double h = band.height() / 2;
    if (!top.text.isEmpty() || !top.name.isEmpty())
        band.text({x, 0, w, h}, top.text, font, top.align, FrameNone, top.name);
    if (!bottom->text.isEmpty() || !bottom->name.isEmpty())
        band.text({x, h, w, h}, bottom->text, font, bottom->align, FrameNone, bottom->name);
}

struct Totals {
    Money N, Gabul, TaxSo, TaxJu, RealMoney;
};

// The fixed columns left of the days, then right of them.
struct Widths {
    double part = 16, name = 15, jumin = 18, addr = 34;
    double days = kDay * kDayColumns;
    double dayNum = 10, danga = 15, gross = 19, tax = 15, net = 19;
    // The seal column takes what is left. The four left columns use 83, the days 16 * 6.4 = 102.4
    // and the other five 78, so 277 - 263.4 = 13.6 mm remain. Widening another column narrows this
    // one.
    double seal() const
    {
        return kWidth - (part + name + jumin + addr + days + dayNum + danga + gross + tax + net);
    }
};

// One line of a worker's band, or of the headings: the four columns left of the days, the
// day cells (cellOf(position) for positions 0..30), and the columns right of them.
ReportBand twoLineBand(const Widths &w, const std::array<Cell, 4> &tops,
                       const std::array<std::optional<Cell>, 4> &bottoms,
                       const std::function<Cell(int)> &cellOf, const std::array<Cell, 6> &rightTops,
                       const std::array<std::optional<Cell>, 6> &rightBottoms, const QFont &font,
                       const QFont &dayFont)
{
    ReportBand b(2 * kLine);
    double x = 0;
    const double left[4] = {w.part, w.name, w.jumin, w.addr};
    for (int i = 0; i < 4; ++i) {
        column(b, x, left[i], tops[i], bottoms[i], font);
        x += left[i];
    }
    for (int c = 0; c < kDayColumns; ++c) {
        // The first line holds positions 1-15 (its sixteenth cell stays empty), the second 16-31.
        const Cell top = c < 15 ? cellOf(c) : Cell{};
        // The second argument always fills the optional, so a day column is split in two even
        // where a position is blank. c = 0 pairs positions 1 and 16, c = 14 pairs 15 and 30, and c
        // = 15 has only position 31, below an empty cell.
        column(b, x, kDay, top, cellOf(15 + c), dayFont);
        x += kDay;
    }
    const double right[6] = {w.dayNum, w.danga, w.gross, w.tax, w.net, w.seal()};
    for (int i = 0; i < 6; ++i) {
        column(b, x, right[i], rightTops[i], rightBottoms[i], font);
        x += right[i];
    }
    return b;
}

ReportBand pageHeader(const LabourCost &s)
{
    ReportBand b(kHeader);
    b.text({0, 0, kWidth, 11}, QStringLiteral("일 용 노 무 비 명 세 서"), reportFont(18, true),
           kCentre, FrameNone, QStringLiteral("Title"));
    const QFont f = reportFont(9);
    // The 80 mm box starts at 277 / 2 - 40 = 98.5, which centres it in the width.
    b.text({kWidth / 2 - 40, 12, 80, 5}, yDateToStr(strToDate(s.sDate)) + QStringLiteral(" 부터"),
           f, kCentre, FrameNone, QStringLiteral("Date1"));
    b.text({kWidth / 2 - 40, 17, 80, 5}, yDateToStr(strToDate(s.eDate)) + QStringLiteral(" 까지"),
           f, kCentre, FrameNone, QStringLiteral("Date2"));
    if (s.chkGongSa) {
        b.text({0, 23, 16, 6}, QStringLiteral("공사명:"), f, kLeft, FrameNone, QStringLiteral("GongSaLB"));
        b.text({16, 23, 90, 6}, s.GongSa, f, kLeft, FrameNone, QStringLiteral("GongSa"));
    }
    // Both branches fill the strip from 177 to 277: label, name and seal mark, or the trade name
    // alone. The field is called SoJang either way, so a lookup by that name finds whichever was
    // printed.
    if (s.chkSoJang) {
        b.text({kWidth - 100, 23, 18, 6}, QStringLiteral("현장소장"), f, kLeft, FrameNone,
               QStringLiteral("SoJangLB"));
        b.text({kWidth - 82, 23, 70, 6}, s.SoJang, f, kCentre, FrameNone, QStringLiteral("SoJang"));
        b.text({kWidth - 12, 23, 12, 6}, QStringLiteral("(인)"), f, kRight, FrameNone,
               QStringLiteral("InLB"));
    } else {
        b.text({kWidth - 100, 23, 100, 6}, s.company, f, kRight, FrameNone, QStringLiteral("SoJang"));
    }
    return b;
}

}  // namespace

Report buildLabourCostReport(const LabourCost &s)
{
    const Widths w;
    // Both day lambdas compare k with this before they read days[k] or p[k]. With 20 positions, k
    // = 20 to 30 give unnamed empty cells and the arrays are not touched there.
    const int printed = s.positions();
    const QFont font = reportFont(7.5);
    const QFont bold = reportFont(7.5, true);
    const QFont dayFont = reportFont(6.5);
    const auto heading = [](const QString &t) { return Cell{t, {}, kCentre}; };

    ReportLayout layout({297, 210}, {10, 10, 10, 10});
    layout.setPageHeader(pageHeader(s));
    layout.setColumnHeader(twoLineBand(
        w, {heading("직 종"), heading("성   명"), heading("주민등록"), heading("주       소")},
        {heading("직 책"), std::nullopt, heading("번      호"), std::nullopt},
        [&](int k) {
            const QString name = QStringLiteral("qDate%1").arg(k + 1);
            return k < printed ? Cell{QString::number(s.days[k]), name, kCentre} : Cell{};
        },
        {heading("출역"), heading("노무비"), heading("노무비 총액"), heading("세 액"),
         heading("차     감"), heading("영수인")},
        {heading("일수"), heading("단   가"), heading("가불 금액"), std::nullopt,
         heading("지 급 액"), std::nullopt},
        bold, bold));

    Totals t;
    for (const LabourCostRow &r : s.rows) {
        t.N += r.N;
        t.Gabul += r.Gabul;
        t.TaxSo += r.TaxSo;
        t.TaxJu += r.TaxJu;
        t.RealMoney += r.RealMoney;
        const auto money = [](Money m, const char *name) {
            return Cell{amount(m), QString::fromLatin1(name), kRight};
        };
        layout.detail(twoLineBand(
            w,
            {Cell{r.PartName, "PartName", kCentre}, Cell{r.EmpName, "EmpName", kCentre},
             Cell{r.JuminNo1, "JuminNo1", kCentre}, Cell{r.Addr1, "Addr1", kLeft}},
            {Cell{r.PosiName, "PosiName", kCentre}, std::nullopt,
             Cell{r.JuminNo2, "JuminNo2", kCentre}, Cell{r.Addr2, "Addr2", kLeft}},
            [&](int k) {
                if (k >= printed)
                    return Cell{};
                // The quantity passes through Money only to use its formatter with a one-decimal
                // mask. Field numbers are one above k, so k = 0 is pDate1.
                return Cell{formatMoney(Money::fromUnits(r.p[k].tenThousandths()),
                                        QStringLiteral("0.0")),
                            QStringLiteral("pDate%1").arg(k + 1), kCentre};
            },
            {Cell{r.DayNum.toDisplay(), "DayNum", kRight}, money(r.Danga, "Danga"),
             money(r.N, "N"), money(r.TaxSo, "TaxSo"), money(r.RealMoney, "RealMoney"), Cell{}},
            {std::nullopt, std::nullopt, money(r.Gabul, "Gabul"), money(r.TaxJu, "TaxJu"),
             std::nullopt, std::nullopt},
            font, dayFont));
    }

    // The totals under gross over advances, the two taxes and the net pay.
    ReportBand sum(2 * kLine);
    // The label cell spans everything left of the gross column: 83 + 102.4 + 10 + 15 = 210.4 mm.
    // This sum must cover the same columns as twoLineBand, or the totals no longer stand under the
    // amounts they add up.
    const double before = w.part + w.name + w.jumin + w.addr + w.days + w.dayNum + w.danga;
    column(sum, 0, before, Cell{QStringLiteral("계"), QStringLiteral("SumLB"), kCentre},
           std::nullopt, bold);
    double x = before;
    column(sum, x, w.gross, Cell{amount(t.N), "sN", kRight}, Cell{amount(t.Gabul), "sGabul", kRight},
           bold);
    x += w.gross;
    column(sum, x, w.tax, Cell{amount(t.TaxSo), "sTaxSo", kRight},
           Cell{amount(t.TaxJu), "sTaxJu", kRight}, bold);
    x += w.tax;
    column(sum, x, w.net, Cell{amount(t.RealMoney), "sRealMoney", kRight}, std::nullopt, bold);
    x += w.net;
    column(sum, x, w.seal(), Cell{}, std::nullopt, bold);
    // With no workers the loop above adds nothing and this band is still printed.
    layout.summary(sum);
    return layout.finish(kLabourCostCaption);
}
