#pragma once

#include <QString>

class QApplication;

// The program's font: NanumGothic (fonts-nanum), else NanumBarunGothic, at 10 points, so
// Korean captions render on screen, in tests and in the pictures they draw. Returns the family
// taken, or "" when neither is installed (the font is then left as it was).
QString applyKoreanFont(QApplication &app);
