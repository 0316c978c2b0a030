#pragma once

#include "ui/WorkingWindowPlace.h"

#include <QDialog>

class KeyNavigator;

// The base of the program's windows. Unlike a plain QDialog, Enter does not press a default
// button and Esc does not close the window: the window's KeyNavigator (keys()) moves the focus
// with them instead, and the window maps its function keys there. A FocusRing marks the
// focused control of every window alike.
//
// Ownership: the opener owns the window (on its stack or in a unique_ptr) and runs it through
// ctx.modal.run(window); when run returns the window is closed, and it is freed when the
// opener's scope ends. This is how "the window frees itself when it closes" is kept here.
// Qt::WA_DeleteOnClose is deliberately not set: Qt would delete an object it does not own
// (a stack object), and tests read a window's fields after it has closed.
//
// Every window is placed within the screen's available area when it is first shown, and once
// more when the window system has put its frame around it (WorkingWindowPlace.h).
class ZezeDialog : public QDialog {
    Q_OBJECT
public:
    explicit ZezeDialog(QWidget *parent = nullptr);
    ~ZezeDialog() override;

    KeyNavigator &keys() { return *keys_; }

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Runs once, the first time the window is shown: windows load what they show here, not in
    // their constructor, so that a message about a failed load has a visible window to stand on.
    virtual void firstShow() {}
    // A working window covers the main window; set before the first show (firstShow may).
    void setRoom(WindowRoom room) { room_ = room; }

private:
    KeyNavigator *keys_;
    bool shown_ = false;
    WindowRoom room_ = WindowRoom::OwnSize;
    bool frameKnown_ = false;
};
