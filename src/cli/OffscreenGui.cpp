#include "cli/OffscreenGui.h"

#include "data/DisplayFormat.h"
#include "cli/Commands.h"
#include "data/TdmZeze.h"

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
