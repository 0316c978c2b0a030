#include "reports/forms/TReportPreview.h"

#include "reports/ReportPainter.h"
#include "ui/KeyNavigator.h"
#include "ui/ModalRunner.h"
#include "ui/Prompter.h"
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
#include <QVBoxLayout>

namespace {

constexpr double kScreenDpi = 96.0;
const QList<int> kZoomPercents = {50, 75, 100, 125, 150, 200};

QPushButton *button(const QString &caption, const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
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
    lblPage_->setMinimumWidth(70);
    lblPage_->setAlignment(Qt::AlignCenter);
    cbZoom_ = new QComboBox(this);
    cbZoom_->setObjectName(QStringLiteral("cbZoom"));
    for (int p : kZoomPercents)
        cbZoom_->addItem(QStringLiteral("%1%").arg(p), p);
    btnPrint_ = button(QStringLiteral("인쇄(F8)"), QStringLiteral("btnPrint"), this);
    btnPdf_ = button(QStringLiteral("PDF 저장"), QStringLiteral("btnPdf"), this);
    btnClose_ = button(QStringLiteral("닫기(F9)"), QStringLiteral("btnClose"), this);

    pageView_ = new QLabel;
    pageView_->setObjectName(QStringLiteral("pageView"));
    pageView_->setAlignment(Qt::AlignCenter);
    scroll_ = new QScrollArea(this);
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
    bar->addStretch();
    bar->addWidget(btnPrint_);
    bar->addWidget(btnPdf_);
    bar->addWidget(btnClose_);
    auto *main = new QVBoxLayout(this);
    main->addLayout(bar);
    main->addWidget(scroll_, 1);
    resize(860, 900);

    connect(btnFirst_, &QPushButton::clicked, this, [this] { firstPage(); });
    connect(btnPrior_, &QPushButton::clicked, this, [this] { priorPage(); });
    connect(btnNext_, &QPushButton::clicked, this, [this] { nextPage(); });
    connect(btnLast_, &QPushButton::clicked, this, [this] { lastPage(); });
    connect(btnPrint_, &QPushButton::clicked, this, [this] { btnPrintClick(); });
    connect(btnPdf_, &QPushButton::clicked, this, [this] { btnSavePdfClick(); });
    connect(btnClose_, &QPushButton::clicked, this, [this] { reject(); });
    connect(cbZoom_, &QComboBox::currentIndexChanged, this,
            [this](int i) { setZoom(cbZoom_->itemData(i).toInt() / 100.0); });
    keys().onKey(Qt::Key_PageDown, [this] { nextPage(); });
    keys().onKey(Qt::Key_PageUp, [this] { priorPage(); });
    keys().onKey(Qt::Key_Home, [this] { firstPage(); });
    keys().onKey(Qt::Key_End, [this] { lastPage(); });
    keys().onKey(Qt::Key_F8, [this] { btnPrintClick(); });
    keys().onKey(Qt::Key_F9, [this] { reject(); });
    // No fields to walk through: Enter presses the focused button.
    keys().pressOnEnter({btnFirst_, btnPrior_, btnNext_, btnLast_, btnPrint_, btnPdf_, btnClose_});

    cbZoom_->setCurrentIndex(int(kZoomPercents.indexOf(100)));
    redraw();
}

void TReportPreview::showPage(int index)
{
    if (report_.pages.isEmpty())
        return;
    page_ = qBound(0, index, int(report_.pages.size()) - 1);
    redraw();
}

void TReportPreview::setZoom(double zoom)
{
    zoom_ = zoom;
    const int i = int(kZoomPercents.indexOf(qRound(zoom * 100)));
    if (i >= 0 && cbZoom_->currentIndex() != i)
        cbZoom_->setCurrentIndex(i);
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
    if (ctx_.modal.run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    return savePdf(dialog.selectedFiles().first());
}

bool TReportPreview::savePdf(const QString &fileName)
{
    QString error;
    if (!ReportPainter::writePdf(report_, fileName, &error)) {
        ctx_.prompter.inform(this, error);
        return false;
    }
    return true;
}

bool TReportPreview::btnPrintClick()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(report_.title);
    // The pages carry their own margins; the printer's would shift them.
    printer.setFullPage(true);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    if (ctx_.modal.run(dialog) != QDialog::Accepted)
        return false;
    if (!ReportPainter::paintReport(printer, report_)) {
        ctx_.prompter.inform(this, QStringLiteral("인쇄할 수 없습니다. 프린터를 확인하세요."));
        return false;
    }
    return true;
}
