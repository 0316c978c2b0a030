/*
 * Builds the employee name and number fields and the buttons of the entry windows, and wires them
 * to function keys and the employee picker. Whatever is created here gets the window as its Qt
 * parent and is deleted with it. A pick starts from the name typed and, when an employee is
 * chosen, flows through the setter into the number and then into the name field.
 */
#include "ui/EntryWindowParts.h"

#include "ui/OtherWindows.h"
#include "ui/WindowContext.h"
#include "ui/KeyNavigator.h"
#include "ui/ZezeDialog.h"

#include <QLineEdit>
#include <QPushButton>

namespace EntryWindowParts {

QLineEdit *employeeNameField(QWidget *window, int width)
{
    auto *field = new QLineEdit(window);
    field->setObjectName(QStringLiteral("edEmpName"));
    field->setMaxLength(20);
    field->setFixedWidth(width);
    return field;
}

QLineEdit *employeeNoField(QWidget *window)
{
    auto *field = new QLineEdit(window);
    field->setObjectName(QStringLiteral("edEmpNo"));
    field->setReadOnly(true);
    // Without a focus policy the field also stays out of the tab chain that Enter and Escape walk.
    // Read-only stops typing alone; the picker's setText still fills it.
    field->setFocusPolicy(Qt::NoFocus);
    field->setFixedWidth(60);
    return field;
}

QPushButton *button(QWidget *window, const char *objectName, const QString &caption)
{
    auto *b = new QPushButton(caption, window);
    b->setObjectName(QLatin1String(objectName));
    return b;
}

// The navigator holds one window action per key, so binding a key again replaces the earlier one.
// The action keeps the bare button pointer, so the button must live as long as the binding.
void bindButton(ZezeDialog *window, QPushButton *button, Qt::Key key,
                const std::function<void()> &handler)
{
    QObject::connect(button, &QPushButton::clicked, window, [handler] { handler(); });
    // A button disabled because its data did not load is not pressed by its key either.
    window->keys().onKey(key, [button, handler] {
        if (button->isEnabled())
            handler();
    });
}

bool pickEmployee(WindowContext &ctx, QWidget *window, QLineEdit *edEmpName,
                  const std::function<void(const QString &empNo)> &setEmpNo)
{
    const EmployeeSearchResult found = ctx.windows.pickEmployee(ctx, window, edEmpName->text());
    if (!found.chosen())
        return false;
    // The number goes first, so a handler of the name's textChanged already finds the new number.
    setEmpNo(found.FindEmpNo);
    edEmpName->setText(found.FindEmpName);
    return true;
}

bool pickEmployee(WindowContext &ctx, QWidget *window, QLineEdit *edEmpName, QLineEdit *edEmpNo)
{
    return pickEmployee(ctx, window, edEmpName,
                        [edEmpNo](const QString &empNo) { edEmpNo->setText(empNo); });
}

}  // namespace EntryWindowParts
