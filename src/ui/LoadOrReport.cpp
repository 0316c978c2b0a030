/*
 * Turns the two data exceptions into a message and a bool that can go straight to enableActions.
 */
#include "ui/LoadOrReport.h"

#include "data/DataValueError.h"
#include "data/DbError.h"
#include "ui/Prompter.h"

#include <QWidget>

void reportFailure(Prompter &prompter, QWidget *window, const QString &what, const DbError &e)
{
    prompter.inform(window, failureMessage(what, e));
}

void reportFailure(Prompter &prompter, QWidget *window, const DataValueError &e)
{
    prompter.inform(window, e.message());
}

bool loadOrReport(Prompter &prompter, QWidget *window, const QString &what,
                  const std::function<void()> &load)
{
    try {
        load();
        return true;
    } catch (const DbError &e) {
        reportFailure(prompter, window, what, e);
    } catch (const DataValueError &e) {
        reportFailure(prompter, window, e);
    }
    // Reached only after a reported failure; whatever load changed before it threw is not undone
    // here.
    return false;
}

void enableActions(const QList<QWidget *> &actions, bool loaded)
{
    for (QWidget *action : actions) {
        // Null entries are skipped, so a list may name a control that does not exist.
        if (action)
            action->setEnabled(loaded);
    }
}
