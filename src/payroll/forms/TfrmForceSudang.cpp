/*
 * Keeps a list of fixed amounts, one row per employee and pay item, and the fields to enter or
 * remove them. The picker supplies the employee's number, which stays in a hidden label; the item
 * is chosen by name and turned into its code only when saving. After a write the list is read
 * again, the cursor is placed by employee and code, and the fields are emptied for the next entry.
 * Grid rows and listed_ share one order, so a grid row number serves directly as an index into
 * listed_.
 */
#include "payroll/forms/TfrmForceSudang.h"

#include "data/DisplayFormat.h"
#include "ui/CurrencyEdit.h"
#include "ui/EntryWindowParts.h"
#include "ui/GridHelpers.h"
#include "ui/KeyNavigator.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kNoEmployee = QStringLiteral("먼저 강제입력할 사원을 선택해 주세요.");
const QString kNoItem = QStringLiteral("강제입력할 수당 또는 공제명을 선택해 주세요.");
const QString kSaveFailed = QStringLiteral("강제입력 금액을 저장하는중 오류가 발생하였습니다.");
const QString kDeleteFailed = QStringLiteral("강제입력 금액을 삭제하는중 오류가 발생하였습니다.");
// Stands in lblEmpNo while no employee is chosen. The constructor and btnClearClick set it and
// save() refuses it, so an employee numbered "0" could not be entered here.
const QString kNoOne = QStringLiteral("0");
const QString kItemsUnread = QStringLiteral("급여항목을 읽을 수 없습니다.");

}  // namespace

TfrmForceSudang::TfrmForceSudang(WindowContext &ctx, QWidget *parent)
    : EntryWindow(ctx, parent), store_(ctx.dm)
{
    setObjectName(QStringLiteral("frmForceSudang"));
    setWindowTitle(QStringLiteral("급여항목금액 강제입력"));

    // Created in the order Enter walks through them.
    edEmpName = EntryWindowParts::employeeNameField(this, 130);
    btnSawonSear = new QPushButton(QStringLiteral("..."), this);
    btnSawonSear->setObjectName(QStringLiteral("btnSawonSear"));
    btnSawonSear->setFixedWidth(30);
    // Takes no focus from Tab or a click, so the cursor stays in the fields; Enter in the name
    // opens the same picker.
    btnSawonSear->setFocusPolicy(Qt::NoFocus);
    // Holds the number that save() writes under. The name beside it is only tested for being
    // filled in.
    lblEmpNo = new QLabel(kNoOne, this);
    lblEmpNo->setObjectName(QStringLiteral("lblEmpNo"));
    lblEmpNo->hide();
    cBoxSudang = new QComboBox(this);
    cBoxSudang->setObjectName(QStringLiteral("cBoxSudang"));
    cBoxSudang->setMinimumWidth(160);
    cedKeum = new CurrencyEdit(QStringLiteral("#,##0"), this);
    cedKeum->setObjectName(QStringLiteral("cedKeum"));
    cedKeum->setFixedWidth(130);
    edBigo = new QLineEdit(this);
    edBigo->setObjectName(QStringLiteral("edBigo"));
    edBigo->setMaxLength(30);

    makeList(240);
    // Three widths for four columns: the note, being last, takes whatever width is left.
    setupGrid(DBGrid1,
              {QStringLiteral("사 원 명"), QStringLiteral("수당 또는 공제명"),
               QStringLiteral("금  액"), QStringLiteral("비   고")},
              {90, 130, 100});
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    btnClear = EntryWindowParts::button(this, "btnClear", QStringLiteral("초기화(F8)"));
    makeButtons(QStringLiteral("저 장(F3)"), QStringLiteral("삭 제(F5)"),
                QStringLiteral("닫 기(F9)"));

    auto *employee = new QHBoxLayout;
    employee->setSpacing(2);
    employee->addWidget(edEmpName);
    employee->addWidget(btnSawonSear);
    employee->addStretch();

    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("사원 선택"), this), 0, 0);
    fields->addLayout(employee, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("수당 또는\n공제 선택"), this), 1, 0);
    fields->addWidget(cBoxSudang, 1, 1, Qt::AlignLeft);
    fields->addWidget(new QLabel(QStringLiteral("금 액"), this), 2, 0);
    fields->addWidget(cedKeum, 2, 1, Qt::AlignLeft);
    fields->addWidget(new QLabel(QStringLiteral("비 고"), this), 3, 0);
    fields->addWidget(edBigo, 3, 1);
    fields->setColumnStretch(1, 1);

    layOut({fields}, {btnClear});
    resize(520, 480);

    connect(btnSawonSear, &QPushButton::clicked, this, [this] { btnSawonSearClick(); });
    EntryWindowParts::bindButton(this, btnClear, Qt::Key_F8, [this] { btnClearClick(); });

    keys().onEnter(edEmpName, [this] { btnSawonSearClick(); });
    keys().onEnter(edBigo, [this] { btnSaveClick(); });
    keys().onEnter(DBGrid1, [this] { ShowForce(); });
}


void TfrmForceSudang::FormShow()
{
    loadGrid();
    edEmpName->setFocus();
    // Emptied before filling, or showing the window again would list every item twice.
    cBoxSudang->clear();
    // Without the items none is offered; a save then asks for one.
    loadOrReport(ctx_.prompter, this, kItemsUnread, [this] { cBoxSudang->addItems(store_.itemNames()); });
    // A combo box selects its first entry when filled from empty. Going back to -1 makes the
    // operator choose an item, since save() refuses an entry without one.
    cBoxSudang->setCurrentIndex(-1);
}

// The two keys name the row the cursor should go to; save() passes those it has just written,
// while opening and deleting leave them empty.
void TfrmForceSudang::loadGrid(const QString &empNo, const QString &code)
{
    readList(listed_, QStringLiteral("강제입력 자료를 읽을 수 없습니다."),
             [this] { return store_.rows(); });
    QList<QStringList> texts;
    // Rows are added in the order of listed_, which ShowForce needs to find the record behind the
    // grid's current row.
    for (const ForcedRow &r : listed_)
        texts.append({r.EmpName, r.CodeName, formatMoney(r.Keum, QStringLiteral("#,###")), r.Bigo});
    fillList(texts, {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight});
    placeCursor(forcedIndex(listed_, empNo, code));
}

void TfrmForceSudang::btnSawonSearClick()
{
    // The number goes into the hidden label through the callback, and the focus moves on to the
    // item only when the picker reports a choice.
    if (EntryWindowParts::pickEmployee(ctx_, this, edEmpName,
                                       [this](const QString &empNo) { lblEmpNo->setText(empNo); }))
        cBoxSudang->setFocus();
}

void TfrmForceSudang::ShowForce()
{
    const int i = DBGrid1->currentRow();
    // currentRow() is -1 when the grid has no current cell, as with an empty list.
    if (i < 0 || i >= listed_.size())
        return;
    const ForcedRow &r = listed_[i];
    edEmpName->setText(r.EmpName);
    lblEmpNo->setText(r.EmpNo);
    // A stored item whose name is no longer offered gives -1 from findText, which blanks the box;
    // saving then asks for an item first.
    cBoxSudang->setCurrentIndex(cBoxSudang->findText(r.CodeName));
    cedKeum->setValue(r.Keum);
    fieldsLoaded();
}

void TfrmForceSudang::btnClearClick()
{
    edEmpName->clear();
    cBoxSudang->setCurrentIndex(-1);
    cedKeum->setValue(Money());
    // Reset together with the name, so that the next save cannot go to the employee entered
    // before.
    lblEmpNo->setText(kNoOne);
    edEmpName->setFocus();
}

// Checks the employee, then the item, and puts the cursor in the field at fault. The amount is not
// checked, so zero is written like any other value.
void TfrmForceSudang::save()
{
    if (edEmpName->text().trimmed().isEmpty() || lblEmpNo->text() == kNoOne) {
        ctx_.prompter.inform(this, kNoEmployee);
        edEmpName->setFocus();
        return;
    }
    QString code;
    // The lookup reads from the store and can fail, which ends the save with the entries still in
    // the fields. With nothing selected it is skipped and code stays empty, so that case and a
    // name yielding no code both end in the kNoItem message.
    if (!loadOrReport(ctx_.prompter, this, kItemsUnread, [&] {
            if (cBoxSudang->currentIndex() >= 0)
                code = store_.codeOfName(cBoxSudang->currentText());
        }))
        return;
    if (code.isEmpty()) {
        ctx_.prompter.inform(this, kNoItem);
        cBoxSudang->setFocus();
        return;
    }
    const QString empNo = lblEmpNo->text();
    // A failed write returns before the fields are cleared, so the operator can try again without
    // retyping.
    if (!writeOrReport(kSaveFailed,
                       [&] { store_.save(empNo, code, cedKeum->value(), edBigo->text()); }))
        return;
    loadGrid(empNo, code);
    btnClearClick();
}

void TfrmForceSudang::deleteCurrent()
{
    // The question shows the names, but the removal goes by employee number and item code. The
    // fields are cleared only when deleteListed returns true; otherwise an entry in progress is
    // kept.
    const bool deleted = deleteListed<ForcedRow>(
        listed_, QStringLiteral("삭제여부 문의"),
        [](const ForcedRow &row) {
            return row.EmpName + QStringLiteral("사원의 ") + row.CodeName
                   + QStringLiteral(" 항목을 삭제하시겠습니까?");
        },
        [this](const ForcedRow &row) { store_.remove(row.EmpNo, row.Code); }, kDeleteFailed,
        [this] { loadGrid(); });
    if (deleted)
        btnClearClick();
}
