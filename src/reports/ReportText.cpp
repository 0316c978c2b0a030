/*
 * Measures texts in the painter's drawing units and shrinks or wraps them until they fit. fit()
 * tries sizes and wrappings on the element itself and asks fits() after each; fits() measures with
 * the font, box and flags that drawing uses, so the two must change together.
 */
#include "reports/ReportText.h"

#include <QFontMetricsF>
#include <QtMath>

namespace ReportText {

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;
constexpr double kInnerMargin = 15;  // drawing units either side

double pointsOf(const QFont &font)
{
    // A font sized in pixels reports a point size of -1 and is taken as 10 points.
    return font.pointSizeF() > 0 ? font.pointSizeF() : 10.0;
}

int unitsOf(double points)
{
    // 10 points come to 35.28 units, rounded to 35. At least 1, because a pixel size must be
    // positive.
    return qMax(1, qRound(points * kMmPerPoint * kUnitsPerMm));
}

// The point size that drawingFont() turns into exactly that many units.
double pointsFor(int units)
{
    return units / (kMmPerPoint * kUnitsPerMm);
}

}  // namespace

QFont drawingFont(const QFont &font)
{
    QFont f = font;
    f.setPixelSize(unitsOf(pointsOf(font)));
    // Hinting would adjust glyph widths to the pixel grid, and a measured width would not hold at
    // other scales.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QRectF textBox(const ReportElement &e)
{
    const QRectF mm = e.rect;
    return QRectF(mm.x() * kUnitsPerMm, mm.y() * kUnitsPerMm, mm.width() * kUnitsPerMm,
                  mm.height() * kUnitsPerMm)
        .adjusted(kInnerMargin, 0, -kInnerMargin, 0);
}

int textFlags(const ReportElement &e)
{
    int flags = int(e.align);
    switch (e.wrap) {
    case TextWrap::None:
        flags |= Qt::TextSingleLine;
        break;
    case TextWrap::Words:
        flags |= Qt::TextWordWrap;
        break;
    case TextWrap::Anywhere:
        flags |= Qt::TextWrapAnywhere;
        break;
    }
    return flags;
}

bool fits(const ReportElement &e)
{
    if (e.kind != ReportElement::Kind::Text || e.text.isEmpty())
        return true;
    const QRectF box = textBox(e);
    // The margins take 30 units, so a box 3 mm wide or less has no room for text.
    if (box.width() <= 0)
        return false;
    const QFontMetricsF metrics(drawingFont(e.font));
    const QRectF used = metrics.boundingRect(box, textFlags(e), e.text);
    // A hundredth of a millimetre of slack for the measure's own rounding.
    constexpr double kSlack = 0.1;
    return used.width() <= box.width() + kSlack && used.height() <= box.height() + kSlack;
}

void fit(ReportElement &e)
{
    if (e.kind != ReportElement::Kind::Text || e.text.isEmpty())
        return;
    const double own = pointsOf(e.font);
    const int start = unitsOf(own);
    // The floor of 5 points is 18 units. A text already smaller is tried at its own size only.
    const int floor = qMin(start, unitsOf(kFloorPoints));
    for (const TextWrap wrap : {TextWrap::None, TextWrap::Words, TextWrap::Anywhere}) {
        e.wrap = wrap;
        for (int units = start; units >= floor; --units) {
            // The first try restores the exact size: 10 points would otherwise return from 35
            // units as about 9.92.
            e.font.setPointSizeF(units == start ? own : pointsFor(units));
            if (fits(e))
                return;
        }
    }
}

}  // namespace ReportText
