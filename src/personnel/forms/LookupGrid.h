#pragma once

#include <QList>
#include <QStringList>

class QTableWidget;

// Fills a read-only grid of the personnel windows with rows of texts; the cells of
// centredColumn (-1: none) are centred, as the number columns are.
void fillTextGrid(QTableWidget *grid, const QList<QStringList> &rows, int centredColumn = 0);
