/*
 * Collects elements into bands measured in millimetres and stacks the bands onto pages. ReportBand
 * records elements relative to its own corner; ReportLayout copies them to paper coordinates
 * through place(), which moves the shared cursor y_ down. open_ tells whether a page is in
 * progress and titled_ whether a new page repeats the column header. Page header, footer and
 * column header have to be set before the first band goes in, because they decide the room left.
 * finish() closes the last page, fills in page numbers and fits the texts.
 */
#include "reports/ReportPage.h"

#include "reports/ReportPicture.h"
#include "reports/ReportText.h"

// An empty name matches the first unnamed element. The pointer leads into elements and holds only
// until that list changes.
const ReportElement *ReportPage::find(const QString &name) const
{
    for (const ReportElement &e : elements) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}

QStringList ReportPage::texts() const
{
    QStringList out;
    for (const ReportElement &e : elements) {
        if (e.kind == ReportElement::Kind::Text && !e.text.isEmpty())
            out << e.text;
    }
    return out;
}

QList<ReportElement> ReportPage::unfitted() const
{
    QList<ReportElement> out;
    for (const ReportElement &e : elements) {
        if (!ReportText::fits(e))
            out << e;
    }
    return out;
}

bool Report::allTextFits() const
{
    for (const ReportPage &p : pages) {
        if (!p.unfitted().isEmpty())
            return false;
    }
    return true;
}

// The reference lets the caller adjust the element just added. Adding another may move the list's
// storage, so it must not be kept past the next call.
ReportElement &ReportBand::text(const QRectF &rect, const QString &text, const QFont &font,
                                Qt::Alignment align, int frame, const QString &name)
{
    ReportElement e;
    e.kind = ReportElement::Kind::Text;
    e.rect = rect;
    e.text = text;
    e.font = font;
    e.align = align;
    e.frame = frame;
    e.name = name;
    elements_ << e;
    return elements_.last();
}

ReportElement &ReportBand::box(const QRectF &rect, int frame)
{
    return text(rect, {}, {}, Qt::AlignLeft, frame);
}

ReportElement &ReportBand::line(const QLineF &line, double penWidth)
{
    ReportElement e;
    e.kind = ReportElement::Kind::Line;
    e.line = line;
    // A line from x 50 to x 20 gives a box at x 20, 30 wide, instead of a negative width.
    e.rect = QRectF(line.p1(), line.p2()).normalized();
    e.penWidth = penWidth;
    elements_ << e;
    return elements_.last();
}

ReportElement &ReportBand::ellipse(const QRectF &rect, double penWidth)
{
    ReportElement e;
    e.kind = ReportElement::Kind::Ellipse;
    e.rect = rect;
    e.penWidth = penWidth;
    elements_ << e;
    return elements_.last();
}

ReportElement *ReportBand::picture(const QRectF &rect, const QImage &image)
{
    const QRectF placed = ReportPicture::fitted(rect, image.size());
    if (image.isNull() || placed.isEmpty())
        return nullptr;
    ReportElement e;
    e.kind = ReportElement::Kind::Picture;
    e.rect = placed;
    e.picture = image;
    elements_ << e;
    return &elements_.last();
}

ReportLayout::ReportLayout(QSizeF paper, QMarginsF margins) : paper_(paper), margins_(margins) {}

double ReportLayout::bottom() const
{
    // The lowest y a band may reach: 297 high with a 10 margin and an 8 footer gives 279.
    return paper_.height() - margins_.bottom() - pageFooter_.height();
}

void ReportLayout::place(const ReportBand &band)
{
    ReportPage &page = pages_.last();
    // Each element is copied before it is moved, so one header band can be placed again on every
    // page.
    for (ReportElement e : band.elements()) {
        const QPointF origin(margins_.left(), y_);
        e.rect.translate(origin);
        e.line.translate(origin);
        page.elements << e;
    }
    y_ += band.height();
}

void ReportLayout::checkRoom(double need, bool belowColumnHeader) const
{
    const double room = bottom() - margins_.top() - pageHeader_.height() -
                        (belowColumnHeader ? columnHeader_.height() : 0);
    if (need > room + 0.01)
        throw ReportLayoutError(
            QStringLiteral("보고서를 만들 수 없습니다: 한 묶음의 높이(%1mm)가 한 쪽에 들어갈 "
                           "높이(%2mm)보다 큽니다.")
                .arg(need, 0, 'f', 1)
                .arg(room, 0, 'f', 1));
}

void ReportLayout::startPage()
{
    ReportPage page;
    page.size = paper_;
    pages_ << page;
    y_ = margins_.top();
    open_ = true;
    place(pageHeader_);
    // On the page title() opens, titled_ is still false, so the column header lands below the
    // title and not above it.
    if (titled_)
        place(columnHeader_);
}

void ReportLayout::title(const ReportBand &band)
{
    checkRoom(band.height() + columnHeader_.height(), false);
    if (!open_)
        startPage();
    place(band);
    titled_ = true;
    place(columnHeader_);
}

void ReportLayout::detail(const ReportBand &band, const QList<ReportBand> &children)
{
    if (!open_) {
        titled_ = true;
        startPage();
    }
    double need = band.height();
    for (const ReportBand &c : children)
        need += c.height();
    checkRoom(need, true);
    // Breaking a page that holds just its headers would leave it blank and gain no room. With a 20
    // page header and an 8 column header under a 10 margin, details start at 38; a group of 30 at
    // y 255 would reach 285, past a bottom of 279, and moves on whole.
    const bool pageHoldsDetails = y_ > margins_.top() + pageHeader_.height() + columnHeader_.height() + 0.01;
    if (y_ + need > bottom() + 0.01 && pageHoldsDetails) {
        newPage();
        startPage();
    }
    place(band);
    for (const ReportBand &c : children)
        place(c);
}

void ReportLayout::summary(const ReportBand &band)
{
    checkRoom(band.height(), titled_);
    if (!open_)
        startPage();
    if (y_ + band.height() > bottom() + 0.01) {
        newPage();
        startPage();
    }
    place(band);
}

void ReportLayout::newPage()
{
    // A second call does nothing, and the next page opens only when a band needs it, so finish()
    // adds no blank page.
    if (!open_)
        return;
    // The footer closes the page at its foot.
    y_ = bottom();
    place(pageFooter_);
    open_ = false;
}

Report ReportLayout::finish(const QString &title)
{
    newPage();
    Report r;
    r.title = title;
    r.pages = pages_;
    const QString count = QString::number(pages_.size());
    for (int i = 0; i < r.pages.size(); ++i) {
        for (ReportElement &e : r.pages[i].elements) {
            // Numbers go in before the fit because they change the text's length. The closing
            // brace keeps "{page}" from matching inside "{pages}".
            e.text.replace(QStringLiteral("{page}"), QString::number(i + 1));
            e.text.replace(QStringLiteral("{pages}"), count);
            ReportText::fit(e);
        }
    }
    return r;
}
