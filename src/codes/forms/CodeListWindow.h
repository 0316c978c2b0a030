#pragma once

#include "codes/CodeListStore.h"
#include "ui/ZezeDialog.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TypedFields;
struct WindowContext;
class TdmZeze;

// The twin windows of departments and positions: a grid of the rows sorted by code, a code box,
// a name box and the buttons save, delete and close. The subclass names the controls and says
// where a double click on the grid leaves the focus.
class CodeListWindow : public ZezeDialog {
    Q_OBJECT
public:
    struct Layout {
        CodeListTable table;
        QString caption;
        QString codeEditName, codeCaption;
        QString nameEditName, nameCaption;
        int nameMaxLength;
        QString codeHeader, nameHeader;
        Qt::Alignment codeAlignment;
        bool doubleClickFocusesName;
        std::function<void(TdmZeze &)> reloadCache;
    };

    CodeListWindow(WindowContext &ctx, Layout layout, QWidget *parent);

    void FormShow();
    void btnSaveClick();
    void btnDelClick();
    void btnCloseClick();
    void DBGrid1DblClick();
    // Leaving the code box: the name of an existing code is put into the name box.
    void codeEditExit();

    QLineEdit *codeEdit() const { return codeEdit_; }
    QLineEdit *nameEdit() const { return nameEdit_; }
    QTableWidget *grid() const { return grid_; }

    // The cache is reloaded however the window closes.
    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void firstShow() override;
    // F9, the close button, the title bar's close: a code or name typed and not saved is
    // asked about first; a save refused keeps the window open.
    void reject() override;

private:
    // Fills the grid again; the row of selectCode becomes current, else the row at keepRow.
    void loadGrid(const QString &selectCode = {}, int keepRow = 0);
    void clearBoxes();

    WindowContext &ctx_;
    Layout layout_;
    CodeListStore store_;
    bool closed_ = false;
    TypedFields *typed_;

    QTableWidget *grid_;
    QLineEdit *codeEdit_;
    QLineEdit *nameEdit_;
    QPushButton *btnSave_;
    QPushButton *btnDel_;
    QPushButton *btnClose_;
};
