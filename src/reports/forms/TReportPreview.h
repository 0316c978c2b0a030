#pragma once

#include "reports/ReportPage.h"
#include "ui/ZezeDialog.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
struct WindowContext;

// The modal preview of a prepared report: one page at a time at the chosen zoom (at first as
// wide as the window), page navigation, printing the pages the print dialog asks for, and
// saving the report as a PDF file. It opens over the main window, within the screen.
class TReportPreview : public ZezeDialog {
    Q_OBJECT
public:
    TReportPreview(WindowContext &ctx, Report report, QWidget *parent = nullptr);

    const Report &report() const { return report_; }
    int pageIndex() const { return page_; }
    double zoom() const { return zoom_; }

    bool fitsWidth() const { return fitWidth_; }

    void showPage(int index);
    void setZoom(double zoom);  // 1.0 = the paper's size on a 96 dpi screen
    // The zoom that makes the page as wide as the view, kept while the window changes size.
    void fitWidth();
    void firstPage() { showPage(0); }
    void priorPage() { showPage(page_ - 1); }
    void nextPage() { showPage(page_ + 1); }
    void lastPage() { showPage(int(report_.pages.size()) - 1); }
    // Asks for a file name and writes the PDF; true when written.
    bool btnSavePdfClick();
    // Writes the PDF to fileName when the output guard lets it (asking before an earlier PDF of
    // this program is replaced), telling the operator when it refuses or the write fails.
    bool savePdf(const QString &fileName);
    // Asks for a printer through the system's print dialog and prints; true when printed. A
    // printer writing to a file is held to the same guard as a saved PDF.
    bool btnPrintClick();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void redraw();
    // The zoom at which the current page fills the width of the view.
    double widthZoom() const;

    WindowContext &ctx_;
    Report report_;
    int page_ = 0;
    double zoom_ = 1.0;
    bool fitWidth_ = true;

    QScrollArea *scroll_;
    QLabel *pageView_;
    QLabel *lblPage_;
    QComboBox *cbZoom_;
    QPushButton *btnFirst_, *btnPrior_, *btnNext_, *btnLast_, *btnFitWidth_, *btnPrint_, *btnPdf_,
        *btnClose_;
};
