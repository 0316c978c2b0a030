#pragma once

#include "reports/ReportPage.h"

#include <QFont>
#include <QRectF>

// How a text element is measured and drawn: the painter and the fit check use these same
// routines, so what the check passes is what the page shows.
namespace ReportText {

// Drawing happens in tenths of a millimetre so that font sizes keep their precision at any
// zoom: a painter scaled to the device carries them to the right size.
constexpr double kUnitsPerMm = 10.0;
// Below this a shrunk text would no longer be read on paper; it wraps instead.
constexpr double kFloorPoints = 5.0;

// The element's font sized in drawing units.
QFont drawingFont(const QFont &font);
// The box the text is set in, in drawing units: the element's rect less a small inner margin
// that keeps text off the rules.
QRectF textBox(const ReportElement &e);
// The alignment and wrapping the text is drawn with.
int textFlags(const ReportElement &e);

// True when the whole text stands inside its box at its font and wrapping.
bool fits(const ReportElement &e);

// Makes a text fit its box: the font shrinks, down to the floor, while it stays on one line;
// then it wraps at words, then anywhere, again from its own size down to the floor. A text
// that cannot fit even so is left at the floor, wrapped, and fits() reports it.
void fit(ReportElement &e);

}  // namespace ReportText
