#pragma once

#include <QString>

class TdmZeze;
class Prompter;
class ModalRunner;
struct Session;
struct OtherWindows;

// What every window receives from the window that opens it: the data module, the prompter for
// messages and questions, the runner for nested modal windows, the login state and the program
// folder (where davol.ini, telva.ini, pic/ and the title picture live), and the windows of other
// subsystems it may open, and the running program's file (which no export may write over).
// Nothing is global.
struct WindowContext {
    TdmZeze &dm;
    Prompter &prompter;
    ModalRunner &modal;
    Session &session;
    QString programFolder;
    const OtherWindows &windows;
    QString programFile = {};
};
