#pragma once

#include <QString>

class MaskedEdit;
class Prompter;
class QWidget;

// The month typed in a "9999-99" field, normalised (Validym) and written back; empty, with
// "올바른 날짜가 아닙니다." said and the focus on the field, when it is no month.
QString checkedMonthField(Prompter &prompter, QWidget *window, MaskedEdit *field);

// The month of the field when it is a whole month already, else empty; nothing is said.
QString typedMonth(const MaskedEdit *field);
