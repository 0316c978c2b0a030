#pragma once

#include <QStringList>

// zezectl gallery OUTDIR: a picture of each window built so far, drawn offscreen on a fresh
// sample workplace, saved as OUTDIR/<class name>.png. It needs a QApplication of its own, so
// main hands it over before any application object exists. args are those after "gallery".
int runGallery(char *programName, const QStringList &args);
