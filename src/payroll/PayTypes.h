#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// The pay forms of a job type (JikJong.PayType), stored as two digits "01".."06". The job
// type window lists them by name; entry i of that list is code i + 1.

// The six names in code order.
const QStringList &payTypeNames();
// The stored code for list entry index: "0" followed by index + 1 (no entry chosen: "00").
QString payTypeCode(int index);
// The list entry of a stored code (code − 1); -1 when it names no entry.
int payTypeIndex(const QString &code);
// A stored code shown by its name; a code that names no pay form is shown as stored.
QString payTypeText(const QString &code);

// The pay form names that enable the pay-step range and window, and the position window.
bool usesPaySteps(const QString &payTypeName);
bool usesPositions(const QString &payTypeName);
