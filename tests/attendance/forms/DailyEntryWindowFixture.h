#pragma once

#include "attendance/DailyEntryWorkplace.h"
#include "support/ui/WindowTest.h"
#include "ui/KeyPress.h"

#include <QPushButton>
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

    // Enter on each named button of window moves the focus on: the button neither asks (a
    // delete) nor closes the window. A Yes is queued so that a question asked would act.
    void expectEnterPassesOver(QWidget &window, std::initializer_list<const char *> buttons)
    {
        prompter.answer(true);
        for (const char *name : buttons) {
            auto *button = child<QPushButton>(window, QString::fromLatin1(name));
            button->setFocus();
            pressKey(button, Qt::Key_Return);
            EXPECT_NE(window.focusWidget(), button) << name;
            EXPECT_TRUE(prompter.questions().isEmpty()) << name;
            EXPECT_TRUE(window.isVisible()) << name;
        }
    }
};
