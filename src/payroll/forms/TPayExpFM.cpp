/*
 * Gives the shared item window its deduction form: it names the boxes and grid columns, lays out
 * the controls and adds two check boxes. ShowItem copies the grid's current item into the fields,
 * and entry gathers them again for saveDeduction, which runs through the base's save. The chosen
 * kind decides whether the amount or the rate box is open, so ShowItem sets the kind and calls
 * cbGongExpChange before it fills those two.
 */
#include "payroll/forms/TPayExpFM.h"

#include "ui/CurrencyEdit.h"
#include "ui/KeyNavigator.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A free function, because its result goes to the base constructor before any member of this
// window exists.
ItemWindow::Setup setup()
{
    QList<ItemGridColumn> columns = itemGridStart(
        QStringLiteral("공제코드"), QStringLiteral("공 제 명"), QStringLiteral("계산 방식"));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    columns << ItemGridColumn{QStringLiteral("금 액"), 90,
                              [](const ItemSlot &s) { return gridAmount(s.vMoney); }, right}
            << ItemGridColumn{QStringLiteral("비율(%)"), 60,
                              [](const ItemSlot &s) { return rateText(s.Rate1); }, right};
    return {ItemGroup::Deduction, QStringLiteral("급여공제항목등록"), QStringLiteral("cbGongCode"),
            QStringLiteral("edGongName"), QStringLiteral("cbGongExp"), columns};
}

}  // namespace

TPayExpFM::TPayExpFM(WindowContext &ctx, QWidget *parent) : ItemWindow(ctx, setup(), parent)
{
    setObjectName(QStringLiteral("PayExpFM"));

    cbWorkDay_ = new QCheckBox(QStringLiteral("근무일수 사용"), this);
    cbWorkDay_->setObjectName(QStringLiteral("cbWorkDay"));
    chkGunTae_ = new QCheckBox(QStringLiteral("근태와 연결"), this);
    chkGunTae_->setObjectName(QStringLiteral("chkGunTae"));

    auto *entryRows = new QGridLayout;
    const std::pair<const char *, QWidget *> rows[] = {
        {"공제 코드", code_}, {"공 제 명", name_}, {"계산 방식", kind_},
        {"금    액", amount_}, {"비    율", rate_},
    };
    int row = 0;
    for (const auto &[caption, field] : rows) {
        entryRows->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
        auto *line = new QHBoxLayout;
        line->addWidget(field);
        if (field == rate_)
            line->addWidget(new QLabel(QStringLiteral("%"), this));
        line->addStretch();
        // The row number steps here, after the caption has used it; the five fields take rows 0 to
        // 4 and the check boxes land on 5.
        entryRows->addLayout(line, row++, 1);
    }
    auto *boxes = new QHBoxLayout;
    boxes->addWidget(cbWorkDay_);
    boxes->addWidget(chkGunTae_);
    boxes->addStretch();
    entryRows->addLayout(boxes, row, 1);

    auto *main = new QVBoxLayout(this);
    main->addLayout(entryRows);
    main->addWidget(grid_, 1);
    main->addLayout(buttonRow());
    resize(500, 520);

    // Enter walks the entry in this order; in the attendance box it saves.
    setEnterOrder(QList<QWidget *>{code_, name_, kind_, amount_, rate_, cbWorkDay_, chkGunTae_,
                                   btnSave_, btnDel_, btnClose_, grid_});

    // activated comes from the operator's choice, not from setCurrentIndex, so code that sets the
    // kind itself must call cbGongExpChange.
    connect(code_, &QComboBox::activated, this, [this] { cbGongCodeChange(); });
    connect(kind_, &QComboBox::activated, this, [this] { cbGongExpChange(); });
    keys().onEnter(chkGunTae_, [this] { btnSaveClick(); });
}

// Leaves the code box alone: showChosen calls this with the code of a new item chosen, while save
// and btnDelClick drop the code themselves.
void TPayExpFM::ClearItemFields()
{
    // The rate keeps what it shows.
    name_->clear();
    kind_->setCurrentIndex(-1);
    amount_->setValue(Money());
    cbWorkDay_->setChecked(false);
    chkGunTae_->setChecked(false);
    code_->setFocus();
}

void TPayExpFM::ShowItem()
{
    const ItemSlot *item = currentItem();
    if (!item)
        return;
    const ItemSlot s = *item;
    // Tested before the fields are filled, so a code without a number leaves them as they were.
    if (!showCode(s.SuGongNo)) {
        ctx_.prompter.inform(this,
                             QStringLiteral("공제 코드에 이상이 있습니다. 납품처에 문의하세요."));
        return;
    }
    name_->setText(s.SuGongName);
    cbWorkDay_->setChecked(s.WorkDay);
    kind_->setCurrentIndex(kindIndexOf(s.GuType));
    cbGongExpChange();
    // The enabled state, just set from the kind, picks what is shown: a fixed-amount item shows
    // vMoney and an empty rate, an item of another kind shows Rate1 and an amount of 0.
    amount_->setValue(amount_->isEnabled() ? s.vMoney : Money());
    rate_->setText(rate_->isEnabled() ? rateText(s.Rate1) : QString());
    chkGunTae_->setChecked(s.MinTime);
}

void TPayExpFM::cbGongExpChange()
{
    cbWorkDay_->setEnabled(true);
    chkGunTae_->setEnabled(true);
    const int kind = kind_->currentIndex();
    // With no kind chosen, the amount and rate boxes keep the state they had.
    if (kind < 0)
        return;
    const bool fixed = kind == kFixedAmountKind;
    amount_->setEnabled(fixed);
    rate_->setEnabled(!fixed);
}

DeductionEntryForm TPayExpFM::entry() const
{
    DeductionEntryForm f;
    f.code = chosenCode();
    f.name = name_->text();
    f.kind = kind_->currentIndex();
    f.amount = amount_->value();
    f.rateText = rate_->text();
    f.workDay = cbWorkDay_->isChecked();
    f.gunTae = chkGunTae_->isChecked();
    return f;
}

void TPayExpFM::btnSaveClick()
{
    const DeductionEntryForm f = entry();
    // save calls the lambda before it returns, so capturing f by reference holds.
    save(f.code, [&] { return store_.saveDeduction(f); });
}

void TPayExpFM::btnDelClick()
{
    const ItemSlot *item = currentItem();
    if (item && isBuiltInDeduction(item->SuGongNo)) {
        ctx_.prompter.inform(
            this, QStringLiteral("기본적인 코드로 설정되어 있어서 삭제할 수 없습니다."));
        return;
    }
    if (!item) {
        ctx_.prompter.inform(this,
                             QStringLiteral("등록된 항목이 없어서 자료를 삭제 할 수 없습니다."));
        return;
    }
    // A copy, since the pointer leads into items_, which deleteItem's reload replaces.
    const ItemSlot s = *item;
    if (ctx_.prompter.askDestructive(this, QStringLiteral("삭제 여부 문의"),
                                     s.SuGongName + QStringLiteral("항목을 삭제 하시겠습니까?")))
        deleteItem(s);
    // Reached after a no as well: the entry is emptied and its typed mark dropped whatever the
    // answer.
    ClearItemFields();
    code_->setCurrentIndex(-1);
    entryShown();
}
