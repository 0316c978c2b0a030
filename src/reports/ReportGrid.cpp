/*
 * Maps the cells of a ruled table to rectangles on a band and puts texts and boxes there. The
 * constructor checks both lists of edges, and text, box and split all go through rect, which
 * refuses cells outside the grid. The grid only points to its band, so the band must outlive it
 * and every grid split from it.
 */
#include "reports/ReportGrid.h"

namespace {

void checkEdges(const QList<double> &edges, const char *what)
{
    if (edges.size() < 2)
        throw ReportLayoutError(
            QStringLiteral("보고서를 만들 수 없습니다: 표의 %1이(가) 없습니다.")
                .arg(QString::fromUtf8(what)));
    for (qsizetype i = 1; i < edges.size(); ++i) {
        // The negated comparison also refuses NaN. Equal edges pass and give a column or row of no
        // size.
        if (!(edges.at(i) >= edges.at(i - 1)))
            throw ReportLayoutError(
                QStringLiteral("보고서를 만들 수 없습니다: 표의 %1 경계가 거꾸로 놓였습니다.")
                    .arg(QString::fromUtf8(what)));
    }
}

}  // namespace

ReportGrid::ReportGrid(ReportBand &band, QList<double> columnEdges, QList<double> rowEdges)
    : band_(&band), columns_(std::move(columnEdges)), rows_(std::move(rowEdges))
{
    // Checks the members, as the parameters have been moved from.
    checkEdges(columns_, "칸");
    checkEdges(rows_, "줄");
}

QList<double> ReportGrid::edges(double start, const QList<double> &sizes)
{
    QList<double> out{start};
    for (double s : sizes)
        out << out.last() + s;
    return out;
}

QList<double> ReportGrid::evenEdges(double start, double length, int parts)
{
    QList<double> out;
    // One edge more than parts, each reckoned from start so that rounding does not add up. With
    // parts 0 a single edge results, which the constructor refuses.
    for (int i = 0; i <= parts; ++i)
        out << start + i * (length / parts);
    return out;
}

QRectF ReportGrid::rect(const GridCell &cell) const
{
    const int lastColumn = cell.column + cell.columns;
    const int lastRow = cell.row + cell.rows;
    // lastColumn and lastRow are indexes of edges and may equal the count: in three columns, a
    // cell at column 1 taking 2 ends at edge 3.
    if (cell.column < 0 || cell.row < 0 || cell.columns < 1 || cell.rows < 1 ||
        lastColumn > columnCount() || lastRow > rowCount())
        throw ReportLayoutError(
            QStringLiteral("보고서를 만들 수 없습니다: %1칸 %2줄 표에 없는 칸(%3, %4에서 %5칸 "
                           "%6줄)을 찾았습니다.")
                .arg(columnCount())
                .arg(rowCount())
                .arg(cell.column + 1)
                .arg(cell.row + 1)
                .arg(cell.columns)
                .arg(cell.rows));
    return QRectF(QPointF(columns_.at(cell.column), rows_.at(cell.row)),
                  QPointF(columns_.at(lastColumn), rows_.at(lastRow)));
}

ReportElement &ReportGrid::text(const GridCell &cell, const QString &text, const QFont &font,
                                Qt::Alignment align, const QString &name, int frame)
{
    return band_->text(rect(cell), text, font, align, frame, name);
}

ReportElement &ReportGrid::box(const GridCell &cell, int frame)
{
    return band_->box(rect(cell), frame);
}

ReportGrid ReportGrid::split(const GridCell &cell, int columns, int rows) const
{
    const QRectF r = rect(cell);
    return ReportGrid(*band_, evenEdges(r.left(), r.width(), columns),
                      evenEdges(r.top(), r.height(), rows));
}
