#pragma once

#include "reports/ReportPage.h"
#include "ui/ZezeDialog.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
struct WindowContext;

// The modal preview of a prepared report: one page at a time at the chosen zoom, page
// navigation, printing, and saving the report as a PDF file.
class TReportPreview : public ZezeDialog {
    Q_OBJECT
public:
    TReportPreview(WindowContext &ctx, Report report, QWidget *parent = nullptr);

    const Report &report() const { return report_; }
    int pageIndex() const { return page_; }
    double zoom() const { return zoom_; }

    void showPage(int index);
    void setZoom(double zoom);  // 1.0 = the paper's size on a 96 dpi screen
    void firstPage() { showPage(0); }
    void priorPage() { showPage(page_ - 1); }
    void nextPage() { showPage(page_ + 1); }
    void lastPage() { showPage(int(report_.pages.size()) - 1); }
    // Asks for a file name and writes the PDF; true when written.
    bool btnSavePdfClick();
    // Writes the PDF to fileName, telling the operator when it fails.
    bool savePdf(const QString &fileName);
    // Asks for a printer through the system's print dialog and prints; true when printed.
    bool btnPrintClick();

private:
    void redraw();

    WindowContext &ctx_;
    Report report_;
    int page_ = 0;
    double zoom_ = 1.0;

    QScrollArea *scroll_;
    QLabel *pageView_;
    QLabel *lblPage_;
    QComboBox *cbZoom_;
    QPushButton *btnFirst_, *btnPrior_, *btnNext_, *btnLast_, *btnPrint_, *btnPdf_, *btnClose_;
};
