#pragma once

#include <QString>
#include <functional>

class QLineEdit;
class QPushButton;
class QWidget;
class ZezeDialog;
struct WindowContext;

// What the entry windows (attendance, advances, forced amounts), the attendance inquiry and
// other windows share: the employee fields and their picker, buttons with function keys.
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

// The employee picker for the name typed: on a choice the number, then the name take the
// chosen employee. False when nothing was chosen.
bool pickEmployee(WindowContext &ctx, QWidget *window, QLineEdit *edEmpName,
                  const std::function<void(const QString &empNo)> &setEmpNo);
bool pickEmployee(WindowContext &ctx, QWidget *window, QLineEdit *edEmpName, QLineEdit *edEmpNo);

}  // namespace EntryWindowParts
