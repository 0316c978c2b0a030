/*
 * Gets typed entries stored or dropped before a window moves on. settle commits open cell editors,
 * asks the operator and then saves or discards through the caller's Handling; settleTyped builds
 * that Handling around a TypedFields. TypedFields keeps one flag, which signals of operator input
 * set and clear() resets.
 */
#include "ui/PendingEdits.h"

#include "ui/CheckList.h"
#include "ui/GridHelpers.h"
#include "ui/Prompter.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace PendingEdits {

void post(QAbstractItemView *view)
{
    if (!view)
        return;
    const QModelIndex at = view->currentIndex();
    // indexWidget also returns the delegate's open editor, so only the current cell is examined.
    QWidget *editor = at.isValid() ? view->indexWidget(at) : nullptr;
    if (!editor)
        return;
    // commitData and closeEditor are the view's slots: the typed text goes through the model's
    // checks as when the cell is left.
    QMetaObject::invokeMethod(view, "commitData", Q_ARG(QWidget *, editor));
    // Closing comes after the commit, since the editor holds the typed text until then. NoHint
    // keeps the view from moving on to edit another cell.
    QMetaObject::invokeMethod(view, "closeEditor", Q_ARG(QWidget *, editor),
                              Q_ARG(QAbstractItemDelegate::EndEditHint,
                                    QAbstractItemDelegate::NoHint));
}

void postAll(QWidget *window)
{
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>())
        post(view);
}

bool settle(Prompter &prompter, QWidget *window, const SaveQuestion &question,
            const Handling &handling)
{
    // Must precede unsaved(), because committing a cell can be what creates the unsaved entry.
    postAll(window);
    if (!handling.unsaved || !handling.unsaved())
        return true;
    if (!prompter.ask(window, question.caption, question.text)) {
        if (handling.discard)
            handling.discard();
        return true;
    }
    // Without a save function the answer Yes keeps the window where it is.
    return handling.save && handling.save();
}

bool settleTyped(Prompter &prompter, QWidget *window, TypedFields &typed,
                 const std::function<void()> &save, const std::function<bool()> &canSave)
{
    Handling entry;
    // When canSave says no, nothing counts as unsaved, so settle lets the window go without
    // asking.
    entry.unsaved = [&] { return typed.typed() && (!canSave || canSave()); };
    entry.save = [&] {
        save();
        // save returns nothing, so its success is read from the flag: still set means it failed
        // and the window stays.
        return !typed.typed();
    };
    entry.discard = [&] { typed.clear(); };
    return settle(prompter, window, {}, entry);
}

}  // namespace PendingEdits

TypedFields::TypedFields(QWidget *window) : QObject(window), window_(window) {}

void TypedFields::watch(const QList<QWidget *> &skip)
{
    const auto mark = [this] { typed_ = true; };
    for (QLineEdit *field : window_->findChildren<QLineEdit *>()) {
        // An editable combo's own line edit is watched through the combo.
        if (field->isReadOnly() || insideGrid(field, window_) || skip.contains(field)
            || qobject_cast<QComboBox *>(field->parentWidget()))
            continue;
        // textEdited, unlike textChanged, is not emitted by setText, so values loaded by the
        // program leave the flag alone. The same holds for activated and clicked below.
        connect(field, &QLineEdit::textEdited, this, mark);
    }
    for (QComboBox *box : window_->findChildren<QComboBox *>()) {
        if (insideGrid(box, window_) || skip.contains(box))
            continue;
        connect(box, &QComboBox::activated, this, mark);
        // lineEdit() is null unless the combo is editable.
        if (box->lineEdit())
            connect(box->lineEdit(), &QLineEdit::textEdited, this, mark);
    }
    for (QAbstractButton *button : window_->findChildren<QAbstractButton *>()) {
        if (button->isCheckable() && !qobject_cast<QPushButton *>(button) && !skip.contains(button))
            connect(button, &QAbstractButton::clicked, this, mark);
    }
    for (CheckList *list : window_->findChildren<CheckList *>()) {
        if (!skip.contains(list))
            connect(list, &CheckList::checkedByOperator, this, mark);
    }
}
