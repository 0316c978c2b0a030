/*
 * Converts between a masked text field and a QDate, with an invalid QDate standing for no usable
 * date in both directions.
 */
#include "ui/DateEdit.h"

DateEdit::DateEdit(QWidget *parent) : MaskedEdit(QStringLiteral("9999-99-99"), parent)
{
}

QDate DateEdit::date() const
{
    const QString t = text();
    for (qsizetype i = 0; i < t.size(); ++i) {
        // Positions 4 and 7 are the mask's dashes; a blank anywhere else means a half-typed date.
        if (i == 4 || i == 7)
            continue;
        if (!t.at(i).isDigit())
            return QDate();
    }
    return QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
}

bool DateEdit::isValidDate() const
{
    return date().isValid();
}

void DateEdit::setDate(const QDate &date)
{
    setText(date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString());
}
