#pragma once

#include "reports/OutputGuard.h"

#include <QString>
#include <optional>

class QWidget;
struct WindowContext;

// Where a window may write, by the program's one output guard, told to the operator: a refused
// target shows the guard's reason and gives nothing; an existing file of the kind being written
// that this program wrote is replaced only after a question that defaults to 아니오; any other
// existing file is refused. Gives the path to write (links resolved), or nullopt when nothing
// is to be written.
std::optional<QString> saveTarget(WindowContext &ctx, QWidget *parent, const QString &chosen,
                                  OutputKind kind);
