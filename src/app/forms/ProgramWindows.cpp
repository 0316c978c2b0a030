/*
 * Supplies the callbacks through which one subsystem opens a window that belongs to another, so
 * that callers depend on OtherWindows alone. The windows built here are locals: they are prepared,
 * used and destroyed within the call, and results go back by return value or through the boxes
 * passed in.
 */
#include "app/forms/ProgramWindows.h"

#include "insurance/forms/TfrmInsu.h"
#include "payroll/forms/TfrmPayClose.h"
#include "personnel/forms/Search.h"
#include "reports/forms/TImKeumFM.h"
#include "reports/forms/TReportPreview.h"
#include "ui/ModalRunner.h"
#include "ui/WindowContext.h"

OtherWindows programWindows()
{
    // The entries are matched by position, so their order has to follow OtherWindows.
    return {
        [](WindowContext &ctx, QWidget *parent, const QString &name) {
            return SearchSawon(ctx, parent, name);
        },
        [](WindowContext &ctx, QWidget *parent, const QString &empNo, InsuKind kind,
           CurrencyEdit *kuk, CurrencyEdit *go, CurrencyEdit *gun) {
            TfrmInsu window(ctx, parent);
            window.setEmployee(empNo, kind);
            window.setPremiumBoxes(kuk, go, gun);
            ctx.modal.run(window);
        },
        [](WindowContext &ctx, QWidget *parent, const QString &month) {
            // The ledger is printed without a modal run; the month has to be set before
            // PrintLedger.
            TImKeumFM ledger(ctx, parent);
            ledger.setPayMonth(month);
            ledger.PrintLedger();
            ledger.close();
        },
        [](WindowContext &ctx, QWidget *parent, const Report &report, const QString &objectName) {
            TReportPreview preview(ctx, report, parent);
            preview.setObjectName(objectName);
            ctx.modal.run(preview);
        },
        [](WindowContext &ctx, QWidget *parent, const QStringList &open,
           const QStringList &closed) -> std::optional<QStringList> {
            // No value means the dialog was not accepted, which differs from an accepted empty
            // list.
            TfrmPayClose dialog(ctx, open, closed, parent);
            if (ctx.modal.run(dialog) != QDialog::Accepted)
                return std::nullopt;
            return dialog.closedList();
        },
    };
}
