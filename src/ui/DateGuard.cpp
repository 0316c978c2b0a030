#include "ui/DateGuard.h"

#include "ui/DateEdit.h"
#include "ui/Prompter.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QTimer>

namespace {

// Watches the date fields of one window; a child of the window, so it goes with it.
class FocusGuard : public QObject {
public:
    FocusGuard(Prompter &prompter, QWidget *window) : QObject(window), prompter_(prompter), window_(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            // A message box or a pop-up taking the focus is not the operator leaving the field.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                refuseLater(static_cast<DateEdit *>(watched));
        }
        return false;
    }

private:
    // After the focus has moved: a message box shown inside the focus change would steal it
    // half-way. A window whose own check already took the focus back has told the operator.
    void refuseLater(DateEdit *field)
    {
        if (DateGuard::acceptable(field))
            return;
        QPointer<DateEdit> f(field);
        QTimer::singleShot(0, this, [this, f] {
            if (!f || busy_ || !window_->isVisible() || f->hasFocus() || DateGuard::acceptable(f))
                return;
            busy_ = true;
            prompter_.inform(window_, DateGuard::badDateMessage());
            busy_ = false;
            if (f) {
                f->setFocus(Qt::OtherFocusReason);
                f->selectAll();
            }
        });
    }

    Prompter &prompter_;
    QWidget *window_;
    bool busy_ = false;
};

}  // namespace

namespace DateGuard {

QString badDateMessage()
{
    return QStringLiteral("올바른 날짜를 입력해 주세요.");
}

bool acceptable(const DateEdit *field)
{
    return field->isBlank() || field->isValidDate();
}

void watch(Prompter &prompter, QWidget *window)
{
    auto *guard = new FocusGuard(prompter, window);
    for (DateEdit *field : window->findChildren<DateEdit *>())
        field->installEventFilter(guard);
}

bool check(Prompter &prompter, QWidget *parent, const QList<DateEdit *> &fields)
{
    for (DateEdit *field : fields) {
        if (!acceptable(field)) {
            prompter.inform(parent, badDateMessage());
            field->setFocus(Qt::OtherFocusReason);
            field->selectAll();
            return false;
        }
    }
    return true;
}

bool checkAll(Prompter &prompter, QWidget *parent, QWidget *area)
{
    return check(prompter, parent, area->findChildren<DateEdit *>());
}

}  // namespace DateGuard
