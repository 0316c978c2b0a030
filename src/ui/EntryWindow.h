#pragma once

#include "ui/LoadOrReport.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"
#include "ui/ZezeDialog.h"

#include <QHash>
#include <QList>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <algorithm>
#include <functional>

class QLayout;
class TypedFields;

// The base of the entry windows (attendance, advances, forced amounts): the fields above, the
// list DBGrid1 of what is stored below them, and btnSave, btnDel and btnClose on F3, F5 and F9.
// It keeps their cycle alike: the list is read or its failure reported, and then Save and
// Delete wait for a list that reads (nothing is saved over rows the operator could not see); a
// failed save or delete is reported and the list stays as it was; after either the list is
// read again. Closing the window while something typed is not saved asks whether to save it.
class EntryWindow : public ZezeDialog {
    Q_OBJECT
public:
    virtual void FormShow() = 0;
    // Save and Delete, from their buttons, their keys or Enter in the last field; nothing while
    // the list did not read (the failure was said when it happened).
    void btnSaveClick();
    void btnDelClick();
    void btnCloseClick();
    // The list's current row into the fields.
    virtual void DBGrid1DblClick() = 0;

protected:
    EntryWindow(WindowContext &ctx, QWidget *parent);

    void firstShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // F9, the close button, the title bar's close: what was typed and not saved is asked
    // about first; a save that fails or is refused keeps the window open.
    void reject() override;
    // Controls that only choose what the list shows, not part of an entry: choosing in them
    // is no typing to ask about. Before the window is first shown.
    void notAnEntry(QWidget *control) { notEntries_ << control; }
    // Something was typed into the fields since the last save, delete or loaded row.
    bool typedSinceSave() const;
    // A row was loaded into the fields: nothing typed since.
    void fieldsLoaded();

    // What Save and Delete do once allowed.
    virtual void save() = 0;
    virtual void deleteCurrent() = 0;

    // The window is built in the order Enter walks through it: its fields first, then the list
    // (read-only, whole rows; the window gives its columns), any buttons of its own, then the
    // three buttons.
    void makeList(int minimumHeight);
    void makeButtons(const QString &save = QStringLiteral("저장(F3)"),
                     const QString &del = QStringLiteral("삭제(F5)"),
                     const QString &close = QStringLiteral("닫기(F9)"));
    // The window's rows of fields, the list taking the height, the buttons at the right below
    // (the window's own before Save).
    void layOut(const QList<QLayout *> &above, const QList<QPushButton *> &ownButtons = {});

    // action runs when the operator leaves field: not when a message box or the picker takes
    // the focus away.
    void onLeave(QWidget *field, std::function<void()> action);

    // Reads the list into listed (read returns the rows): true when it was read. Otherwise the
    // failure is reported (unread: what could not be read), listed is emptied, since the list
    // shows nothing it did not read, and Save and Delete are disabled until a read succeeds.
    template <typename Row, typename Read>
    bool readList(QList<Row> &listed, const QString &unread, Read read)
    {
        const bool ok = loadOrReport(ctx_.prompter, this, unread, [&] { listed = read(); });
        if (!ok)
            listed.clear();
        enableActions({btnSave, btnDel}, ok);
        return ok;
    }
    // The list's rows as texts, column c aligned as align[c] (and centred vertically).
    void fillList(const QList<QStringList> &rows, const QList<Qt::Alignment> &align);
    // The cursor on row at of the list, or on its first row when at is -1.
    void placeCursor(int at);

    // Runs write; a failure is reported (failed: the window's sentence) and false returned.
    // A write that succeeds leaves nothing typed to ask about.
    bool writeOrReport(const QString &failed, const std::function<void()> &write);

    // The delete of the list's current row: asked first (caption, question about the row),
    // removed (a failure reported with `failed`), the list read again (reload refills listed)
    // with the cursor kept near where the row was. False when nothing was deleted: no current
    // row, No, or a failed removal.
    template <typename Row>
    bool deleteListed(const QList<Row> &listed, const QString &caption,
                      const std::function<QString(const Row &)> &question,
                      const std::function<void(const Row &)> &remove, const QString &failed,
                      const std::function<void()> &reload)
    {
        const int i = DBGrid1->currentRow();
        if (listed.isEmpty() || i < 0 || i >= listed.size())
            return false;
        const Row row = listed[i];  // a copy: the reload below replaces the list
        if (!ctx_.prompter.askDestructive(this, caption, question(row)))
            return false;
        if (!writeOrReport(failed, [&] { remove(row); }))
            return false;
        reload();
        if (!listed.isEmpty())
            DBGrid1->setCurrentCell(std::min(i, int(listed.size()) - 1), 0);
        return true;
    }

    WindowContext &ctx_;
    QTableWidget *DBGrid1 = nullptr;
    QPushButton *btnSave = nullptr, *btnDel = nullptr, *btnClose = nullptr;

private:
    QHash<QObject *, std::function<void()>> leaving_;
    TypedFields *typed_;
    QList<QWidget *> notEntries_;
};
