#pragma once

#include <QHash>
#include <QKeyCombination>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>
#include <map>
#include <utility>

class QAbstractButton;
class QKeyEvent;
class QWidget;

// The keys every window shares. The window sees each key before the focused control does:
//   Enter      moves the focus to the next control in tab order, from a focused button too
//              (it is not pressed: pressOnEnter names the buttons a window lets Enter press),
//              but on a save button it saves (ButtonRoles.h); the Enter character never
//              reaches the control;
//   Esc        moves the focus to the previous control;
//              both walks pass over destructive buttons (ButtonRoles.h): "삭제" is reached by
//              Tab or the mouse only, never by one Enter too many;
//   Up/Down    move between the controls named by setArrowFields, if any;
//   F-keys     and any other key run what the window registered with onKey.
// A window overrides a key in one field with onKey(field, key, ...) / onEnter / onEscape
// ("Enter in the last field saves", "Enter in the name field opens the picker"), and hands a
// field every key untouched with passThrough. Inside a grid's cell editor Enter and Esc stay
// with the editor (commit and cancel); on the grid itself they navigate like anywhere else.
//
// It watches the key presses of the whole application and acts only on those aimed at
// controls of its own window, so controls added later, inner editors of combo and spin boxes
// and cell editors are all covered; pop-ups (an open combo list, message boxes, nested
// dialogs) are other windows and keep their own keys.
class KeyNavigator : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void()>;

    // Becomes a child of window and starts watching at once.
    explicit KeyNavigator(QWidget *window);
    ~KeyNavigator() override;

    // A key anywhere in the window: Qt::Key_F3, or a combination such as Qt::CTRL | Qt::Key_End.
    void onKey(QKeyCombination key, Action action);
    // A key while the focus is in field (or inside it: a combo box's editor, a cell editor).
    void onKey(QWidget *field, QKeyCombination key, Action action);
    // Enter (Return or the keypad's Enter) and Esc in field.
    void onEnter(QWidget *field, Action action);
    void onEscape(QWidget *field, Action action);
    // Every key in field goes to the field itself, window keys included.
    void passThrough(QWidget *field, bool on = true);
    // Enter on these buttons presses them instead of moving on.
    void pressOnEnter(const QList<QAbstractButton *> &buttons);
    // Up and Down in one of these fields move to the previous and next of them; not beyond
    // the first and the last.
    void setArrowFields(const QList<QWidget *> &fields);

    // The moves themselves, for handlers that first do something and then move on.
    bool focusNext();
    bool focusPrevious();

    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    QWidget *window() const { return window_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleKey(QWidget *target, QKeyEvent *event);
    // The registered field that target is or lies in, from a map of fields.
    template <typename Map>
    QWidget *registeredAncestor(QWidget *target, const Map &fields) const;
    bool inCellEditor(QWidget *target) const;
    bool moveFocus(bool next);
    void forgetOnDestroy(QWidget *field);

    QWidget *window_;
    bool enabled_ = true;
    std::map<int, Action> windowKeys_;
    QHash<QWidget *, std::map<int, Action>> fieldKeys_;
    QHash<QWidget *, bool> passThrough_;
    QList<QPointer<QWidget>> arrowFields_;
};
