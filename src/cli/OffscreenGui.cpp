/*
 * Sets up the display-free application object and the shared opening steps of the report commands:
 * open the workplace, then check the output file.
 */
#include "cli/OffscreenGui.h"

#include "data/DisplayFormat.h"
#include "cli/Commands.h"
#include "data/TdmZeze.h"

#include <QCoreApplication>

// app_ is initialised last because it reads argv_ and argc_, which must already be filled.
OffscreenGui::OffscreenGui(char *programName)
    : argv_{programName, platformOption_, platform_, nullptr}, app_(argc_, argv_)
{
    setKoreanLocale();
}

bool openWorkplace(TdmZeze &dm)
{
    if (const OpenResult opened = dm.open(); !opened.ok()) {
        printErr(opened.message);
        return false;
    }
    return true;
}

std::optional<OutputTarget> openWorkplaceFor(TdmZeze &dm, const QString &file, bool force)
{
    if (!openWorkplace(dm))
        return std::nullopt;
    OutputTarget target = checkOutputTarget(file, dm, QCoreApplication::applicationFilePath(), force);
    if (!target.ok()) {
        printErr(target.refusal);
        return std::nullopt;
    }
    return target;
}
