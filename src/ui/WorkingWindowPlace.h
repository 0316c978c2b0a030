#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Every window stands within the screen's available area, its title bar and borders included,
// so a small laptop screen (1366x768 less the task bar) shows all of it, buttons included.
//
// A working window (a report preview, a grid of the month) needs room: it covers the main
// window it was opened from, as if maximised inside it; without a main window (opened on its
// own) it takes the available area. Any other window keeps its size and place where they fit,
// and is moved in, and shrunk if it must, where they do not.
enum class WindowRoom { OwnSize, Working };

// The area for a working window: the main window's frame, cut to the available screen area;
// the available area when there is no main window or it stands off the screen.
QRect workingWindowArea(const QRect &mainWindow, const QRect &available);

// Where a frame goes within area: never larger than the area nor smaller than minimum (a
// window whose smallest frame is larger than the area keeps its top left corner in it), moved
// in by the least where it stands out.
QRect frameWithin(const QRect &frame, const QSize &minimum, const QRect &area);

// Whether m can be a window system's frame: no side below 0, none wider than a title bar.
bool plausibleFrame(const QMargins &m);

// The window's frame margins: its own once the window system has put a frame around it;
// until then those of the window it was opened from, the best estimate of the frame to come.
// known says whether they are the window's own.
QMargins frameMarginsOf(const QWidget &window, bool *known = nullptr);

// Places window (about to be shown or shown, so its size is settled) within its screen's
// available area, frame included. Returns whether its own frame was known: when not, call it
// again once it is (ZezeDialog does, for every window).
bool placeOnScreen(QWidget &window, WindowRoom room);
