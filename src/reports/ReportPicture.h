#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

// Pictures on reports: a photo or a seal read from a file the operator chose, and where it
// stands in its box.
namespace ReportPicture {

// The largest box of the picture's proportions that fits inside box, centred in it. An empty
// picture size gives an empty rect (nothing is drawn).
QRectF fitted(const QRectF &box, QSizeF picture);

// The picture at path, scaled while it is read so that it is no larger than needed to print
// boxMm at dpi (its proportions kept; a smaller picture is not enlarged). Only a regular file is
// read: a folder, a device or a pipe (which could keep the reader waiting for ever) is refused
// before it is opened. Any failure (missing, unreadable, no picture, damaged) gives a null
// image, and the report prints no picture there.
QImage read(const QString &path, QSizeF boxMm, double dpi = 300);

}  // namespace ReportPicture
