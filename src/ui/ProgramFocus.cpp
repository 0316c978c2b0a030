#include "ui/ProgramFocus.h"

#include "ui/GridHelpers.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

class SelectOnProgramFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // setFocus() without a reason is the program's; the field handles the event after
        // this, and a field that changes its text on focus keeps a whole selection whole.
        if (event->type() == QEvent::FocusIn
            && static_cast<QFocusEvent *>(event)->reason() == Qt::OtherFocusReason) {
            auto *field = static_cast<QLineEdit *>(watched);
            if (!field->isReadOnly())
                field->selectAll();
        }
        return false;
    }
};

}  // namespace

void selectOnProgramFocus(QWidget *window)
{
    auto *filter = new SelectOnProgramFocus(window);
    for (QLineEdit *field : window->findChildren<QLineEdit *>())
        if (!insideGrid(field, window))
            field->installEventFilter(filter);
}
