#pragma once

#include "payroll/ItemSlotStore.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

// What the allowance and the deduction item windows share: their grid of defined items, the
// rate box and the way a slot code names its line of the code box.

// One grid column: its title, width and the text a row shows in it.
struct ItemGridColumn {
    QString title;
    int width;
    std::function<QString(const ItemSlot &)> text;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// A read-only grid of whole rows with these columns.
void setupItemGrid(QTableWidget *grid, const QList<ItemGridColumn> &columns);
// Shows the items; the row of selectCode becomes current, else the first.
void fillItemGrid(QTableWidget *grid, const QList<ItemGridColumn> &columns,
                  const QList<ItemSlot> &items, const QString &selectCode = {});
// The columns both grids begin with: code, name and calculation kind.
QList<ItemGridColumn> itemGridStart(const QString &codeTitle, const QString &nameTitle,
                                    const QString &kindTitle);
// Amounts shown "#,###,##0", rates with up to four decimals.
QString gridAmount(Money amount);
QString rateText(double rate);

// The percent box: digits with up to four decimals, 100 to begin with.
QLineEdit *makeRateEdit(QWidget *parent);
QPushButton *makeButton(const QString &name, const QString &text, QWidget *parent);

// The line of the code box that a slot code stands on: its digits less one ("N04" is line 3);
// nothing when the digits are not a number.
std::optional<int> codeLineOf(const QString &code);
