#pragma once

#include "reports/ReportPage.h"

#include <QImage>
#include <QString>

class QPagedPaintDevice;
class QPainter;

// Draws prepared pages. The same drawing serves the preview (a page picture at the zoom), a
// printer or PDF writer (any paged device) and page pictures.
namespace ReportPainter {

// Draws page with its top left at the painter's origin, pixelsPerMm device pixels per mm.
void paintPage(QPainter &painter, const ReportPage &page, double pixelsPerMm);

// The page as a white picture at dpi dots per inch.
QImage renderPage(const ReportPage &page, double dpi);

// The pages of the report with those indexes (from 0), in that order, on a paged device (a
// PDF writer, a printer), one sheet each, paper size and orientation taken from each page.
// False, with *error saying in Korean what failed, when there is no such page, the device
// refuses a page's paper, cannot start (a printer that is off or gone) or cannot add a sheet.
bool paintReport(QPagedPaintDevice &device, const Report &report, const QList<int> &pages,
                 QString *error = nullptr);
// Every page of the report.
bool paintReport(QPagedPaintDevice &device, const Report &report, QString *error = nullptr);

// The report as a PDF file; its fonts are embedded. The file is written beside fileName and
// renamed into place once whole, so a failed write leaves the old file as it was. False, with
// *error, when it cannot be written.
bool writePdf(const Report &report, const QString &fileName, QString *error = nullptr);

// What the PDFs of this program name as their creator; a printer writing to a file is given it
// too, so its PDF is known as this program's when it is to be replaced.
const QString &pdfCreator();

// True when fileName is a PDF that writePdf wrote (its creator names this program); false
// also when it cannot be read.
bool isOwnPdf(const QString &fileName);

}  // namespace ReportPainter
