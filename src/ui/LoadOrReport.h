#pragma once

#include "data/DbError.h"

#include <QList>
#include <QString>
#include <functional>

class DataValueError;
class Prompter;
class QWidget;

// How the windows treat a read or write that failed: the operator is told what failed and
// why, and the window stays so that nothing it did not load can be saved, run or deleted.

void reportFailure(Prompter &prompter, QWidget *window, const QString &what, const DbError &e);
// A value that cannot be used names its row, column and value itself: shown as it is.
void reportFailure(Prompter &prompter, QWidget *window, const DataValueError &e);

// Runs load. True when it ran through; on a DbError or DataValueError the failure is reported
// (what: the sentence naming what could not be read) and false returned, so the caller keeps
// the actions on that data disabled. Anything else is a fault of the program and passes on.
bool loadOrReport(Prompter &prompter, QWidget *window, const QString &what,
                  const std::function<void()> &load);

// Save, Run and Delete of a window follow whether its data loaded.
void enableActions(const QList<QWidget *> &actions, bool loaded);
