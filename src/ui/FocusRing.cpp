#include "ui/FocusRing.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPainter>

namespace {

// The control the operator sees: an editable combo or a spin box as a whole, not its inner
// line edit.
QWidget *visibleControl(QWidget *focused)
{
    QWidget *parent = focused->parentWidget();
    if (qobject_cast<QComboBox *>(parent) || qobject_cast<QAbstractSpinBox *>(parent))
        return parent;
    return focused;
}

}  // namespace

FocusRing::FocusRing(QWidget *window) : QWidget(window), window_(window)
{
    setObjectName(QStringLiteral("focusRing"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now->window() == window_)
            follow(now);
    });
    // A window shown or activated again brings its focused control along without a focus
    // change the application reports.
    window_->installEventFilter(this);
}

void FocusRing::follow(QWidget *focused)
{
    QWidget *control = focused ? visibleControl(focused) : nullptr;
    if (control == this || control == window_)
        control = nullptr;
    if (control != target_) {
        if (target_)
            target_->removeEventFilter(this);
        target_ = control;
        if (target_)
            target_->installEventFilter(this);
    }
    place();
}

void FocusRing::place()
{
    if (!target_ || !target_->isVisible()) {
        hide();
        return;
    }
    // A child of the window itself, laid over everything: a control's own parent may be
    // rebuilt or deleted, the window lasts as long as the ring.
    const int m = kWidth;
    const QRect where(target_->mapTo(window_, QPoint(0, 0)), target_->size());
    setGeometry(where.adjusted(-m, -m, m, m));
    raise();
    show();
    update();
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_) {
        if (event->type() == QEvent::WindowActivate)
            follow(window_->focusWidget());
        else if (event->type() == QEvent::Show)
            // After the window's own show handler, which usually places the focus; a window
            // not (yet) active reports no focus change for it.
            QMetaObject::invokeMethod(
                this, [this] { follow(window_->focusWidget()); }, Qt::QueuedConnection);
        else if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
            // After the layout has moved the controls, which tells the controls it moved
            // inside a group box nothing.
            QMetaObject::invokeMethod(this, &FocusRing::place, Qt::QueuedConnection);
    } else if (watched == target_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            place();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QPen pen(palette().color(QPalette::Active, QPalette::Highlight), kWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const qreal half = kWidth / 2.0;
    p.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}
