#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class Prompter;
class QAbstractItemView;
class QWidget;
class TypedFields;

// What is typed is stored or asked about before a window leaves it: every way out of an
// entry window (save, close, search, another month or tab) goes through here first.
namespace PendingEdits {

// The cell editor open in view, if any, is committed through the model's own checks (a refused
// value is reported by them and the cell keeps what it had) and closed, as when the cell is left.
void post(QAbstractItemView *view);
// The open cell editor of every grid of window.
void postAll(QWidget *window);

// The window's question about entries not yet saved.
struct SaveQuestion {
    QString caption = QStringLiteral("저장 여부");
    QString text = QStringLiteral("저장하시겠습니까?");
};

// What a window does with its unsaved entries.
struct Handling {
    std::function<bool()> unsaved;  // anything typed and not yet saved
    std::function<bool()> save;     // true when saved; a failure was reported
    std::function<void()> discard;  // forgets the entries (may be empty)
};

// Posts the open cell editors of window, then, when something is unsaved, asks: Yes saves,
// No discards. True when the window may go on (nothing pending, saved or discarded); false
// when it must stay, the entries kept on screen (the save failed or was refused).
bool settle(Prompter &prompter, QWidget *window, const SaveQuestion &question,
            const Handling &handling);

// The common case of settle: typed says what is unsaved, save is the window's own save (which
// clears typed when it succeeds), and canSave, when given, whether anything can be saved at all
// (a window whose data did not load has nothing to ask about).
bool settleTyped(Prompter &prompter, QWidget *window, TypedFields &typed,
                 const std::function<void()> &save, const std::function<bool()> &canSave = {});

}  // namespace PendingEdits

// Notes what the operator types into a window's fields (line edits, editable combo boxes,
// combo and check box choices, ticks in check lists), so that a window without its own record
// of changes knows when leaving would lose typing. Values the program puts into the fields do
// not count.
class TypedFields : public QObject {
    Q_OBJECT
public:
    explicit TypedFields(QWidget *window);

    // Watches the fields window holds now (call once they are all made); read-only fields,
    // the editors inside grids and the controls in skip are left out.
    void watch(const QList<QWidget *> &skip = {});
    bool typed() const { return typed_; }
    // After a save, a delete or a row loaded into the fields: nothing typed since.
    void clear() { typed_ = false; }

private:
    QWidget *window_;
    bool typed_ = false;
};
