/*
 * Edits one user entry and writes it through UserStore. The caller prepares the dialog before
 * running it: captions, the entry to show, and whether only that entry may be changed. Saving
 * checks the fields, settles whether the entry is an administrator's, stores the password, and
 * only then updates the session. Whether an entry is being viewed decides what empty password
 * fields mean: keep the stored password, or hash the text as it stands.
 */
#include "app/forms/TAdmiFM.h"

#include "app/PasswordHash.h"
#include "ui/Session.h"
#include "app/UserStore.h"
#include "data/DbError.h"
#include "data/TdmZeze.h"
#include "ui/KeyNavigator.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"
#include "ui/LoadOrReport.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Compared with the session's editKind, so it must stay equal to the text the password commands
// put there.
const QString kAdministrator = QStringLiteral("관리자");

QLineEdit *makeEdit(QWidget *parent, const char *name, bool secret)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(20);
    if (secret)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);  // Enter in the fields moves between them
    return button;
}

}  // namespace

TAdmiFM::TAdmiFM(WindowContext &ctx, QWidget *parent) : ZezeDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("AdmiFM"));
    setWindowTitle(QStringLiteral("암호 설정"));

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    StaticText1 = new QLabel(GroupBox1);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    AdmiEdit = makeEdit(GroupBox1, "AdmiEdit", false);
    PassEdit = makeEdit(GroupBox1, "PassEdit", true);
    PassEdit2 = makeEdit(GroupBox1, "PassEdit2", true);
    UserEdit = makeEdit(GroupBox1, "UserEdit", false);
    // Administrator captions are the default; a caller registering or viewing an ordinary user
    // sets the others afterwards.
    setUserCaptions(false);

    auto *grid = new QGridLayout(GroupBox1);
    grid->addWidget(StaticText1, 0, 0);
    grid->addWidget(AdmiEdit, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("암  호"), GroupBox1), 1, 0);
    grid->addWidget(PassEdit, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("암호재확인"), GroupBox1), 2, 0);
    grid->addWidget(PassEdit2, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("사용자명"), GroupBox1), 3, 0);
    grid->addWidget(UserEdit, 3, 1);
    grid->setColumnMinimumWidth(1, 200);

    OkBtn = makeButton(this, "OkBtn", QStringLiteral("등록"));
    SaveBtn = makeButton(this, "SaveBtn", QStringLiteral("저장"));
    CloseBtn = makeButton(this, "CloseBtn", QStringLiteral("닫기"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(SaveBtn);
    buttons->addWidget(CloseBtn);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addLayout(buttons);

    setTabOrder(AdmiEdit, PassEdit);
    setTabOrder(PassEdit, PassEdit2);
    setTabOrder(PassEdit2, UserEdit);
    setTabOrder(UserEdit, OkBtn);
    setTabOrder(OkBtn, SaveBtn);
    setTabOrder(SaveBtn, CloseBtn);

    // Without the filter on each field, eventFilter would not see them gain focus.
    for (QLineEdit *edit : {AdmiEdit, PassEdit, PassEdit2, UserEdit})
        edit->installEventFilter(this);
    keys().setArrowFields({AdmiEdit, PassEdit, PassEdit2, UserEdit});
    // Enter here leads on only when both passwords agree, unlike in the fields before it.
    keys().onEnter(PassEdit2, [this] { PassEdit2Enter(); });
    // Enter in the last field goes to "저장", where Enter then saves; Enter on any of the
    // three buttons presses it.
    keys().onEnter(UserEdit, [this] { SaveBtn->setFocus(); });
    keys().pressOnEnter({OkBtn, SaveBtn, CloseBtn});

    connect(OkBtn, &QPushButton::clicked, this, &TAdmiFM::OkBtnClick);
    connect(SaveBtn, &QPushButton::clicked, this, &TAdmiFM::SaveBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &TAdmiFM::CloseBtnClick);
}

void TAdmiFM::setUserCaptions(bool ordinaryUser)
{
    GroupBox1->setTitle(ordinaryUser ? QStringLiteral("사용자 정보") : QStringLiteral("관리자 정보"));
    StaticText1->setText(ordinaryUser ? QStringLiteral("사용자ID") : QStringLiteral("관리자ID"));
}

// The password fields stay empty on purpose: passwordToStore takes that as "keep the stored
// password" while viewing_ is set.
void TAdmiFM::showEntry(const QString &aId, const QString &name)
{
    viewing_ = true;
    viewedId_ = aId;
    AdmiEdit->setText(aId);
    UserEdit->setText(name);
    PassEdit->clear();
    PassEdit2->clear();
}

// The read-only field is the visible half of the rule; SaveBtnClick compares the id with viewedId_
// as well.
void TAdmiFM::restrictToOwnEntry()
{
    ownEntryOnly_ = true;
    AdmiEdit->setReadOnly(true);
}

void TAdmiFM::showEvent(QShowEvent *event)
{
    ZezeDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; the focus then stays where the user left it.
    if (!event->spontaneous())
        FormShow();
}

void TAdmiFM::FormShow()
{
    // When registering, the group starts disabled and cannot take the focus until OkBtnClick
    // enables it.
    if (GroupBox1->isEnabled())
        AdmiEdit->setFocus();
}

// Opens the fields for a new entry. It leaves viewing_ alone; the command that shows an existing
// entry disables this button.
void TAdmiFM::OkBtnClick()
{
    GroupBox1->setEnabled(true);
    clearFields();
    SaveBtn->setEnabled(true);
    AdmiEdit->setFocus();
}

void TAdmiFM::CloseBtnClick()
{
    reject();
}

void TAdmiFM::clearFields()
{
    for (QLineEdit *edit : {AdmiEdit, PassEdit, PassEdit2, UserEdit})
        edit->clear();
}

// The aPass to write: a fresh hash of the password as typed, or, when "정보 보기" leaves both
// fields empty, the password of the entry being viewed (also when it is saved under a new id).
QString TAdmiFM::passwordToStore() const
{
    // The stored value is passed on untouched. Hashing it again would turn it into the hash of a
    // hash, which the user's password could not match.
    if (viewing_ && PassEdit->text().isEmpty() && PassEdit2->text().isEmpty()) {
        if (const auto viewed = UserStore(ctx_.dm).find(viewedId_))
            return viewed->aPass;
    }
    return PasswordHash::hash(PassEdit->text());
}

void TAdmiFM::SaveBtnClick()
{
    if (PassEdit->text().trimmed() != PassEdit2->text().trimmed()) {
        ctx_.prompter.inform(this, QStringLiteral("처음 암호와 재확인 암호가 다르게 입력 되어 "
                                                  "있습니다. 암호를 바르게 입력하세요"));
        PassEdit2->setFocus();
        return;
    }
    if (AdmiEdit->text().trimmed().isEmpty()) {
        ctx_.prompter.inform(this, QStringLiteral("ID를 입력하세요."));
        AdmiEdit->setFocus();
        return;
    }

    UserStore store(ctx_.dm);
    const QString id = AdmiEdit->text().trimmed();
    // viewedId_ is trimmed too, because an older row may hold blanks: a viewed "kim " still
    // matches the id "kim".
    if (ownEntryOnly_ && id != viewedId_.trimmed()) {
        ctx_.prompter.inform(this, QStringLiteral("자신의 사용자 정보만 바꿀 수 있습니다.\r"
                                                  "다른 사용자의 ID로는 저장할 수 없습니다."));
        AdmiEdit->setText(viewedId_);
        AdmiEdit->setFocus();
        return;
    }
    try {
        // This case comes first so that the ones below cannot change editKind while a user edits
        // the own entry.
        if (ownEntryOnly_) {
            // Only the viewed row itself is written, and always as an ordinary user's.
        } else if (store.count() == 0) {
            // With no users yet, the first one saved becomes the administrator, whichever command
            // opened the dialog.
            ctx_.session.editKind = kAdministrator;
        } else if (const auto row = store.find(id); row && row->isAdministrator()) {
            // Saving under an administrator's id overwrites that row, so the user is asked first;
            // a refusal returns before anything is written.
            if (!ctx_.prompter.askDestructive(
                    this, QStringLiteral("관리자 아이디 갱신여부 문의"),
                    QStringLiteral("입력하신 아이디는 현재 관리자의 아이디입니다. 아이디는 같을수가 "
                                              "없습니다.\r관리자의 아이디를 입력하신 데로 바꾸시겠습니까?")))
                return;
            ctx_.session.editKind = kAdministrator;
        }
        const QString aPass = passwordToStore();
        // An empty result must not be stored. Thrown as a DbError, it takes the same path as a
        // failed write: the message is shown and the dialog stays open with its fields.
        if (aPass.isEmpty())
            throw DbError(QStringLiteral("password hashing failed"), QString());
        // For the own entry the last argument is false even if editKind still says administrator
        // from an earlier command.
        store.save(id, aPass, UserEdit->text(),
                   !ownEntryOnly_ && ctx_.session.editKind == kAdministrator);
    } catch (const DbError &e) {
        reportFailure(ctx_.prompter, this, QStringLiteral("사용자를 저장할 수 없습니다. 다시 시도해 보세요."), e);
        return;
    }
    // Set only after the save went through. The command that registers users restores the earlier
    // id when the dialog ends.
    ctx_.session.currentUserId = id;

    // Saving an administrator closes the dialog at once; the question about closing is asked only
    // after an ordinary user's save.
    if (!ownEntryOnly_ && ctx_.session.editKind == kAdministrator) {
        ctx_.session.loginMode = LoginMode::Administrator;
        accept();
        return;
    }
    if (ctx_.prompter.ask(this, QStringLiteral("종료 여부 문의"),
                          QStringLiteral("사용자를 저장하였습니다.\r화면을 닫을까요?"))) {
        accept();
        return;
    }
    // showEntry also sets viewedId_ to the trimmed id that save has just written, so the next save
    // compares with the current row.
    if (ownEntryOnly_) {
        // The id cannot be typed here: the own entry stays shown, as saved, for another change.
        showEntry(id, UserEdit->text());
        PassEdit->setFocus();
        return;
    }
    clearFields();
    // Left on, it would give a new user with empty password fields the password of the entry
    // viewed before.
    viewing_ = false;  // the next entry is a new user
    AdmiEdit->setFocus();
}

// Entering a field places the caret; Tab and the arrows would select the text.
bool TAdmiFM::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // The filter runs before the field handles the event, and the selection is made in that
        // handling. The zero timer defers deselect until afterwards, and with the field as its
        // context it does not fire once the field is gone.
        if (auto *field = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, field, [field] { field->deselect(); });
    }
    return ZezeDialog::eventFilter(watched, event);
}

// On a mismatch the focus stays in this field. SaveBtnClick repeats the check, since Tab or the
// mouse can leave the field without passing here.
void TAdmiFM::PassEdit2Enter()
{
    if (PassEdit->text().trimmed() != PassEdit2->text().trimmed()) {
        ctx_.prompter.inform(this,
                             QStringLiteral("입력한 암호가 일치하지 않습니다. 바르게 입력하세요."));
        return;
    }
    keys().focusNext();
}
