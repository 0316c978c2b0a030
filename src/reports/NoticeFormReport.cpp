/*
 * Draws the attendance notice as four bands on A4: title, ruled table, request sentence and
 * signature lines. buildNoticeFormReport hands them to the layout in printing order. The table is
 * one band that five functions fill in turn, each building its own grid at the height passed to it
 * as top, so the row heights inside them and the offsets in tableBand depend on each other. The
 * texts come ready from NoticeForm, and its blank flag decides whether the person's details are
 * printed.
 */
#include "reports/NoticeFormReport.h"

#include "reports/ReportFont.h"
#include "reports/ReportGrid.h"

namespace {

// 210 less the two margins of 10 set in buildNoticeFormReport.
constexpr double kWidth = 190;  // between the margins of A4 portrait
constexpr double kLabel = 25;   // the row captions on the left
constexpr double kPoints = 10;

// The captions as printed; the window's list says "년,월차" where the form says "년ㆍ월차".
const QStringList kKindCaptions{
    QStringLiteral("경조"),     QStringLiteral("하계"),     QStringLiteral("년ㆍ월차"),
    QStringLiteral("교    육"), QStringLiteral("공    과"), QStringLiteral("결    근"),
    QStringLiteral("지    각"), QStringLiteral("조    퇴"),
};

// Fields count from 1, so the form's kind 0 is "Kind1".
QString kindName(int i) { return QStringLiteral("Kind%1").arg(i + 1); }

ReportBand titleBand()
{
    ReportBand b(32);
    b.text({0, 6, kWidth, 16}, QStringLiteral("근   태   계"), reportFont(24, true), kCellCentre,
           FrameNone, QStringLiteral("Title"));
    return b;
}

// A value cell: ruled always, its text only where the form prints one.
void value(ReportGrid &g, const GridCell &cell, const QString &text, const QString &name,
           bool shown)
{
    if (shown)
        g.text(cell, text, reportFont(kPoints), kCellCentre, name);
    else
        g.box(cell);
}

// The caption column of 25 and four of 41.25 fill the 190 mm; the rows of 9 and 12 make the 21 mm
// that tableBand allows.
void personRows(ReportBand &b, const NoticeForm &f, double top)
{
    ReportGrid g(b, ReportGrid::edges(0, {kLabel, 41.25, 41.25, 41.25, 41.25}),
                 ReportGrid::edges(top, {9, 12}));
    const QFont font = reportFont(kPoints);
    // A cell is given as column, row, columns spanned and rows spanned; this caption covers both
    // rows.
    g.text({0, 0, 1, 2}, QStringLiteral("대상자"), font, kCellCentre);
    const QStringList heads{QStringLiteral("부     서"), QStringLiteral("성     명"),
                            QStringLiteral("직     급"), QStringLiteral("입 사 일 자")};
    for (int i = 0; i < heads.size(); ++i)
        g.text({i + 1, 0}, heads.at(i), font, kCellCentre);
    const bool shown = !f.blank;
    value(g, {1, 1}, f.deptName, QStringLiteral("DeptName"), shown);
    value(g, {2, 1}, f.empName, QStringLiteral("EmpName"), shown);
    value(g, {3, 1}, f.posiName, QStringLiteral("PosiName"), shown);
    value(g, {4, 1}, f.inDate, QStringLiteral("InDate"), shown);
}

void kindRows(ReportBand &b, const NoticeForm &f, double top)
{
    // The caption column's left edge is put before nine even ones, from 25 to 190, which gives
    // eight kind columns of 20.625 mm.
    QList<double> columns{0};
    columns << ReportGrid::evenEdges(kLabel, kWidth - kLabel, 8);
    ReportGrid g(b, columns, ReportGrid::edges(top, {9, 12}));
    const QFont font = reportFont(kPoints);
    g.text({0, 0, 1, 2}, QStringLiteral("구   분"), font, kCellCentre);
    g.text({1, 0, 3, 1}, QStringLiteral("휴     가"), font, kCellCentre);
    for (int i = 0; i < kKindCaptions.size(); ++i) {
        // The three kinds of leave stand under "휴가"; the others take both lines.
        const GridCell cell = i < 3 ? GridCell{i + 1, 1} : GridCell{i + 1, 0, 1, 2};
        // The element's rectangle is copied out before the ellipse is added to the same band, so
        // the reference is not needed after that.
        ReportElement &caption = g.text(cell, kKindCaptions.at(i), font, kCellCentre, kindName(i));
        // A kind of -1 matches no column, and the form is then printed without a ring.
        if (i != f.kind)
            continue;
        // The ring around the caption, as a hand would draw it, inside the cell's rules.
        const QRectF r = caption.rect;
        // At most 10 mm high, and at least 1 mm clear of the rules above and below. A leave cell
        // of 12 gives 10, and so does a cell of 21 over both rows, so all rings have the same
        // size.
        const double h = qMin(r.height() - 2, 10.0);
        b.ellipse({r.left() + 1.5, r.center().y() - h / 2, r.width() - 3, h}, 0.3).name =
            QStringLiteral("KindMark");
    }
}

// Columns of 25, 110 and 55; the day count on the right spans both period lines.
void periodRows(ReportBand &b, const NoticeForm &f, double top)
{
    ReportGrid g(b, ReportGrid::edges(0, {kLabel, 110, kWidth - kLabel - 110}),
                 ReportGrid::edges(top, {11, 11}));
    const QFont font = reportFont(kPoints);
    g.text({0, 0, 1, 2}, QStringLiteral("기   간"), font, kCellCentre);
    // The two lines share one ruled cell.
    g.text({1, 0}, f.fromLine, font, kCellCentre, QStringLiteral("Period1"),
           FrameLeft | FrameTop | FrameRight);
    g.text({1, 1}, f.toLine, font, kCellCentre, QStringLiteral("Period2"),
           FrameLeft | FrameBottom | FrameRight);
    g.text({2, 0, 1, 2}, f.days, font, kCellCentre, QStringLiteral("Days"));
}

// Place and telephone are printed on a blank form as well, whenever the request gave them.
void contactRows(ReportBand &b, const NoticeForm &f, double top)
{
    ReportGrid g(b, ReportGrid::edges(0, {kLabel, 30, kWidth - kLabel - 30}),
                 ReportGrid::edges(top, {11, 11}));
    const QFont font = reportFont(kPoints);
    g.text({0, 0, 1, 2}, QStringLiteral("연락처"), font, kCellCentre);
    g.text({1, 0}, QStringLiteral("장      소"), font, kCellCentre);
    g.text({2, 0}, f.place, font, kCellLeft, QStringLiteral("Place"));
    g.text({1, 1}, QStringLiteral("전화번호"), font, kCellCentre);
    g.text({2, 1}, f.tel, font, kCellLeft, QStringLiteral("Tel"));
}

// The large cell stays empty for the reason to be written in by hand.
void reasonRow(ReportBand &b, double top)
{
    ReportGrid g(b, ReportGrid::edges(0, {kLabel, kWidth - kLabel}),
                 ReportGrid::edges(top, {70}));
    g.text({0, 0}, QStringLiteral("사   유"), reportFont(kPoints), kCellCentre);
    g.box({1, 0});
}

ReportBand tableBand(const NoticeForm &f)
{
    // Person 21, kind 21, period 22, contact 22, reason 70.
    ReportBand b(156);
    // Each offset is the sum of the heights above it: 21, 42, 64, 86, and 86 + 70 = 156 for the
    // band. A row height changed in one function moves every offset after it and the band height.
    personRows(b, f, 0);
    kindRows(b, f, 21);
    periodRows(b, f, 42);
    contactRows(b, f, 64);
    reasonRow(b, 86);
    return b;
}

// 16 mm above the sentence and 10 below set it apart from the table and the signatures.
ReportBand sentenceBand()
{
    ReportBand b(34);
    b.text({0, 16, kWidth, 8},
           QStringLiteral("상기와 같이 근태계를 제출하오니 재가하여 주시기 바랍니다."),
           reportFont(11), kCellCentre, FrameNone, QStringLiteral("Sentence"));
    return b;
}

// The block fills the right half: captions start at 95, and the underlines run from 125 to 190.
// Lines begin at 4, 15 and 26, so the last one ends at 35 of the 40 mm.
ReportBand signatureBand(const NoticeForm &f)
{
    ReportBand b(40);
    const QFont font = reportFont(kPoints);
    const double x = kWidth - 95;
    const struct {
        QString caption, text, name;
    } lines[] = {
        {QStringLiteral("작 성 일 자"), f.written, QStringLiteral("Written")},
        {QStringLiteral("성      명"), f.blank ? QString() : f.empName, QStringLiteral("SignName")},
        {QStringLiteral("업무대행자"), f.deputy, QStringLiteral("Deputy")},
    };
    double y = 4;
    for (const auto &l : lines) {
        b.text({x, y, 28, 9}, l.caption, font, kCellLeft);
        // An underline to write on, whether or not the form fills it.
        ReportElement &e = b.text({x + 30, y, 65, 9}, l.text, font, kCellCentre, FrameBottom);
        // On a blank form the name line keeps its underline but gets no field name, in keeping
        // with the person's cells in the table.
        if (!f.blank || l.name != QLatin1String("SignName"))
            e.name = l.name;
        y += 11;
    }
    return b;
}

}  // namespace

Report buildNoticeFormReport(const NoticeForm &form)
{
    // The bands add up to 32 + 156 + 34 + 40 = 262 of the 277 mm between the margins, which keeps
    // the notice on one page with 15 mm to spare.
    ReportLayout layout({210, 297}, {10, 10, 10, 10});
    layout.title(titleBand());
    layout.detail(tableBand(form));
    layout.detail(sentenceBand());
    layout.detail(signatureBand(form));
    return layout.finish(kNoticeReportCaption);
}
