#include "ui/WorkingWindowPlace.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

TEST(WorkingWindowPlace, AreaIsTheMainWindowCutToTheScreen)
{
    const QRect screen(0, 0, 1366, 738);  // a 768-pixel laptop less its task bar
    struct Case {
        const char *what;
        QRect main;
        QRect area;
    } cases[] = {
        {"inside the screen", {100, 50, 900, 600}, {100, 50, 900, 600}},
        {"taller than the screen", {0, 0, 1366, 900}, {0, 0, 1366, 738}},
        {"partly off to the left", {-200, 10, 800, 500}, {0, 10, 600, 500}},
        {"wholly off the screen", {2000, 0, 800, 600}, screen},
        {"no main window", {}, screen},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(workingWindowArea(c.main, screen), c.area);
    }
}

// A frame is moved in by the least and cut to the area, never below the window's smallest
// frame; one that fits stays where it is.
TEST(WorkingWindowPlace, FrameStaysWithinTheArea)
{
    const QRect laptop(0, 0, 1366, 738);
    struct Case {
        const char *what;
        QRect frame;
        QSize minimum;
        QRect placed;
    } cases[] = {
        {"fits", {200, 100, 600, 400}, {300, 200}, {200, 100, 600, 400}},
        {"the pay window at its old height", {0, 0, 1366, 768}, {700, 500}, {0, 0, 1366, 738}},
        {"below the task bar", {300, 500, 600, 400}, {300, 200}, {300, 338, 600, 400}},
        {"off to the left and above", {-50, -20, 600, 400}, {300, 200}, {0, 0, 600, 400}},
        {"off to the right", {1000, 10, 600, 400}, {300, 200}, {766, 10, 600, 400}},
        {"larger both ways", {-10, -10, 2000, 1000}, {300, 200}, laptop},
        {"smallest frame larger than the area", {100, 100, 900, 800}, {900, 760}, {100, 0, 900, 760}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(frameWithin(c.frame, c.minimum, laptop), c.placed);
    }
    // The task bar on the left: the area does not start at 0.
    EXPECT_EQ(frameWithin({0, 0, 400, 300}, {100, 100}, {48, 0, 1318, 768}),
              QRect(48, 0, 400, 300));
}

// A frame the window system reports while it is still framing the window is not taken for one:
// margins of minus a screen's width once made a working window twice the screen's size.
TEST(WorkingWindowPlace, OnlyAPlausibleFrameIsTaken)
{
    const struct {
        QMargins margins;
        bool plausible;
    } cases[] = {
        {{0, 0, 0, 0}, true},         // no frame (a frameless window system)
        {{1, 23, 1, 1}, true},        // a title bar and thin borders
        {{4, 60, 4, 4}, true},        // a tall title bar
        {{-1364, -20, 0, 0}, false},  // the frame still at the screen's corner
        {{0, 0, -2, 0}, false},
        {{0, 800, 0, 0}, false},      // a "title bar" taller than a screen
    };
    for (const auto &c : cases)
        EXPECT_EQ(plausibleFrame(c.margins), c.plausible)
            << c.margins.left() << "," << c.margins.top() << "," << c.margins.right() << ","
            << c.margins.bottom();
}

// On the test's screen: a window larger than the screen is cut to it, frame included, and one
// that fits keeps its place; a working window opened from the main window covers it.
TEST(WorkingWindowPlace, PlacedWindowsStandWithinTheScreen)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    {
        QDialog big;
        big.resize(available.width() + 300, available.height() + 200);
        big.show();
        placeOnScreen(big, WindowRoom::OwnSize);
        EXPECT_TRUE(available.contains(big.frameGeometry())) << big.width() << "x" << big.height();
        EXPECT_EQ(big.frameGeometry().size(), available.size());
    }
    {
        QDialog small;
        small.setGeometry(available.x() + 40, available.y() + 50, 200, 120);
        small.show();
        const QRect before = small.geometry();
        placeOnScreen(small, WindowRoom::OwnSize);
        EXPECT_EQ(small.geometry(), before);
    }
    QMainWindow main;
    main.setGeometry(available.adjusted(40, 30, -60, -50));
    main.show();
    QDialog working(&main);
    working.show();
    placeOnScreen(working, WindowRoom::Working);
    EXPECT_EQ(working.frameGeometry(), main.frameGeometry());
}

}  // namespace
