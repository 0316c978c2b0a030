#pragma once

#include "data/Money.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>
#include <optional>

class Prompter;
class QAbstractItemModel;
class QTableView;
class QTableWidget;
class QWidget;

// A right-aligned column of numbers shown in a display format (DisplayFormat.h).
class NumberColumnDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit NumberColumnDelegate(QString displayFormat, QObject *parent = nullptr);
    const QString &displayFormat() const { return format_; }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    QString format_;
};

// An amount column ("#,###", "###,##0", "#,###,##0"). The value in the model is what the
// database holds (an integer, a decimal text or a double); an edited cell takes plain digits
// (and a decimal point in a percent column) and stores the exact amount (Money::toSql). Any
// other text ("-", "1,000", more digits than the money type holds) is refused with a message
// and the cell keeps its value; an emptied cell is 0.
class MoneyDelegate : public NumberColumnDelegate {
    Q_OBJECT
public:
    MoneyDelegate(QString displayFormat, Prompter &prompter, QObject *parent = nullptr);

    // A percent column ("상 여 금(%)"): up to four decimals.
    void setFraction(bool on) { fraction_ = on; }
    // The amount a cell's text stands for; nullopt when it is refused.
    std::optional<Money> typedAmount(const QString &text) const;

    QString displayText(const QVariant &value, const QLocale &locale) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

private:
    Prompter &prompter_;
    bool fraction_ = false;
    mutable bool telling_ = false;
};

// A column of fractional numbers (days shown "0.0").
class NumberDelegate : public NumberColumnDelegate {
    Q_OBJECT
public:
    using NumberColumnDelegate::NumberColumnDelegate;

    QString displayText(const QVariant &value, const QLocale &locale) const override;
};

// The look of the program's grids: whole rows selected, one at a time, compact rows, no row
// numbers, column widths in pixels (a missing or negative width leaves the column as it is).
void setupGrid(QTableView *view, const QList<int> &widths = {});
// A QTableWidget with these column titles and widths.
void setupGrid(QTableWidget *table, const QStringList &titles, const QList<int> &widths = {});
// Column titles of a model bound to a grid (a query's field names are not the captions).
void setColumnTitles(QAbstractItemModel *model, const QStringList &titles);
// Whether w lies inside a grid of window (a cell editor): the grid, not the window, minds it.
bool insideGrid(const QWidget *w, const QWidget *window);
