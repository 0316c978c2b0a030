#pragma once

#include <QString>

class QLineEdit;

// Limits what can be typed into field to the width of the column it is stored in; a limit the
// window set that is smaller stays.
void limitToColumn(QLineEdit *field, const QString &table, const QString &column);
