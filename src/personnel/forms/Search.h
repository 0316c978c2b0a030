#pragma once

#include "personnel/SearchResults.h"

#include <QString>

class QWidget;
struct WindowContext;

// The look-ups every personnel, attendance and payroll window uses. Each runs its dialog through
// ctx.modal, or returns at once without showing it when the text given names exactly one entry.

// The employee picker TfrmEmp for a name (may be empty): an exact, unique name returns that
// employee at once.
EmployeeSearchResult SearchSawon(WindowContext &ctx, QWidget *parent, const QString &text);

// The address dialog TfrmAddrSear for a post code: an empty code returns at once without
// searching; a code with exactly one row returns its address at once. When Common.mdb is
// missing or unreadable the operator is told so and nothing is chosen.
AddressSearchResult SearchAddr(WindowContext &ctx, QWidget *parent, const QString &postNo);
