#pragma once

#include "insurance/PremiumCalculator.h"
#include "ui/ZezeDialog.h"

class MaskedEdit;
class QLabel;
class QPushButton;
class QStatusBar;
class QWidget;
struct WindowContext;

// "국민연금/고용보험/건강보험 보험료 납입내역": the year whose payment statement of one social
// insurance is previewed. The menu command names the insurance.
class TfrmPrInsu : public ZezeDialog {
    Q_OBJECT
public:
    TfrmPrInsu(WindowContext &ctx, InsuKind kind, QWidget *parent = nullptr);

    InsuKind kind() const { return kind_; }

    void FormShow();
    // F11: checks the year, reads the statement and shows it in the modal preview.
    void btnPreviewClick();
    // Enter in the year: previews when a year is typed and the preview is not already running.
    void medYearEnter();
    void btnCloseClick() { reject(); }

    QLabel *lbl1;  // hidden: "1" pension, "2" employment, "3" health
    MaskedEdit *medYear;
    QPushButton *btnPreview, *btnClose;
    QStatusBar *sb1;

protected:
    void firstShow() override { FormShow(); }

private:
    void preview(int year);

    WindowContext &ctx_;
    InsuKind kind_;
};

inline const QString kStatementWait = QStringLiteral("  잠시만 기다려 주세요..시간이 조금 걸립니다.");
