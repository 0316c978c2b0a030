/*
 * Rebuilds a table widget from rows of text, with a new item for each text.
 */
#include "personnel/forms/LookupGrid.h"

#include <QTableWidget>

void fillTextGrid(QTableWidget *grid, const QList<QStringList> &rows, int centredColumn)
{
    // Going through zero rows deletes the old items, so shorter rows leave no stale cells.
    grid->setRowCount(0);
    grid->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        for (int c = 0; c < rows[i].size(); ++c) {
            auto *item = new QTableWidgetItem(rows[i][c]);
            if (c == centredColumn)
                item->setTextAlignment(Qt::AlignCenter);
            grid->setItem(i, c, item);
        }
    }
}
