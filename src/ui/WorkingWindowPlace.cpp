#include "ui/WorkingWindowPlace.h"

#include <QMargins>
#include <QScreen>
#include <QWidget>

QRect workingWindowArea(const QRect &mainWindow, const QRect &available)
{
    const QRect inside = mainWindow.intersected(available);
    return inside.isEmpty() ? available : inside;
}

void placeAsWorkingWindow(QWidget &window)
{
    QWidget *main = nullptr;
    for (QWidget *w = window.parentWidget(); w; w = w->parentWidget())
        main = w->window();
    // Only the program's main window counts: a selection window at the top of the chain (one
    // opened on its own) is too small to work in.
    if (main && !main->inherits("QMainWindow"))
        main = nullptr;
    QScreen *screen = main ? main->screen() : window.screen();
    if (!screen)
        return;  // no screen at all (the program is closing): the window keeps its size
    const QRect area =
        workingWindowArea(main ? main->frameGeometry() : QRect(), screen->availableGeometry());
    // The window's own title bar and borders stand inside the area too.
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    const QMargins border(client.left() - frame.left(), client.top() - frame.top(),
                          frame.right() - client.right(), frame.bottom() - client.bottom());
    window.setGeometry(area.marginsRemoved(border));
}
