#pragma once

#include <QString>

// Holds what is written to the process's standard error while it lives, for a library that
// reports its failures there in its own words (libxlsxwriter's "[ERROR] workbook_close(): ..."
// lines): the program says what failed in Korean and passes the library's lines on as the
// detail of that message, instead of leaving them raw on the operator's terminal.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();  // gives standard error back
    StderrCapture(const StderrCapture &) = delete;
    StderrCapture &operator=(const StderrCapture &) = delete;

    // Gives standard error back and returns what was written meanwhile, trimmed. Called once;
    // later calls return "".
    QString finish();

private:
    int saved_ = -1;  // the real standard error, while captured
    int file_ = -1;   // where it goes meanwhile (an unnamed temporary file)
};
