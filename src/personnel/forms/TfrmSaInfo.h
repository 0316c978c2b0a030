#pragma once

#include "personnel/forms/SaInfoPages.h"
#include "ui/ZezeDialog.h"

#include <array>

class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class TdmZeze;
class TypedFields;
struct WindowContext;

// "인사 정보": the detail records of the registered employees in eight tabs. The bar of four
// buttons under the tabs acts on the tab shown.
class TfrmSaInfo : public ZezeDialog {
    Q_OBJECT
public:
    explicit TfrmSaInfo(WindowContext &ctx, QWidget *parent = nullptr);

    // Every way out asks about what was typed and not saved.
    void reject() override;

    enum Tab { Personal, License, Family, School, PreWork, Guarantee, Bal, Sang, TabCount };

    void FormShow();
    // "표시 구분": the list again, in-service employees or all.
    void rebuildEmployeeList();
    // The employee under the list's cursor becomes the current one.
    void chooseEmployee(int row);
    // A tab is shown: its lists are filled and its rows loaded.
    void PageControl1Change(int index);
    // Double click on a grid row: the row fills the fields (ShowDetail).
    void gridDblClick(Tab tab);
    void btnClearClick();
    void btnSaveClick();
    void btnDelClick();
    void btnCloseClick();
    // Enter in a guarantor's post-code field (part 1 or 2).
    void postNoEnter(int part);

    void showTab(Tab tab);
    const QString &CurEmpNo() const { return curEmpNo_; }
    Tab currentTab() const;
    // RowLoaded of a grid tab: the rowid of the row a double click loaded, 0 when none.
    qint64 loadedRowId(Tab tab) const;
    void setToday(const QString &day) { today_ = day; }

protected:
    void firstShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SaInfoGridTab *gridTab(Tab tab);
    const SaInfoGridTab *gridTab(Tab tab) const;
    QWidget *firstFieldOf(Tab tab);
    void fillLists(Tab tab);
    // Shows the tab's records; Save and Delete stay enabled only when they and the tab's code
    // lists loaded. The loaders below return false after a failed read (reported).
    void loadTab(Tab tab);
    bool loadGrid(SaInfoGridTab &t);
    bool showPersonal();
    bool showGuarantees();
    void clearTab(Tab tab);
    void clearPersonal();
    void clearGuarantees();
    // The saves of the tab shown: false after a refusal or a failure (reported).
    bool saveTab();
    bool savePersonal();
    bool saveGridRow(SaInfoGridTab &t);
    bool saveGuarantees();
    // What was typed is saved or let go by the operator's word; false when the window must
    // stay as it is (the save was refused or failed).
    bool settleTyped();
    // The personal row or the guarantees: asked, deleted, the tab cleared.
    void deleteWhole(bool (*exists)(TdmZeze &, const QString &),
                     bool (*remove)(TdmZeze &, const QString &), void (TfrmSaInfo::*clear)());
    void deleteGridRow(SaInfoGridTab &t);
    void clearAllLoaded();

    WindowContext &ctx_;
    QString today_;
    QString curEmpNo_;
    QStringList empNos_;

    QRadioButton *rbWork_;
    QRadioButton *rbAll_;
    QTableWidget *dbGrid00_;
    QTabWidget *pages_;
    PersonalPage personal_;
    GuaranteePage guarantee_;
    std::array<SaInfoGridTab, TabCount> gridTabs_;  // only the grid tabs are used
    QPushButton *btnClear_;
    QPushButton *btnSave_;
    QPushButton *btnDel_;
    bool listsRead_ = true;  // the code lists of the tab shown last
    QPushButton *btnClose_;
    TypedFields *typed_;
    Tab shownTab_ = Personal;  // the tab whose fields were last loaded
};
