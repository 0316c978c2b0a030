/*
 * Moves code rows into a table widget and reads the current one back, with the code in column 0
 * and the name in column 1.
 */
#include "codes/forms/CodeGrid.h"

#include <QTableWidget>

void fillCodeGrid(QTableWidget *grid, const QList<CodeRow> &rows, Qt::Alignment codeAlignment,
                  const QString &selectCode, int keepRow)
{
    grid->setRowCount(int(rows.size()));
    int current = -1;
    for (int i = 0; i < rows.size(); ++i) {
        auto *code = new QTableWidgetItem(rows[i].code);
        code->setTextAlignment(codeAlignment);
        grid->setItem(i, 0, code);
        grid->setItem(i, 1, new QTableWidgetItem(rows[i].name));
        if (rows[i].code == selectCode)
            current = i;
    }
    if (rows.isEmpty())
        return;
    // After a delete, keepRow can lie past the end: with 4 rows left and keepRow 4, row 3 becomes
    // current. The empty list has returned already, as qBound needs a valid range.
    if (current < 0)
        current = qBound(0, keepRow, int(rows.size()) - 1);
    grid->setCurrentCell(current, 0);
}

std::optional<CodeRow> currentCodeRow(const QTableWidget *grid)
{
    const int row = grid->currentRow();
    if (row < 0 || row >= grid->rowCount())
        return std::nullopt;
    return CodeRow{grid->item(row, 0)->text(), grid->item(row, 1)->text()};
}
