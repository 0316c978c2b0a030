/*
 * Sets the application font to the first installed family in a fixed list, whose order decides
 * when both are present.
 */
#include "ui/KoreanFont.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

QString applyKoreanFont(QApplication &app)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString family : {QStringLiteral("NanumGothic"), QStringLiteral("NanumBarunGothic")}) {
        if (!installed.contains(family, Qt::CaseInsensitive))
            continue;
        QFont font(family, 10);
        // Qt uses the hint only when it has to substitute another family.
        font.setStyleHint(QFont::SansSerif);
        app.setFont(font);
        return family;
    }
    return QString();
}
