#pragma once

#include "reports/CertificateData.h"
#include "ui/ZezeDialog.h"

#include <optional>

class DateEdit;
class QCheckBox;
class QLineEdit;
class QPushButton;
struct Report;
struct WindowContext;

// "경력/재직/퇴직 증명서 발급": one employee's certificate, or the blank form, shown in the
// print preview. The menu command names the kind.
class TJeungMyeongSerFM : public ZezeDialog {
    Q_OBJECT
public:
    TJeungMyeongSerFM(WindowContext &ctx, CertificateKind kind, QWidget *parent = nullptr);

    CertificateKind kind() const { return kind_; }

    void FormShow();
    // Enter in the name or "...": the employee picker for the typed name.
    void BitBtn1Click();
    // F8: checks the selection, fills the certificate and shows it in the preview.
    void btnPrintClick();
    void btnCloseClick() { reject(); }

    // The certificate the fields ask for, or nothing after the operator was told why not.
    std::optional<Report> prepare();

    QLineEdit *CodeEdit;  // the employee's name
    QLineEdit *NameEdit;  // the number the picker returned
    QPushButton *BitBtn1;
    DateEdit *DateEdit_;
    QLineEdit *UseEdit;
    QCheckBox *MunSerCB;
    QPushButton *btnPrint, *btnClose;

protected:
    void firstShow() override { FormShow(); }

private:
    std::optional<CertificateContent> content();

    WindowContext &ctx_;
    CertificateKind kind_;
};
