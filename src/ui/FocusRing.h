#pragma once

#include <QPointer>
#include <QWidget>

// A frame drawn around whichever control of its window has the focus, so every kind of control
// (line edits, combo and check boxes, buttons, grids, cell editors, check lists) shows where
// the focus is in one way, whatever its own style draws. It is laid over the control, never
// takes the focus or the mouse, and follows the control when it moves or resizes.
class FocusRing : public QWidget {
    Q_OBJECT
public:
    // Becomes part of window and follows the focus inside it from now on.
    explicit FocusRing(QWidget *window);

    // The control the ring stands around; null while none of the window's controls has focus.
    QWidget *target() const { return target_; }

    static constexpr int kWidth = 2;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QWidget *focused);
    void place();

    QWidget *window_;
    QPointer<QWidget> target_;
};
