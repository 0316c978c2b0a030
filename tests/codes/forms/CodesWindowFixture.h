#pragma once

#include "app/Session.h"
#include "codes/CodesWorkplace.h"
#include "ui/KoreanFont.h"
#include "ui/ModalRunner.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QWidget>
#include <gtest/gtest.h>

// A fresh workplace with the scripted prompter and modal runner a code window is opened with.
class CodesWindowTest : public ::testing::Test {
protected:
    CodesWorkplace w;
    ScriptedPrompter prompter;
    ScriptedModalRunner modal;
    Session session;
    WindowContext ctx{*w.dm, prompter, modal, session, w.dir.path()};

    static void SetUpTestSuite() { applyKoreanFont(*qApp); }

    // Shows the window offscreen and makes it the active one, so the focus can be read.
    static void showActive(QWidget &window)
    {
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }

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

    // Pictures of the windows land here, for a look by eye.
    static QString pictureDir()
    {
        const QString dir = QDir::temp().filePath(QStringLiteral("zeze-codes-pictures"));
        QDir().mkpath(dir);
        return dir;
    }
};
