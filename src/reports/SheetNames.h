#pragma once

#include <QSet>
#include <QString>

// Worksheet names for a workbook: "이름(0001)" made valid as a spreadsheet requires (at most 31
// UTF-16 units, none of []:*?/\, no apostrophe first or last, no control character) and unique
// without regard to case, so no employee's name can abort an export.
class SheetNames {
public:
    static constexpr int kMaxLength = 31;

    // The name for this employee, never one given out before.
    QString take(const QString &empName, const QString &empNo);

private:
    QSet<QString> used_;  // case-folded
};
