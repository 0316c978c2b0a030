#include "ui/KeyNavigator.h"

#include "ui/ButtonRoles.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QAbstractButton>
#include <QTextEdit>
#include <QWidget>

namespace {

// Key and modifiers as registered: the keypad's Enter counts as Return, and the keypad flag
// itself is not part of a key.
int keyCode(QKeyCombination key)
{
    int k = key.key() == Qt::Key_Enter ? Qt::Key_Return : key.key();
    return k | int(key.keyboardModifiers() & ~Qt::KeypadModifier);
}

// QWidget::focusNextPrevChild is protected; it walks the window's tab chain exactly as Tab
// does (visible, enabled controls that take tab focus, wrapping at the ends).
struct FocusChain : QWidget {
    static bool move(QWidget *window, bool next)
    {
        return (window->*(&FocusChain::focusNextPrevChild))(next);
    }
};

bool isMultiLine(QWidget *w)
{
    return qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w);
}

}  // namespace

KeyNavigator::KeyNavigator(QWidget *window) : QObject(window), window_(window)
{
    qApp->installEventFilter(this);
}

KeyNavigator::~KeyNavigator()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void KeyNavigator::onKey(QKeyCombination key, Action action)
{
    windowKeys_[keyCode(key)] = std::move(action);
}

void KeyNavigator::onKey(QWidget *field, QKeyCombination key, Action action)
{
    forgetOnDestroy(field);
    fieldKeys_[field][keyCode(key)] = std::move(action);
}

void KeyNavigator::onEnter(QWidget *field, Action action)
{
    onKey(field, Qt::Key_Return, std::move(action));
}

void KeyNavigator::onEscape(QWidget *field, Action action)
{
    onKey(field, Qt::Key_Escape, std::move(action));
}

void KeyNavigator::passThrough(QWidget *field, bool on)
{
    if (on) {
        forgetOnDestroy(field);
        passThrough_.insert(field, true);
    }
    else
        passThrough_.remove(field);
}

void KeyNavigator::pressOnEnter(const QList<QAbstractButton *> &buttons)
{
    for (QAbstractButton *b : buttons)
        onEnter(b, [b] { b->click(); });
}

void KeyNavigator::setArrowFields(const QList<QWidget *> &fields)
{
    arrowFields_.clear();
    for (QWidget *w : fields)
        arrowFields_ << w;
}

void KeyNavigator::forgetOnDestroy(QWidget *field)
{
    if (fieldKeys_.contains(field) || passThrough_.contains(field))
        return;
    // A field deleted before the window must not leave its address behind for a new widget.
    connect(field, &QObject::destroyed, this, [this, field] {
        fieldKeys_.remove(field);
        passThrough_.remove(field);
    });
}

bool KeyNavigator::focusNext()
{
    return moveFocus(true);
}

bool KeyNavigator::focusPrevious()
{
    return moveFocus(false);
}

bool KeyNavigator::moveFocus(bool next)
{
    // A destructive button is passed over: one Enter too many must not land on "삭제" and
    // the next press it. The chain wraps, so the walk stops when it comes round again.
    QWidget *start = window_->focusWidget();
    bool moved = FocusChain::move(window_, next);
    for (int steps = 0; moved && steps < 1000 && isDestructiveButton(window_->focusWidget());
         ++steps) {
        moved = FocusChain::move(window_, next);
        if (window_->focusWidget() == start)
            break;
    }
    return moved;
}

bool KeyNavigator::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !enabled_ || !watched->isWidgetType())
        return false;
    auto *target = static_cast<QWidget *>(watched);
    if (target->window() != window_)
        return false;
    // A key the focused control did not take travels on to its parents; it was decided on
    // when it reached the control.
    QWidget *focus = window_->focusWidget();
    if (focus && target != focus && target->isAncestorOf(focus))
        return false;
    return handleKey(target, static_cast<QKeyEvent *>(event));
}

template <typename Map>
QWidget *KeyNavigator::registeredAncestor(QWidget *target, const Map &fields) const
{
    for (QWidget *w = target; w; w = w->parentWidget()) {
        if (fields.contains(w))
            return w;
        if (w == window_)
            break;
    }
    return nullptr;
}

bool KeyNavigator::inCellEditor(QWidget *target) const
{
    for (QWidget *w = target->parentWidget(); w && w != window_; w = w->parentWidget()) {
        if (auto *view = qobject_cast<QAbstractItemView *>(w))
            return target != view && target != view->viewport();
    }
    return false;
}

bool KeyNavigator::handleKey(QWidget *target, QKeyEvent *event)
{
    if (registeredAncestor(target, passThrough_))
        return false;

    const int code = keyCode(event->keyCombination());
    if (QWidget *field = registeredAncestor(target, fieldKeys_)) {
        const auto &keys = fieldKeys_[field];
        if (auto it = keys.find(code); it != keys.end()) {
            const Action action = it->second;  // the action may re-register keys
            action();
            return true;
        }
    }
    if (auto it = windowKeys_.find(code); it != windowKeys_.end()) {
        const Action action = it->second;
        action();
        return true;
    }

    switch (code) {
    case Qt::Key_Return:
        if (inCellEditor(target) || isMultiLine(target) || isMultiLine(target->parentWidget()))
            return false;
        // Enter on a save button saves where it stands instead of walking on.
        if (isSaveButton(target)) {
            if (target->isEnabled())
                static_cast<QAbstractButton *>(target)->click();
            return true;
        }
        moveFocus(true);
        return true;
    case Qt::Key_Escape:
        if (inCellEditor(target))
            return false;
        moveFocus(false);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        int at = -1;
        for (int i = 0; i < arrowFields_.size() && at < 0; ++i) {
            QWidget *w = arrowFields_.at(i);
            if (w && (w == target || w->isAncestorOf(target)))
                at = i;
        }
        if (at < 0)
            return false;
        const int to = code == Qt::Key_Up ? at - 1 : at + 1;
        if (to >= 0 && to < arrowFields_.size() && arrowFields_.at(to))
            arrowFields_.at(to)->setFocus(code == Qt::Key_Up ? Qt::BacktabFocusReason
                                                             : Qt::TabFocusReason);
        return true;
    }
    default:
        return false;
    }
}
