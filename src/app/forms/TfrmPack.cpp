#include "app/forms/TfrmPack.h"

#include "data/TdmZeze.h"
#include "datacare/ServerCare.h"
#include "datacare/CareMessages.h"
#include "datacare/Compaction.h"
#include "datacare/ValueCheck.h"
#include "ui/EntryWindowParts.h"
#include "ui/KeyNavigator.h"
#include "ui/WindowContext.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QVBoxLayout>

using EntryWindowParts::bindButton;
using EntryWindowParts::button;

TfrmPack::TfrmPack(WindowContext &ctx, QWidget *parent) : ZezeDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("frmPack"));
    setWindowTitle(QStringLiteral("데이터 검사 및 압축"));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);  // notes to read: the focus starts on "실 행"
    Memo1->setPlainText(QStringLiteral(
        " 0. 프로그램의 속도가 느려지거나 프로그램의 실행시 아무런 이유없이\n"
        "     에러가 발생할 경우 한번씩 실행시켜 주십시요.\n\n"
        " 0. 대략 2개월에 한번씩 실행시켜 주는게 좋습니다.\n\n"
        " 0. 실행시키기 전에 다른 사용자의 인사프로그램 사용을 중지시켜 주십시요."));
    Memo1->setMinimumSize(480, 140);

    btnExe = button(this, "btnExe", QStringLiteral("실 행(F2) "));
    btnValues = button(this, "btnValues", QStringLiteral("값 검사(F5) "));
    btnClose = button(this, "btnClose", QStringLiteral("종 료(F9) "));
    btnExe->setAutoDefault(false);
    btnValues->setAutoDefault(false);
    btnClose->setAutoDefault(false);
    sbar1 = new QStatusBar(this);
    sbar1->setObjectName(QStringLiteral("sbar1"));
    sbar1->setSizeGripEnabled(false);
    panel_ = new QLabel(sbar1);
    sbar1->addWidget(panel_, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnExe);
    buttons->addWidget(btnValues);
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Memo1, 1);
    layout->addLayout(buttons);
    layout->addWidget(sbar1);

    bindButton(this, btnExe, Qt::Key_F2, [this] { btnExeClick(); });
    bindButton(this, btnValues, Qt::Key_F5, [this] { btnValuesClick(); });
    bindButton(this, btnClose, Qt::Key_F9, [this] { btnCloseClick(); });
    // The window's only controls besides the notes: Enter presses the focused one.
    keys().pressOnEnter({btnExe, btnValues, btnClose});
}

TfrmPack::~TfrmPack() = default;

void TfrmPack::showEvent(QShowEvent *event)
{
    ZezeDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmPack::FormShow()
{
    setStatus({});
}

QString TfrmPack::status() const
{
    return panel_->text();
}

// The panel holds one line: the fixed status text. The cause after it goes to the tool tip.
void TfrmPack::setStatus(const QString &text)
{
    const qsizetype br = text.indexOf(QLatin1Char('\r'));
    panel_->setText(br < 0 ? text : text.left(br));
    panel_->setToolTip(br < 0 ? QString() : text.mid(br + 1));
}

void TfrmPack::btnExeClick()
{
    if (const CareResult server = ServerCare::compaction(ctx_.dm.dataFolder()); !server.ok) {
        setStatus(server.message);
        return;
    }
    setStatus(CareText::kPackRunning);
    QApplication::processEvents();  // shown at once, before the work holds the window
    ctx_.dm.close();
    const CareResult r = Compaction::run(QFileInfo(ctx_.dm.dataFolder().databasePath).path());
    // After every outcome the program works on: the connection opens again.
    const OpenResult opened = ctx_.dm.open();
    if (!opened.ok()) {
        fatal_ = opened.message;
        close();
        return;
    }
    setStatus(r.message);
    if (r.ok)
        btnClose->setFocus();
}

// Every stored cell through the checked reader; the bad ones are listed in the notes, where
// they can be read and copied, and the status says how it went.
void TfrmPack::btnValuesClick()
{
    setStatus(QStringLiteral("저장된 값을 검사하는 중입니다. 기다려 주세요."));
    QApplication::processEvents();  // shown at once, before the work holds the window
    const CareResult r = ValueCheck::run(ctx_.dm.ZezeConn());
    QString listed = r.message;
    listed.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Memo1->setPlainText(listed);
    const qsizetype last = listed.lastIndexOf(QLatin1Char('\n'));
    setStatus(last < 0 ? listed : listed.mid(last + 1));
}

void TfrmPack::btnCloseClick()
{
    close();
}
