#pragma once

#include <QList>
#include <QString>

class DateEdit;
class Prompter;
class QWidget;

// A date field holds a whole calendar date or nothing: "2026-13-45" or a half-typed "2026-1 -  "
// would be stored as text and later compared as a date, so such a value is refused where it is
// typed and again before a save.
namespace DateGuard {

// "올바른 날짜를 입력해 주세요."
QString badDateMessage();

// A whole calendar date, or the empty mask.
bool acceptable(const DateEdit *field);

// Every date field inside window: when the operator leaves one that holds a bad date, the
// message is shown and the focus goes back to it. Call once the fields are built.
void watch(Prompter &prompter, QWidget *window);

// Before a save: the first of fields holding a bad date is told and focused; false then.
bool check(Prompter &prompter, QWidget *parent, const QList<DateEdit *> &fields);
// The same for every date field inside area.
bool checkAll(Prompter &prompter, QWidget *parent, QWidget *area);

}  // namespace DateGuard
