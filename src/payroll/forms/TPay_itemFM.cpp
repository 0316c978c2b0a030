#include "payroll/forms/TPay_itemFM.h"

#include "data/DbError.h"
#include "data/TdmZeze.h"
#include "payroll/forms/ItemWindowParts.h"
#include "payroll/forms/TfrmHoSu.h"
#include "ui/CurrencyEdit.h"
#include "ui/KeyNavigator.h"
#include "ui/ModalRunner.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The attendance links in the order of the columns ExtTime, NigTime, HolTime, HETime, HNTime.
const char *const kLinkCaptions[5] = {"평일연장근로시간", "평일야간근로시간", "휴일근로시간",
                                      "휴일연장근로시간", "휴일야간근로시간"};

QList<ItemGridColumn> gridColumns()
{
    QList<ItemGridColumn> columns = itemGridStart(
        QStringLiteral("수당 코드"), QStringLiteral("수 당 명"), QStringLiteral("계산방식"));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    columns << ItemGridColumn{QStringLiteral("금액"), 90,
                              [](const ItemSlot &s) { return gridAmount(s.vMoney); }, right}
            << ItemGridColumn{QStringLiteral("비율(%)"), 60,
                              [](const ItemSlot &s) { return rateText(s.Rate1); }, right}
            << ItemGridColumn{QStringLiteral("과세 구분"), 80,
                              [](const ItemSlot &s) { return taxGridName(s.GuTax); }}
            << ItemGridColumn{QStringLiteral("비과세 한도"), 90,
                              [](const ItemSlot &s) { return gridAmount(s.TaxHando); }, right};
    return columns;
}

QCheckBox *checkBox(const QString &name, const QString &text, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

}  // namespace

TPay_itemFM::TPay_itemFM(WindowContext &ctx, QWidget *parent)
    : ZezeDialog(parent), ctx_(ctx), store_(ctx.dm)
{
    setObjectName(QStringLiteral("Pay_itemFM"));
    setWindowTitle(QStringLiteral("급여항목등록"));

    cbSuCode_ = new QComboBox(this);
    cbSuCode_->setObjectName(QStringLiteral("cbSuCode"));
    cbSuCode_->addItems(allowanceCodes());
    cbSuCode_->setCurrentIndex(-1);
    edSuName_ = new QLineEdit(this);
    edSuName_->setObjectName(QStringLiteral("edSuName"));
    edSuName_->setMaxLength(30);
    cbSuExp_ = new QComboBox(this);
    cbSuExp_->setObjectName(QStringLiteral("cbSuExp"));
    cbSuExp_->addItems(kindEntryNames());
    cbSuExp_->setCurrentIndex(-1);
    cedMoney_ = new CurrencyEdit(QStringLiteral("###,###"), this);
    cedMoney_->setObjectName(QStringLiteral("cedMoney"));
    cedRate_ = makeRateEdit(this);
    btnSuMoney_ = makeButton(QStringLiteral("btnSuMoney"), QStringLiteral("수당 금액 입력"), this);

    rgTax_ = new QGroupBox(QStringLiteral("과세 구분"), this);
    rgTax_->setObjectName(QStringLiteral("rgTax"));
    taxButtons_ = new QButtonGroup(rgTax_);
    auto *taxRow = new QHBoxLayout(rgTax_);
    const QStringList taxes = taxNames();
    for (int i = 0; i < taxes.size(); ++i) {
        auto *radio = new QRadioButton(taxes[i], rgTax_);
        taxButtons_->addButton(radio, i);
        taxRow->addWidget(radio);
    }
    cedTaxHando_ = new CurrencyEdit(QStringLiteral("###,###"), this);
    cedTaxHando_->setObjectName(QStringLiteral("cedTaxHando"));

    auto *linkGroup = new QGroupBox(QStringLiteral("근태와 연결"), this);
    auto *linkColumn = new QVBoxLayout(linkGroup);
    for (int i = 0; i < 5; ++i) {
        links_[i] = checkBox(QStringLiteral("cb%1").arg(i + 1),
                             QString::fromUtf8(kLinkCaptions[i]), linkGroup);
        linkColumn->addWidget(links_[i]);
    }
    auto *optionGroup = new QGroupBox(QStringLiteral("옵 션"), this);
    auto *optionColumn = new QVBoxLayout(optionGroup);
    cbWorkDay_ = checkBox(QStringLiteral("cbWorkDay"), QStringLiteral("근무일수 사용"), optionGroup);
    cbGo_ = checkBox(QStringLiteral("cbGo"), QStringLiteral("고용보험 공제 항목"), optionGroup);
    cbHour_ = checkBox(QStringLiteral("cbHour"), QStringLiteral("시간비례 사용"), optionGroup);
    for (QCheckBox *box : {cbWorkDay_, cbGo_, cbHour_})
        optionColumn->addWidget(box);

    btnSave_ = makeButton(QStringLiteral("btnSave"), QStringLiteral("저장(F3)"), this);
    btnDel_ = makeButton(QStringLiteral("btnDel"), QStringLiteral("삭제(F5)"), this);
    btnClose_ = makeButton(QStringLiteral("btnClose"), QStringLiteral("닫기(F9)"), this);

    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("ExDBGrid1"));
    setupItemGrid(grid_, gridColumns());
    grid_->setMinimumHeight(220);

    // The entry: code to limit on the left, the links and options on the right.
    auto *entry = new QGridLayout;
    int row = 0;
    auto addRow = [&](const QString &caption, QWidget *field, QWidget *after = nullptr) {
        entry->addWidget(new QLabel(caption, this), row, 0);
        auto *line = new QHBoxLayout;
        line->addWidget(field);
        if (after)
            line->addWidget(after);
        line->addStretch();
        entry->addLayout(line, row++, 1);
    };
    cbSuCode_->setMinimumWidth(80);
    edSuName_->setMinimumWidth(220);
    cbSuExp_->setMinimumWidth(150);
    cedMoney_->setFixedWidth(120);
    cedRate_->setFixedWidth(80);
    cedTaxHando_->setFixedWidth(120);
    addRow(QStringLiteral("수당 코드"), cbSuCode_);
    addRow(QStringLiteral("수 당 명"), edSuName_);
    addRow(QStringLiteral("계산 방식"), cbSuExp_, btnSuMoney_);
    addRow(QStringLiteral("금    액"), cedMoney_);
    addRow(QStringLiteral("비    율"), cedRate_, new QLabel(QStringLiteral("%"), this));
    entry->addWidget(rgTax_, row++, 0, 1, 2);
    addRow(QStringLiteral("비과세한도금액"), cedTaxHando_);
    entry->setRowStretch(row, 1);

    auto *side = new QVBoxLayout;
    side->addWidget(linkGroup);
    side->addWidget(optionGroup);
    side->addStretch();

    auto *top = new QHBoxLayout;
    top->addLayout(entry, 1);
    top->addLayout(side);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave_);
    buttons->addWidget(btnDel_);
    buttons->addWidget(btnClose_);

    auto *main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(grid_, 1);
    main->addLayout(buttons);
    resize(660, 620);

    // Enter walks the entry in this order; in the last link it saves.
    QList<QWidget *> order = {cbSuCode_, edSuName_, cbSuExp_, btnSuMoney_, cedMoney_, cedRate_};
    for (QAbstractButton *radio : taxButtons_->buttons())
        order << radio;
    order << cedTaxHando_ << cbWorkDay_ << cbGo_ << cbHour_;
    for (QCheckBox *link : links_)
        order << link;
    order << btnSave_ << btnDel_ << btnClose_ << grid_;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(cbSuCode_, &QComboBox::activated, this, [this] { cbSuCodeChange(); });
    connect(cbSuExp_, &QComboBox::activated, this, [this] { cbSuExpChange(); });
    connect(taxButtons_, &QButtonGroup::idClicked, this, [this] { rgTaxClick(); });
    connect(btnSuMoney_, &QPushButton::clicked, this, [this] { btnSuMoneyClick(); });
    connect(btnSave_, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnDel_, &QPushButton::clicked, this, [this] { btnDelClick(); });
    connect(btnClose_, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { ExDBGrid1DblClick(); });

    keys().onKey(Qt::Key_F3, [this] { btnSaveClick(); });
    keys().onKey(Qt::Key_F5, [this] { btnDelClick(); });
    keys().onKey(Qt::Key_F9, [this] { btnCloseClick(); });
    keys().onEnter(links_[4], [this] { btnSaveClick(); });
    keys().onEnter(grid_, [this] { ShowItem(); });
    keys().onEnter(btnDel_, [] {});
    keys().onEnter(btnClose_, [] {});

    ClearItemFields();
}

void TPay_itemFM::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TPay_itemFM::FormShow()
{
    loadGrid();
    cbSuCode_->setFocus();
}

void TPay_itemFM::loadGrid(const QString &selectCode)
{
    try {
        items_ = store_.definedItems(ItemGroup::Allowance);
    } catch (const DbError &) {
        items_.clear();  // an unreadable table shows as empty
    }
    fillItemGrid(grid_, gridColumns(), items_, selectCode);
}

const ItemSlot *TPay_itemFM::currentItem() const
{
    const int row = grid_->currentRow();
    return row >= 0 && row < items_.size() ? &items_[row] : nullptr;
}

int TPay_itemFM::taxIndex() const
{
    return qMax(0, taxButtons_->checkedId());
}

void TPay_itemFM::setTaxIndex(int index)
{
    if (QAbstractButton *radio = taxButtons_->button(index))
        radio->setChecked(true);
}

void TPay_itemFM::ClearItemFields()
{
    edSuName_->clear();
    cbSuExp_->setCurrentIndex(-1);
    cedMoney_->setValue(Money());
    cedRate_->setText(QStringLiteral("100"));
    setTaxIndex(0);
    cedTaxHando_->setEnabled(false);
    btnSuMoney_->setEnabled(false);
    for (QCheckBox *box : {cbWorkDay_, cbGo_, cbHour_})
        box->setChecked(false);
    for (QCheckBox *link : links_)
        link->setChecked(false);
}

void TPay_itemFM::ShowItem()
{
    const ItemSlot *item = currentItem();
    if (!item)
        return;
    const ItemSlot s = *item;
    cbSuCode_->setCurrentIndex(codeLineOf(s.SuGongNo).value_or(-1));
    edSuName_->setText(s.SuGongName);
    cbWorkDay_->setChecked(s.WorkDay);
    cbGo_->setChecked(s.ynGoYong);
    cbSuExp_->setCurrentIndex(kindIndexOf(s.GuType));
    cbSuExpChange();
    cedMoney_->setValue(cedMoney_->isEnabled() ? s.vMoney : Money());
    cedRate_->setText(cedRate_->isEnabled() ? rateText(s.Rate1) : QString());
    setTaxIndex(taxIndexOf(s.GuTax));
    rgTaxClick();
    cedTaxHando_->setValue(cedTaxHando_->isEnabled() ? s.TaxHando : Money());
    cbHour_->setChecked(s.ynHour);
    const bool linked[5] = {s.ExtTime, s.NigTime, s.HolTime, s.HETime, s.HNTime};
    for (int i = 0; i < 5; ++i)
        links_[i]->setChecked(linked[i]);
}

void TPay_itemFM::ExDBGrid1DblClick()
{
    ShowItem();
}

void TPay_itemFM::cbSuCodeChange()
{
    const QString code = cbSuCode_->currentText();
    for (int row = 0; row < items_.size(); ++row) {
        if (items_[row].SuGongNo == code) {
            grid_->setCurrentCell(row, 0);
            ShowItem();
            return;
        }
    }
    ClearItemFields();  // a new item is being defined in this slot
}

void TPay_itemFM::cbSuExpChange()
{
    const int kind = cbSuExp_->currentIndex();
    const bool fixed = kind == kFixedAmountKind;
    cedMoney_->setEnabled(fixed);
    cedRate_->setEnabled(!fixed);
    // Kinds 3 and 4 pay per position and per pay step; their amounts are entered apart.
    btnSuMoney_->setEnabled(kind == 3 || kind == 4);
}

void TPay_itemFM::rgTaxClick()
{
    cedTaxHando_->setEnabled(taxIndex() == kPartlyTaxFree);
}

void TPay_itemFM::btnSuMoneyClick()
{
    if (edSuName_->text().isEmpty()) {
        ctx_.prompter.inform(this, QStringLiteral("수당이름을 입력하세요"));
        edSuName_->setFocus();
        return;
    }
    TfrmHoSu amounts(ctx_, cbSuExp_->currentText(), cbSuCode_->currentText(),
                     edSuName_->text(), this);
    ctx_.modal.run(amounts);
}

AllowanceEntryForm TPay_itemFM::entry() const
{
    AllowanceEntryForm f;
    f.code = cbSuCode_->currentIndex() < 0 ? QString() : cbSuCode_->currentText();
    f.name = edSuName_->text();
    f.kind = cbSuExp_->currentIndex();
    f.amount = cedMoney_->value();
    f.rateText = cedRate_->text();
    f.tax = taxIndex();
    f.taxLimit = cedTaxHando_->value();
    f.workDay = cbWorkDay_->isChecked();
    f.goYong = cbGo_->isChecked();
    f.hour = cbHour_->isChecked();
    f.extTime = links_[0]->isChecked();
    f.nigTime = links_[1]->isChecked();
    f.holTime = links_[2]->isChecked();
    f.heTime = links_[3]->isChecked();
    f.hnTime = links_[4]->isChecked();
    return f;
}

QWidget *TPay_itemFM::fieldOf(ItemField field) const
{
    switch (field) {
    case ItemField::Code:
        return cbSuCode_;
    case ItemField::Name:
        return edSuName_;
    case ItemField::Kind:
        return cbSuExp_;
    case ItemField::Amount:
        return cedMoney_;
    case ItemField::Rate:
        return cedRate_;
    }
    return nullptr;
}

void TPay_itemFM::btnSaveClick()
{
    const AllowanceEntryForm f = entry();
    std::optional<EntryRefusal> refusal;
    try {
        refusal = store_.saveAllowance(f);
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
    cbSuCode_->setCurrentIndex(-1);
}

void TPay_itemFM::btnDelClick()
{
    const ItemSlot *item = currentItem();
    if (!item) {
        ctx_.prompter.inform(this,
                             QStringLiteral("등록된 항목이 없어서 자료를 삭제 할 수 없습니다."));
        return;
    }
    const ItemSlot s = *item;
    if (!ctx_.prompter.ask(this, QStringLiteral("질문"),
                           s.SuGongName + QStringLiteral("항목을 삭제 하시겠습니까?")))
        return;
    try {
        store_.deleteItem(s.SuGongNo);
    } catch (const DbError &) {
        ctx_.prompter.inform(this, QStringLiteral("삭제중 에러발생 => 삭제를 취소합니다."));
    }
    loadGrid();
    ClearItemFields();
    cbSuCode_->setCurrentIndex(-1);
}

void TPay_itemFM::btnCloseClick()
{
    close();
}

void TPay_itemFM::done(int result)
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
