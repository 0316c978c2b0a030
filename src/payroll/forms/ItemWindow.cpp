/*
 * Runs the entry, grid and buttons shared by the payroll item windows. loadGrid keeps items_ and
 * the grid rows in step, so a row number indexes both. Choosing a code or double-clicking a row
 * ends in the subclass's ShowItem or ClearItemFields, then entryShown, which records the shown
 * code and drops the typed mark. Before the entry is replaced that way, or the window is rejected,
 * settleTyped deals with unsaved typing and can stop the step. A written save and a delete reload
 * the grid.
 */
#include "payroll/forms/ItemWindow.h"

#include "data/DbError.h"
#include "data/DisplayFormat.h"
#include "data/TdmZeze.h"
#include "ui/CurrencyEdit.h"
#include "ui/GridHelpers.h"
#include "ui/KeyNavigator.h"
#include "ui/PendingEdits.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"
#include "ui/LoadOrReport.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

QPushButton *makeButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QComboBox *makeList(const QString &name, const QStringList &lines, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(lines);
    // addItems on an empty box selects the first line; -1 undoes that, so chosenCode gives ""
    // until a code is chosen.
    box->setCurrentIndex(-1);
    return box;
}

}  // namespace

QList<ItemGridColumn> itemGridStart(const QString &codeTitle, const QString &nameTitle,
                                    const QString &kindTitle)
{
    return {
        {codeTitle, 70, [](const ItemSlot &s) { return s.SuGongNo; }, Qt::AlignCenter},
        {nameTitle, 130, [](const ItemSlot &s) { return s.SuGongName; }},
        {kindTitle, 100, [](const ItemSlot &s) { return kindGridName(s.GuType); }},
    };
}

QString gridAmount(Money amount)
{
    return formatMoney(amount, QStringLiteral("#,###,##0"));
}

QString rateText(const Decimal &rate)
{
    // Up to four decimals, rounded half away from zero, as the box takes them.
    Decimal d = rate;
    while (d.scale > 4) {
        const std::int64_t rest = d.digits % 10;
        d.digits = d.digits / 10 + (rest >= 5 ? 1 : rest <= -5 ? -1 : 0);
        --d.scale;
    }
    return d.toString();
}

ItemWindow::ItemWindow(WindowContext &ctx, Setup setup, QWidget *parent)
    : ZezeDialog(parent), ctx_(ctx), store_(ctx.dm), setup_(std::move(setup)),
      typed_(new TypedFields(this))
{
    setWindowTitle(setup_.caption);
    const bool allowances = setup_.group == ItemGroup::Allowance;

    code_ = makeList(setup_.codeBox, allowances ? allowanceCodes() : deductionCodes(), this);
    code_->setMinimumWidth(80);
    name_ = new QLineEdit(this);
    name_->setObjectName(setup_.nameBox);
    name_->setMaxLength(30);
    name_->setMinimumWidth(220);
    kind_ = makeList(setup_.kindBox, kindEntryNames(), this);
    kind_->setMinimumWidth(150);
    amount_ = new CurrencyEdit(QStringLiteral("###,###"), this);
    amount_->setObjectName(QStringLiteral("cedMoney"));
    amount_->setFixedWidth(120);
    // A percent with up to four decimals.
    rate_ = new QLineEdit(QStringLiteral("100"), this);
    rate_->setObjectName(QStringLiteral("cedRate"));
    rate_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // 12.3456 can be typed, 12.34567 cannot. Empty text passes too, and the validator checks
    // typing, not what setText puts in.
    rate_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,6}(\\.\\d{0,4})?")), rate_));
    rate_->setFixedWidth(80);

    btnSave_ = makeButton(QStringLiteral("btnSave"), QStringLiteral("저장(F3)"), this);
    btnDel_ = makeButton(QStringLiteral("btnDel"), QStringLiteral("삭제(F5)"), this);
    btnClose_ = makeButton(QStringLiteral("btnClose"), QStringLiteral("닫기(F9)"), this);

    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("ExDBGrid1"));
    QStringList titles;
    QList<int> widths;
    for (const ItemGridColumn &c : setup_.columns) {
        titles << c.title;
        widths << c.width;
    }
    setupGrid(grid_, titles, widths);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setMinimumHeight(220);

    // The handlers are pure virtual here. The lambdas call them on a click or key, when the
    // subclass is fully built, so they can be connected in this constructor.
    connect(btnSave_, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnDel_, &QPushButton::clicked, this, [this] { btnDelClick(); });
    connect(btnClose_, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { ExDBGrid1DblClick(); });

    keys().onKey(Qt::Key_F3, [this] { btnSaveClick(); });
    keys().onKey(Qt::Key_F5, [this] { btnDelClick(); });
    keys().onKey(Qt::Key_F9, [this] { btnCloseClick(); });
    keys().onEnter(grid_, [this] { ExDBGrid1DblClick(); });
    keys().onEnter(btnDel_, [] {});
    keys().onEnter(btnClose_, [] {});
}

QHBoxLayout *ItemWindow::buttonRow() const
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(btnSave_);
    row->addWidget(btnDel_);
    row->addWidget(btnClose_);
    return row;
}

void ItemWindow::setEnterOrder(const QList<QWidget *> &order)
{
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}


void ItemWindow::firstShow()
{
    FormShow();
    // The code chooses the item shown; choosing it alone is nothing to save.
    typed_->watch({code_});
    entryShown();
}

// Must follow a fill or clearing made by the program, once the code box has its final line:
// shownCode_ is the code that codeChanged goes back to when typed input has to be settled.
void ItemWindow::entryShown()
{
    typed_->clear();
    shownCode_ = chosenCode();
}

bool ItemWindow::settleTyped()
{
    // btnSaveClick returns nothing; the outcome shows in typed_, which save clears through
    // entryShown after a write and leaves alone after a refusal or failure.
    return PendingEdits::settleTyped(ctx_.prompter, this, *typed_, [this] { btnSaveClick(); });
}

void ItemWindow::reject()
{
    if (settleTyped())
        ZezeDialog::reject();
}

void ItemWindow::FormShow()
{
    loadGrid();
    code_->setFocus();
}

void ItemWindow::loadGrid(const QString &selectCode)
{
    if (!loadOrReport(ctx_.prompter, this, QStringLiteral("급여항목을 읽을 수 없습니다."),
                      [this] { items_ = store_.definedItems(setup_.group); }))
        items_.clear();  // shows nothing it did not read
    grid_->clearContents();
    grid_->setRowCount(int(items_.size()));
    int current = 0;
    for (int row = 0; row < items_.size(); ++row) {
        for (int col = 0; col < setup_.columns.size(); ++col) {
            const ItemGridColumn &column = setup_.columns[col];
            auto *cell = new QTableWidgetItem(column.text(items_[row]));
            cell->setTextAlignment(column.alignment);
            grid_->setItem(row, col, cell);
        }
        if (items_[row].SuGongNo == selectCode)
            current = row;
    }
    if (!items_.isEmpty())
        grid_->setCurrentCell(current, 0);
}

// The pointer reaches into items_ and holds only until the next loadGrid, so a caller that may
// cause a reload must copy what it needs first.
const ItemSlot *ItemWindow::currentItem() const
{
    const int row = grid_->currentRow();
    return row >= 0 && row < items_.size() ? &items_[row] : nullptr;
}

QString ItemWindow::chosenCode() const
{
    return code_->currentIndex() < 0 ? QString() : code_->currentText();
}

bool ItemWindow::showCode(const QString &code)
{
    bool ok = false;
    // The letter is skipped unread and the number taken as a one-based line, so the code list must
    // run from 1 without gaps.
    const int n = code.mid(1).toInt(&ok);
    if (!ok)
        return false;
    code_->setCurrentIndex(n - 1);
    return true;
}

// If N05 is picked while input typed for N03 is pending, the box goes back to N03, the input is
// settled, and N05 is chosen again. A save takes its code from the box, so without the step back
// the input would be written under N05. If settling fails, N03 stays shown with its input.
void ItemWindow::codeChanged()
{
    const QString code = chosenCode();
    if (typed_->typed() && code != shownCode_) {
        // What was typed belongs to the code shown before: it is settled under that code.
        {
            const QSignalBlocker quiet(code_);
            if (shownCode_.isEmpty() || !showCode(shownCode_))
                code_->setCurrentIndex(-1);
        }
        if (!settleTyped())
            return;
        // A save has left no code chosen, so the wanted one is set again before its item is shown.
        const QSignalBlocker quiet(code_);
        if (!showCode(code))
            code_->setCurrentIndex(-1);
    }
    showChosen(code);
}

void ItemWindow::showChosen(const QString &code)
{
    for (int row = 0; row < items_.size(); ++row) {
        if (items_[row].SuGongNo == code) {
            // ShowItem reads the grid's current row, so the row moves first.
            grid_->setCurrentCell(row, 0);
            ShowItem();
            entryShown();
            return;
        }
    }
    ClearItemFields();
    entryShown();
}

// write runs inside the try, before this returns. A DbError or a refusal leaves fields, code and
// grid untouched, so the operator can correct and save again. After a write, entryShown comes
// last, once the code box is empty, so that clearing the fields does not count as typing.
void ItemWindow::save(const QString &code,
                      const std::function<std::optional<EntryRefusal>()> &write)
{
    std::optional<EntryRefusal> refusal;
    try {
        refusal = write();
    } catch (const DbError &e) {
        reportFailure(ctx_.prompter, this, QStringLiteral("저장중 에러발생 => 저장을 취소합니다."), e);
        return;
    }
    if (refusal) {
        ctx_.prompter.inform(this, refusal->message);
        if (refusal->focus) {
            // The ItemField value is used as an index, so this array and that enum must change
            // together.
            QWidget *const fields[] = {code_, name_, kind_, amount_, rate_};  // ItemField order
            fields[int(*refusal->focus)]->setFocus();
        }
        return;
    }
    loadGrid(code);
    ClearItemFields();
    code_->setCurrentIndex(-1);
    entryShown();
}

void ItemWindow::deleteItem(const ItemSlot &item)
{
    try {
        store_.deleteItem(item.SuGongNo);
    } catch (const DbError &e) {
        reportFailure(ctx_.prompter, this, QStringLiteral("삭제중 에러발생 => 삭제를 취소합니다."), e);
    }
    loadGrid();
}

void ItemWindow::ExDBGrid1DblClick()
{
    const ItemSlot *item = currentItem();
    if (!item)
        return;
    // Copied as text because a save inside settleTyped reloads items_ and leaves the item pointer
    // dangling.
    const QString wanted = item->SuGongNo;
    if (typed_->typed()) {
        // A save reloads the grid: the row asked for is found again by its code.
        if (!settleTyped())
            return;
        for (int row = 0; row < items_.size(); ++row)
            if (items_[row].SuGongNo == wanted)
                grid_->setCurrentCell(row, 0);
        if (!currentItem() || currentItem()->SuGongNo != wanted)
            return;
    }
    ShowItem();
    entryShown();
}

void ItemWindow::btnCloseClick()
{
    // QDialog answers a close event by calling reject, so this path settles typed input first as
    // well.
    close();
}

void ItemWindow::done(int result)
{
    if (!closed_) {
        // Set before the reload, so a further call to done while its message is open does not
        // start a second one.
        closed_ = true;
        // The lists keep their entries when this fails; the next reload tries again.
        loadOrReport(ctx_.prompter, this,
                     QStringLiteral("바뀐 급여항목을 다른 화면에 반영하지 못했습니다. 프로그램을 "
                                    "다시 시작해 주십시요."),
                     [this] { ctx_.dm.ReGetSuGong(); });
    }
    QDialog::done(result);
}
