/*
 * Creates the object-named buttons and line edits that the selection windows lay out.
 */
#include "reports/forms/SelectionWidgets.h"

#include <QLineEdit>
#include <QPushButton>

namespace SelectionWidgets {

QPushButton *button(const QString &caption, const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // In a dialog Qt makes push buttons auto-default, so Enter would otherwise press one.
    b->setAutoDefault(false);
    return b;
}

QLineEdit *edit(const QString &name, int width, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setFixedWidth(width);
    return e;
}

}  // namespace SelectionWidgets
