#pragma once

#include "cli/OutputTarget.h"

#include <QGuiApplication>
#include <optional>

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

// Opens the workplace and checks where its report is to be written; on a refusal of either
// prints why and gives nothing.
std::optional<OutputTarget> openWorkplaceFor(TdmZeze &dm, const QString &file, bool force);
