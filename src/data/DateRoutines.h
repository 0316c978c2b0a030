#pragma once

#include <QDate>
#include <QString>

// Dates are stored as text "yyyy-mm-dd" and months as "yyyy-mm"; these routines convert and
// normalise them. None of them throws: unreadable input gives the neutral result named below.

// A date field left empty is stored as its empty mask: four blanks, "-", two blanks, "-", two
// blanks. Its trimmed text is "-  -".
QString emptyMaskedDate();
bool isMaskedBlankDate(const QString &text);
// Empty text or the empty mask.
bool isEmptyDate(const QString &text);
// An employee is in service on day when InDate is not after it and OutDate is that day or later
// or empty. All three are date texts, compared as text.
bool inService(const QString &inDate, const QString &outDate, const QString &day);
// The same rule as an SQL condition over the columns InDate and OutDate (after prefix, "s."),
// binding the day twice: a leaving date stored as NULL, empty text or the blank mask is none.
QString inServiceSql(const QString &prefix = {});

// Strict "yyyy-mm-dd" (blanks around it allowed, one- or two-digit month and day); an invalid
// QDate when it is not a calendar date.
QDate strToDate(const QString &text);

// True for a calendar date with year 1 to 9999.
bool valDate(const QDate &d);
// "2005-03-01" -> "2005.03.01".
QString DateToPeriod(const QString &s);
// "2005년 3월 1일"; empty for an invalid date.
QString yDateToStr(const QDate &d);
// Days from d1 to d2 counting both ends, as text; "0" when either is not a valid date.
QString yDaysInPeriod(const QDate &d1, const QDate &d2);
// Days of the month of a whole date text "yyyy-mm-dd"; 0 when s is not a date.
int MonthEndDay(const QString &s);
// The month after "yyyy-mm"; empty when ym is unreadable.
QString NextMonth(const QString &ym);
// A masked month text made whole: "2005- 7" -> "2005-07".
QString Validym(const QString &s);
// Trims s, turns blanks into "0"; the empty mask becomes "". "2005- 3- 1" -> "2005-03-01".
void nullTo0date(QString &s);
// Splits a time text "h:mm" at its first ":"; a blank or missing part gives "0". No padding.
void divTime(QString &hh, QString &mm, const QString &t);
// hh + ":" + mm, with "00" for a blank part.
QString HapTime(const QString &hh, const QString &mm);
