#pragma once

#include "codes/InsaCodeStore.h"
#include "ui/ZezeDialog.h"

#include <array>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TypedFields;
struct WindowContext;

// "인사관련코드 등록": the eight groups of personnel codes, one tab each. Every tab has its own
// grid, code box, name box and buttons, named with the tab's number (edNo01 ... btnClose08),
// and all tabs behave alike on the group of the tab shown.
class TfrmSaCode : public ZezeDialog {
    Q_OBJECT
public:
    explicit TfrmSaCode(WindowContext &ctx, QWidget *parent = nullptr);

    void FormShow();
    // The tab shown changed: its group becomes current and its grid is filled.
    void PageControl1Change();
    void btnSaveClick();
    void btnDelClick();
    void btnClearClick();
    void btnCloseClick();
    // Double click or Enter on the grid: the selected row goes into the boxes.
    void dbGridDblClick();
    // Enter in the code box.
    void edNoKeyEnter();

    const QString &currentGroup() const { return group_; }

protected:
    void firstShow() override;
    // Every way out (F9, the close button, the title bar) asks about codes typed in any tab
    // and not yet saved.
    void reject() override;

private:
    struct Tab {
        QWidget *page = nullptr;
        QLineEdit *edNo = nullptr;
        QLineEdit *edName = nullptr;
        QTableWidget *grid = nullptr;
        QPushButton *btnClear = nullptr;
        QPushButton *btnSave = nullptr;
        QPushButton *btnDel = nullptr;
        QPushButton *btnClose = nullptr;
    };

    Tab makeTab(int index, const QString &codeCaption, const QString &nameCaption);
    Tab &current();
    // Fills the current tab's grid; the row of selectCode becomes current, else the row at keepRow.
    void loadGrid(const QString &selectCode = {}, int keepRow = 0);
    void clearBoxes();
    // Saves the boxes of every tab something was typed in; false when one could not be saved
    // (that tab is shown with its boxes as typed).
    bool saveTypedTabs();

    WindowContext &ctx_;
    InsaCodeStore store_;
    QString group_ = QStringLiteral("01");

    TypedFields *typed_;
    QTabWidget *pages_;
    std::array<Tab, InsaCodeStore::groupCount> tabs_;
};
