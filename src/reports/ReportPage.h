#pragma once

#include "data/DataValueError.h"

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>

// A prepared report: pages of placed elements, in millimetres from the paper's top left.
// Reports build it band by band (ReportLayout); ReportPainter draws it on the preview, a PDF or
// a picture; tests read it (which text stands where, on which page).

// Which sides of a box are ruled.
enum ReportFrame : int {
    FrameNone = 0,
    FrameLeft = 1,
    FrameTop = 2,
    FrameRight = 4,
    FrameBottom = 8,
    FrameAll = 15,
};

// How a text may take more than one line.
enum class TextWrap { None, Words, Anywhere };

struct ReportElement {
    enum class Kind { Text, Line, Ellipse, Picture };
    Kind kind = Kind::Text;
    QString name;          // the field's name on its form ("qn1", "TitleQrLB"); may be empty
    QRectF rect;           // mm; for a line the box its two ends span
    QLineF line;           // mm, lines only
    QString text;
    QFont font;            // point size as printed
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    TextWrap wrap = TextWrap::None;  // set by the fit when one line cannot hold the text
    int frame = FrameNone;
    double penWidth = 0.2; // mm, of frames, lines and ellipses
    QImage picture;
};

struct ReportPage {
    QSizeF size{210, 297};  // mm
    QList<ReportElement> elements;

    // The first element of that name, or nullptr.
    const ReportElement *find(const QString &name) const;
    // The texts of the page in the order placed.
    QStringList texts() const;
    // The text elements whose text does not stand whole inside their box.
    QList<ReportElement> unfitted() const;
};

struct Report {
    QString title;  // the preview's caption
    QList<ReportPage> pages;

    // True when every text of every page stands whole inside its box.
    bool allTextFits() const;
};

// A band higher than the room a page has for it: placed, it would run off the paper.
class ReportLayoutError : public DataValueError {
public:
    using DataValueError::DataValueError;
};

// One band: elements placed relative to the band's top left, and its height.
class ReportBand {
public:
    explicit ReportBand(double height = 0) : height_(height) {}

    double height() const { return height_; }
    void setHeight(double h) { height_ = h; }
    const QList<ReportElement> &elements() const { return elements_; }

    ReportElement &text(const QRectF &rect, const QString &text, const QFont &font,
                        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
                        int frame = FrameNone, const QString &name = {});
    // A ruled box without text.
    ReportElement &box(const QRectF &rect, int frame = FrameAll);
    ReportElement &line(const QLineF &line, double penWidth = 0.2);
    ReportElement &ellipse(const QRectF &rect, double penWidth = 0.2);
    // The picture in its own proportions, as large as rect allows and centred in it. A null
    // picture (one that could not be read) places nothing and gives nullptr.
    ReportElement *picture(const QRectF &rect, const QImage &image);

private:
    double height_;
    QList<ReportElement> elements_;
};

// Stacks bands onto pages: the page header on top of each page, the title on the first, the
// column header below them, then details (each with its child bands kept on the same page),
// the summary after the last, and the page footer at the foot of each page. A band that does
// not fit below what is placed goes to a new page; newPage() breaks at once; a band higher
// than a whole page has room for throws ReportLayoutError. In texts of the page header and
// footer "{page}" and "{pages}" become the page's number and the count. finish() fits every
// text to its box (ReportText::fit).
class ReportLayout {
public:
    ReportLayout(QSizeF paper = {210, 297}, QMarginsF margins = {10, 10, 10, 10});

    double width() const { return paper_.width() - margins_.left() - margins_.right(); }

    void setPageHeader(const ReportBand &band) { pageHeader_ = band; }
    void setPageFooter(const ReportBand &band) { pageFooter_ = band; }
    void setColumnHeader(const ReportBand &band) { columnHeader_ = band; }
    void title(const ReportBand &band);
    // A detail band and the child bands printed right below it.
    void detail(const ReportBand &band, const QList<ReportBand> &children = {});
    void summary(const ReportBand &band);
    void newPage();

    Report finish(const QString &title);

private:
    void startPage();
    void place(const ReportBand &band);
    // Throws when a band of that height (with its children) cannot stand on any page.
    void checkRoom(double need, bool belowColumnHeader) const;
    double bottom() const;

    QSizeF paper_;
    QMarginsF margins_;
    ReportBand pageHeader_, pageFooter_, columnHeader_;
    QList<ReportPage> pages_;
    double y_ = 0;
    bool open_ = false;
    bool titled_ = false;
};
