#pragma once

#include <QFont>
#include <QString>

// The face every report prints in. It must map the space to a glyph of its own: a face that
// shares one glyph among all codes up to the space makes the PDF writer name every blank by
// the lowest of them, and a viewer's search and copy then find U+0001 where the blanks stand.
// NanumBarunGothic (fonts-nanum) has its own space.
inline const QString kReportFontFamily = QStringLiteral("NanumBarunGothic");

QFont reportFont(double points, bool bold = false);
