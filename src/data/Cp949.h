#pragma once

#include <QString>

// Widths in the Korean ANSI code page, in which list captions and cached names were measured:
// ASCII takes one byte, a Hangul syllable or any other character two.
int cp949Width(const QString &text);

// The longest prefix of text whose CP949 width is at most maxBytes; a two-byte character that
// would straddle the limit is dropped whole rather than split.
QString cutToCp949Width(const QString &text, int maxBytes);
