#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

// A key press and release sent as the window system would deliver them: to the focused
// control, through the application (so the windows' key filters see them first).
inline void pressKey(QWidget *target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                     const QString &text = QString())
{
    QString t = text;
    if (t.isEmpty()) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            t = QStringLiteral("\r");
        else if (key == Qt::Key_Escape)
            t = QString(QChar(0x1b));
    }
    QKeyEvent press(QEvent::KeyPress, key, mods, t);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, t);
    QApplication::sendEvent(target, &release);
}

// The key pressed on whatever has the focus in window.
inline void pressKeyIn(QWidget *window, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget *focus = window->focusWidget() ? window->focusWidget() : window;
    pressKey(focus, key, mods);
}

// Characters typed into the focused control.
inline void typeText(QWidget *target, const QString &text)
{
    for (QChar c : text)
        pressKey(target, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_A, Qt::NoModifier,
                 QString(c));
}
