#pragma once

#include "reports/ReportPage.h"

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
