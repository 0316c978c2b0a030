#include "reports/ReportPicture.h"

#include "data/SafeOpen.h"

#include <QFile>

#include <QImageReader>
#include <cmath>

namespace ReportPicture {

QRectF fitted(const QRectF &box, QSizeF picture)
{
    if (picture.isEmpty() || box.isEmpty())
        return {};
    const QSizeF size = picture.scaled(box.size(), Qt::KeepAspectRatio);
    QRectF out(QPointF(), size);
    out.moveCenter(box.center());
    return out;
}

QImage read(const QString &path, QSizeF boxMm, double dpi)
{
    QFile file;
    if (!openRegularFile(file, path).ok())
        return {};  // a FIFO or device is never waited on; nothing is drawn
    QImageReader reader(&file);
    // The decoder is told what the file holds by its bytes, not by a name that may lie.
    reader.setDecideFormatFromContent(true);
    const QSize full = reader.size();
    if (!full.isValid() || full.isEmpty() || boxMm.isEmpty() || !(dpi > 0))
        return {};
    const QSizeF need(std::ceil(boxMm.width() * dpi / 25.4), std::ceil(boxMm.height() * dpi / 25.4));
    if (full.width() > need.width() || full.height() > need.height()) {
        const QSize scaled = QSizeF(full).scaled(need, Qt::KeepAspectRatio).toSize();
        reader.setScaledSize(scaled.expandedTo(QSize(1, 1)));
    }
    // A failed read is a null image: the caller draws nothing where the picture would be.
    return reader.read();
}

}  // namespace ReportPicture
