/*
 * Lists the ordinary users in a grid and deletes the selected one. The grid is the only copy of
 * the list: reload() fills it from UserStore, the search field moves its current row, and the
 * delete button takes the id from that row. After every attempt to delete, successful or not, the
 * grid is loaded again, so what is shown follows the database and not the expected outcome.
 */
#include "app/forms/TDelUserFM.h"

#include "app/UserStore.h"
#include "data/DbError.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"
#include "ui/LoadOrReport.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

TDelUserFM::TDelUserFM(WindowContext &ctx, QWidget *parent) : ZezeDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("DelUserFM"));
    setWindowTitle(QStringLiteral("사용자 삭제"));

    UserGrid = new QTableWidget(0, 2, this);
    UserGrid->setObjectName(QStringLiteral("UserGrid"));
    UserGrid->setHorizontalHeaderLabels({QStringLiteral("사용자 ID"), QStringLiteral("사용자명")});
    UserGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    UserGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The text in column 0 is the id handed to the delete, so an edited cell would aim the
    // deletion at another user.
    UserGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    UserGrid->verticalHeader()->hide();
    UserGrid->horizontalHeader()->setStretchLastSection(true);
    UserGrid->setColumnWidth(0, 140);
    UserGrid->setMinimumSize(320, 200);

    IdEdit = new QLineEdit(this);
    IdEdit->setObjectName(QStringLiteral("IdEdit"));
    auto *idLabel = new QLabel(QStringLiteral("사용자ID 찾기"), this);
    idLabel->setBuddy(IdEdit);

    OkBtn = new QPushButton(QStringLiteral("삭제"), this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    SaveBtn = new QPushButton(QStringLiteral("닫기"), this);
    SaveBtn->setObjectName(QStringLiteral("SaveBtn"));
    // Without this, Enter typed in the search field could press the delete button, because QDialog
    // makes its push buttons auto-default.
    OkBtn->setAutoDefault(false);
    SaveBtn->setAutoDefault(false);

    auto *search = new QHBoxLayout;
    search->addWidget(idLabel);
    search->addWidget(IdEdit, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(SaveBtn);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(UserGrid, 1);
    layout->addLayout(search);
    layout->addLayout(buttons);

    // textEdited reports typing only, so a setText from code would not move the selection.
    connect(IdEdit, &QLineEdit::textEdited, this, &TDelUserFM::IdEditChange);
    connect(OkBtn, &QPushButton::clicked, this, &TDelUserFM::OkBtnClick);
    connect(SaveBtn, &QPushButton::clicked, this, &TDelUserFM::SaveBtnClick);
}

void TDelUserFM::showEvent(QShowEvent *event)
{
    ZezeDialog::showEvent(event);
    // Shows that come from the window system are passed over; otherwise restoring a minimised
    // window would move the selection back to the first row.
    if (!event->spontaneous())
        FormShow();
}

void TDelUserFM::FormShow()
{
    reload(0);
}

// Fills the grid with the ordinary users and selects keepRow (or the last row, when fewer).
void TDelUserFM::reload(int keepRow)
{
    QList<UserRow> users;
    // A list that did not load offers nothing to delete.
    if (!loadOrReport(ctx_.prompter, this, QStringLiteral("사용자 목록을 읽을 수 없습니다."),
                      [&] { users = UserStore(ctx_.dm).ordinaryUsers(); }))
        users.clear();
    // Going down to zero rows deletes the old items and clears the current cell, so an empty list
    // leaves nothing selected.
    UserGrid->setRowCount(0);
    UserGrid->setRowCount(int(users.size()));
    for (int r = 0; r < users.size(); ++r) {
        UserGrid->setItem(r, 0, new QTableWidgetItem(users[r].aId));
        UserGrid->setItem(r, 1, new QTableWidgetItem(users[r].Name));
    }
    // The selection stays where the deleted user was. With three users and row 2 deleted, two
    // remain and min(2, 1) selects row 1; with row 0 deleted, min(0, 1) keeps row 0, now the next
    // user.
    if (!users.isEmpty())
        UserGrid->setCurrentCell(std::min(keepRow, int(users.size()) - 1), 0);
}

// Moves to the first user whose id begins with the trimmed text, as typed; no match stays.
void TDelUserFM::IdEditChange()
{
    // An empty text is a prefix of every id, so clearing the field goes back to the first row.
    const QString prefix = IdEdit->text().trimmed();
    for (int r = 0; r < UserGrid->rowCount(); ++r) {
        if (UserGrid->item(r, 0)->text().startsWith(prefix, Qt::CaseSensitive)) {
            UserGrid->setCurrentCell(r, 0);
            return;
        }
    }
}

void TDelUserFM::OkBtnClick()
{
    if (!ctx_.prompter.askDestructive(this, QStringLiteral("질문"),
                                      QStringLiteral("지금 선택한 사용자를 삭제 하시겠습니까?")))
        return;
    // currentRow is -1 when no cell is current, and item() would then return null for the lookup
    // below.
    const int row = UserGrid->currentRow();
    if (UserGrid->rowCount() == 0 || row < 0) {
        ctx_.prompter.inform(this, QStringLiteral("등록된 사용자가 없어서 자료를 삭제 할 수 없습니다."));
        return;
    }
    try {
        UserStore(ctx_.dm).remove(UserGrid->item(row, 0)->text());
    } catch (const DbError &e) {
        // There is no return here: a failure can mean that the list is out of date, so the reload
        // below runs in this case too.
        reportFailure(ctx_.prompter, this,
                      QStringLiteral("자료를 삭제할 수 없습니다. 최근 화면으로 갱신합니다."), e);
    }
    reload(row);
}

void TDelUserFM::SaveBtnClick()
{
    // Nothing is left to store at this point, as each deletion was carried out when it was
    // confirmed.
    accept();
}
