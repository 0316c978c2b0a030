#pragma once

#include "personnel/PersonnelWorkplace.h"
#include "support/ui/WindowTest.h"
#include "ui/KeyPress.h"

#include <QTableWidget>

// A fresh workplace with the scripted prompter and modal runner the personnel windows and
// look-ups are opened with.
class PersonnelWindowTest : public WindowTest<PersonnelWorkplace> {
protected:
    static QStringList column(const QTableWidget *grid, int col)
    {
        QStringList out;
        for (int i = 0; i < grid->rowCount(); ++i)
            out << (grid->item(i, col) ? grid->item(i, col)->text() : QString());
        return out;
    }
};
