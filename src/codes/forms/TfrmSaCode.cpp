/*
 * Builds a dialog of like tabs, one per code group, and edits the codes through InsaCodeStore. The
 * handlers work on current(), the widgets of the tab shown, and on group_, the group read and
 * written; PageControl1Change keeps the two in step. A row goes from the grid into the boxes by
 * dbGridDblClick or edNoKeyEnter, from the boxes to the store by btnSaveClick, and loadGrid then
 * reads the group again. Closing goes through reject, which can save typed text from several tabs
 * in one pass.
 */
#include "codes/forms/TfrmSaCode.h"

#include "codes/forms/CodeGrid.h"
#include "data/DbError.h"
#include "ui/GridHelpers.h"
#include "ui/PendingEdits.h"
#include "ui/KeyNavigator.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"
#include "ui/LoadOrReport.h"

#include <QGridLayout>
#include <algorithm>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Holds UTF-8 literals, so they must go through fromUtf8; the code and name captions serve both as
// grid headings and as box labels.
struct TabText {
    const char *caption;
    const char *codeCaption;
    const char *nameCaption;
};

// In the order of the groups "01" to "08".
const TabText kTabs[InsaCodeStore::groupCount] = {
    {"자격/면허관련", "자격/면허 코드", "자격/면허 명"},
    {"가족관련", "가족관계 코드", "가족관계 명"},
    {"학력관련", "학력구분 코드", "학력구분 명"},
    {"병역관련", "병역구분 코드", "벙역구분 명"},
    {"채용관련", "채용구분 코드", "채용구분 명"},
    {"보증관련", "보증구분 코드", "보증구분 명"},
    {"발령관련", "발령구분 코드", "발령구분 명"},
    {"상벌관련", "상벌구분 코드", "상벌구분 명"},
};

}  // namespace

TfrmSaCode::TfrmSaCode(WindowContext &ctx, QWidget *parent)
    : ZezeDialog(parent), ctx_(ctx), store_(ctx.dm), typed_(new TypedFields(this))
{
    setObjectName(QStringLiteral("frmSaCode"));
    setWindowTitle(QStringLiteral("인사관련코드 등록"));

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    for (int i = 0; i < InsaCodeStore::groupCount; ++i) {
        tabs_[i] = makeTab(i, QString::fromUtf8(kTabs[i].codeCaption),
                           QString::fromUtf8(kTabs[i].nameCaption));
        pages_->addTab(tabs_[i].page, QString::fromUtf8(kTabs[i].caption));
    }
    auto *main = new QVBoxLayout(this);
    main->addWidget(pages_);
    resize(660, 470);

    // Connected after the tabs are added: the first addTab makes its page current and emits
    // currentChanged, which would already read the store during construction.
    connect(pages_, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });

    keys().onKey(Qt::Key_F3, [this] { btnSaveClick(); });
    keys().onKey(Qt::Key_F5, [this] { btnDelClick(); });
    keys().onKey(Qt::Key_F9, [this] { btnCloseClick(); });
}

// Returns plain pointers by value; the widgets belong to the page, so copying a Tab copies no
// ownership. The handlers connected here take no tab argument, because they look up the shown tab
// through current().
TfrmSaCode::Tab TfrmSaCode::makeTab(int index, const QString &codeCaption,
                                    const QString &nameCaption)
{
    const QString nn = InsaCodeStore::groupOfTab(index);
    Tab t;
    t.page = new QWidget(this);
    t.page->setObjectName(QStringLiteral("tab") + nn);

    t.grid = new QTableWidget(t.page);
    t.grid->setObjectName(QStringLiteral("dbGrid") + nn);
    setupGrid(t.grid, {codeCaption, nameCaption}, {120});
    // Cells cannot be edited in place, so a change has to pass through the boxes and btnSaveClick.
    t.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t.grid->horizontalHeader()->setStretchLastSection(true);

    t.edNo = new QLineEdit(t.page);
    t.edNo->setObjectName(QStringLiteral("edNo") + nn);
    t.edNo->setMaxLength(2);
    t.edNo->setFixedWidth(60);
    t.edName = new QLineEdit(t.page);
    t.edName->setObjectName(QStringLiteral("edName") + nn);
    t.edName->setMaxLength(30);

    const auto button = [&](const char *name, const char *text) {
        auto *b = new QPushButton(QString::fromUtf8(text), t.page);
        b->setObjectName(QString::fromLatin1(name) + nn);
        return b;
    };
    t.btnClear = button("btnClear", "내용 지우기");
    t.btnSave = button("btnSave", "저장(F3)");
    t.btnDel = button("btnDel", "삭제(F5)");
    t.btnClose = button("btnClose", "닫기(F9)");

    auto *boxes = new QGridLayout;
    boxes->addWidget(new QLabel(codeCaption, t.page), 0, 0);
    boxes->addWidget(t.edNo, 0, 1, Qt::AlignLeft);
    boxes->addWidget(new QLabel(nameCaption, t.page), 1, 0);
    boxes->addWidget(t.edName, 1, 1);
    boxes->setColumnStretch(1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {t.btnClear, t.btnSave, t.btnDel, t.btnClose})
        buttons->addWidget(b);

    auto *layout = new QVBoxLayout(t.page);
    layout->addWidget(t.grid);
    layout->addLayout(boxes);
    layout->addLayout(buttons);

    setTabOrder(t.edNo, t.edName);
    setTabOrder(t.edName, t.btnSave);
    setTabOrder(t.btnSave, t.btnDel);
    setTabOrder(t.btnDel, t.btnClose);
    setTabOrder(t.btnClose, t.btnClear);
    setTabOrder(t.btnClear, t.grid);

    connect(t.btnClear, &QPushButton::clicked, this, [this] { btnClearClick(); });
    connect(t.btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(t.btnDel, &QPushButton::clicked, this, [this] { btnDelClick(); });
    connect(t.btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(t.grid, &QTableWidget::cellDoubleClicked, this, [this] { dbGridDblClick(); });

    keys().onEnter(t.edNo, [this] { edNoKeyEnter(); });
    // Enter in the name goes to the save button, where Enter then saves.
    keys().onEnter(t.edName, [save = t.btnSave] { save->setFocus(); });
    keys().pressOnEnter({t.btnSave});
    // The pointer itself is captured: t is a local of makeTab, and a reference to it would dangle
    // once the tab is returned.
    keys().onEscape(t.edName, [no = t.edNo] { no->setFocus(); });
    keys().onEnter(t.grid, [this] { dbGridDblClick(); });
    return t;
}

TfrmSaCode::Tab &TfrmSaCode::current()
{
    // currentIndex() is -1 while there are no pages; the clamp turns that into tab 0 and keeps the
    // array index in range.
    return tabs_[qBound(0, pages_->currentIndex(), InsaCodeStore::groupCount - 1)];
}


void TfrmSaCode::firstShow()
{
    typed_->watch();
    FormShow();
}

void TfrmSaCode::reject()
{
    PendingEdits::Handling entry;
    // Typed text counts as unsaved only while a box of some tab still holds more than blanks.
    // Saving or clearing empties the boxes without touching typed_, so the flag alone would not be
    // enough.
    entry.unsaved = [this] {
        if (!typed_->typed())
            return false;
        return std::any_of(tabs_.begin(), tabs_.end(), [](const Tab &t) {
            return !t.edNo->text().trimmed().isEmpty() || !t.edName->text().trimmed().isEmpty();
        });
    };
    entry.save = [this] { return saveTypedTabs(); };
    entry.discard = [this] { typed_->clear(); };
    if (PendingEdits::settle(ctx_.prompter, this, {}, entry))
        ZezeDialog::reject();
}

// Works through the tabs in order and stops at the first that cannot be saved. Tabs before it are
// already stored and their boxes empty, so another attempt skips them; typed_ is cleared only
// after a full pass.
bool TfrmSaCode::saveTypedTabs()
{
    for (int i = 0; i < InsaCodeStore::groupCount; ++i) {
        const Tab &t = tabs_[i];
        if (t.edNo->text().trimmed().isEmpty() && t.edName->text().trimmed().isEmpty())
            continue;
        // Changing the index runs PageControl1Change at once, so btnSaveClick below writes to the
        // right group. For the tab already shown no signal comes, and group_ already fits.
        pages_->setCurrentIndex(i);  // the group of the tab becomes current
        // btnSaveClick returns without a word on input that canSave refuses, so the test is made
        // here first to tell the user why closing stopped.
        if (!InsaCodeStore::canSave(t.edNo->text(), t.edName->text())) {
            ctx_.prompter.inform(this, QStringLiteral("코드와 명칭을 모두 입력하여야 저장할 수 있습니다."));
            (t.edNo->text().trimmed().isEmpty() ? t.edNo : t.edName)->setFocus();
            return false;
        }
        btnSaveClick();
        // btnSaveClick returns no result; an emptied code box is the sign that the save went
        // through.
        if (!t.edNo->text().isEmpty())
            return false;  // the failure was reported and the boxes kept
    }
    typed_->clear();
    return true;
}

void TfrmSaCode::FormShow()
{
    // setCurrentIndex emits nothing when the first tab is already shown, hence the direct call in
    // the other branch; either way the grid is loaded.
    if (pages_->currentIndex() != 0)
        pages_->setCurrentIndex(0);  // PageControl1Change follows
    else
        PageControl1Change();
    current().edNo->setFocus();
}

void TfrmSaCode::PageControl1Change()
{
    group_ = InsaCodeStore::groupOfTab(pages_->currentIndex());
    loadGrid();
}

void TfrmSaCode::loadGrid(const QString &selectCode, int keepRow)
{
    QList<CodeRow> rows;
    // When store_.rows throws, the assignment is not made and the grid is filled from an empty
    // list.
    loadOrReport(ctx_.prompter, this, QStringLiteral("인사코드를 읽을 수 없습니다."),
                 [&] { rows = store_.rows(group_); });
    fillCodeGrid(current().grid, rows, Qt::AlignLeft | Qt::AlignVCenter, selectCode, keepRow);
}

void TfrmSaCode::clearBoxes()
{
    current().edNo->clear();
    current().edName->clear();
    current().edNo->setFocus();
}

// Stores the boxes under group_, the code trimmed and the name as typed. The boxes are emptied
// only after the store took the values; saveTypedTabs relies on this, and after a failure the user
// can try again.
void TfrmSaCode::btnSaveClick()
{
    Tab &t = current();
    if (!InsaCodeStore::canSave(t.edNo->text(), t.edName->text()))
        return;
    const QString code = t.edNo->text().trimmed();
    try {
        store_.save(group_, code, t.edName->text());
    } catch (const DbError &e) {
        reportFailure(ctx_.prompter, this, QStringLiteral("저장중에 오류가 발생하여 저장할 수가 없습니다."), e);
        return;
    }
    loadGrid(code);
    clearBoxes();
}

void TfrmSaCode::btnDelClick()
{
    const auto selected = currentCodeRow(current().grid);
    if (!selected)
        return;
    // Taken before the reload, while it still points at the row to delete. If row 3 of rows 0 to 5
    // goes, the old row 4 moves up to 3 and becomes the current one.
    const int row = current().grid->currentRow();
    if (ctx_.prompter.askDestructive(this, QStringLiteral("항목 삭제 여부 문의"),
                                     selected->name + QStringLiteral(" 항목을 삭제하시겠습니까?\r"
                                                           "삭제 이후에는 복구할 수 없습니다."))) {
        try {
            store_.remove(group_, selected->code);
            loadGrid({}, row);
        } catch (const DbError &e) {
            reportFailure(ctx_.prompter, this, QStringLiteral("삭제중에 오류가 발생하여 삭제할 수가 "
                                                      "없습니다.\r현재화면을 다시 열어서 "
                                                      "삭제하여 주십시요."), e);
        }
    }
    // Reached after a deletion, a declined question and a failure alike; only a missing selection
    // leaves the boxes as they are.
    clearBoxes();
}

void TfrmSaCode::btnClearClick()
{
    clearBoxes();
}

void TfrmSaCode::btnCloseClick()
{
    close();
}

void TfrmSaCode::dbGridDblClick()
{
    Tab &t = current();
    const auto selected = currentCodeRow(t.grid);
    if (!selected)
        return;
    t.edNo->setText(selected->code);
    t.edName->setText(selected->name);
    t.edName->setFocus();
    t.edName->selectAll();
}

// Looks the typed code up in the store and tells three cases apart: a failed read changes nothing,
// an unknown code moves on to the name box for a new entry, and a known code brings its stored
// name for editing.
void TfrmSaCode::edNoKeyEnter()
{
    Tab &t = current();
    std::optional<QString> name;
    if (!loadOrReport(ctx_.prompter, this, QStringLiteral("인사코드를 읽을 수 없습니다."),
                      [&] { name = store_.nameOf(group_, t.edNo->text()); }))
        return;
    if (!name) {
        t.edName->setFocus();
        return;
    }
    // Take the row as the grid shows it, so a double click and Enter agree.
    for (int i = 0; i < t.grid->rowCount(); ++i) {
        if (t.grid->item(i, 0)->text() == t.edNo->text())
            t.grid->setCurrentCell(i, 0);
    }
    t.edName->setText(*name);
    t.edName->setFocus();
    t.edName->selectAll();
}
