#pragma once

#include "payroll/ItemSlotStore.h"
#include "ui/ZezeDialog.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class CurrencyEdit;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TypedFields;
struct WindowContext;

// One grid column of an item window: its title, width and the text a row shows in it.
struct ItemGridColumn {
    QString title;
    int width;
    std::function<QString(const ItemSlot &)> text;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};
// The columns both grids begin with: code, name and calculation kind.
QList<ItemGridColumn> itemGridStart(const QString &codeTitle, const QString &nameTitle,
                                    const QString &kindTitle);
// Amounts shown "#,###,##0", rates with up to four decimals.
QString gridAmount(Money amount);
QString rateText(const Decimal &rate);

// What the allowance and the deduction item windows share: the code, name, kind, amount and
// rate boxes, the grid of the defined items of their group, the three buttons with F3, F5 and
// F9, and the way a chosen code, a save and a delete go. The subclass lays the controls out,
// adds its own and fills and reads the entry.
class ItemWindow : public ZezeDialog {
    Q_OBJECT
public:
    struct Setup {
        ItemGroup group;
        QString caption;
        QString codeBox, nameBox, kindBox;  // object names
        QList<ItemGridColumn> columns;
    };

    void FormShow();
    void ExDBGrid1DblClick();
    // Every way out asks about what was typed and not saved.
    void reject() override;
    void btnCloseClick();

    virtual void btnSaveClick() = 0;
    virtual void btnDelClick() = 0;
    virtual void ClearItemFields() = 0;
    // The entry from the grid's current row.
    virtual void ShowItem() = 0;

    // The item caches are reloaded however the window closes.
    void done(int result) override;

protected:
    ItemWindow(WindowContext &ctx, Setup setup, QWidget *parent);

    void firstShow() override;
    // The entry now shows the item of the chosen code (or nothing): nothing typed since.
    void entryShown();

    // Fills the grid again and stands on the row of selectCode, else on the first.
    void loadGrid(const QString &selectCode = {});
    const ItemSlot *currentItem() const;
    // The code chosen in the code box; "" when none.
    QString chosenCode() const;
    // Puts the code box on the line of a slot code ("N04" is line 3). False when the code's
    // digits are not a number.
    bool showCode(const QString &code);
    // A code chosen in the code box: the grid moves to its item and shows it, or the entry is
    // emptied for a new item in that slot.
    void codeChanged();
    // The entry shows the item of code, or is emptied for a new item in that slot.
    void showChosen(const QString &code);
    // Writes the entry of code through write: a refusal is shown and sends the focus back;
    // a written item leaves the grid on it, the entry empty and no code chosen.
    void save(const QString &code, const std::function<std::optional<EntryRefusal>()> &write);
    // Deletes the item of a grid row, with the message when that fails, and reloads the grid.
    void deleteItem(const ItemSlot &item);
    // Save, delete and close at the right.
    QHBoxLayout *buttonRow() const;
    void setEnterOrder(const QList<QWidget *> &order);

    WindowContext &ctx_;
    ItemSlotStore store_;

    QComboBox *code_;
    QLineEdit *name_;
    QComboBox *kind_;
    CurrencyEdit *amount_;
    QLineEdit *rate_;
    QPushButton *btnSave_;
    QPushButton *btnDel_;
    QPushButton *btnClose_;
    QTableWidget *grid_;

private:
    // What was typed is saved or let go by the operator's word; false when the window must
    // stay as it is (the save was refused or failed).
    bool settleTyped();

    Setup setup_;
    TypedFields *typed_;
    QString shownCode_;  // the code whose entry the fields hold
    QList<ItemSlot> items_;
    bool closed_ = false;
};
