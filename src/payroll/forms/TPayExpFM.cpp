#include "payroll/forms/TPayExpFM.h"

#include "data/DbError.h"
#include "data/TdmZeze.h"
#include "payroll/forms/ItemWindowParts.h"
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

QList<ItemGridColumn> gridColumns()
{
    QList<ItemGridColumn> columns = itemGridStart(
        QStringLiteral("공제코드"), QStringLiteral("공 제 명"), QStringLiteral("계산 방식"));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    columns << ItemGridColumn{QStringLiteral("금 액"), 90,
                              [](const ItemSlot &s) { return gridAmount(s.vMoney); }, right}
            << ItemGridColumn{QStringLiteral("비율(%)"), 60,
                              [](const ItemSlot &s) { return rateText(s.Rate1); }, right};
    return columns;
}

}  // namespace

TPayExpFM::TPayExpFM(WindowContext &ctx, QWidget *parent)
    : ZezeDialog(parent), ctx_(ctx), store_(ctx.dm)
{
    setObjectName(QStringLiteral("PayExpFM"));
    setWindowTitle(QStringLiteral("급여공제항목등록"));

    cbGongCode_ = new QComboBox(this);
    cbGongCode_->setObjectName(QStringLiteral("cbGongCode"));
    cbGongCode_->addItems(deductionCodes());
    cbGongCode_->setCurrentIndex(-1);
    cbGongCode_->setMinimumWidth(80);
    edGongName_ = new QLineEdit(this);
    edGongName_->setObjectName(QStringLiteral("edGongName"));
    edGongName_->setMaxLength(30);
    edGongName_->setMinimumWidth(220);
    cbGongExp_ = new QComboBox(this);
    cbGongExp_->setObjectName(QStringLiteral("cbGongExp"));
    cbGongExp_->addItems(kindEntryNames());
    cbGongExp_->setCurrentIndex(-1);
    cbGongExp_->setMinimumWidth(150);
    cedMoney_ = new CurrencyEdit(QStringLiteral("###,###"), this);
    cedMoney_->setObjectName(QStringLiteral("cedMoney"));
    cedMoney_->setFixedWidth(120);
    cedRate_ = makeRateEdit(this);
    cedRate_->setFixedWidth(80);
    cbWorkDay_ = new QCheckBox(QStringLiteral("근무일수 사용"), this);
    cbWorkDay_->setObjectName(QStringLiteral("cbWorkDay"));
    chkGunTae_ = new QCheckBox(QStringLiteral("근태와 연결"), this);
    chkGunTae_->setObjectName(QStringLiteral("chkGunTae"));

    btnSave_ = makeButton(QStringLiteral("btnSave"), QStringLiteral("저장(F3)"), this);
    btnDel_ = makeButton(QStringLiteral("btnDel"), QStringLiteral("삭제(F5)"), this);
    btnClose_ = makeButton(QStringLiteral("btnClose"), QStringLiteral("닫기(F9)"), this);

    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("ExDBGrid1"));
    setupItemGrid(grid_, gridColumns());
    grid_->setMinimumHeight(220);

    auto *entry = new QGridLayout;
    const std::pair<const char *, QWidget *> rows[] = {
        {"공제 코드", cbGongCode_}, {"공 제 명", edGongName_}, {"계산 방식", cbGongExp_},
        {"금    액", cedMoney_},    {"비    율", cedRate_},
    };
    int row = 0;
    for (const auto &[caption, field] : rows) {
        entry->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
        auto *line = new QHBoxLayout;
        line->addWidget(field);
        if (field == cedRate_)
            line->addWidget(new QLabel(QStringLiteral("%"), this));
        line->addStretch();
        entry->addLayout(line, row++, 1);
    }
    auto *boxes = new QHBoxLayout;
    boxes->addWidget(cbWorkDay_);
    boxes->addWidget(chkGunTae_);
    boxes->addStretch();
    entry->addLayout(boxes, row, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave_);
    buttons->addWidget(btnDel_);
    buttons->addWidget(btnClose_);

    auto *main = new QVBoxLayout(this);
    main->addLayout(entry);
    main->addWidget(grid_, 1);
    main->addLayout(buttons);
    resize(500, 520);

    // Enter walks the entry in this order; in the attendance box it saves.
    const QList<QWidget *> order = {cbGongCode_, edGongName_, cbGongExp_, cedMoney_, cedRate_,
                                    cbWorkDay_,  chkGunTae_,  btnSave_,   btnDel_,   btnClose_,
                                    grid_};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(cbGongCode_, &QComboBox::activated, this, [this] { cbGongCodeChange(); });
    connect(cbGongExp_, &QComboBox::activated, this, [this] { cbGongExpChange(); });
    connect(btnSave_, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnDel_, &QPushButton::clicked, this, [this] { btnDelClick(); });
    connect(btnClose_, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { ExDBGrid1DblClick(); });

    keys().onKey(Qt::Key_F3, [this] { btnSaveClick(); });
    keys().onKey(Qt::Key_F5, [this] { btnDelClick(); });
    keys().onKey(Qt::Key_F9, [this] { btnCloseClick(); });
    keys().onEnter(chkGunTae_, [this] { btnSaveClick(); });
    keys().onEnter(grid_, [this] { ShowItem(); });
    keys().onEnter(btnDel_, [] {});
    keys().onEnter(btnClose_, [] {});
}

void TPayExpFM::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TPayExpFM::FormShow()
{
    loadGrid();
    cbGongCode_->setFocus();
}

void TPayExpFM::loadGrid(const QString &selectCode)
{
    try {
        items_ = store_.definedItems(ItemGroup::Deduction);
    } catch (const DbError &) {
        items_.clear();  // an unreadable table shows as empty
    }
    fillItemGrid(grid_, gridColumns(), items_, selectCode);
}

const ItemSlot *TPayExpFM::currentItem() const
{
    const int row = grid_->currentRow();
    return row >= 0 && row < items_.size() ? &items_[row] : nullptr;
}

void TPayExpFM::ClearItemFields()
{
    // The rate keeps what it shows.
    edGongName_->clear();
    cbGongExp_->setCurrentIndex(-1);
    cedMoney_->setValue(Money());
    cbWorkDay_->setChecked(false);
    chkGunTae_->setChecked(false);
    cbGongCode_->setFocus();
}

void TPayExpFM::ShowItem()
{
    const ItemSlot *item = currentItem();
    if (!item)
        return;
    const ItemSlot s = *item;
    const std::optional<int> line = codeLineOf(s.SuGongNo);
    if (!line) {
        ctx_.prompter.inform(this,
                             QStringLiteral("공제 코드에 이상이 있습니다. 납품처에 문의하세요."));
        return;
    }
    cbGongCode_->setCurrentIndex(*line);
    edGongName_->setText(s.SuGongName);
    cbWorkDay_->setChecked(s.WorkDay);
    cbGongExp_->setCurrentIndex(kindIndexOf(s.GuType));
    cbGongExpChange();
    cedMoney_->setValue(cedMoney_->isEnabled() ? s.vMoney : Money());
    cedRate_->setText(cedRate_->isEnabled() ? rateText(s.Rate1) : QString());
    chkGunTae_->setChecked(s.MinTime);
}

void TPayExpFM::ExDBGrid1DblClick()
{
    ShowItem();
}

void TPayExpFM::cbGongCodeChange()
{
    const QString code = cbGongCode_->currentText();
    for (int row = 0; row < items_.size(); ++row) {
        if (items_[row].SuGongNo == code) {
            grid_->setCurrentCell(row, 0);
            ShowItem();
            return;
        }
    }
    ClearItemFields();
}

void TPayExpFM::cbGongExpChange()
{
    cbWorkDay_->setEnabled(true);
    chkGunTae_->setEnabled(true);
    const int kind = cbGongExp_->currentIndex();
    if (kind < 0)
        return;
    const bool fixed = kind == kFixedAmountKind;
    cedMoney_->setEnabled(fixed);
    cedRate_->setEnabled(!fixed);
}

DeductionEntryForm TPayExpFM::entry() const
{
    DeductionEntryForm f;
    f.code = cbGongCode_->currentIndex() < 0 ? QString() : cbGongCode_->currentText();
    f.name = edGongName_->text();
    f.kind = cbGongExp_->currentIndex();
    f.amount = cedMoney_->value();
    f.rateText = cedRate_->text();
    f.workDay = cbWorkDay_->isChecked();
    f.gunTae = chkGunTae_->isChecked();
    return f;
}

QWidget *TPayExpFM::fieldOf(ItemField field) const
{
    switch (field) {
    case ItemField::Code:
        return cbGongCode_;
    case ItemField::Name:
        return edGongName_;
    case ItemField::Kind:
        return cbGongExp_;
    case ItemField::Amount:
        return cedMoney_;
    case ItemField::Rate:
        return cedRate_;
    }
    return nullptr;
}

void TPayExpFM::btnSaveClick()
{
    const DeductionEntryForm f = entry();
    std::optional<EntryRefusal> refusal;
    try {
        refusal = store_.saveDeduction(f);
    } catch (const DbError &) {
        ctx_.prompter.inform(this, QStringLiteral("저장중 에러발생 => 저장을 취소합니다."));
        return;
    }
    if (refusal) {
        ctx_.prompter.inform(this, refusal->message);
        if (refusal->focus)
            fieldOf(*refusal->focus)->setFocus();
        return;
    }
    loadGrid(f.code);
    ClearItemFields();
    cbGongCode_->setCurrentIndex(-1);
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
    const ItemSlot s = *item;
    if (ctx_.prompter.ask(this, QStringLiteral("삭제 여부 문의"),
                          s.SuGongName + QStringLiteral("항목을 삭제 하시겠습니까?"))) {
        try {
            store_.deleteItem(s.SuGongNo);
        } catch (const DbError &) {
            ctx_.prompter.inform(this, QStringLiteral("삭제중 에러발생 => 삭제를 취소합니다."));
        }
        loadGrid();
    }
    ClearItemFields();
    cbGongCode_->setCurrentIndex(-1);
}

void TPayExpFM::btnCloseClick()
{
    close();
}

void TPayExpFM::done(int result)
{
    if (!closed_) {
        closed_ = true;
        try {
            ctx_.dm.ReGetSuGong();
        } catch (const DbError &) {
            // The lists keep their entries; the next reload tries again.
        }
    }
    QDialog::done(result);
}
