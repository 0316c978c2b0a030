/*
 * Lays out each certificate as one page of three bands: title, ruled table and closing lines.
 * Their heights are 40, 87 and 115 mm, 242 in all against the 257 mm between the margins, so about
 * 15 mm can be added before a page overflows. Once all pages are laid out they are searched for
 * texts that did not fit, and one such text refuses the whole report.
 */
#include "reports/CertificateReport.h"

#include "reports/ReportFont.h"
#include "reports/ReportGrid.h"

namespace {

// Geometry in mm inside the 170 mm between the 20 mm margins of A4 portrait.
constexpr double kWidth = 170;
// Leaves 130 mm of the width for the value column.
constexpr double kLabelWidth = 40;
constexpr double kRow = 13;
constexpr double kAddressRow = 22;  // two lines
constexpr double kWordWidth = 14;   // "부터", "까지"

ReportBand titleBand(const CertificateContent &c)
{
    // The title box ends at 24 mm; the rest of the band is the gap above the table.
    ReportBand b(40);
    QFont font = reportFont(26, true);
    font.setUnderline(true);
    b.text({0, 8, kWidth, 16}, c.word + QStringLiteral(" 증 명 서"), font, kCellCentre,
           FrameNone, QStringLiteral("Title"));
    return b;
}

// Cells are addressed as column, then row. The row numbers used for the values, the order of the
// labels and the list of row heights must agree, so a new row means changing all three.
ReportBand tableBand(const CertificateContent &c)
{
    const QList<double> rows =
        ReportGrid::edges(0, {kRow, kRow, kRow, kRow, kAddressRow, kRow});
    // The last edge is the table's full height: five rows of 13 mm and one of 22 give 87.
    ReportBand b(rows.last());
    ReportGrid grid(b, {0, kLabelWidth, kWidth}, rows);
    const QFont label = reportFont(11, true);
    const QFont value = reportFont(11);
    const QStringList labels = {QStringLiteral("성    명"), QStringLiteral("주민등록번호"),
                                QStringLiteral("직    위"), QStringLiteral("재 직 기 간"),
                                QStringLiteral("주    소"), QStringLiteral("용    도")};
    for (int r = 0; r < labels.size(); ++r)
        grid.text({0, r}, labels.at(r), label, kCellCentre);
    grid.text({1, 0}, c.EmpName, value, kCellLeft, QStringLiteral("EmpName"));
    grid.text({1, 1}, c.JuminNo, value, kCellLeft, QStringLiteral("JuminNo"));
    grid.text({1, 2}, c.PosiName, value, kCellLeft, QStringLiteral("PosiName"));

    // The period: start, "부터", end, "까지" side by side in one ruled cell.
    const QRectF period = grid.rect({1, 3});
    // The frame is drawn once around the whole cell and the four parts go in unframed, so no lines
    // appear between them.
    grid.box({1, 3});
    // The dates share what the two words leave: (130 - 28) / 2 = 51 mm each.
    const double date = (period.width() - 2 * kWordWidth) / 2;
    double x = period.left();
    // Each call moves x on by its width, so the order of the calls is the order on paper from left
    // to right.
    const auto part = [&](double width, const QString &text, Qt::Alignment align,
                          const QString &name) {
        b.text({x, period.top(), width, period.height()}, text, value, align, FrameNone, name);
        x += width;
    };
    part(date, c.periodStart, kCellCentre, QStringLiteral("PeriodStart"));
    part(kWordWidth, QStringLiteral("부터"), kCellCentre, QStringLiteral("PeriodFrom"));
    part(date, c.periodEnd, kCellCentre, QStringLiteral("PeriodEnd"));
    part(kWordWidth, QStringLiteral("까지"), kCellCentre, QStringLiteral("PeriodTo"));

    const QRectF address = grid.rect({1, 4});
    grid.box({1, 4});
    // Each address line gets 11 mm. The two are separate texts, so each must fit its own half; a
    // long first line does not flow into the second.
    const double line = address.height() / 2;
    b.text({address.left(), address.top(), address.width(), line}, c.Addr1, value, kCellLeft,
           FrameNone, QStringLiteral("Addr1"));
    b.text({address.left(), address.top() + line, address.width(), line}, c.Addr2, value,
           kCellLeft, FrameNone, QStringLiteral("Addr2"));
    grid.text({1, 5}, c.purpose, value, kCellLeft, QStringLiteral("Purpose"));
    return b;
}

ReportBand closingBand(const CertificateContent &c)
{
    // Offsets are counted from the top of this band. The last text ends at 102 mm, inside the 115.
    ReportBand b(115);
    const QFont sentence = reportFont(15);
    const QFont text = reportFont(13);
    const QFont company = reportFont(16, true);
    b.text({0, 20, kWidth, 10}, QStringLiteral("상기 사실이 틀림없음을 증명함"), sentence,
           kCellCentre, FrameNone, QStringLiteral("Sentence"));
    b.text({0, 45, kWidth, 9}, c.dateLine, text, kCellCentre, FrameNone,
           QStringLiteral("DateLine"));
    b.text({0, 75, kWidth, 11}, c.issuer.company, company, kCellCentre, FrameNone,
           QStringLiteral("ComName"));
    // Trimmed here as well, so that stray blanks around the name cannot shift it or the mark after
    // it.
    b.text({0, 92, kWidth, 10},
           QStringLiteral("대 표   ") + c.issuer.representative.trimmed() + QStringLiteral(" (인)"),
           text, kCellCentre, FrameNone, QStringLiteral("Daepyo"));
    return b;
}

}  // namespace

QString certificateReportTitle(CertificateKind kind)
{
    return QString(certificateWord(kind)).remove(QLatin1Char(' ')) + QStringLiteral(" 증명서");
}

Report buildCertificateReport(const QList<CertificateContent> &certificates)
{
    // Also guards the call to first() below, which needs at least one entry.
    if (certificates.isEmpty())
        throw ReportLayoutError(QStringLiteral("출력할 증명서가 없습니다."));
    ReportLayout layout({210, 297}, {20, 20, 20, 20});
    for (const CertificateContent &c : certificates) {
        layout.newPage();
        layout.detail(titleBand(c));
        layout.detail(tableBand(c));
        layout.detail(closingBand(c));
    }
    // The caption follows the first certificate alone, so a list is expected to hold a single
    // kind.
    Report report = layout.finish(certificateReportTitle(certificates.first().kind));
    // A certificate with part of an address or purpose cut off is no true copy of the record:
    // refused, naming the text, rather than printed.
    for (const ReportPage &page : report.pages)
        for (const ReportElement &e : page.unfitted())
            throw ReportLayoutError(QStringLiteral("증명서의 칸에 다 들어가지 않는 내용입니다: ")
                                    + e.text);
    return report;
}
