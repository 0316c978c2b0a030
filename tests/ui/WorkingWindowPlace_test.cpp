#include "ui/WorkingWindowPlace.h"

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

}  // namespace
