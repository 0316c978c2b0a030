#include "ui/ZezeDialog.h"

#include "ui/FocusRing.h"
#include "ui/KeyNavigator.h"
#include "ui/ProgramFocus.h"

#include <QKeyEvent>
#include <QShowEvent>

ZezeDialog::ZezeDialog(QWidget *parent) : QDialog(parent), keys_(new KeyNavigator(this))
{
    new FocusRing(this);  // every window shows where its focus is the same way
}

ZezeDialog::~ZezeDialog() = default;

void ZezeDialog::keyPressEvent(QKeyEvent *event)
{
    // QDialog would press the default button on Enter and reject on Esc; a key that reaches
    // the window itself (a field passed it through) does nothing here.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ZezeDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!shown_) {
        shown_ = true;
        // Every field made by now; those a window makes later are its own to mind.
        selectOnProgramFocus(this);
        firstShow();
        frameKnown_ = placeOnScreen(*this, room_);
    }
}

bool ZezeDialog::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    // The window system frames the window after it was shown: the frame is known when the
    // window is moved into it, at the latest when it is activated (a window system that draws
    // no frame has done its work by then). Placed once more with the frame's real size.
    if (shown_ && !frameKnown_
        && (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate))
        frameKnown_ = placeOnScreen(*this, room_) || event->type() == QEvent::WindowActivate;
    return handled;
}
