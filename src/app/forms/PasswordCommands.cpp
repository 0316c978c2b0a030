/*
 * Carries out the password commands, mostly by preparing a dialog and running it through
 * ctx.modal. One dialog class, TAdmiFM, serves viewing, setting and registering; what differs is
 * which buttons and fields are enabled, the captions, and the session's editKind. Commands and
 * dialogs share ctx.session, so what is put there before a dialog runs decides how it saves.
 */
#include "app/forms/PasswordCommands.h"

#include "ui/Session.h"
#include "app/UserStore.h"
#include "app/forms/TAdmiFM.h"
#include "app/forms/TDelUserFM.h"
#include "app/forms/TLogInFM.h"
#include "data/DbError.h"
#include "ui/ModalRunner.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"
#include "ui/LoadOrReport.h"

#include <QPushButton>
#include <QGroupBox>

namespace {

void runViewInfo(WindowContext &ctx, QWidget *parent, bool ordinaryUser)
{
    std::optional<UserRow> row;
    if (!loadOrReport(ctx.prompter, parent, QStringLiteral("사용자 정보를 읽을 수 없습니다."),
                      [&] { row = UserStore(ctx.dm).find(ctx.session.currentUserId.trimmed()); }))
        return;
    if (!row) {
        ctx.prompter.inform(parent, QStringLiteral("사용자ID명 ") + ctx.session.currentUserId
                                        + QStringLiteral("이 존재하지 않습니다."));
        return;
    }
    TAdmiFM form(ctx, parent);
    // "등록" would clear the fields for a new entry, which has no place while an existing one is
    // viewed.
    form.OkBtn->setEnabled(false);
    form.setUserCaptions(ordinaryUser);
    form.showEntry(row->aId, row->Name);
    // The login mode decides here, not the menu item: anyone not logged in as administrator is
    // held to the own entry.
    if (ctx.session.loginMode != LoginMode::Administrator)
        form.restrictToOwnEntry();
    ctx.modal.run(form);
}

}  // namespace

bool runLogin(WindowContext &ctx, QWidget *parent)
{
    TLogInFM form(ctx, parent);
    return ctx.modal.run(form) == QDialog::Accepted;
}

void runClearPasswords(WindowContext &ctx, QWidget *parent)
{
    if (!ctx.prompter.askDestructive(parent, QStringLiteral("질문"),
                                     QStringLiteral("정말로 모든 암호를 해제 하시겠습니까?")))
        return;
    try {
        // The session changes only after the deletion has succeeded; on a DbError loginMode stays
        // as it was.
        UserStore(ctx.dm).clearAll();
    } catch (const DbError &e) {
        reportFailure(ctx.prompter, parent, QStringLiteral("암호 삭제중 오류가 발생해서 삭제할 수 "
                                                   "없습니다. 다시 시도해 보세요."), e);
        return;
    }
    ctx.session.loginMode = LoginMode::NoPassword;
    ctx.prompter.inform(parent, QStringLiteral("모든 암호를 해제 하였습니다."));
}

void runSetPassword(WindowContext &ctx, QWidget *parent)
{
    TAdmiFM form(ctx, parent);
    form.OkBtn->setEnabled(false);
    form.GroupBox1->setEnabled(true);
    form.setUserCaptions(false);
    ctx.modal.run(form);
}

void runViewUserInfo(WindowContext &ctx, QWidget *parent)
{
    runViewInfo(ctx, parent, true);
}

void runViewAdministratorInfo(WindowContext &ctx, QWidget *parent)
{
    runViewInfo(ctx, parent, false);
}

void runRegisterUser(WindowContext &ctx, QWidget *parent)
{
    // Set before the dialog runs, since its save reads editKind to choose between administrator
    // and ordinary user.
    ctx.session.editKind = QStringLiteral("사용자");
    // Each save in the dialog puts the registered id into currentUserId; the logged-in user's id
    // is put back afterwards.
    const QString keptId = ctx.session.currentUserId;
    {
        TAdmiFM form(ctx, parent);
        form.GroupBox1->setEnabled(false);
        form.setUserCaptions(true);
        form.SaveBtn->setEnabled(false);  // the operator starts with "등록"
        ctx.modal.run(form);
    }
    ctx.session.editKind = QStringLiteral("관리자");
    ctx.session.currentUserId = keptId;
}

void runDeleteUsers(WindowContext &ctx, QWidget *parent)
{
    TDelUserFM form(ctx, parent);
    ctx.modal.run(form);
}
