#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// One run of a program of this project: its exit code (-1 when it crashed or hung) and what it
// wrote, as it wrote it.
struct CtlRun {
    int code = -1;
    QString out, err;
};

// Runs in the child between fork and exec (to become another user, say).
using ChildSetup = std::function<void()>;

// The command-line companion, and the picture gallery of the windows.
CtlRun runZezectl(const QStringList &args, const ChildSetup &childSetup = {});
CtlRun runZezegallery(const QStringList &args);
// A copy of zezectl at program: to see what it does with its own file.
CtlRun runZezectlAt(const QString &program, const QStringList &args);
