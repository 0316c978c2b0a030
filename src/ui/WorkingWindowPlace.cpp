#include "ui/WorkingWindowPlace.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

QMargins marginsBetween(const QRect &frame, const QRect &client)
{
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// One side: the length within the area's (never below the minimum), the start moved in by the
// least; what still stands out goes past the far end, so the title bar stays reachable.
void fitSide(int &start, int &length, int minimum, int areaStart, int areaLength)
{
    length = std::max(std::min(length, areaLength), minimum);
    start = std::max(std::min(start, areaStart + areaLength - length), areaStart);
}

// The program's main window, when window was opened from it: the top of its chain of parents.
QWidget *mainWindowOf(const QWidget &window)
{
    QWidget *main = nullptr;
    for (QWidget *w = window.parentWidget(); w; w = w->parentWidget())
        main = w->window();
    // A selection window at the top of the chain (one opened on its own) is too small to
    // work in.
    return main && main->inherits("QMainWindow") ? main : nullptr;
}

}  // namespace

bool plausibleFrame(const QMargins &m)
{
    constexpr int kWidest = 200;  // a title bar or border wider than this is no frame
    for (int side : {m.left(), m.top(), m.right(), m.bottom()})
        if (side < 0 || side > kWidest)
            return false;
    return true;
}

QRect workingWindowArea(const QRect &mainWindow, const QRect &available)
{
    const QRect inside = mainWindow.intersected(available);
    return inside.isEmpty() ? available : inside;
}

QRect frameWithin(const QRect &frame, const QSize &minimum, const QRect &area)
{
    int x = frame.x(), y = frame.y(), w = frame.width(), h = frame.height();
    fitSide(x, w, minimum.width(), area.x(), area.width());
    fitSide(y, h, minimum.height(), area.y(), area.height());
    return {x, y, w, h};
}

QMargins frameMarginsOf(const QWidget &window, bool *known)
{
    QMargins own = marginsBetween(window.frameGeometry(), window.geometry());
    // While the window system is still putting its frame on, the frame it reports can lie
    // anywhere (seen: margins of minus a screen's width, which doubled a window's size).
    if (!plausibleFrame(own))
        own = {};
    const bool isKnown = !own.isNull() || (window.windowFlags() & Qt::FramelessWindowHint);
    if (known)
        *known = isKnown;
    if (isKnown || !window.parentWidget())
        return own;
    // The window system frames the program's windows alike.
    const QWidget &opener = *window.parentWidget()->window();
    const QMargins borrowed = marginsBetween(opener.frameGeometry(), opener.geometry());
    return plausibleFrame(borrowed) ? borrowed : QMargins();
}

bool placeOnScreen(QWidget &window, WindowRoom room)
{
    QWidget *main = mainWindowOf(window);
    QScreen *screen = main ? main->screen() : window.screen();
    bool known = false;
    const QMargins border = frameMarginsOf(window, &known);
    if (!screen)
        return known;  // no screen at all (the program is closing): the window stays as it is
    const QRect available = screen->availableGeometry();
    const QSize minimum = window.minimumSize().grownBy(border);
    const QRect frame = window.geometry().marginsAdded(border);
    const QRect placed =
        room == WindowRoom::Working
            ? frameWithin(workingWindowArea(main ? main->frameGeometry() : QRect(), available),
                          minimum, available)
            : frameWithin(frame, minimum, available);
    // A window that fits is left where its opener or the window system put it.
    if (placed != frame)
        window.setGeometry(placed.marginsRemoved(border));
    return known;
}
