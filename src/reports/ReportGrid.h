#pragma once

#include "reports/ReportPage.h"

#include <QList>
#include <QRectF>
#include <QString>

// How texts stand in their cells: vertically centred, then left, right or in the middle.
inline constexpr Qt::Alignment kCellLeft = Qt::AlignLeft | Qt::AlignVCenter;
inline constexpr Qt::Alignment kCellRight = Qt::AlignRight | Qt::AlignVCenter;
inline constexpr Qt::Alignment kCellCentre = Qt::AlignCenter;

// Where a cell stands in a grid: its first column and row and how many of each it takes, so a
// cell over several columns or rows is one merged cell.
struct GridCell {
    int column = 0;
    int row = 0;
    int columns = 1;
    int rows = 1;
};

// A ruled table on a band, given by the edges of its columns and rows in mm from the band's top
// left. Texts and empty boxes are put into cells; each is ruled on the sides asked for (every
// side unless told otherwise). A cell outside the grid is a fault of the report that asks for
// it and throws ReportLayoutError rather than being drawn somewhere else.
class ReportGrid {
public:
    ReportGrid(ReportBand &band, QList<double> columnEdges, QList<double> rowEdges);

    // Edges from start, one more for each size: {start, start + s0, start + s0 + s1, ...}.
    static QList<double> edges(double start, const QList<double> &sizes);
    // Edges dividing [start, start + length] into parts equal parts.
    static QList<double> evenEdges(double start, double length, int parts);

    int columnCount() const { return int(columns_.size()) - 1; }
    int rowCount() const { return int(rows_.size()) - 1; }

    // The cell's box in mm on the band.
    QRectF rect(const GridCell &cell) const;

    ReportElement &text(const GridCell &cell, const QString &text, const QFont &font,
                        Qt::Alignment align = kCellLeft, const QString &name = {},
                        int frame = FrameAll);
    // A ruled cell without text.
    ReportElement &box(const GridCell &cell, int frame = FrameAll);

    // A grid inside one cell of this one, on the same band, its columns and rows equal.
    ReportGrid split(const GridCell &cell, int columns, int rows) const;

private:
    ReportBand *band_;
    QList<double> columns_;
    QList<double> rows_;
};
