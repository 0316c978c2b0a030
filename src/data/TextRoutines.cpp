/*
 * Strips commas in place and renders booleans and integers as text.
 */
#include "data/TextRoutines.h"

void CommaDel(QString &s)
{
    s.remove(QLatin1Char(','));
}

QString BoolToStr1(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

QString IntToZeroStr(int n, int width)
{
    // 7 at width 3 gives "007"; 1234 stays whole.
    return QString::number(n).rightJustified(width, QLatin1Char('0'));
}
