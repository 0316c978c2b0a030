#pragma once

#include "data/DbError.h"
#include "ui/Prompter.h"
#include "ui/LoadOrReport.h"

#include <QList>
#include <QString>
#include <QTableWidget>
#include <algorithm>
#include <functional>

class QEvent;
class QLineEdit;
class QPushButton;
class QWidget;
class ZezeDialog;
struct WindowContext;

// What the entry windows (attendance, advances, forced amounts) and the attendance inquiry
// share: the employee fields and their picker, buttons with function keys, the leaving of a
// field and the delete flow of the list.
namespace EntryWindowParts {

// The employee name: up to 20 characters; Enter in it opens the picker.
QLineEdit *employeeNameField(QWidget *window, int width);
// The employee number beside the name: shown, never typed into.
QLineEdit *employeeNoField(QWidget *window);

QPushButton *button(QWidget *window, const char *objectName, const QString &caption);
// The button's click and its function key run the same handler; the key only while the
// button is enabled.
void bindButton(ZezeDialog *window, QPushButton *button, Qt::Key key,
                const std::function<void()> &handler);

// A focus change the operator made, not one a message box or the picker caused.
bool leftByOperator(const QEvent *event);

// The employee picker for the name typed: on a choice the number, then the name take the
// chosen employee. False when nothing was chosen.
bool pickEmployee(WindowContext &ctx, QWidget *window, QLineEdit *edEmpName,
                  const std::function<void(const QString &empNo)> &setEmpNo);
bool pickEmployee(WindowContext &ctx, QWidget *window, QLineEdit *edEmpName, QLineEdit *edEmpNo);

// The delete of the list's current row: asked first, removed (a DbError is reported with
// `failed`), the list reloaded with the cursor kept near where the row was. False when nothing
// was deleted: no current row, No, or a failed removal.
template <typename Row>
bool deleteCurrentRow(Prompter &prompter, QWidget *window, QTableWidget *grid,
                      const QList<Row> &listed, const QString &caption,
                      const std::function<QString(const Row &)> &question,
                      const std::function<void(const Row &)> &remove, const QString &failed,
                      const std::function<void()> &reload)
{
    const int i = grid->currentRow();
    if (listed.isEmpty() || i < 0 || i >= listed.size())
        return false;
    const Row row = listed[i];
    if (!prompter.ask(window, caption, question(row)))
        return false;
    try {
        remove(row);
    } catch (const DbError &e) {
        reportFailure(prompter, window, failed, e);
        return false;
    }
    reload();  // refills `listed`
    if (!listed.isEmpty())
        grid->setCurrentCell(std::min(i, int(listed.size()) - 1), 0);
    return true;
}

}  // namespace EntryWindowParts
