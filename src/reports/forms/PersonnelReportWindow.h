#pragma once

#include "reports/PersonnelRecords.h"
#include "reports/ReportPage.h"
#include "ui/ZezeDialog.h"

#include <optional>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
struct WindowContext;

// The selection both personnel reports share: the first and the last employee of a range of
// numbers, each found by name through the picker, or one blank form; "인쇄" previews.
class PersonnelReportWindow : public ZezeDialog {
    Q_OBJECT
public:
    void FormShow();
    // "..." or Enter in a name: the picker for the typed name; the name and number take what
    // was chosen (both empty when nothing was), and the focus moves on.
    void StartBtnClick(bool end);
    // "인쇄": checks the range (both numbers given, turned round when backwards), reads the
    // employees and previews their pages; with "빈 문서로 양식을 출력" one blank form.
    void PrintBtnClick();
    void CloseBtnClick() { reject(); }

    QLineEdit *Name1Edit, *StartEdit, *Name2Edit, *EndEdit;
    QPushButton *StartBtn, *EndBtn, *PrintBtn, *CloseBtn;
    QCheckBox *MunSerCB;

protected:
    PersonnelReportWindow(WindowContext &ctx, const QString &startCaption,
                          const QString &endCaption, QWidget *parent);
    void firstShow() override { FormShow(); }

    // The fields grid, for a window that adds a row below the range (row 2 onwards is free).
    QGridLayout *fields() const { return fields_; }
    // Where the focus goes after the last employee was picked.
    virtual QWidget *afterRange() const;
    // A refusal of the window's own fields, told and focused; false stops the print.
    virtual bool checkFields() { return true; }
    virtual Report report(const QList<PersonnelRecords> &records) = 0;
    virtual Report blankReport() = 0;
    // The preview's class name.
    virtual QString previewName() const = 0;
    // Adds the blank box and the buttons, after any field of the window's own, so Enter
    // walks the range, those fields, then the box.
    void finishLayout();

    WindowContext &ctx_;

private:
    std::optional<QList<PersonnelRecords>> readRange();
    QGridLayout *fields_;
};
