/*
 * Draws laid out pages on any QPainter and builds page images, print jobs and PDF files on that
 * one routine. paintPage() works in tenths of a millimetre and scales the painter to the device;
 * renderPage() and paintReport() differ only in the target and its resolution. paintReport() sets
 * each page's paper before the sheet starts, and writePdf() runs it into a QSaveFile that is
 * committed only after painting succeeded. isOwnPdf() later looks for the creator name writePdf()
 * put in.
 */
#include "reports/ReportPainter.h"

#include "data/SafeOpen.h"
#include "reports/ReportPicture.h"
#include "reports/ReportText.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>

namespace ReportPainter {

namespace {

using ReportText::kUnitsPerMm;

QRectF units(const QRectF &mm)
{
    return {mm.x() * kUnitsPerMm, mm.y() * kUnitsPerMm, mm.width() * kUnitsPerMm,
            mm.height() * kUnitsPerMm};
}

// A width of 0.2 mm becomes 2 units. The square cap runs half a width past each end, so two sides
// of a frame meet in a full corner. A width of 0 would be Qt's cosmetic pen, one device pixel at
// any scale.
QPen pen(double widthMm)
{
    QPen p(Qt::black);
    p.setWidthF(widthMm * kUnitsPerMm);
    p.setCapStyle(Qt::SquareCap);
    return p;
}

void paintFrame(QPainter &painter, const ReportElement &e)
{
    const QRectF r = units(e.rect);
    painter.setPen(pen(e.penWidth));
    // The sides are separate bits: a frame of 9 is FrameLeft + FrameBottom and draws just those
    // two.
    if (e.frame & FrameLeft)
        painter.drawLine(r.topLeft(), r.bottomLeft());
    if (e.frame & FrameTop)
        painter.drawLine(r.topLeft(), r.topRight());
    if (e.frame & FrameRight)
        painter.drawLine(r.topRight(), r.bottomRight());
    if (e.frame & FrameBottom)
        painter.drawLine(r.bottomLeft(), r.bottomRight());
}

void paintText(QPainter &painter, const ReportElement &e)
{
    if (e.text.isEmpty())
        return;
    painter.setFont(ReportText::drawingFont(e.font));
    painter.setPen(Qt::black);
    // Laid out texts fit their box (ReportText::fit); one that does not is drawn whole past it,
    // where it is seen, rather than cut at the rule.
    painter.drawText(ReportText::textBox(e), ReportText::textFlags(e) | Qt::TextDontClip, e.text);
}

}  // namespace

void paintPage(QPainter &painter, const ReportPage &page, double pixelsPerMm)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Coordinates and font sizes are both in units, so this one scale serves both. At 600 dpi a
    // millimetre is about 23.62 pixels and the factor about 2.362.
    painter.scale(pixelsPerMm / kUnitsPerMm, pixelsPerMm / kUnitsPerMm);
    for (const ReportElement &e : page.elements) {
        switch (e.kind) {
        case ReportElement::Kind::Text:
            // Text goes first, so the rules stay visible over a text that runs past its box.
            paintText(painter, e);
            paintFrame(painter, e);
            break;
        case ReportElement::Kind::Line:
            painter.setPen(pen(e.penWidth));
            painter.drawLine(QLineF(e.line.p1() * kUnitsPerMm, e.line.p2() * kUnitsPerMm));
            break;
        case ReportElement::Kind::Ellipse:
            painter.setPen(pen(e.penWidth));
            // Keeps the ellipse an outline even when the caller's painter came with a brush.
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(units(e.rect));
            break;
        case ReportElement::Kind::Picture:
            // Never stretched, whoever placed it: drawn in its proportions inside its box.
            if (!e.picture.isNull())
                painter.drawImage(units(ReportPicture::fitted(e.rect, e.picture.size())),
                                  e.picture);
            break;
        }
    }
    painter.restore();
}

QImage renderPage(const ReportPage &page, double dpi)
{
    const double pixelsPerMm = dpi / 25.4;
    // Rounded up so that a last partial pixel is not cut off: A4 at 96 dpi is 793.7 x 1122.5
    // pixels and becomes 794 x 1123.
    QImage image(qCeil(page.size.width() * pixelsPerMm), qCeil(page.size.height() * pixelsPerMm),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(pixelsPerMm * 1000));
    image.setDotsPerMeterY(qRound(pixelsPerMm * 1000));
    // A new QImage holds undefined pixels, and paintPage() draws no background.
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, page, pixelsPerMm);
    return image;
}

namespace {

// QPageSize is given in portrait and the orientation turns it: a 297 x 210 page is passed as 210 x
// 297 with Landscape. A square page counts as portrait. Zero margins keep the paint origin at the
// paper's corner, where the page coordinates start.
QPageLayout layoutFor(const ReportPage &page)
{
    const bool landscape = page.size.width() > page.size.height();
    const QSizeF portrait = landscape ? page.size.transposed() : page.size;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

}  // namespace

namespace {

// Gives false in every case, so a caller can report and leave in one statement; error may be null.
bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

QString paperName(const ReportPage &page)
{
    return QStringLiteral("%1 x %2 mm")
        .arg(page.size.width(), 0, 'f', 0)
        .arg(page.size.height(), 0, 'f', 0);
}

}  // namespace

bool paintReport(QPagedPaintDevice &device, const Report &report, const QList<int> &pages,
                 QString *error)
{
    if (pages.isEmpty())
        return fail(error, QStringLiteral("보고서에 그릴 쪽이 없습니다."));
    // All indexes are checked before the device is touched, so a wrong one cannot stop a job
    // halfway. Indexes count from 0 and the message from 1: index 3 in a report of three pages is
    // reported as page 4 of 3.
    for (int i : pages) {
        if (i < 0 || i >= report.pages.size())
            return fail(error, QStringLiteral("보고서에 %1쪽이 없습니다 (모두 %2쪽).")
                                   .arg(i + 1)
                                   .arg(report.pages.size()));
    }
    const auto setPaper = [&](const ReportPage &page) {
        if (device.setPageLayout(layoutFor(page)))
            return true;
        return fail(error, QStringLiteral("용지를 %1(으)로 맞출 수 없습니다. 프린터가 이 크기의 "
                                          "용지를 지원하는지 확인하세요.")
                               .arg(paperName(page)));
    };
    // The first sheet exists as soon as the painter begins, so its paper has to be set before
    // that. Later pages set theirs just before newPage(), which applies it to the new sheet.
    if (!setPaper(report.pages.at(pages.first())))
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return fail(error, QStringLiteral("인쇄를 시작할 수 없습니다. 프린터가 켜져 있고 "
                                          "연결되어 있는지, 파일이면 그 폴더에 쓸 수 있는지 "
                                          "확인하세요."));
    for (qsizetype n = 0; n < pages.size(); ++n) {
        const ReportPage &page = report.pages.at(pages.at(n));
        if (n > 0) {
            if (!setPaper(page))
                return false;
            if (!device.newPage())
                return fail(error, QStringLiteral("%1쪽을 시작할 수 없습니다. 프린터를 확인하세요.")
                                       .arg(pages.at(n) + 1));
        }
        // The device's full page starts at its paint origin: the layout has no margins.
        const double pixelsPerMm = device.logicalDpiX() / 25.4;
        paintPage(painter, page, pixelsPerMm);
    }
    // Ended by hand because the destructor would drop the result, and with it a failure to
    // complete the job.
    if (!painter.end())
        return fail(error, QStringLiteral("인쇄를 끝맺을 수 없습니다. 프린터를 확인하세요."));
    return true;
}

// A report without pages gives an empty list, which the other overload refuses with a message.
bool paintReport(QPagedPaintDevice &device, const Report &report, QString *error)
{
    QList<int> all;
    for (int i = 0; i < report.pages.size(); ++i)
        all << i;
    return paintReport(device, report, all, error);
}

namespace {

// Written by writePdf() and searched for by isOwnPdf(): after a change, PDFs carrying the former
// name are no longer recognised.
const QString kCreator = QStringLiteral("ZezePay");

QString writeFailure(const QString &fileName, const QSaveFile &file, const QString &paintError)
{
    QString why;
    // The file's own error comes first, since a failed write can also show up as a painting
    // failure. paintError is used only when the file gives none of these causes.
    switch (file.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        why = QStringLiteral("폴더에 쓸 수 없습니다 (쓰기 권한이 없거나 읽기 전용입니다).");
        break;
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
        why = QStringLiteral("쓰는 중에 실패하였습니다 (디스크가 가득 찼을 수 있습니다).");
        break;
    case QFileDevice::RenameError:
        why = QStringLiteral("다 쓴 파일을 제자리로 옮길 수 없습니다.");
        break;
    default:
        why = paintError.isEmpty() ? QStringLiteral("보고서를 그릴 수 없습니다.") : paintError;
        break;
    }
    return QStringLiteral("파일을 만들 수 없습니다: ") + fileName + QLatin1Char('\r') + why;
}

}  // namespace

bool writePdf(const Report &report, const QString &fileName, QString *error)
{
    QSaveFile file(fileName);
    bool painted = false;
    QString paintError;
    if (file.open(QIODevice::WriteOnly)) {
        // The writer finishes the document when painting ends; it leaves the file open.
        QPdfWriter writer(&file);
        writer.setResolution(600);
        writer.setTitle(report.title);
        writer.setCreator(kCreator);
        painted = paintReport(writer, report, &paintError);
    }
    // commit() is not reached when painting failed; QSaveFile then discards its temporary file and
    // the old one stays.
    if (!painted || !file.commit()) {
        if (error)
            *error = writeFailure(fileName, file, paintError);
        return false;
    }
    return true;
}

const QString &pdfCreator()
{
    return kCreator;
}

bool isOwnPdf(const QString &fileName)
{
    // The writer puts the document information near the top; the end is read as well so a
    // writer that moves it there is still recognised.
    constexpr qint64 kSpan = 64 * 1024;
    QFile file;
    if (!openRegularFile(file, fileName).ok())
        return false;  // a FIFO or device under the name is not waited on, and is no PDF of ours
    QByteArray bytes = file.read(kSpan);
    if (!bytes.startsWith("%PDF-"))
        return false;
    // The larger offset keeps the two reads from overlapping: at 100 KiB the second starts at 64
    // KiB and reads the rest, at 200 KiB it starts at 136 KiB and skips the middle.
    if (file.size() > kSpan && file.seek(std::max(kSpan, file.size() - kSpan)))
        bytes += file.readAll();
    // The information strings are written as UTF-16 with a byte order mark.
    QByteArray marker("/Creator (\xfe\xff");
    // High byte first, one byte at a time, as the high byte of an ASCII letter is zero and would
    // end a C string.
    for (const QChar c : kCreator)
        marker.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    // The closing bracket demands the whole name, so a longer creator that merely begins with it
    // does not match.
    return bytes.contains(marker + ')');
}

}  // namespace ReportPainter
