#pragma once

#include "app/Session.h"
#include "personnel/PersonnelWorkplace.h"
#include "ui/KeyPress.h"
#include "ui/KoreanFont.h"
#include "ui/ModalRunner.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"

#include <QApplication>
#include <QDir>
#include <QTableWidget>
#include <QWidget>

// A fresh workplace with the scripted prompter and modal runner the personnel windows and
// look-ups are opened with.
class PersonnelWindowTest : public ::testing::Test {
protected:
    PersonnelWorkplace w;
    ScriptedPrompter prompter;
    ScriptedModalRunner modal;
    Session session;
    WindowContext ctx{*w.dm, prompter, modal, session, w.programFolder()};

    static void SetUpTestSuite() { applyKoreanFont(*qApp); }

    // Makes a shown window the active one, so the focus can be read and keys reach it.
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

    static QStringList column(const QTableWidget *grid, int col)
    {
        QStringList out;
        for (int i = 0; i < grid->rowCount(); ++i)
            out << (grid->item(i, col) ? grid->item(i, col)->text() : QString());
        return out;
    }

    // Pictures of the windows land here, for a look by eye.
    static QString pictureDir()
    {
        const QString dir = QDir::temp().filePath(QStringLiteral("zeze-personnel-pictures"));
        QDir().mkpath(dir);
        return dir;
    }
};
