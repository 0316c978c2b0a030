#pragma once

#include "insurance/PremiumCalculator.h"
#include "personnel/SearchResults.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class CurrencyEdit;
struct Report;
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
    // A prepared report in the modal preview; objectName names the preview window.
    std::function<void(WindowContext &ctx, QWidget *parent, const Report &report,
                       const QString &objectName)>
        previewReport;
    // The two-list dialog of closing months; the closed list chosen, or nothing when cancelled.
    std::function<std::optional<QStringList>(WindowContext &ctx, QWidget *parent,
                                             const QStringList &open, const QStringList &closed)>
        chooseClosedMonths;
};
