/*
 * Lets a combo box take typing and turns its text back into a line number.
 */
#include "ui/TypedPickList.h"

#include <QComboBox>
#include <QCompleter>

void makeTypedPickList(QComboBox *combo)
{
    // Must come first: a combo box has a completer only while it is editable.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->completer()->setCompletionMode(QCompleter::InlineCompletion);
    combo->completer()->setCaseSensitivity(Qt::CaseInsensitive);
}

std::optional<int> typedPickLine(const QComboBox *combo)
{
    const QString text = combo->currentText().trimmed();
    if (text.isEmpty())
        return -1;
    // Two lines of one name: the one chosen in the list is the one meant.
    const int current = combo->currentIndex();
    if (current >= 0 && combo->itemText(current).trimmed().compare(text, Qt::CaseInsensitive) == 0)
        return current;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).trimmed().compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return std::nullopt;
}
