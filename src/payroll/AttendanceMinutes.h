#pragma once

#include <QString>
#include <optional>

// An attendance time text ("8:00", "00:30", "8:5", "", "00:00") in minutes. Blank or empty
// is 0. Blanks count as "0"; the hours are the text before the first colon and the minutes at
// most two characters after it ("8:5" is 8 h 5 min). Nothing when the text has no colon or a
// part is not a number: such a text is not a time.
std::optional<int> minutesOf(const QString &text);
