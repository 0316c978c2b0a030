/*
 * Measures and cuts text by walking it one code point at a time, so a surrogate pair is neither
 * counted twice nor split.
 */
#include "data/Cp949.h"

namespace {

// Width of the code point that starts at text[i]; *units receives its UTF-16 length.
int charWidth(const QString &text, qsizetype i, int *units)
{
    const QChar c = text.at(i);
    *units = (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ? 2
                                                                                               : 1;
    // Either half of a surrogate pair is above 0x80, so a pair counts two bytes in all.
    return c.unicode() < 0x80 ? 1 : 2;
}

} // namespace

int cp949Width(const QString &text)
{
    int width = 0;
    for (qsizetype i = 0; i < text.size();) {
        int units = 1;
        width += charWidth(text, i, &units);
        i += units;
    }
    return width;
}

QString cutToCp949Width(const QString &text, int maxBytes)
{
    int width = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        int units = 1;
        const int w = charWidth(text, i, &units);
        // With maxBytes 3, "가나" stops here at 2 + 2 > 3 and keeps "가".
        if (width + w > maxBytes)
            break;
        width += w;
        i += units;
    }
    return text.left(i);
}
