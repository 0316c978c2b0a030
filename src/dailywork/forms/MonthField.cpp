/*
 * Reads a month from a masked field: typedMonth appends "-01" so that the date check can judge it,
 * and checkedMonthField first writes the normalised text back, then reports a bad month.
 */
#include "dailywork/forms/MonthField.h"

#include "data/DateRoutines.h"
#include "ui/MaskedEdit.h"
#include "ui/Prompter.h"

QString typedMonth(const MaskedEdit *field)
{
    const QString month = Validym(field->text());
    return valDate(strToDate(month + QStringLiteral("-01"))) ? month : QString();
}

QString checkedMonthField(Prompter &prompter, QWidget *window, MaskedEdit *field)
{
    field->setText(Validym(field->text()));
    const QString month = typedMonth(field);
    if (month.isEmpty()) {
        prompter.inform(window, QStringLiteral("올바른 날짜가 아닙니다."));
        field->setFocus();
    }
    return month;
}
