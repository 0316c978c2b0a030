/*
 * Lays out the address book as a printed report on landscape A4. The title and the column headings
 * are fixed bands, and each employee row becomes one detail band. Heading and detail bands share
 * the widths in kColumns, so their cells stand under one another.
 */
#include "reports/AddressBookReport.h"

#include "reports/ReportFont.h"
#include "reports/ReportGrid.h"

namespace {

// Column widths in mm across the 277 mm between the margins of A4 landscape.
const QList<double> kColumns{18, 30, 25, 28, 110, 33, 33};
constexpr double kLine = 7;
constexpr double kPoints = 9;

ReportBand titleBand()
{
    ReportBand b(20);
    b.text({0, 2, 277, 12}, QStringLiteral("사   원   주   소   록"), reportFont(18, true),
           kCellCentre, FrameNone, QStringLiteral("Title"));
    return b;
}

ReportBand headingBand()
{
    // One millimetre taller than a detail line, 8 against 7; the grid below is given the same
    // height.
    ReportBand b(kLine + 1);
    ReportGrid g(b, ReportGrid::edges(0, kColumns), {0, kLine + 1});
    const QStringList heads{
        QStringLiteral("사  번"),     QStringLiteral("부    서"),
        QStringLiteral("직    급"),   QStringLiteral("성   명"),
        QStringLiteral("주                                                 소"),
        QStringLiteral("전  화  번  호"), QStringLiteral("핸 드 폰"),
    };
    for (int i = 0; i < heads.size(); ++i)
        g.text({i, 0}, heads.at(i), reportFont(kPoints, true), kCellCentre);
    return b;
}

// The column numbers must follow the order of the headings and of kColumns; column 4, the 110 mm
// one, takes both address lines joined by address().
ReportBand lineBand(const AddressBookRow &r)
{
    ReportBand b(kLine);
    ReportGrid g(b, ReportGrid::edges(0, kColumns), {0, kLine});
    const QFont font = reportFont(kPoints);
    g.text({0, 0}, r.EmpNo, font, kCellCentre, QStringLiteral("EmpNo"));
    g.text({1, 0}, r.DeptName, font, kCellLeft, QStringLiteral("DeptName"));
    g.text({2, 0}, r.PosiName, font, kCellLeft, QStringLiteral("PosiName"));
    g.text({3, 0}, r.EmpName, font, kCellLeft, QStringLiteral("EmpName"));
    g.text({4, 0}, r.address(), font, kCellLeft, QStringLiteral("Addr"));
    g.text({5, 0}, r.TelNo, font, kCellLeft, QStringLiteral("TelNo"));
    g.text({6, 0}, r.HandNo, font, kCellLeft, QStringLiteral("HandNo"));
    return b;
}

}  // namespace

Report buildAddressBookReport(const QList<AddressBookRow> &rows)
{
    // 297 mm less two margins of 10 leaves 277, which is the sum of kColumns; a change to a margin
    // or a width has to keep the two equal.
    ReportLayout layout({297, 210}, {10, 10, 10, 10});
    layout.setColumnHeader(headingBand());
    layout.title(titleBand());
    for (const AddressBookRow &r : rows)
        layout.detail(lineBand(r));
    return layout.finish(kAddressBookReportCaption);
}
