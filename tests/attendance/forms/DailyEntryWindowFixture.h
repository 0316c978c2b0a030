#pragma once

#include "app/Session.h"
#include "attendance/DailyEntryWorkplace.h"
#include "ui/KeyPress.h"
#include "ui/KoreanFont.h"
#include "ui/ModalRunner.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"

#include <QApplication>
#include <QDir>
#include <QTableWidget>
#include <QWidget>

// A fresh workplace with the scripted prompter and modal runner the day-to-day entry windows
// (attendance, its inquiry, advances, forced amounts) are opened with.
class DailyEntryWindowTest : public ::testing::Test {
protected:
    DailyEntryWorkplace w;
    ScriptedPrompter prompter;
    ScriptedModalRunner modal;
    Session session;
    WindowContext ctx{*w.dm, prompter, modal, session, w.dir.path() + QStringLiteral("/")};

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

    // Pictures of the windows land here, for a look by eye.
    static QString pictureDir()
    {
        const QString dir = QDir::temp().filePath(QStringLiteral("zeze-daily-entry-pictures"));
        QDir().mkpath(dir);
        return dir;
    }
};
