#pragma once

#include "ui/Session.h"
#include "support/Workplace.h"
#include "ui/KoreanFont.h"
#include "ui/ModalRunner.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"
#include "app/forms/ProgramWindows.h"

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>

// A fresh workplace (W: Workplace or one with more rows of its own) and what a window is
// opened with on it: the scripted prompter and modal runner, a session nobody has logged in
// to yet, and the context holding them. Windows draw offscreen in the Korean font.
template <class W = Workplace>
class WindowTest : public ::testing::Test {
protected:
    W w;
    ScriptedPrompter prompter;
    ScriptedModalRunner modal;
    Session session;
    const OtherWindows windows = programWindows();
    WindowContext ctx{*w.dm, prompter, modal, session, w.programFolder(), windows};

    static void SetUpTestSuite() { applyKoreanFont(*qApp); }

    // Shows the window offscreen as the active one, so the focus can be read and keys reach it.
    static void activate(QWidget &window)
    {
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }

    template <typename T = QWidget>
    static T *child(const QWidget &window, const QString &name)
    {
        T *found = window.findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
};
