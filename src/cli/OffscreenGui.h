#pragma once

#include <QGuiApplication>

class TdmZeze;

// Reports are laid out with the system's fonts, which needs a Gui application but no display.
// The arguments Qt keeps a reference to live as long as the application.
class OffscreenGui {
public:
    explicit OffscreenGui(char *programName);

private:
    char platformOption_[10] = "-platform";
    char platform_[10] = "offscreen";
    char *argv_[4];
    int argc_ = 3;
    QGuiApplication app_;
};

// Opens the workplace; on failure prints the program's message and returns false.
bool openWorkplace(TdmZeze &dm);
