/*
 * Carries the common cycle of the entry windows, leaving the fields, save() and deleteCurrent() to
 * the derived class. Buttons and keys pass through the click methods, which act only while their
 * button is enabled. TypedFields tracks unsaved typing: it starts watching at the first show, is
 * cleared by a loaded row or a successful write, and is consulted when the window closes. A
 * derived window calls makeList() and makeButtons() before layOut().
 */
#include "ui/EntryWindow.h"

#include "ui/EntryWindowParts.h"
#include "ui/PendingEdits.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

EntryWindow::EntryWindow(WindowContext &ctx, QWidget *parent)
    : ZezeDialog(parent), ctx_(ctx), typed_(new TypedFields(this))
{
}

void EntryWindow::firstShow()
{
    // notEntries_ is handed over once, here, which is why notAnEntry() has to be called earlier.
    // Watching starts before FormShow() runs.
    typed_->watch(notEntries_);
    FormShow();
}

bool EntryWindow::typedSinceSave() const
{
    return typed_->typed();
}

void EntryWindow::fieldsLoaded()
{
    typed_->clear();
}

// The first callback saves; the second tells whether saving is possible at all, and also covers a
// window whose btnSave has not been made. The dialog closes only when settleTyped returns true.
void EntryWindow::reject()
{
    // With a list that did not read nothing can be saved (that was said): closing is allowed.
    if (PendingEdits::settleTyped(ctx_.prompter, this, *typed_, [this] { save(); },
                                  [this] { return btnSave && btnSave->isEnabled(); }))
        ZezeDialog::reject();
}

void EntryWindow::btnSaveClick()
{
    if (btnSave->isEnabled())
        save();
}

void EntryWindow::btnDelClick()
{
    if (btnDel->isEnabled())
        deleteCurrent();
}

void EntryWindow::btnCloseClick()
{
    // QDialog turns a close into reject(), so the question about unsaved typing is asked on this
    // path as well.
    close();
}

void EntryWindow::makeList(int minimumHeight)
{
    DBGrid1 = new QTableWidget(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setMinimumHeight(minimumHeight);
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { DBGrid1DblClick(); });
}

void EntryWindow::makeButtons(const QString &save, const QString &del, const QString &close)
{
    using EntryWindowParts::button;
    btnSave = button(this, "btnSave", save);
    btnDel = button(this, "btnDel", del);
    btnClose = button(this, "btnClose", close);
    EntryWindowParts::bindButton(this, btnSave, Qt::Key_F3, [this] { btnSaveClick(); });
    EntryWindowParts::bindButton(this, btnDel, Qt::Key_F5, [this] { btnDelClick(); });
    EntryWindowParts::bindButton(this, btnClose, Qt::Key_F9, [this] { btnCloseClick(); });
}

void EntryWindow::layOut(const QList<QLayout *> &above, const QList<QPushButton *> &ownButtons)
{
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // The window's own buttons come first, then the three common ones, which must already exist,
    // as must DBGrid1 below.
    for (QPushButton *b : ownButtons + QList<QPushButton *>{btnSave, btnDel, btnClose})
        buttons->addWidget(b);

    auto *main = new QVBoxLayout(this);
    for (QLayout *part : above)
        main->addLayout(part);
    main->addWidget(DBGrid1, 1);
    main->addLayout(buttons);
}

void EntryWindow::onLeave(QWidget *field, std::function<void()> action)
{
    // One action is kept per field: a second call for the same field replaces the first.
    leaving_.insert(field, std::move(action));
    field->installEventFilter(this);
}

bool EntryWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
        // A message box or another window taking the focus gives ActiveWindowFocusReason, and a
        // pop-up gives PopupFocusReason; neither counts as leaving the field.
        const bool byOperator = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        const auto action = leaving_.constFind(watched);
        if (byOperator && action != leaving_.cend())
            (*action)();
    }
    // The event is passed on whether or not an action ran, so the field still handles its own loss
    // of focus.
    return ZezeDialog::eventFilter(watched, event);
}

void EntryWindow::fillList(const QList<QStringList> &rows, const QList<Qt::Alignment> &align)
{
    // Only the cells are cleared; the column headers the window set stay. The table owns the new
    // items and deletes them on the next fill.
    DBGrid1->clearContents();
    DBGrid1->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        for (int c = 0; c < rows[i].size(); ++c) {
            auto *item = new QTableWidgetItem(rows[i][c]);
            // A column beyond the end of align is left-aligned.
            item->setTextAlignment(align.value(c, Qt::AlignLeft) | Qt::AlignVCenter);
            DBGrid1->setItem(i, c, item);
        }
    }
}

void EntryWindow::placeCursor(int at)
{
    // An empty list has no row to stand on, so the cursor is not touched.
    if (DBGrid1->rowCount() > 0)
        DBGrid1->setCurrentCell(at < 0 ? 0 : at, 0);
}

bool EntryWindow::writeOrReport(const QString &failed, const std::function<void()> &write)
{
    // A failed write is told as a failed read is: the window's sentence, then the cause.
    const bool written = loadOrReport(ctx_.prompter, this, failed, write);
    // After a failed write the typing still counts as unsaved, so closing the window asks about it
    // again.
    if (written)
        typed_->clear();
    return written;
}
