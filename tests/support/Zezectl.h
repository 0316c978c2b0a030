#pragma once

#include <QString>
#include <QStringList>

// One run of the command-line companion: its exit code (-1 when it crashed or hung) and what
// it wrote, as it wrote it.
struct CtlRun {
    int code = -1;
    QString out, err;
};

CtlRun runZezectl(const QStringList &args);
