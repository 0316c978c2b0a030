#pragma once

#include <optional>

class QComboBox;

// A pick list with a typing field: the operator chooses a line or types its name. What is
// stored stays a line of the list (its code), never the typed text.
//
// Makes a filled combo box take typing: typed text completes to a line's name and adds no line.
void makeTypedPickList(QComboBox *combo);

// The line the combo box stands for: its current line when the text shows that line, else the
// first line whose name is the typed text (blanks around it and letter case aside); -1 for an
// empty text (no choice); nullopt when the typed text names no line.
std::optional<int> typedPickLine(const QComboBox *combo);
