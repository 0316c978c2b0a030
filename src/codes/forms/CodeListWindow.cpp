/*
 * Runs a small editor for code and name pairs, set up entirely by the Layout it is given. Rows
 * travel from store_ through loadGrid into the read-only grid; a double click copies one into the
 * two boxes, and saving or deleting goes to store_ and then fills the grid again. typed_ tracks
 * unsaved typing and is cleared after each successful write, which lets reject decide whether to
 * ask. Closing passes through reject to done, where the shared cache is reloaded for the other
 * windows.
 */
#include "codes/forms/CodeListWindow.h"

#include "codes/forms/CodeGrid.h"
#include "data/DbError.h"
#include "data/TdmZeze.h"
#include "ui/GridHelpers.h"
#include "ui/KeyNavigator.h"
#include "ui/PendingEdits.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"
#include "ui/LoadOrReport.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kListUnread = QStringLiteral("목록을 읽을 수 없습니다.");
const QString kCacheUnread =
    QStringLiteral("바뀐 목록을 다른 화면에 반영하지 못했습니다. 프로그램을 다시 시작해 주십시요.");

const QString kSaveFailed = QStringLiteral("저장중에 오류가 발생하여 저장할 수가 없습니다.");
const QString kDeleteFailed = QStringLiteral(
    "삭제중에 오류가 발생하여 삭제할 수가 없습니다.\r현재화면을 다시 열어서 삭제하여 주십시요.");

QPushButton *button(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

// store_ is built from layout_.table, because the parameter has been moved from by then. layout_
// must therefore stay declared before store_ in the class.
CodeListWindow::CodeListWindow(WindowContext &ctx, Layout layout, QWidget *parent)
    : ZezeDialog(parent), ctx_(ctx), layout_(std::move(layout)), store_(ctx.dm, layout_.table),
      typed_(new TypedFields(this))
{
    setWindowTitle(layout_.caption);

    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    setupGrid(grid_, {layout_.codeHeader, layout_.nameHeader}, {80});
    // Cells cannot be edited in place; a change goes through the boxes, where btnSaveClick checks
    // it.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setMinimumHeight(260);

    codeEdit_ = new QLineEdit(this);
    codeEdit_->setObjectName(layout_.codeEditName);
    codeEdit_->setMaxLength(2);
    codeEdit_->setFixedWidth(60);
    nameEdit_ = new QLineEdit(this);
    nameEdit_->setObjectName(layout_.nameEditName);
    nameEdit_->setMaxLength(layout_.nameMaxLength);

    auto *boxes = new QGridLayout;
    boxes->addWidget(new QLabel(layout_.codeCaption, this), 0, 0);
    boxes->addWidget(codeEdit_, 0, 1, Qt::AlignLeft);
    boxes->addWidget(new QLabel(layout_.nameCaption, this), 1, 0);
    boxes->addWidget(nameEdit_, 1, 1);
    boxes->setColumnStretch(1, 1);

    btnSave_ = button(QStringLiteral("btnSave"), QStringLiteral("저장(F3)"), this);
    btnDel_ = button(QStringLiteral("btnDel"), QStringLiteral("삭제(F5)"), this);
    btnClose_ = button(QStringLiteral("btnClose"), QStringLiteral("닫기(F9)"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave_);
    buttons->addWidget(btnDel_);
    buttons->addWidget(btnClose_);

    auto *main = new QVBoxLayout(this);
    main->addWidget(grid_);
    main->addLayout(boxes);
    main->addLayout(buttons);
    resize(380, 440);

    setTabOrder(codeEdit_, nameEdit_);
    setTabOrder(nameEdit_, btnSave_);
    setTabOrder(btnSave_, btnDel_);
    setTabOrder(btnDel_, btnClose_);
    setTabOrder(btnClose_, grid_);

    // QLineEdit has no signal for losing focus alone, so eventFilter watches the code box and
    // calls codeEditExit.
    codeEdit_->installEventFilter(this);
    connect(btnSave_, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnDel_, &QPushButton::clicked, this, [this] { btnDelClick(); });
    connect(btnClose_, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { DBGrid1DblClick(); });

    keys().onKey(Qt::Key_F3, [this] { btnSaveClick(); });
    keys().onKey(Qt::Key_F5, [this] { btnDelClick(); });
    keys().onKey(Qt::Key_F9, [this] { btnCloseClick(); });
    // Enter in the name box saves at once, so a new entry needs only code, Enter, name, Enter.
    keys().onEnter(nameEdit_, [this] { btnSaveClick(); });
    // Delete and close act as buttons; Enter moves on from the others.
    keys().pressOnEnter({btnDel_, btnClose_});
}


void CodeListWindow::firstShow()
{
    typed_->watch();
    FormShow();
}

void CodeListWindow::reject()
{
    // btnSaveClick returns no result. A refused or failed save leaves typed_ uncleared, while a
    // successful one clears it.
    if (PendingEdits::settleTyped(ctx_.prompter, this, *typed_, [this] { btnSaveClick(); }))
        ZezeDialog::reject();
}

void CodeListWindow::FormShow()
{
    loadGrid();
    codeEdit_->setFocus();
}

void CodeListWindow::loadGrid(const QString &selectCode, int keepRow)
{
    QList<CodeRow> rows;
    // rows is assigned only when the read succeeds; after a failed read it is still empty, and the
    // grid is filled with no rows.
    loadOrReport(ctx_.prompter, this, kListUnread, [&] { rows = store_.rows(); });
    fillCodeGrid(grid_, rows, layout_.codeAlignment, selectCode, keepRow);
}

void CodeListWindow::clearBoxes()
{
    // The code is emptied before the focus moves, so a later exit from the box finds no code and
    // looks nothing up.
    codeEdit_->clear();
    nameEdit_->clear();
    codeEdit_->setFocus();
}

void CodeListWindow::btnSaveClick()
{
    // An incomplete entry is reported with the table's own message and the focus goes to the box
    // to fill in; nothing has been written at that point.
    switch (checkCodeEntry(codeEdit_->text(), nameEdit_->text())) {
    case CodeCheck::NoCode:
        ctx_.prompter.inform(this, layout_.table.noCodeMessage);
        codeEdit_->setFocus();
        return;
    case CodeCheck::NoName:
        ctx_.prompter.inform(this, layout_.table.noNameMessage);
        nameEdit_->setFocus();
        return;
    case CodeCheck::Ok:
        break;
    }
    // The same normalised code is saved and then passed to loadGrid, so the saved row can be found
    // and made current.
    const QString code = normaliseCode(codeEdit_->text());
    try {
        store_.save(code, nameEdit_->text());
    } catch (const DbError &e) {
        reportFailure(ctx_.prompter, this, kSaveFailed, e);
        return;
    }
    // Reached only after the write succeeded; on a DbError the boxes and the unsaved mark stay,
    // and the operator can try again.
    typed_->clear();
    loadGrid(code);
    clearBoxes();
}

void CodeListWindow::btnDelClick()
{
    if (!ctx_.prompter.askDestructive(this, QStringLiteral("삭제 여부"),
                                      QStringLiteral("지금 선택한 항목을 삭제 하시겠습니까?")))
        return;
    const auto selected = currentCodeRow(grid_);
    if (!selected) {
        ctx_.prompter.inform(this,
                             QStringLiteral("등록된 항목이 없어서 자료를 삭제 할 수 없습니다."));
        codeEdit_->setFocus();
        return;
    }
    // Taken before the grid is filled again, so the cursor stays in place: after deleting row 2 of
    // 5, the row that moves up to index 2 becomes current.
    const int row = grid_->currentRow();
    try {
        store_.remove(selected->code);
    } catch (const DbError &e) {
        reportFailure(ctx_.prompter, this, kDeleteFailed, e);
        return;
    }
    typed_->clear();
    loadGrid({}, row);
    clearBoxes();
}

void CodeListWindow::btnCloseClick()
{
    close();
}

void CodeListWindow::DBGrid1DblClick()
{
    const auto selected = currentCodeRow(grid_);
    if (!selected)
        return;
    codeEdit_->setText(selected->code);
    nameEdit_->setText(selected->name);
    // The texts just copied from the grid are stored values, so closing now must not ask about
    // them.
    typed_->clear();
    if (layout_.doubleClickFocusesName)
        nameEdit_->setFocus();
    else
        codeEdit_->setFocus();
}

void CodeListWindow::codeEditExit()
{
    const QString code = normaliseCode(codeEdit_->text());
    if (code.isEmpty())
        return;
    loadOrReport(ctx_.prompter, this, kListUnread, [&] {
        // An unknown code leaves the name box as it is, which keeps a name already typed for a new
        // entry.
        if (const auto name = store_.nameOf(code))
            nameEdit_->setText(*name);
    });
}

void CodeListWindow::done(int result)
{
    // done may run more than once for a window; closed_ limits the cache reload to the first time.
    if (!closed_) {
        closed_ = true;
        // The lists keep their entries when this fails; the next reload tries again.
        loadOrReport(ctx_.prompter, this, kCacheUnread, [this] { layout_.reloadCache(ctx_.dm); });
    }
    QDialog::done(result);
}

bool CodeListWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == codeEdit_ && event->type() == QEvent::FocusOut)
        codeEditExit();
    // The event is passed on in either case, so the line edit still handles its own loss of focus.
    return QDialog::eventFilter(watched, event);
}
