#pragma once

#include "support/ui/WindowTest.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

// A fresh workplace with the scripted prompter and modal runner a code window is opened with.
class CodesWindowTest : public WindowTest<> {
protected:
    // A key pressed where the focus is, travelling through the window's key handling.
    static void press(QWidget &window, int key)
    {
        QWidget *target = window.focusWidget() ? window.focusWidget() : &window;
        const QString text = key == Qt::Key_Return ? QStringLiteral("\r") : QString();
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &up);
        QApplication::processEvents();
    }

    static QStringList gridRows(const QTableWidget *grid)
    {
        QStringList rows;
        for (int i = 0; i < grid->rowCount(); ++i)
            rows << grid->item(i, 0)->text() + QLatin1Char('|') + grid->item(i, 1)->text();
        return rows;
    }
};
