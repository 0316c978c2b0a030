#pragma once

#include "reports/ReportGrid.h"

#include <QList>
#include <QString>
#include <QStringList>

// The ruled blocks the personnel card and the record book are made of.

// One column of a block: its heading and width in mm.
struct BlockColumn {
    QString title;
    double width;
    Qt::Alignment align = kCellCentre;
};

struct BlockShape {
    QString label;          // down the left of the block, lines split by "\n"; "" leaves
                            // the label column empty and unruled
    double labelWidth = 0;  // mm
    QList<BlockColumn> columns;
    int rows = 0;           // ruled rows below the headings
    QString prefix;         // fields are named prefix + row + "_" + column, from 1
    double rowHeight = 7.5;
    double headingHeight = 6;
    int firstRow = 1;       // the number the first row's fields carry
};

// The block on band at y: the label cell, the headings and rows ruled rows filled from
// values (one list of texts per row; rows past values stay empty for the hand, values past
// rows are not placed). Returns the y below the block.
double placeBlock(ReportBand &band, double y, const BlockShape &shape,
                  const QList<QStringList> &values);

// A row of caption and value cells at y, height h: captions in bold, values named. Each pair
// gives caption, caption width, value field name, value, value width.
struct LabelledCell {
    QString caption;
    double captionWidth;
    QString name;
    QString value;
    double valueWidth;
};
double placeLabelledRow(ReportBand &band, double x, double y, double h,
                        const QList<LabelledCell> &cells);

// The fonts of both reports: texts, captions, and the title.
QFont blockFont();
QFont blockCaptionFont();
