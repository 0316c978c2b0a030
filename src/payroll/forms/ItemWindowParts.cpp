/*
 * Free helpers for windows that list payroll items: they size and fill a grid from a list of
 * column descriptions and build the rate box and buttons. The same column list must go first to
 * setupItemGrid and then to fillItemGrid, since one sets up the columns and the other writes cells
 * by column position. codeLineOf turns an item's code into a line of the code box.
 */
#include "payroll/forms/ItemWindowParts.h"

#include "data/DisplayFormat.h"
#include "ui/GridHelpers.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>

void setupItemGrid(QTableWidget *grid, const QList<ItemGridColumn> &columns)
{
    QStringList titles;
    QList<int> widths;
    for (const ItemGridColumn &c : columns) {
        titles << c.title;
        widths << c.width;
    }
    setupGrid(grid, titles, widths);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setStretchLastSection(true);
}

void fillItemGrid(QTableWidget *grid, const QList<ItemGridColumn> &columns,
                  const QList<ItemSlot> &items, const QString &selectCode)
{
    grid->clearContents();
    // Row numbers match positions in items, so a caller can use the grid's current row as an index
    // into its list while both stay unchanged.
    grid->setRowCount(int(items.size()));
    int current = 0;
    for (int row = 0; row < items.size(); ++row) {
        for (int col = 0; col < columns.size(); ++col) {
            auto *cell = new QTableWidgetItem(columns[col].text(items[row]));
            cell->setTextAlignment(columns[col].alignment);
            grid->setItem(row, col, cell);
        }
        if (items[row].SuGongNo == selectCode)
            current = row;
    }
    if (!items.isEmpty())
        grid->setCurrentCell(current, 0);
}

QList<ItemGridColumn> itemGridStart(const QString &codeTitle, const QString &nameTitle,
                                    const QString &kindTitle)
{
    return {
        {codeTitle, 70, [](const ItemSlot &s) { return s.SuGongNo; }, Qt::AlignCenter},
        {nameTitle, 130, [](const ItemSlot &s) { return s.SuGongName; }},
        {kindTitle, 100, [](const ItemSlot &s) { return kindGridName(s.GuType); }},
    };
}

QString gridAmount(Money amount)
{
    return formatMoney(amount, QStringLiteral("#,###,##0"));
}

QString rateText(double rate)
{
    return formatNumber(rate, QStringLiteral("0.####"));
}

QLineEdit *makeRateEdit(QWidget *parent)
{
    auto *edit = new QLineEdit(QStringLiteral("100"), parent);
    edit->setObjectName(QStringLiteral("cedRate"));
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,6}(\\.\\d{0,4})?")), edit));
    return edit;
}

QPushButton *makeButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

std::optional<int> codeLineOf(const QString &code)
{
    bool ok = false;
    // The first character is skipped unread, and an empty code gives nothing. "N00" gives -1,
    // which is a value and not nothing, so a caller must tell the two apart; a combo box takes -1
    // as no choice.
    const int n = code.mid(1).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return n - 1;
}
