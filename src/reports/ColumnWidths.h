#pragma once

#include <QList>
#include <QString>

// Widths of a worksheet's columns fitted to what they hold, in the spreadsheet's unit (the
// width of one digit of the standard 11 pt font). A Korean (wide) character counts as two.
class ColumnWidths {
public:
    explicit ColumnWidths(int columns) : widths_(columns, kMinimum) {}

    // text shown in columns first..last (one cell, or a merged range sharing the width), at
    // pointSize.
    void fit(int first, int last, const QString &text, double pointSize = 11);
    double width(int column) const { return widths_.at(column); }

    // Display units of text: wide characters two, others one.
    static int textUnits(const QString &text);

    static constexpr double kMinimum = 4;
    static constexpr double kPadding = 2;

private:
    QList<double> widths_;
};
