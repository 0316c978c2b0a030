#pragma once

#include <QString>

// Removes every "," (amounts typed with thousands separators).
void CommaDel(QString &s);

// "true" or "false".
QString BoolToStr1(bool b);

// Decimal text of n, left-padded with "0" to width characters (0: no padding).
QString IntToZeroStr(int n, int width);
