/*
 * Both look-ups follow one pattern: a dialog built on the stack is started with the caller's text,
 * and ctx.modal runs it if that start left the choice open. The answer is copied out before the
 * dialog is destroyed.
 */
#include "personnel/forms/Search.h"

#include "personnel/forms/TfrmAddrSear.h"
#include "personnel/forms/TfrmEmp.h"
#include "ui/ModalRunner.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"

EmployeeSearchResult SearchSawon(WindowContext &ctx, QWidget *parent, const QString &text)
{
    TfrmEmp dialog(ctx, parent);
    if (dialog.start(text))
        return dialog.choice();
    ctx.modal.run(dialog);
    return dialog.choice();
}

AddressSearchResult SearchAddr(WindowContext &ctx, QWidget *parent, const QString &postNo)
{
    // An empty code comes back unchanged with a default second member.
    if (postNo.isEmpty())
        return {postNo, {}};
    TfrmAddrSear dialog(ctx, parent);
    switch (dialog.start(postNo)) {
    case TfrmAddrSear::Start::Unique:
        return dialog.choice();
    case TfrmAddrSear::Start::Unavailable:
        ctx.prompter.inform(parent, dialog.lookupError());
        return dialog.choice();
    case TfrmAddrSear::Start::Show:
        break;
    }
    ctx.modal.run(dialog);
    return dialog.choice();
}
