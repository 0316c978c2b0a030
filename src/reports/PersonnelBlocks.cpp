/*
 * Draws ruled cells at millimetre positions on a band and hands back the y below them, so a caller
 * can stack blocks by feeding each result into the next call. Both placing functions keep one
 * rule: an empty text becomes a bare box without a field name, any other text becomes a cell that
 * carries its name. Captions take the bold font, values the plain one of the same size.
 */
#include "reports/PersonnelBlocks.h"

#include "reports/ReportFont.h"

QFont blockFont()
{
    return reportFont(8.5);
}

QFont blockCaptionFont()
{
    return reportFont(8.5, true);
}

double placeBlock(ReportBand &band, double y, const BlockShape &shape,
                  const QList<QStringList> &values)
{
    QList<double> widths;
    for (const BlockColumn &c : shape.columns)
        widths << c.width;
    // Grid row 0 belongs to the headings even when their height is 0, so value row r sits at grid
    // row r + 1 either way.
    QList<double> heights{shape.headingHeight};
    for (int i = 0; i < shape.rows; ++i)
        heights << shape.rowHeight;
    const double x = shape.labelWidth;
    const double height = shape.headingHeight + shape.rows * shape.rowHeight;
    // An empty label leaves the column to a cell the caller draws round several blocks.
    if (shape.labelWidth > 0 && !shape.label.isEmpty()) {
        // A label of several lines ("\n") stands as one centred group of lines.
        const QStringList lines = shape.label.split(QLatin1Char('\n'));
        if (lines.size() == 1) {
            band.text({0, y, shape.labelWidth, height}, shape.label, blockCaptionFont(),
                      kCellCentre, FrameAll);
        } else {
            band.box({0, y, shape.labelWidth, height});
            // Lines take 5 mm each, or less when the cell is too low for that. Two lines in a 14
            // mm cell use 10 mm and start 2 mm down.
            const double line = qMin(5.0, height / lines.size());
            double top = y + (height - line * lines.size()) / 2;
            for (const QString &text : lines) {
                band.text({0, top, shape.labelWidth, line}, text, blockCaptionFont(), kCellCentre);
                top += line;
            }
        }
    }
    ReportGrid grid(band, ReportGrid::edges(x, widths), ReportGrid::edges(y, heights));
    for (int c = 0; c < shape.columns.size() && shape.headingHeight > 0; ++c)
        grid.text({c, 0}, shape.columns.at(c).title, blockCaptionFont(), kCellCentre);
    for (int r = 0; r < shape.rows; ++r) {
        for (int c = 0; c < shape.columns.size(); ++c) {
            const QString name = QStringLiteral("%1%2_%3").arg(shape.prefix).arg(shape.firstRow + r).arg(c + 1);
            // value(c) gives an empty text past the end of a list, so a row may hold fewer texts
            // than there are columns.
            const QString text = r < values.size() ? values.at(r).value(c) : QString();
            if (text.isEmpty())
                grid.box({c, r + 1});
            else
                grid.text({c, r + 1}, text, blockFont(), shape.columns.at(c).align, name);
        }
    }
    return y + height;
}

// x runs along the row and the widths are used as given, so the caller must make them add up to
// the room it has.
double placeLabelledRow(ReportBand &band, double x, double y, double h,
                        const QList<LabelledCell> &cells)
{
    for (const LabelledCell &c : cells) {
        // A value without a caption of its own continues the cell before it.
        if (c.captionWidth > 0)
            band.text({x, y, c.captionWidth, h}, c.caption, blockCaptionFont(), kCellCentre,
                       FrameAll);
        x += c.captionWidth;
        if (c.value.isEmpty())
            band.box({x, y, c.valueWidth, h});
        else
            band.text({x, y, c.valueWidth, h}, c.value, blockFont(), kCellLeft, FrameAll, c.name);
        x += c.valueWidth;
    }
    return y + h;
}
