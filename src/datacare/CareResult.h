#pragma once

#include <QString>

// The outcome of a care operation: whether it was done, and the message to show.
struct CareResult {
    bool ok = false;
    QString message;  // exact text to show; "\r" is a line break
    // Restore only: neither the restored nor the kept database opens; the program must end.
    bool fatal = false;

    static CareResult done(const QString &text) { return {true, text, false}; }
    static CareResult refused(const QString &text) { return {false, text, false}; }
};
