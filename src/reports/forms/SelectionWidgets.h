#pragma once

#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

// The named buttons and fields of the report selection windows. A button never takes Enter
// as the default: Enter in the fields moves between them or picks an employee.
namespace SelectionWidgets {

QPushButton *button(const QString &caption, const QString &name, QWidget *parent);
QLineEdit *edit(const QString &name, int width, QWidget *parent);

}  // namespace SelectionWidgets
