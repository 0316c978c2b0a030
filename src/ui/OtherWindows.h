#pragma once

#include "insurance/PremiumCalculator.h"
#include "personnel/SearchResults.h"

#include <QString>
#include <functional>

class CurrencyEdit;
class QWidget;
struct WindowContext;

// The windows one subsystem's window opens from another subsystem. The program wires them up
// (app/forms/ProgramWindows), so a window depends on this list and never on another
// subsystem's windows.
struct OtherWindows {
    // The employee picker for a name (may be empty); an exact, unique name returns at once.
    std::function<EmployeeSearchResult(WindowContext &ctx, QWidget *parent, const QString &name)>
        pickEmployee;
    // The premium window for one employee and kind; a chosen premium goes into its box.
    std::function<void(WindowContext &ctx, QWidget *parent, const QString &empNo, InsuKind kind,
                       CurrencyEdit *kuk, CurrencyEdit *go, CurrencyEdit *gun)>
        showPremiums;
    // The pay ledger of a month ("yyyy-mm"), printed without showing its selection window.
    std::function<void(WindowContext &ctx, QWidget *parent, const QString &month)> printLedger;
};
