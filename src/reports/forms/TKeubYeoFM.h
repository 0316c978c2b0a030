#pragma once

#include "reports/PayslipData.h"
#include "reports/ReportPage.h"
#include "ui/ZezeDialog.h"

#include <QSize>
#include <QUrl>
#include <functional>
#include <optional>

class MaskedEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;
struct WindowContext;

// "급여 명세표": the month and range of employee numbers whose payslips are previewed, written
// to a workbook or to page pictures, in the layout chosen (the legal payslip unless the
// classic one is picked).
class TKeubYeoFM : public ZezeDialog {
    Q_OBJECT
public:
    explicit TKeubYeoFM(WindowContext &ctx, QWidget *parent = nullptr);

    void FormShow();
    // "..." beside either name: the employee picker for the typed name; end picks the last.
    void StartBtnClick(bool end);
    // "검색": checks the selection and previews the payslips.
    void PrintBtnClick();
    // "엑셀변환": the payslips as a workbook in a file the operator chooses, then opened.
    void btnExcelClick();
    // "JPG 변환": one picture per payslip in JPG/ of the program folder, replacing the month's
    // earlier set when the operator agrees.
    void BtnPictureClick();
    // The same into folder, when the output guard lets it.
    void exportPictures(const QString &folder);
    void CloseBtnClick() { reject(); }

    // The layout the preview, the workbook and the pictures follow.
    PayslipLayout payslipLayout() const;

    MaskedEdit *MonthEdit;
    QRadioButton *rbLegal, *rbClassic;
    QLineEdit *Name1Edit, *StartEdit, *Name2Edit, *EndEdit;
    QPushButton *StartBtn, *EndBtn, *PrintBtn, *BtnPicture, *btnExcel, *CloseBtn;
    QWidget *PlDisplay;
    QProgressBar *ProgressBar1;

    // Opens a written workbook with the desktop's program for it; false when there is none.
    // A test puts its own here.
    std::function<bool(const QUrl &)> openFile;

protected:
    void firstShow() override { FormShow(); }

private:
    struct Selected {
        PayslipSelection selection;
        QList<PayslipRow> rows;
    };
    // The selection checked and its rows read, every refusal told; nullopt when there is
    // nothing to show.
    std::optional<Selected> selectedRows();
    // The payslip pages of the rows; nullopt, told, when they cannot be laid out.
    std::optional<Report> payslipReport(const Selected &selected);
    std::optional<QString> chooseWorkbookFile(const QString &payMonth);
    // PlDisplay with its bar at 0 of total, or hidden for total 0.
    void showProgress(const QString &text, int total);
    void progressed(int done);

    WindowContext &ctx_;
    QLabel *lblDisplay_;
    QSize sizeBeforeProgress_;  // while the panel shows
};
