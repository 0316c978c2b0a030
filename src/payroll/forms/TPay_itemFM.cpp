/*
 * Builds the entry window for allowance items on top of ItemWindow, which supplies the code, name,
 * kind, amount and rate fields, the grid and the common save and delete steps. The constructor
 * lays out the fields, sets the Enter order and connects the handlers. ShowItem copies the current
 * slot into the fields and calls cbSuExpChange and rgTaxClick on the way, because they decide
 * which fields are enabled and so which values are shown. In the other direction entry() gathers
 * the fields into one form, which btnSaveClick passes to the store.
 */
#include "payroll/forms/TPay_itemFM.h"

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

ItemWindow::Setup setup()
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
    return {ItemGroup::Allowance, QStringLiteral("급여항목등록"), QStringLiteral("cbSuCode"),
            QStringLiteral("edSuName"), QStringLiteral("cbSuExp"), columns};
}

QCheckBox *checkBox(const QString &name, const QString &text, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

}  // namespace

TPay_itemFM::TPay_itemFM(WindowContext &ctx, QWidget *parent) : ItemWindow(ctx, setup(), parent)
{
    setObjectName(QStringLiteral("Pay_itemFM"));

    btnSuMoney_ = new QPushButton(QStringLiteral("수당 금액 입력"), this);
    btnSuMoney_->setObjectName(QStringLiteral("btnSuMoney"));
    // In a dialog Enter presses an auto-default button; here Enter has to walk the fields instead.
    btnSuMoney_->setAutoDefault(false);

    rgTax_ = new QGroupBox(QStringLiteral("과세 구분"), this);
    rgTax_->setObjectName(QStringLiteral("rgTax"));
    taxButtons_ = new QButtonGroup(rgTax_);
    auto *taxRow = new QHBoxLayout(rgTax_);
    const QStringList taxes = taxNames();
    for (int i = 0; i < taxes.size(); ++i) {
        auto *radio = new QRadioButton(taxes[i], rgTax_);
        // The button id is the position in taxNames(), so checkedId() is the tax index itself,
        // with no table between them.
        taxButtons_->addButton(radio, i);
        taxRow->addWidget(radio);
    }
    cedTaxHando_ = new CurrencyEdit(QStringLiteral("###,###"), this);
    cedTaxHando_->setObjectName(QStringLiteral("cedTaxHando"));
    cedTaxHando_->setFixedWidth(120);

    auto *linkGroup = new QGroupBox(QStringLiteral("근태와 연결"), this);
    auto *linkColumn = new QVBoxLayout(linkGroup);
    for (int i = 0; i < 5; ++i) {
        // The object names count from 1 and the array from 0: links_[0] is "cb1" and links_[4] is
        // "cb5".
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

    // The entry: code to limit on the left, the links and options on the right.
    auto *entryRows = new QGridLayout;
    // addRow advances this counter through its reference capture. The first five fields take rows
    // 0 to 4, the tax group spans both columns of row 5, the tax-free limit takes row 6, and the
    // stretch goes to the empty row 7.
    int row = 0;
    auto addRow = [&](const QString &caption, QWidget *field, QWidget *after = nullptr) {
        entryRows->addWidget(new QLabel(caption, this), row, 0);
        auto *line = new QHBoxLayout;
        line->addWidget(field);
        if (after)
            line->addWidget(after);
        line->addStretch();
        entryRows->addLayout(line, row++, 1);
    };
    addRow(QStringLiteral("수당 코드"), code_);
    addRow(QStringLiteral("수 당 명"), name_);
    addRow(QStringLiteral("계산 방식"), kind_, btnSuMoney_);
    addRow(QStringLiteral("금    액"), amount_);
    addRow(QStringLiteral("비    율"), rate_, new QLabel(QStringLiteral("%"), this));
    entryRows->addWidget(rgTax_, row++, 0, 1, 2);
    addRow(QStringLiteral("비과세한도금액"), cedTaxHando_);
    entryRows->setRowStretch(row, 1);

    auto *side = new QVBoxLayout;
    side->addWidget(linkGroup);
    side->addWidget(optionGroup);
    side->addStretch();

    auto *top = new QHBoxLayout;
    top->addLayout(entryRows, 1);
    top->addLayout(side);

    auto *main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(grid_, 1);
    main->addLayout(buttonRow());
    resize(660, 620);

    // Enter walks the entry in this order; in the last link it saves.
    QList<QWidget *> order = {code_, name_, kind_, btnSuMoney_, amount_, rate_};
    for (QAbstractButton *radio : taxButtons_->buttons())
        order << radio;
    order << cedTaxHando_ << cbWorkDay_ << cbGo_ << cbHour_;
    for (QCheckBox *link : links_)
        order << link;
    order << btnSave_ << btnDel_ << btnClose_ << grid_;
    setEnterOrder(order);

    // activated and idClicked fire on the operator's choice only, not when code sets an index or
    // checks a button. ShowItem therefore calls the handlers itself, and filling the fields cannot
    // set off another codeChanged.
    connect(code_, &QComboBox::activated, this, [this] { cbSuCodeChange(); });
    connect(kind_, &QComboBox::activated, this, [this] { cbSuExpChange(); });
    connect(taxButtons_, &QButtonGroup::idClicked, this, [this] { rgTaxClick(); });
    connect(btnSuMoney_, &QPushButton::clicked, this, [this] { btnSuMoneyClick(); });
    keys().onEnter(links_[4], [this] { btnSaveClick(); });

    ClearItemFields();
}

int TPay_itemFM::taxIndex() const
{
    // checkedId() is -1 while no button is checked; that counts as index 0.
    return qMax(0, taxButtons_->checkedId());
}

void TPay_itemFM::setTaxIndex(int index)
{
    // An index without a button leaves the present choice as it is.
    if (QAbstractButton *radio = taxButtons_->button(index))
        radio->setChecked(true);
}

// Leaves the chosen code alone, so btnDelClick has to reset that itself. The indexes set here
// raise no signal, which is why the limit field and the amounts button are disabled by hand.
void TPay_itemFM::ClearItemFields()
{
    name_->clear();
    kind_->setCurrentIndex(-1);
    amount_->setValue(Money());
    rate_->setText(QStringLiteral("100"));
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
    // Works from a copy, so nothing below depends on how long the pointer from currentItem() stays
    // valid.
    const ItemSlot s = *item;
    if (!showCode(s.SuGongNo))
        code_->setCurrentIndex(-1);
    name_->setText(s.SuGongName);
    cbWorkDay_->setChecked(s.WorkDay);
    cbGo_->setChecked(s.ynGoYong);
    kind_->setCurrentIndex(kindIndexOf(s.GuType));
    // Must follow the kind and come before the amount and rate: the next two lines ask isEnabled()
    // to decide whether the stored value is shown or left blank.
    cbSuExpChange();
    amount_->setValue(amount_->isEnabled() ? s.vMoney : Money());
    rate_->setText(rate_->isEnabled() ? rateText(s.Rate1) : QString());
    setTaxIndex(taxIndexOf(s.GuTax));
    // Same order for the tax: the choice first, then the enabling, then the limit, which shows
    // zero unless the kind is partly tax-free.
    rgTaxClick();
    cedTaxHando_->setValue(cedTaxHando_->isEnabled() ? s.TaxHando : Money());
    cbHour_->setChecked(s.ynHour);
    // The order has to match kLinkCaptions and the indexes read in entry(), or a tick would be
    // stored under another attendance link.
    const bool linked[5] = {s.ExtTime, s.NigTime, s.HolTime, s.HETime, s.HNTime};
    for (int i = 0; i < 5; ++i)
        links_[i]->setChecked(linked[i]);
}

// Amount and rate exclude each other: the fixed-amount kind opens the amount field, the others
// open the rate.
void TPay_itemFM::cbSuExpChange()
{
    const int kind = kind_->currentIndex();
    const bool fixed = kind == kFixedAmountKind;
    amount_->setEnabled(fixed);
    rate_->setEnabled(!fixed);
    // "직급에 따라" and "호봉에 따라" pay per position and per pay step, entered apart.
    btnSuMoney_->setEnabled(kind == 3 || kind == 4);
}

void TPay_itemFM::rgTaxClick()
{
    cedTaxHando_->setEnabled(taxIndex() == kPartlyTaxFree);
}

void TPay_itemFM::btnSuMoneyClick()
{
    // The name is passed on to the amounts window below, so it has to be filled in first.
    if (name_->text().isEmpty()) {
        ctx_.prompter.inform(this, QStringLiteral("수당이름을 입력하세요"));
        name_->setFocus();
        return;
    }
    TfrmHoSu amounts(ctx_, kind_->currentText(), code_->currentText(), name_->text(), this);
    ctx_.modal.run(amounts);
}

AllowanceEntryForm TPay_itemFM::entry() const
{
    // The kind is the bare combo index, -1 when none is chosen, and the rate goes along as typed
    // text; neither is checked here.
    AllowanceEntryForm f;
    f.code = chosenCode();
    f.name = name_->text();
    f.kind = kind_->currentIndex();
    f.amount = amount_->value();
    f.rateText = rate_->text();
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

void TPay_itemFM::btnSaveClick()
{
    const AllowanceEntryForm f = entry();
    // The lambda refers to the local f, so save() has to run it before returning and must not keep
    // it.
    save(f.code, [&] { return store_.saveAllowance(f); });
}

void TPay_itemFM::btnDelClick()
{
    const ItemSlot *item = currentItem();
    if (!item) {
        ctx_.prompter.inform(this,
                             QStringLiteral("등록된 항목이 없어서 자료를 삭제 할 수 없습니다."));
        return;
    }
    // The copy keeps the slot's name and number through the question and the deletion, whatever
    // happens to the list meanwhile.
    const ItemSlot s = *item;
    if (!ctx_.prompter.askDestructive(this, QStringLiteral("질문"),
                                      s.SuGongName + QStringLiteral("항목을 삭제 하시겠습니까?")))
        return;
    deleteItem(s);
    // The fields are emptied before the code is deselected, and entryShown() comes last so that it
    // meets the finished, empty entry.
    ClearItemFields();
    code_->setCurrentIndex(-1);
    entryShown();
}
