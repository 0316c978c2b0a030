#include "reports/PayslipReport.h"

#include "data/CodeCaches.h"
#include "data/DisplayFormat.h"
#include "reports/ReportFont.h"

namespace {

// Geometry in mm inside the 190 mm between the margins.
constexpr double kWidth = 190;
constexpr double kHalf = kWidth / 2;
constexpr double kNameWidth = 42;
constexpr double kLine = 7.5;
constexpr double kHeadRow = 8;

// The payslip's masks: item amounts "#,0.", net pay "#,0" (thousands separators, rounded to
// the won, 0 shown).
QString amount(Money m, const QString &mask = QStringLiteral("#,0."))
{
    return formatMoney(m, mask);
}

const Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment kCentre = Qt::AlignCenter;

// A column of item lines: name cell and amount cell, both ruled; a line not shown keeps its
// empty cells.
struct ItemColumn {
    ReportBand &band;
    double x;
    double y;

    void line(bool shown, const QString &caption, Money value, const QString &captionName,
              const QString &valueName)
    {
        const QFont font = reportFont(10);
        const QRectF nameCell(x, y, kNameWidth, kLine);
        const QRectF valueCell(x + kNameWidth, y, kHalf - kNameWidth, kLine);
        if (shown) {
            band.text(nameCell, caption, font, kLeft, FrameAll, captionName);
            band.text(valueCell, amount(value), font, kRight, FrameAll, valueName);
        } else {
            band.box(nameCell);
            band.box(valueCell);
        }
        y += kLine;
    }
};

ReportBand payslip(const PayslipRow &row, const CodeCaches &caches, const QString &title)
{
    ReportBand band(222);
    const QFont body = reportFont(10);
    const QFont bold = reportFont(10, true);

    band.text({0, 0, kWidth, 14}, title, reportFont(18, true), kCentre, FrameNone,
              QStringLiteral("TitleQrLB"));

    // Who: five captions over five values.
    const QStringList captions = {QStringLiteral("사원번호"), QStringLiteral("부              서"),
                                  QStringLiteral("직        위"), QStringLiteral("호     봉"),
                                  QStringLiteral("이       름")};
    const QStringList values = {row.EmpNo, row.DeptName, row.PosiName, row.Hobong, row.EmpName};
    const QStringList names = {QStringLiteral("qEmpNo"), QStringLiteral("qDeptName"),
                               QStringLiteral("qPosiName"), QStringLiteral("qHobong"),
                               QStringLiteral("qEmpName")};
    const double cell = kWidth / captions.size();
    double y = 22;
    for (int i = 0; i < captions.size(); ++i) {
        band.text({i * cell, y, cell, kHeadRow}, captions.at(i), bold, kCentre, FrameAll);
        band.text({i * cell, y + kHeadRow, cell, kHeadRow}, values.at(i), body, kCentre, FrameAll,
                  names.at(i));
    }

    // Payments on the left, deductions on the right.
    y += 2 * kHeadRow + 6;
    band.text({0, y, kHalf, kHeadRow}, QStringLiteral("지급내역"), bold, kCentre, FrameAll);
    band.text({kHalf, y, kHalf, kHeadRow}, QStringLiteral("공제내역"), bold, kCentre, FrameAll);
    y += kHeadRow;
    const double linesTop = y;

    ItemColumn pay{band, 0, linesTop};
    pay.line(true, QStringLiteral("기 본 급"), row.Gibon, {}, QStringLiteral("gibon"));
    pay.line(true, QStringLiteral("상 여 금"), row.Bonus, {}, QStringLiteral("bonus"));
    const QList<PayslipLine> allowances = allowanceLines(caches, row);
    for (int i = 0; i < allowances.size(); ++i) {
        const PayslipLine &l = allowances.at(i);
        pay.line(l.shown, l.name, l.amount, QStringLiteral("qn%1").arg(i + 1),
                 QStringLiteral("n%1").arg(i + 1));
    }

    ItemColumn deduct{band, kHalf, linesTop};
    deduct.line(true, QStringLiteral("소 득 세"), row.TaxSo, {}, QStringLiteral("TaxSo"));
    deduct.line(true, QStringLiteral("주 민 세"), row.TaxJu, {}, QStringLiteral("TaxJu"));
    deduct.line(true, QStringLiteral("가불금액"), row.Gabul, {}, QStringLiteral("Gabul"));
    const QList<PayslipLine> deductions = deductionLines(caches, row);
    for (int i = 0; i < deductions.size(); ++i) {
        const PayslipLine &l = deductions.at(i);
        deduct.line(l.shown, l.name, l.amount, QStringLiteral("qg%1").arg(i + 1),
                    QStringLiteral("g%1").arg(i + 1));
    }
    // The shorter column gets empty ruled lines down to the longer one.
    while (deduct.y < pay.y)
        deduct.line(false, {}, {}, {}, {});

    // Totals.
    y = pay.y;
    const double totalRow = 9;
    band.text({0, y, kNameWidth, totalRow}, QStringLiteral("총 지 급 액"), bold, kLeft, FrameAll);
    band.text({kNameWidth, y, kHalf - kNameWidth, totalRow}, amount(row.N), body, kRight,
              FrameAll, QStringLiteral("n"));
    band.text({kHalf, y, kNameWidth, totalRow}, QStringLiteral("총 공 제 액"), bold, kLeft,
              FrameAll);
    band.text({kHalf + kNameWidth, y, kHalf - kNameWidth, totalRow}, amount(row.G), body, kRight,
              FrameAll, QStringLiteral("g"));

    // Net pay.
    y += totalRow + 5;
    const double netRow = 11;
    band.text({0, y, kHalf, netRow}, QStringLiteral("실  수  령  액"), reportFont(12, true),
              kCentre, FrameAll);
    band.text({kHalf, y, kHalf, netRow}, amount(row.RealMoney, QStringLiteral("#,0")), reportFont(12, true), kRight,
              FrameAll, QStringLiteral("RealMoney"));
    return band;
}

}  // namespace

Report buildPayslipReport(const QList<PayslipRow> &rows, const CodeCaches &caches,
                          const QString &title)
{
    ReportLayout layout({210, 297}, {10, 15, 10, 10});
    for (const PayslipRow &row : rows) {
        layout.newPage();
        layout.detail(payslip(row, caches, title));
    }
    return layout.finish(kPayslipReportCaption);
}
