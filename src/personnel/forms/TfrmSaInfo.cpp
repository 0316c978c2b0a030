/*
 * Shows and edits the detail records of one employee at a time, picked from a list on the left.
 * Choosing an employee or a tab loads that tab's rows from the stores; Save and Delete then act on
 * the shown tab for curEmpNo_. Code lists must be filled before records are shown, because stored
 * codes are displayed by finding their names in the combos. listsRead_ and the result of the load
 * decide whether Save and Delete are enabled. typed_ tells whether something was entered since the
 * last load, and settleTyped() deals with it before the employee, the tab or the window changes.
 */
#include "personnel/forms/TfrmSaInfo.h"

#include "data/DbError.h"
#include "data/TdmZeze.h"
#include "personnel/DetailRecordGuarantee.h"
#include "personnel/DetailRecordPersonal.h"
#include "personnel/DetailRecordStore.h"
#include "personnel/EmployeeLookup.h"
#include "personnel/forms/LookupGrid.h"
#include "personnel/forms/Search.h"
#include "ui/CurrencyEdit.h"
#include "ui/ColumnLimit.h"
#include "ui/DateEdit.h"
#include "ui/DateGuard.h"
#include "ui/KeyNavigator.h"
#include "ui/ListFillers.h"
#include "ui/MaskedEdit.h"
#include "ui/PendingEdits.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"
#include "ui/GridHelpers.h"
#include "ui/LoadOrReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kListsUnread =
    QStringLiteral("인사코드 목록을 읽을 수 없습니다. 저장할 수 없습니다.");
const QString kRecordUnread = QStringLiteral("사원의 인사 정보를 읽을 수 없습니다. 저장할 수 없습니다.");

const QString kSaved = QStringLiteral("저장하였습니다.");
const QString kSaveFailed = QStringLiteral("저장중 에러발생..저장을 취소합니다.");
const QString kGuaranteeFailed = QStringLiteral("저장중 에러발생하여...저장을 취소합니다.");
const QString kDeleteFailed = QStringLiteral("삭제중 에러발생..삭제를 취소합니다.");
const QString kAskCaption = QStringLiteral("삭제여부 문의");
const QString kAsk = QStringLiteral("삭제하시겠습니까?");

QPushButton *button(const char *name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setFocusPolicy(Qt::NoFocus);  // the bar acts on the tab; the focus stays in its fields
    return b;
}

// The names of a personnel-code group put into a list, nothing chosen.
void fillCodes(TdmZeze &dm, QComboBox *combo, const char *gubn)
{
    cbAddGubn(dm, QStringLiteral("INSACODE"), QStringLiteral("name"), combo, QLatin1String(gubn));
    // A combo box selects its first item when it is filled from empty, so the choice is taken away
    // after filling; otherwise an untouched field would be saved with the first code.
    combo->setCurrentIndex(-1);
}

void chooseName(QComboBox *combo, const QString &name)
{
    // findText() gives -1 for a name the list does not hold, so an unknown name shows as nothing
    // chosen, the same as an empty one. The list has to be filled first.
    combo->setCurrentIndex(name.isEmpty() ? -1 : combo->findText(name));
}

QString chosenCode(TdmZeze &dm, QComboBox *combo, const char *gubn)
{
    return combo->currentIndex() < 0 ? QString()
                                     : dm.getZezeCode(QLatin1String(gubn), combo->currentText());
}

// One decimal is for eyesight, so 1 shows as "1.0"; without it trailing zeros go, so 170 shows as
// "170" and 172.5 as "172.5".
QString number(double v, bool oneDecimal)
{
    return oneDecimal ? QString::number(v, 'f', 1) : QString::number(v);
}

}  // namespace

// Builds the widgets first and connects them afterwards, because the connections use the grids and
// last fields the page builders return. The list and the tabs get their first data in FormShow().
TfrmSaInfo::TfrmSaInfo(WindowContext &ctx, QWidget *parent)
    : ZezeDialog(parent), ctx_(ctx), today_(QDate::currentDate().toString(Qt::ISODate)),
      typed_(new TypedFields(this))
{
    setObjectName(QStringLiteral("frmSaInfo"));
    setWindowTitle(QStringLiteral("인사 정보"));

    auto *filter = new QGroupBox(QStringLiteral("표시 구분"), this);
    filter->setObjectName(QStringLiteral("rgGubun"));
    rbWork_ = new QRadioButton(QStringLiteral("재직 사원"), filter);
    rbWork_->setObjectName(QStringLiteral("rbWork"));
    rbWork_->setChecked(true);
    rbAll_ = new QRadioButton(QStringLiteral("모든 사원"), filter);
    rbAll_->setObjectName(QStringLiteral("rbAll"));
    auto *filterLayout = new QHBoxLayout(filter);
    filterLayout->addWidget(rbWork_);
    filterLayout->addWidget(rbAll_);

    dbGrid00_ = new QTableWidget(this);
    dbGrid00_->setObjectName(QStringLiteral("dbGrid00"));
    setupGrid(dbGrid00_, {QStringLiteral("사원번호"), QStringLiteral("사 원 명")}, {70});
    dbGrid00_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbGrid00_->horizontalHeader()->setStretchLastSection(true);

    auto *left = new QVBoxLayout;
    left->addWidget(filter);
    left->addWidget(dbGrid00_, 1);
    auto *leftBox = new QWidget(this);
    leftBox->setLayout(left);
    leftBox->setFixedWidth(200);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    // In the order of enum Tab, since a page index is cast straight to a Tab. Object names count
    // from 1, so Personal (0) is TabSheet1 and Sang (7) is TabSheet8; a new tab needs its caption
    // at the same position as its enum value.
    const QStringList captions{"개인 신상관련", "자격/면허관련", "가족관련", "학력관련",
                               "경력관련",      "보증 관련",     "발령 관련", "상벌관련"};
    std::array<QWidget *, TabCount> page{};
    for (int i = 0; i < TabCount; ++i) {
        page[i] = new QWidget(pages_);
        page[i]->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
        pages_->addTab(page[i], captions[i]);
    }
    personal_ = buildPersonalPage(page[Personal]);
    gridTabs_[License] = buildLicensePage(page[License]);
    gridTabs_[Family] = buildFamilyPage(page[Family]);
    gridTabs_[School] = buildSchoolPage(page[School]);
    gridTabs_[PreWork] = buildPreWorkPage(page[PreWork]);
    guarantee_ = buildGuaranteePage(page[Guarantee]);
    gridTabs_[Bal] = buildBalPage(page[Bal]);
    gridTabs_[Sang] = buildSangPage(page[Sang]);

    auto *bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("TfrmSaInfo1"));
    btnClear_ = button("btnClear", QStringLiteral("내용 지우기(F8)"), bar);
    btnSave_ = button("btnSave", QStringLiteral("저장(F3)"), bar);
    btnDel_ = button("btnDel", QStringLiteral("삭제(F5)"), bar);
    btnClose_ = button("btnClose", QStringLiteral("닫기(F9)"), bar);
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addStretch();
    for (QPushButton *b : {btnClear_, btnSave_, btnDel_, btnClose_})
        barLayout->addWidget(b);

    auto *right = new QVBoxLayout;
    right->addWidget(pages_, 1);
    right->addWidget(bar);
    auto *main = new QHBoxLayout(this);
    main->addWidget(leftBox);
    main->addLayout(right, 1);
    resize(900, 600);

    // One connection serves both buttons: they exclude each other inside the group box, so
    // choosing either toggles rbWork_. Connecting rbAll_ too would rebuild the list twice.
    connect(rbWork_, &QRadioButton::toggled, this, [this] { rebuildEmployeeList(); });
    connect(dbGrid00_, &QTableWidget::currentCellChanged, this,
            [this](int row) { chooseEmployee(row); });
    connect(pages_, &QTabWidget::currentChanged, this, [this](int i) { PageControl1Change(i); });
    connect(btnClear_, &QPushButton::clicked, this, [this] { btnClearClick(); });
    connect(btnSave_, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnDel_, &QPushButton::clicked, this, [this] { btnDelClick(); });
    connect(btnClose_, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    for (Tab t : {License, Family, School, PreWork, Bal, Sang}) {
        connect(gridTabs_[t].grid, &QTableWidget::cellDoubleClicked, this,
                [this, t] { gridDblClick(t); });
        keys().onEnter(gridTabs_[t].lastField(), [this] { btnSaveClick(); });
    }
    keys().onKey(Qt::Key_F8, [this] { btnClearClick(); });
    keys().onKey(Qt::Key_F3, [this] { btnSaveClick(); });
    keys().onKey(Qt::Key_F5, [this] { btnDelClick(); });
    keys().onKey(Qt::Key_F9, [this] { btnCloseClick(); });
    // The two tabs without a grid name their saving field by hand. On the guarantee page it is in
    // part 0; in parts 1 and 2 Enter in the post code opens the address search instead.
    keys().onEnter(personal_.cbPlace, [this] { btnSaveClick(); });
    keys().onEnter(guarantee_.parts[0].edBigo, [this] { btnSaveClick(); });
    keys().onEnter(guarantee_.parts[1].medPost, [this] { postNoEnter(1); });
    keys().onEnter(guarantee_.parts[2].medPost, [this] { postNoEnter(2); });
    personal_.cbArmy->installEventFilter(this);
    personal_.cbCom->installEventFilter(this);
    for (Tab t : {License, Family, School, PreWork, Bal, Sang}) {
        for (const SaInfoField &f : gridTabs_[t].fields) {
            if (f.kind == SaInfoField::Text)
                limitToColumn(static_cast<QLineEdit *>(f.widget), gridTabs_[t].kind->table, f.column);
        }
    }
    DateGuard::watch(ctx_.prompter, this);
}


bool TfrmSaInfo::eventFilter(QObject *watched, QEvent *event)
{
    // Entering 병 역 or 입사 구분 by the keys drops the list open.
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            auto *combo = static_cast<QComboBox *>(watched);
            // Opened from the event loop, after the focus change is finished. By then the focus
            // may have moved on, hence the test; with combo as the context the call is dropped if
            // the combo is destroyed. A mouse click is left out because it opens the list by
            // itself.
            QTimer::singleShot(0, combo, [combo] {
                if (combo->hasFocus())
                    combo->showPopup();
            });
        }
    }
    return ZezeDialog::eventFilter(watched, event);
}

void TfrmSaInfo::firstShow()
{
    FormShow();
    // The filter chooses the list, not an entry.
    typed_->watch({rbWork_, rbAll_});
}

// Saving goes through saveTab(), which works on the tab shown and on curEmpNo_. Callers that
// switch tab or employee therefore put the old one back before calling this, and switch only after
// it returns true.
bool TfrmSaInfo::settleTyped()
{
    PendingEdits::Handling entry;
    // A record or list that did not read cannot be saved (that was said).
    entry.unsaved = [this] {
        return typed_->typed() && btnSave_->isEnabled() && !curEmpNo_.isEmpty();
    };
    entry.save = [this] { return saveTab(); };
    entry.discard = [this] { typed_->clear(); };
    return PendingEdits::settle(ctx_.prompter, this, {}, entry);
}

void TfrmSaInfo::reject()
{
    if (settleTyped())
        ZezeDialog::reject();
}

void TfrmSaInfo::FormShow()
{
    // Signals are blocked so that the tab change does not run PageControl1Change() before there is
    // an employee. It is called by hand at the end, which also covers the case that Personal was
    // already the current tab and Qt would signal nothing.
    pages_->blockSignals(true);
    pages_->setCurrentIndex(Personal);
    pages_->blockSignals(false);
    rebuildEmployeeList();
    PageControl1Change(Personal);
}

void TfrmSaInfo::showTab(Tab tab)
{
    pages_->setCurrentIndex(tab);
}

TfrmSaInfo::Tab TfrmSaInfo::currentTab() const
{
    return Tab(pages_->currentIndex());
}

SaInfoGridTab *TfrmSaInfo::gridTab(Tab tab)
{
    // A slot without a kind is not a grid tab and gives null. loadedRowId() then answers 0 and
    // gridDblClick() does nothing.
    return gridTabs_[tab].kind ? &gridTabs_[tab] : nullptr;
}

const SaInfoGridTab *TfrmSaInfo::gridTab(Tab tab) const
{
    return gridTabs_[tab].kind ? &gridTabs_[tab] : nullptr;
}

qint64 TfrmSaInfo::loadedRowId(Tab tab) const
{
    const SaInfoGridTab *t = gridTab(tab);
    return t ? t->loadedRowId : 0;
}

void TfrmSaInfo::clearAllLoaded()
{
    // These row ids belong to the employee shown before. Kept, they would be passed to the store
    // with the new employee's number at the next save.
    for (SaInfoGridTab &t : gridTabs_)
        t.loadedRowId = 0;
}

void TfrmSaInfo::rebuildEmployeeList()
{
    QList<EmployeeEntry> rows;
    loadOrReport(ctx_.prompter, this, QStringLiteral("사원 목록을 읽을 수 없습니다."), [&] {
        rows = EmployeeLookup::list(ctx_.dm, rbWork_->isChecked(), EmployeeOrder::Table, today_);
    });
    // empNos_ runs parallel to the grid: row 3 of the grid is empNos_[3]. It must be complete
    // before the cursor moves, because chooseEmployee() reads it; the grid's signals are blocked
    // during the fill so that no half-filled row is chosen.
    empNos_.clear();
    QList<QStringList> cells;
    for (const EmployeeEntry &e : rows) {
        empNos_ << e.EmpNo;
        cells << QStringList{e.EmpNo, e.EmpName};
    }
    dbGrid00_->blockSignals(true);
    fillTextGrid(dbGrid00_, cells);
    dbGrid00_->blockSignals(false);
    if (empNos_.isEmpty())
        chooseEmployee(-1);
    else
        dbGrid00_->setCurrentCell(0, 0);
    // Qt reports a cursor move only when the cell changes. If the cursor stood on the first row
    // already, setCurrentCell() is silent, so the employee now in that row is chosen here.
    if (!empNos_.isEmpty() && curEmpNo_ != empNos_.first())
        chooseEmployee(0);
}

void TfrmSaInfo::chooseEmployee(int row)
{
    const QString chosen = row >= 0 && row < empNos_.size() ? empNos_[row] : QString();
    if (typed_->typed() && chosen != curEmpNo_) {
        // What was typed belongs to the employee shown before: the list goes back to that
        // employee while it is settled.
        const int shown = int(empNos_.indexOf(curEmpNo_));
        // With the shown employee in row 2 and a click on row 5, the cursor goes back to 2, the
        // entry is settled, and only then does it go to 5. Signals are blocked both times, or each
        // move would call this method again. If settling fails, the cursor stays on 2 and nothing
        // is loaded.
        dbGrid00_->blockSignals(true);
        if (shown >= 0)
            dbGrid00_->setCurrentCell(shown, 0);
        dbGrid00_->blockSignals(false);
        if (!settleTyped())
            return;
        dbGrid00_->blockSignals(true);
        if (row >= 0)
            dbGrid00_->setCurrentCell(row, 0);
        dbGrid00_->blockSignals(false);
    }
    curEmpNo_ = row >= 0 && row < empNos_.size() ? empNos_[row] : QString();
    clearAllLoaded();
    if (!curEmpNo_.isEmpty())
        loadTab(currentTab());
}

QWidget *TfrmSaInfo::firstFieldOf(Tab tab)
{
    if (tab == Personal)
        return personal_.edHeight;
    if (tab == Guarantee)
        return guarantee_.cbBoGubn;
    return gridTabs_[tab].firstField();
}

void TfrmSaInfo::PageControl1Change(int index)
{
    // The page widget has already switched when this runs. Going back to shownTab_ matters because
    // saveTab() saves currentTab(): without it the entry would be saved from the wrong page's
    // fields.
    if (typed_->typed() && index != shownTab_) {
        // The tab typed in is shown again while what was typed there is settled.
        pages_->blockSignals(true);
        pages_->setCurrentIndex(shownTab_);
        pages_->blockSignals(false);
        if (!settleTyped())
            return;
        pages_->blockSignals(true);
        pages_->setCurrentIndex(index);
        pages_->blockSignals(false);
    }
    const Tab tab = Tab(index);
    shownTab_ = tab;
    typed_->clear();
    if (curEmpNo_.isEmpty()) {
        if (tab == Personal && empNos_.isEmpty())
            ctx_.prompter.inform(this,
                                 QStringLiteral("사원 등록폼에서 사원을 먼저 등록하셔야 합니다."));
        return;
    }
    // Lists before records: loadTab() picks list entries by name and uses listsRead_ from this
    // call to decide on Save and Delete.
    fillLists(tab);
    loadTab(tab);
    firstFieldOf(tab)->setFocus();
}

void TfrmSaInfo::fillLists(Tab tab)
{
    listsRead_ = loadOrReport(ctx_.prompter, this, kListsUnread, [&] {
        switch (tab) {
        case Personal:
            fillCodes(ctx_.dm, personal_.cbArmy, "04");
            fillCodes(ctx_.dm, personal_.cbCom, "05");
            break;
        case Guarantee:
            fillCodes(ctx_.dm, guarantee_.cbBoGubn, "06");
            fillCodes(ctx_.dm, guarantee_.parts[1].cbReal, "02");
            fillCodes(ctx_.dm, guarantee_.parts[2].cbReal, "02");
            break;
        default:
            for (const SaInfoField &f : gridTabs_[tab].fields)
                fillFieldList(ctx_.dm, f);
        }
    });
}

void TfrmSaInfo::loadTab(Tab tab)
{
    bool read = false;
    if (tab == Personal)
        read = showPersonal();
    else if (tab == Guarantee)
        read = showGuarantees();
    else
        read = loadGrid(gridTabs_[tab]);
    // A record or a code list that did not load must not be written back over the stored one.
    enableActions({btnSave_, btnDel_}, read && listsRead_);
    shownTab_ = tab;
    // Last, so that values put in by the load do not count as typed.
    typed_->clear();
}

bool TfrmSaInfo::loadGrid(SaInfoGridTab &t)
{
    const bool read = loadOrReport(ctx_.prompter, this, kRecordUnread, [&] {
        t.rows = DetailRecordStore(ctx_.dm, *t.kind).rows(curEmpNo_);
    });
    // Otherwise the former employee's rows would stay and be listed under this one. Rows and grid
    // lines share their index, which double click and Delete rely on.
    if (!read)
        t.rows.clear();
    QList<QStringList> cells;
    for (const DetailRow &r : t.rows)
        cells << t.kind->cells(ctx_.dm, r.values);
    fillTextGrid(t.grid, cells, -1);
    if (!t.rows.isEmpty())
        t.grid->setCurrentCell(0, 0);
    return read;
}

void TfrmSaInfo::gridDblClick(Tab tab)
{
    SaInfoGridTab *t = gridTab(tab);
    const int row = t ? t->grid->currentRow() : -1;
    if (row < 0 || row >= t->rows.size())
        return;
    const DetailRow &r = t->rows[row];
    for (int i = 0; i < t->fields.size(); ++i)
        setFieldValue(ctx_.dm, t->fields[i], r.values[i]);
    // From here the next save carries this row's id. Clearing the tab sets it back to 0, so that a
    // save then names no loaded row.
    t->loadedRowId = r.rowId;
    typed_->clear();
}

bool TfrmSaInfo::showPersonal()
{
    std::optional<PersonalRecord> r;
    const bool read = loadOrReport(ctx_.prompter, this, kRecordUnread,
                                   [&] { r = PersonalRecordStore::load(ctx_.dm, curEmpNo_); });
    // No record and a failed read both leave r empty and clear the fields, but the return value
    // tells them apart: true for an employee without a record lets loadTab() keep Save enabled for
    // a first entry, false makes it disable Save.
    if (!r) {
        clearPersonal();
        return read;
    }
    const PersonalPage &p = personal_;
    p.edHeight->setText(number(r->sHeight, false));
    p.edWeight->setText(number(r->sWeight, false));
    p.edBlood->setText(r->sBlood);
    p.edEyeL->setText(number(r->sEyeL, true));
    p.edEyeR->setText(number(r->sEyeR, true));
    p.cbNonColor->setChecked(r->NonColor);
    p.edIll->setText(r->sIll);
    p.edHabbit->setText(r->Habbit);
    p.edGood->setText(r->Good);
    chooseName(p.cbArmy, ctx_.dm.getZezeName(QStringLiteral("04"), r->Army));
    chooseName(p.cbCom, ctx_.dm.getZezeName(QStringLiteral("05"), r->Com));
    p.edStrong->setText(r->Strong);
    p.edWeak->setText(r->Weak);
    p.edBigo->setText(r->Bigo);
    p.cbPlace->setCurrentIndex(p.cbPlace->findText(r->Place));
    return true;
}

bool TfrmSaInfo::showGuarantees()
{
    std::optional<Guarantees> g;
    const bool read = loadOrReport(ctx_.prompter, this, kRecordUnread,
                                   [&] { g = GuaranteeStore::load(ctx_.dm, curEmpNo_); });
    if (!g) {
        clearGuarantees();
        return read;
    }
    chooseName(guarantee_.cbBoGubn, ctx_.dm.getZezeName(QStringLiteral("06"), g->Gubn));
    guarantee_.cedBoKeum->setValue(g->parts[0].BoKeum);
    for (int n = 0; n < 3; ++n) {
        const GuaranteePart &src = g->parts[n];
        const GuaranteePage::Part &ui = guarantee_.parts[n];
        ui.edName->setText(src.BoName);
        ui.dedStr->setText(src.StrDate);
        ui.dedEnd->setText(src.EndDate);
        ui.edBigo->setText(src.Bigo);
        // Part 0 has only the four fields above and the amount in cedBoKeum; what follows is for
        // the guarantors, parts 1 and 2.
        if (n == 0)
            continue;
        chooseName(ui.cbReal, ctx_.dm.getZezeName(QStringLiteral("02"), src.BoReal));
        ui.medJumin->setText(src.JuminNo);
        ui.medPost->setText(src.PostNo);
        ui.edAddr->setText(src.Addr);
        ui.edTel->setText(src.TelNo);
    }
    return true;
}

void TfrmSaInfo::btnClearClick()
{
    clearTab(currentTab());
    firstFieldOf(currentTab())->setFocus();
}

void TfrmSaInfo::clearTab(Tab tab)
{
    typed_->clear();
    if (tab == Personal) {
        clearPersonal();
    } else if (tab == Guarantee) {
        clearGuarantees();
    } else {
        for (const SaInfoField &f : gridTabs_[tab].fields)
            clearField(f);
        gridTabs_[tab].loadedRowId = 0;
    }
}

void TfrmSaInfo::clearPersonal()
{
    const PersonalPage &p = personal_;
    for (QLineEdit *e : {p.edHeight, p.edWeight, p.edBlood, p.edEyeL, p.edEyeR, p.edIll,
                         p.edHabbit, p.edGood, p.edStrong, p.edWeak, p.edBigo})
        e->clear();
    p.cbNonColor->setChecked(false);
    p.cbArmy->setCurrentIndex(-1);
    p.cbCom->setCurrentIndex(-1);
    p.cbPlace->setCurrentIndex(0);  // 자가
}

void TfrmSaInfo::clearGuarantees()
{
    guarantee_.cbBoGubn->setCurrentIndex(-1);
    guarantee_.cedBoKeum->setValue(Money());
    for (const GuaranteePage::Part &ui : guarantee_.parts) {
        for (QLineEdit *e : {ui.edName, ui.edAddr, ui.edTel, ui.edBigo})
            if (e)
                e->clear();
        // The date fields are cast so that the list in braces has one pointer type. A part that
        // lacks a field holds null there and the loop passes over it.
        for (MaskedEdit *e : {ui.medJumin, ui.medPost, static_cast<MaskedEdit *>(ui.dedStr),
                              static_cast<MaskedEdit *>(ui.dedEnd)})
            if (e)
                e->clear();
        if (ui.cbReal)
            ui.cbReal->setCurrentIndex(-1);
    }
}

void TfrmSaInfo::btnSaveClick()
{
    saveTab();
}

bool TfrmSaInfo::saveTab()
{
    // The F3 key and Enter in a last field come here without the button, so its disabled state is
    // checked again; it marks a tab whose records or lists did not load. btnDelClick() does the
    // same for F5.
    if (!btnSave_->isEnabled())
        return false;
    if (curEmpNo_.isEmpty() || empNos_.isEmpty())
        return false;
    const Tab tab = currentTab();
    if (!DateGuard::checkAll(ctx_.prompter, this, pages_->currentWidget()))
        return false;
    bool saved = false;
    if (tab == Personal)
        saved = savePersonal();
    else if (tab == Guarantee)
        saved = saveGuarantees();
    else
        saved = saveGridRow(gridTabs_[tab]);
    // After a failure typed_ keeps its mark, so the entry is still asked about when the operator
    // leaves.
    if (saved)
        typed_->clear();
    return saved;
}

bool TfrmSaInfo::savePersonal()
{
    const PersonalPage &p = personal_;
    PersonalRecord r;
    r.sHeight = p.edHeight->text().toDouble();
    r.sWeight = p.edWeight->text().toDouble();
    r.sEyeL = p.edEyeL->text().toDouble();
    r.sEyeR = p.edEyeR->text().toDouble();
    r.NonColor = p.cbNonColor->isChecked();
    r.sIll = p.edIll->text();
    // "ab" is stored as "AB"; the field itself shows the capitals only after the next load.
    r.sBlood = p.edBlood->text().toUpper();
    r.Habbit = p.edHabbit->text();
    r.Good = p.edGood->text();
    r.Army = chosenCode(ctx_.dm, p.cbArmy, "04");
    r.Com = chosenCode(ctx_.dm, p.cbCom, "05");
    r.Strong = p.edStrong->text();
    r.Weak = p.edWeak->text();
    r.Bigo = p.edBigo->text();
    r.Place = p.cbPlace->currentIndex() < 0 ? QString() : p.cbPlace->currentText();
    try {
        PersonalRecordStore::save(ctx_.dm, curEmpNo_, r);
    } catch (const DbError &e) {
        reportFailure(ctx_.prompter, this, kSaveFailed, e);
        return false;
    }
    ctx_.prompter.inform(this, kSaved);
    return true;
}

bool TfrmSaInfo::saveGridRow(SaInfoGridTab &t)
{
    for (const SaInfoCheck &c : t.checks) {
        if (fieldEmpty(t.fields[c.field])) {
            ctx_.prompter.inform(this, c.message);
            t.fields[c.field].widget->setFocus();
            return false;
        }
    }
    QStringList values;
    try {
        for (const SaInfoField &f : t.fields)
            values << fieldValue(ctx_.dm, f);
        DetailRecordStore(ctx_.dm, *t.kind).save(curEmpNo_, t.loadedRowId, values);
    } catch (const DbError &e) {
        reportFailure(ctx_.prompter, this, kSaveFailed, e);
        return false;
    }
    // The grid is read again to show the stored row, then the fields and the loaded row id are
    // cleared, ready for another entry. Without the clearing a second save would carry the same
    // row id.
    loadGrid(t);
    clearTab(currentTab());
    t.firstField()->setFocus();
    return true;
}

bool TfrmSaInfo::saveGuarantees()
{
    Guarantees g;
    g.Gubn = chosenCode(ctx_.dm, guarantee_.cbBoGubn, "06");
    if (guarantee_.cbBoGubn->currentIndex() < 0)
        g.Gubn.clear();
    for (int n = 0; n < 3; ++n) {
        const GuaranteePage::Part &ui = guarantee_.parts[n];
        GuaranteePart &dst = g.parts[n];
        dst.BoName = ui.edName->text();
        dst.StrDate = ui.dedStr->text();
        dst.EndDate = ui.dedEnd->text();
        dst.Bigo = ui.edBigo->text();
        if (n == 0) {
            dst.BoKeum = guarantee_.cedBoKeum->value();
            continue;
        }
        dst.BoReal = chosenCode(ctx_.dm, ui.cbReal, "02");
        dst.JuminNo = ui.medJumin->text();
        dst.PostNo = ui.medPost->text();
        dst.Addr = ui.edAddr->text();
        dst.TelNo = ui.edTel->text();
    }
    // Checked as a whole before writing. A missing kind sends the focus to its list; any other
    // refusal sends it to the name of part 1.
    const GuaranteeCheck check = GuaranteeStore::check(g);
    if (check != GuaranteeCheck::Ok) {
        ctx_.prompter.inform(this, GuaranteeStore::checkMessage(check));
        (check == GuaranteeCheck::NoKind ? static_cast<QWidget *>(guarantee_.cbBoGubn)
                                         : guarantee_.parts[1].edName)
            ->setFocus();
        return false;
    }
    try {
        GuaranteeStore::save(ctx_.dm, curEmpNo_, g);
    } catch (const DbError &e) {
        reportFailure(ctx_.prompter, this, kGuaranteeFailed, e);
        return false;
    }
    ctx_.prompter.inform(this, kSaved);
    return true;
}

void TfrmSaInfo::btnDelClick()
{
    if (!btnDel_->isEnabled())
        return;
    if (curEmpNo_.isEmpty())
        return;
    const Tab tab = currentTab();
    if (tab == Personal)
        deleteWhole(PersonalRecordStore::exists, PersonalRecordStore::remove,
                    &TfrmSaInfo::clearPersonal);
    else if (tab == Guarantee)
        deleteWhole(GuaranteeStore::exists, GuaranteeStore::remove, &TfrmSaInfo::clearGuarantees);
    else
        deleteGridRow(gridTabs_[tab]);
}

// Serves both one-record tabs; the caller supplies the store functions and the page's clear
// method. The existence test comes before the question, so nothing is asked for an employee
// without a record. The fields are emptied only after the deletion went through without an error.
void TfrmSaInfo::deleteWhole(bool (*exists)(TdmZeze &, const QString &),
                             bool (*remove)(TdmZeze &, const QString &), void (TfrmSaInfo::*clear)())
{
    try {
        if (!exists(ctx_.dm, curEmpNo_) || !ctx_.prompter.askDestructive(this, kAskCaption, kAsk))
            return;
        remove(ctx_.dm, curEmpNo_);
    } catch (const DbError &e) {
        reportFailure(ctx_.prompter, this, kDeleteFailed, e);
        return;
    }
    (this->*clear)();
    typed_->clear();
}

void TfrmSaInfo::deleteGridRow(SaInfoGridTab &t)
{
    const int row = t.grid->currentRow();
    if (row < 0 || row >= t.rows.size())
        return;
    // The row under the grid's cursor is deleted, not the one loaded into the fields. It is copied
    // so that the question and the deletion use the same row even if t.rows changes meanwhile.
    const DetailRow r = t.rows[row];
    if (!ctx_.prompter.askDestructive(this, kAskCaption,
                                      detailDeleteQuestion(ctx_.dm, *t.kind, r.values)))
        return;
    try {
        DetailRecordStore(ctx_.dm, *t.kind).remove(r.rowId);
    } catch (const DbError &e) {
        reportFailure(ctx_.prompter, this, kDeleteFailed, e);
        return;
    }
    loadGrid(t);
    clearTab(currentTab());
}

void TfrmSaInfo::btnCloseClick()
{
    // The close event of a dialog ends in reject(), where unsaved entries are settled.
    close();
}

void TfrmSaInfo::postNoEnter(int part)
{
    const GuaranteePage::Part &ui = guarantee_.parts[part];
    const AddressSearchResult r = SearchAddr(ctx_, this, ui.medPost->text());
    ui.medPost->setText(r.FindPostNo);
    // The blank and the cursor at the end let the operator go on typing the rest of the address.
    // With an address "A" the field holds "A "; an empty result leaves it empty, not a lone blank.
    ui.edAddr->setText(r.FindAddr.isEmpty() ? QString() : r.FindAddr + QLatin1Char(' '));
    ui.edAddr->setFocus();
    ui.edAddr->end(false);
}
