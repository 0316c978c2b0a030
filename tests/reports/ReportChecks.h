#pragma once

#include "reports/ReportPage.h"
#include "reports/ReportPainter.h"

#include <QImage>

#include <gtest/gtest.h>

// Every text of every page stands whole inside its box: nothing of it is cut off on paper.
// Each one that does not is named with its page, field, text and box.
inline void expectTextFits(const Report &r)
{
    for (qsizetype p = 0; p < r.pages.size(); ++p) {
        for (const ReportElement &e : r.pages.at(p).unfitted()) {
            ADD_FAILURE() << "page " << p + 1 << ", field \"" << e.name.toStdString() << "\": \""
                          << e.text.toStdString() << "\" at " << e.font.pointSizeF()
                          << " pt does not fit its box of " << e.rect.width() << " x "
                          << e.rect.height() << " mm";
        }
    }
    EXPECT_TRUE(r.allTextFits());
}

// Every text of that field name on all pages, in print order.
inline QStringList fieldTexts(const Report &r, const QString &name)
{
    QStringList out;
    for (const ReportPage &p : r.pages)
        for (const ReportElement &e : p.elements)
            if (e.name == name)
                out << e.text;
    return out;
}

// The page drawn as it is printed, at dpi: every text that is not blank leaves ink inside its
// own box, the rules along the box's edges left out, so no text is drawn white, beside its box
// or not at all. Each one that does not is named with its field and text.
inline void expectTextsInked(const ReportPage &page, double dpi = 150)
{
    const QImage image = ReportPainter::renderPage(page, dpi);
    ASSERT_FALSE(image.isNull());
    const double pxPerMm = dpi / 25.4;
    for (const ReportElement &e : page.elements) {
        if (e.kind != ReportElement::Kind::Text || e.text.trimmed().isEmpty())
            continue;
        const double edge = e.penWidth + 0.2;  // mm: a rule on the edge, its antialiasing
        const QRectF inside = e.rect.adjusted(edge, edge, -edge, -edge);
        const QRect box = QRectF(inside.topLeft() * pxPerMm, inside.size() * pxPerMm)
                              .toAlignedRect()
                              .intersected(image.rect());
        int ink = 0;
        for (int y = box.top(); y <= box.bottom() && ink == 0; ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                ink += qGray(image.pixel(x, y)) < 160;
        EXPECT_GT(ink, 0) << "field \"" << e.name.toStdString() << "\": \""
                          << e.text.toStdString() << "\" leaves no ink in its box";
    }
}
