#pragma once

#include "codes/CodeListStore.h"

#include <QList>
#include <QString>

class QTableWidget;

// Shows code rows in a two-column grid (code, name). The row of selectCode becomes current,
// else the row at keepRow (kept within the rows), as a table cursor stays near a deleted row.
void fillCodeGrid(QTableWidget *grid, const QList<CodeRow> &rows, Qt::Alignment codeAlignment,
                  const QString &selectCode, int keepRow);

// The row of the grid that is current, when there is one.
std::optional<CodeRow> currentCodeRow(const QTableWidget *grid);
