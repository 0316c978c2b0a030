#pragma once

#include "attendance/DailyEntryWorkplace.h"
#include "support/ui/WindowTest.h"
#include "ui/KeyPress.h"

#include <QTableWidget>

// A fresh workplace with the scripted prompter and modal runner the day-to-day entry windows
// (attendance, its inquiry, advances, forced amounts) are opened with.
class DailyEntryWindowTest : public WindowTest<DailyEntryWorkplace> {
protected:
    // The texts of some columns of a grid, each row's joined by "|".
    static QStringList gridRows(const QTableWidget *grid, const QList<int> &cols)
    {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells;
            for (int c : cols)
                cells << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    static QString pictureDir()
    {
        return pictureFolder(QStringLiteral("zeze-daily-entry-pictures"));
    }
};
