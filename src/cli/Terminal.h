#pragma once

#include <QString>

// Writes a line to standard output or standard error in UTF-8; the program's "\r" line breaks
// become line ends.
void printOut(const QString &line);
void printErr(const QString &line);

// Qt's own debug output and warnings are for developers: they would stand before the Korean
// message that says what went wrong. ZEZECTL_QT_MESSAGES=1 lets them through; critical and
// fatal ones always pass.
void keepQtQuietUnlessAsked();
