#include "reports/forms/TReportPreview.h"

#include "reports/ReportPainter.h"
#include "reports/forms/PrinterPages.h"
#include "ui/KeyNavigator.h"
#include "ui/ModalRunner.h"
#include "ui/Prompter.h"
#include "ui/SaveTarget.h"
#include "ui/WindowContext.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr double kScreenDpi = 96.0;
// The combo's first entry fits the width; the others are fixed zooms.
constexpr int kFitWidthEntry = 0;
const QList<int> kZoomPercents = {50, 75, 100, 125, 150, 200};
// Room left on each side of a page fitted to the width, so its edge is seen.
constexpr int kPageGap = 8;
// Zooms beyond these draw nothing useful and cost memory.
constexpr double kMinZoom = 0.1;
constexpr double kMaxZoom = 4.0;

QPushButton *button(const QString &caption, const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    // The style's wide minimum would make the bar wider than a small screen: a button may
    // shrink to its caption.
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(caption) + 16);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return b;
}

}  // namespace

TReportPreview::TReportPreview(WindowContext &ctx, Report report, QWidget *parent)
    : ZezeDialog(parent), ctx_(ctx), report_(std::move(report))
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(report_.title);

    btnFirst_ = button(QStringLiteral("처음"), QStringLiteral("btnFirst"), this);
    btnPrior_ = button(QStringLiteral("이전"), QStringLiteral("btnPrior"), this);
    btnNext_ = button(QStringLiteral("다음"), QStringLiteral("btnNext"), this);
    btnLast_ = button(QStringLiteral("마지막"), QStringLiteral("btnLast"), this);
    lblPage_ = new QLabel(this);
    lblPage_->setObjectName(QStringLiteral("lblPage"));
    lblPage_->setMinimumWidth(lblPage_->fontMetrics().horizontalAdvance(QStringLiteral("000 / 000")));
    lblPage_->setAlignment(Qt::AlignCenter);
    cbZoom_ = new QComboBox(this);
    cbZoom_->setObjectName(QStringLiteral("cbZoom"));
    cbZoom_->addItem(QStringLiteral("폭 맞춤"), 0);
    for (int p : kZoomPercents)
        cbZoom_->addItem(QStringLiteral("%1%").arg(p), p);
    btnFitWidth_ = button(QStringLiteral("폭 맞춤(F6)"), QStringLiteral("btnFitWidth"), this);
    btnPrint_ = button(QStringLiteral("인쇄(F8)"), QStringLiteral("btnPrint"), this);
    btnPdf_ = button(QStringLiteral("PDF 저장"), QStringLiteral("btnPdf"), this);
    btnClose_ = button(QStringLiteral("닫기(F9)"), QStringLiteral("btnClose"), this);

    pageView_ = new QLabel;
    pageView_->setObjectName(QStringLiteral("pageView"));
    pageView_->setAlignment(Qt::AlignCenter);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("pageScroll"));
    scroll_->setWidget(pageView_);
    scroll_->setWidgetResizable(false);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);

    auto *bar = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(btnFirst_), static_cast<QWidget *>(btnPrior_),
                       static_cast<QWidget *>(lblPage_), static_cast<QWidget *>(btnNext_),
                       static_cast<QWidget *>(btnLast_)})
        bar->addWidget(w);
    bar->addSpacing(12);
    bar->addWidget(new QLabel(QStringLiteral("배율"), this));
    bar->addWidget(cbZoom_);
    bar->addWidget(btnFitWidth_);
    bar->addStretch();
    bar->addWidget(btnPrint_);
    bar->addWidget(btnPdf_);
    bar->addWidget(btnClose_);
    auto *main = new QVBoxLayout(this);
    main->addLayout(bar);
    main->addWidget(scroll_, 1);
    // A first size for a window opened on its own; shown, it covers the main window.
    resize(860, 700);
    setRoom(WindowRoom::Working);

    connect(btnFirst_, &QPushButton::clicked, this, [this] { firstPage(); });
    connect(btnPrior_, &QPushButton::clicked, this, [this] { priorPage(); });
    connect(btnNext_, &QPushButton::clicked, this, [this] { nextPage(); });
    connect(btnLast_, &QPushButton::clicked, this, [this] { lastPage(); });
    connect(btnPrint_, &QPushButton::clicked, this, [this] { btnPrintClick(); });
    connect(btnPdf_, &QPushButton::clicked, this, [this] { btnSavePdfClick(); });
    connect(btnClose_, &QPushButton::clicked, this, [this] { reject(); });
    connect(btnFitWidth_, &QPushButton::clicked, this, [this] { fitWidth(); });
    connect(cbZoom_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i == kFitWidthEntry)
            fitWidth();
        else if (i > kFitWidthEntry)
            setZoom(cbZoom_->itemData(i).toInt() / 100.0);
    });
    keys().onKey(Qt::Key_PageDown, [this] { nextPage(); });
    keys().onKey(Qt::Key_PageUp, [this] { priorPage(); });
    keys().onKey(Qt::Key_Home, [this] { firstPage(); });
    keys().onKey(Qt::Key_End, [this] { lastPage(); });
    keys().onKey(Qt::Key_F6, [this] { fitWidth(); });
    keys().onKey(Qt::Key_F8, [this] { btnPrintClick(); });
    keys().onKey(Qt::Key_F9, [this] { reject(); });
    // No fields to walk through: Enter presses the focused button.
    keys().pressOnEnter(
        {btnFirst_, btnPrior_, btnNext_, btnLast_, btnFitWidth_, btnPrint_, btnPdf_, btnClose_});

    fitWidth();
}

void TReportPreview::resizeEvent(QResizeEvent *event)
{
    ZezeDialog::resizeEvent(event);
    if (fitWidth_)
        fitWidth();
}

void TReportPreview::showPage(int index)
{
    if (report_.pages.isEmpty())
        return;
    page_ = qBound(0, index, int(report_.pages.size()) - 1);
    // Pages of another paper (a landscape page after portrait ones) fit the width anew.
    if (fitWidth_)
        zoom_ = widthZoom();
    redraw();
}

void TReportPreview::setZoom(double zoom)
{
    fitWidth_ = false;
    zoom_ = qBound(kMinZoom, zoom, kMaxZoom);
    const int i = int(kZoomPercents.indexOf(qRound(zoom_ * 100)));
    {
        // The combo follows the zoom without setting it again; a zoom it does not list shows
        // no entry rather than a wrong one.
        const QSignalBlocker quiet(cbZoom_);
        cbZoom_->setCurrentIndex(i >= 0 ? kFitWidthEntry + 1 + i : -1);
    }
    redraw();
}

double TReportPreview::widthZoom() const
{
    if (report_.pages.isEmpty())
        return 1.0;
    // The vertical scroll bar is counted as shown: a page fitted to the width is taller than
    // the view, and counting it only when it shows would make the zoom swing to and fro.
    const int view = scroll_->width() - 2 * scroll_->frameWidth() -
                     scroll_->verticalScrollBar()->sizeHint().width() - 2 * kPageGap;
    const double pageWidth = report_.pages.at(page_).size.width() / 25.4 * kScreenDpi;
    return qBound(kMinZoom, view / pageWidth, kMaxZoom);
}

void TReportPreview::fitWidth()
{
    const double zoom = widthZoom();
    const bool changed = !fitWidth_ || qAbs(zoom - zoom_) > 0.001 || pageView_->pixmap().isNull();
    fitWidth_ = true;
    zoom_ = zoom;
    {
        const QSignalBlocker quiet(cbZoom_);
        cbZoom_->setCurrentIndex(kFitWidthEntry);
    }
    if (changed)
        redraw();
}

void TReportPreview::redraw()
{
    const int count = int(report_.pages.size());
    lblPage_->setText(QStringLiteral("%1 / %2").arg(count ? page_ + 1 : 0).arg(count));
    btnFirst_->setEnabled(page_ > 0);
    btnPrior_->setEnabled(page_ > 0);
    btnNext_->setEnabled(page_ + 1 < count);
    btnLast_->setEnabled(page_ + 1 < count);
    btnPdf_->setEnabled(count > 0);
    btnPrint_->setEnabled(count > 0);
    if (!count) {
        pageView_->clear();
        return;
    }
    const qreal ratio = devicePixelRatioF();
    QImage image = ReportPainter::renderPage(report_.pages.at(page_), kScreenDpi * zoom_ * ratio);
    image.setDevicePixelRatio(ratio);
    pageView_->setPixmap(QPixmap::fromImage(image));
    pageView_->adjustSize();
}

bool TReportPreview::btnSavePdfClick()
{
    QFileDialog dialog(this, QStringLiteral("PDF로 저장"), ctx_.programFolder,
                       QStringLiteral("PDF 파일 (*.pdf)"));
    dialog.setObjectName(QStringLiteral("SavePdfDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // Asked through the prompter, in Korean, by the output guard.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (ctx_.modal.run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    return savePdf(dialog.selectedFiles().first());
}

bool TReportPreview::savePdf(const QString &fileName)
{
    const auto target = saveTarget(ctx_, this, fileName, OutputKind::Pdf);
    if (!target)
        return false;
    QString error;
    if (!ReportPainter::writePdf(report_, *target, &error)) {
        ctx_.prompter.inform(this, error);
        return false;
    }
    return true;
}

bool TReportPreview::btnPrintClick()
{
    const int count = int(report_.pages.size());
    if (!count)
        return false;  // the button is disabled then; the key does nothing either
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(report_.title);
    // The pages carry their own margins; the printer's would shift them.
    printer.setFullPage(true);
    printer.setCreator(ReportPainter::pdfCreator());
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
    dialog.setMinMax(1, count);
    if (ctx_.modal.run(dialog) != QDialog::Accepted)
        return false;
    const QList<int> pages = pagesToPrint(printer, page_, count);
    if (pages.isEmpty()) {
        ctx_.prompter.inform(this, QStringLiteral("고른 범위에 인쇄할 쪽이 없습니다.\r이 보고서는 "
                                                  "1쪽부터 %1쪽까지입니다.")
                                       .arg(count));
        return false;
    }
    // Printing to a file writes wherever the operator typed: the same guard as a saved PDF.
    if (const QString file = printer.outputFileName(); !file.isEmpty()) {
        const auto target = saveTarget(ctx_, this, file, OutputKind::Pdf);
        if (!target)
            return false;
        printer.setOutputFileName(*target);
    }
    // The pages are picked here; the printer is then told to print all it is given, so that
    // no print system applies the range a second time to the pages already picked.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges(QPageRanges());
    QString error;
    if (!ReportPainter::paintReport(printer, report_, pages, &error)) {
        ctx_.prompter.inform(this, QStringLiteral("인쇄하지 못했습니다.\r") + error);
        return false;
    }
    return true;
}
