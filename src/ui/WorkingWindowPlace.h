#pragma once

#include <QRect>

class QWidget;

// A working window that needs room (a report preview, a grid of the month) covers the main
// window it was opened from, as if maximised inside it; without a main window (opened on its
// own) it takes the screen's available area. Either way never more than that area, so a small
// laptop screen shows all of it, buttons included.

// The area for the window: the main window's, cut to the available screen area; the available
// area when there is no main window or it stands off the screen.
QRect workingWindowArea(const QRect &mainWindow, const QRect &available);

// Places window (already shown, so its frame is known) on that area, frame included: the main
// window is the top of the chain of windows it was opened from, when that is a main window.
void placeAsWorkingWindow(QWidget &window);
