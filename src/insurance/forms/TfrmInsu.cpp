/*
 * Lets the operator work out one premium again in three steps: FormShow lists the employee's pay
 * items, btnGetAvgClick fills in their averages over the chosen months, and btnCalcClick
 * calculates from them and hands an accepted result to the caller's box. The grid itself holds the
 * item list between the steps, so amounts typed and rows deleted there count in the calculation.
 * payCount_ carries the number of pay rows from the load to the calculation, which is refused
 * while it is 0. The employee and the caller's boxes have to be set before the window is shown.
 */
#include "insurance/forms/TfrmInsu.h"

#include "data/DataValueError.h"
#include "data/DbError.h"
#include "data/TdmZeze.h"
#include "insurance/PremiumTexts.h"
#include "insurance/forms/ScrollingNotice.h"
#include "ui/CurrencyEdit.h"
#include "ui/GridHelpers.h"
#include "ui/KeyNavigator.h"
#include "ui/LoadOrReport.h"
#include "ui/MaskedEdit.h"
#include "ui/PendingEdits.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kItemsUnread = QStringLiteral("사원의 급여항목을 읽을 수 없어 보험료를 계산할 수 없습니다.");
const QString kAveragesUnread = QStringLiteral("평균금액을 읽을 수 없어 보험료를 계산할 수 없습니다.");
const QString kItemTaxesUnread =
    QStringLiteral("급여항목의 비과세 한도를 읽을 수 없어 보험료를 계산하지 않습니다.");

// Why nothing can be calculated yet, and what to do about it.
const QString kBadMonth = QStringLiteral("올바른 년월을 입력해 주세요. (예: 2026-03)");
const QString kNotSaved = QStringLiteral(
    "이 사원은 아직 저장되지 않아 보험료를 계산할 급여 항목이 없습니다.\r"
    "인사 기록 화면에서 사원을 먼저 저장(F3)한 뒤 보험료 갱신 버튼을 다시 누르세요.");
const QString kNoPay = QStringLiteral(
    "선택한 기간에 이 사원에게 지급된 급여가 없어 평균금액을 불러오지 못했습니다.\r"
    "보험료는 급여의 월 평균금액에 급여관련 사업장설정의 소득월액(보수월액) 하한과 상한을 "
    "적용해 계산합니다.\r"
    "급여를 계산한 뒤 다시 불러오거나 기간을 바꾸어 보세요. 급여가 아직 없으면 인사 기록 "
    "화면에서 보험료를 직접 입력할 수 있습니다.");
const QString kLoadFirst = QStringLiteral(
    "먼저 평균금액을 불러오세요(F1).\r보험료는 불러온 급여의 월 평균금액으로 계산합니다.");

// Role under which a row's name cell carries the item code, so items() gets the code back although
// the grid does not show it.
constexpr int kCodeRole = Qt::UserRole;

// Returns the widget with its own type, so it can be created, named and stored in one statement.
template <typename W>
W *named(W *w, const QString &name)
{
    w->setObjectName(name);
    return w;
}

QLabel *note(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: #0000a0;"));
    return label;
}

}  // namespace

TfrmInsu::TfrmInsu(WindowContext &ctx, QWidget *parent)
    : ZezeDialog(parent), ctx_(ctx), source_(ctx.dm)
{
    setObjectName(QStringLiteral("frmInsu"));
    setWindowTitle(QStringLiteral("4대 보험료 재갱신"));

    // This label is never shown; it keeps the employee number that FormShow and btnGetAvgClick
    // read back.
    lblEmpNo_ = named(new QLabel(this), QStringLiteral("lblEmpNo"));
    lbl1_ = named(new QLabel(this), QStringLiteral("lbl1"));
    lblEmpNo_->hide();
    lbl1_->hide();

    spl1_ = named(new ScrollingNotice(this), QStringLiteral("spl1"));
    spl1_->setFixedHeight(96);

    grid_ = named(new QTableWidget(this), QStringLiteral("DBGridEh1"));
    setupGrid(grid_, {QStringLiteral("수 당 명"), QStringLiteral("월 평균 금액")}, {150, 130});
    grid_->setItemDelegateForColumn(1, new MoneyDelegate(QStringLiteral("#,##0"), ctx_.prompter, grid_));
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::AnyKeyPressed);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setMinimumSize(310, 220);

    auto *notes = new QVBoxLayout;
    notes->addWidget(note(QStringLiteral("△ 위에 사용시 주의 사항이 \n있습니다.(클릭)"), this));
    notes->addSpacing(24);
    notes->addWidget(note(QStringLiteral("<= 옆 금액란의 금액이 평균금액이\n맞다면 계산 버튼을 "
                                         "누르세요.\n만약 금액이 틀리다면 입력해\n주세요."),
                          this));
    notes->addStretch();

    auto *middle = new QHBoxLayout;
    middle->addWidget(grid_, 1);
    middle->addLayout(notes);

    cedBonus_ = named(new CurrencyEdit(QStringLiteral("#,##0"), this), QStringLiteral("cedBonus"));
    cedBonus_->setFixedWidth(130);
    auto *bonusRow = new QHBoxLayout;
    bonusRow->addWidget(new QLabel(QStringLiteral("연간 상여금"), this));
    bonusRow->addWidget(cedBonus_);
    bonusRow->addStretch();

    auto *period = new QGroupBox(QStringLiteral("기간 선택"), this);
    // An untouched field holds only blanks and the dash, which monthBound turns into "", leaving
    // that end of the period open.
    medDate1_ = named(new MaskedEdit(QStringLiteral("9999-99;1; "), period),
                      QStringLiteral("medDate1"));
    medDate2_ = named(new MaskedEdit(QStringLiteral("9999-99;1; "), period),
                      QStringLiteral("medDate2"));
    medDate1_->setFixedWidth(80);
    medDate2_->setFixedWidth(80);
    auto *periodRow = new QHBoxLayout(period);
    periodRow->addWidget(medDate1_);
    periodRow->addWidget(new QLabel(QStringLiteral("부터"), period));
    periodRow->addWidget(medDate2_);
    periodRow->addWidget(new QLabel(QStringLiteral("까지"), period));
    periodRow->addStretch();

    btnGetAvg_ = named(new QPushButton(QStringLiteral("평균금액 불러오기(F1)"), this),
                       QStringLiteral("btnGetAvg"));
    btnCalc_ = named(new QPushButton(QStringLiteral("보험료를 계산합니다(F4)"), this),
                     QStringLiteral("btnCalc"));
    btnClose_ = named(new QPushButton(QStringLiteral("닫 기(F9)"), this),
                      QStringLiteral("btnClose"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnGetAvg_);
    buttons->addWidget(btnCalc_);
    buttons->addStretch();
    buttons->addWidget(btnClose_);

    lblState_ = named(new QLabel(this), QStringLiteral("lblState"));
    lblState_->setWordWrap(true);
    lblState_->setStyleSheet(QStringLiteral("color: #a00000;"));
    lblState_->hide();

    auto *main = new QVBoxLayout(this);
    main->addWidget(spl1_);
    main->addLayout(middle, 1);
    main->addWidget(lblState_);
    main->addLayout(bonusRow);
    main->addWidget(period);
    main->addLayout(buttons);
    resize(600, 520);

    const QList<QWidget *> order = {grid_, cedBonus_, medDate1_, medDate2_,
                                    btnGetAvg_, btnCalc_, btnClose_};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));

    // Buttons and keys run the same methods. A key does not ask whether the button is enabled, so
    // btnGetAvgClick and btnCalcClick test that themselves.
    connect(btnGetAvg_, &QPushButton::clicked, this, [this] { btnGetAvgClick(); });
    connect(btnCalc_, &QPushButton::clicked, this, [this] { btnCalcClick(); });
    connect(btnClose_, &QPushButton::clicked, this, [this] { btnCloseClick(); });

    // The captions name these keys, so they are bound too.
    keys().onKey(Qt::Key_F1, [this] { btnGetAvgClick(); });
    keys().onKey(Qt::Key_F4, [this] { btnCalcClick(); });
    keys().onKey(Qt::Key_F9, [this] { btnCloseClick(); });
    keys().onEnter(medDate1_, [this] { medDate2_->setFocus(); });
    // Enter in the last month starts the load at once, without a trip to the button.
    keys().onEnter(medDate2_, [this] { btnGetAvgClick(); });
    keys().onEscape(medDate2_, [this] { medDate1_->setFocus(); });
    // The grid deletes rows but never inserts them.
    keys().onKey(grid_, Qt::CTRL | Qt::Key_Delete, [this] { deleteCurrentRow(); });
}

// Has to run before the window is shown, since FormShow takes both the employee number and the
// kind for its notice and item list.
void TfrmInsu::setEmployee(const QString &empNo, InsuKind kind)
{
    kind_ = kind;
    lblEmpNo_->setText(empNo);
    lbl1_->setText(QString::number(int(kind)));
    setWindowTitle(insuCaption(kind));
}

// The boxes belong to the caller and are held by QPointer, so one that is destroyed reads as null
// here instead of dangling. A box left out is passed as null.
void TfrmInsu::setPremiumBoxes(CurrencyEdit *cedKuk, CurrencyEdit *cedGo, CurrencyEdit *cedGun)
{
    cedKuk_ = cedKuk;
    cedGo_ = cedGo;
    cedGun_ = cedGun;
}


// Runs on the first showing. Unusable settings are only reported and the list is still read, while
// a failed item read leaves an empty grid with both actions off.
void TfrmInsu::FormShow()
{
    try {
        rates_ = source_.settings();
    } catch (const DataValueError &e) {
        // Said now; the calculation reads the settings again and offers nothing while they
        // stay unusable.
        ctx_.prompter.inform(this, e.message());
    }
    spl1_->setLines(noticeLines(kind_));
    QList<InsuItem> list;
    // Without the employee's items there is nothing to average or calculate.
    const bool read = loadOrReport(ctx_.prompter, this, kItemsUnread,
                                   [&] { list = source_.items(lblEmpNo_->text(), kind_); });
    enableActions({btnGetAvg_, btnCalc_}, read);
    fillGrid(list);
    // An empty list after a good read means the employee has no stored row. The buttons stay
    // enabled, and pressing one explains this again.
    if (read && list.isEmpty())
        showState(kNotSaved);
    medDate1_->setFocus();
}

// The message texts break lines with '\r', which the prompter also receives; the label needs '\n'.
// An empty text hides the label.
void TfrmInsu::showState(const QString &text)
{
    lblState_->setText(QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    lblState_->setVisible(!text.isEmpty());
}

// isVisible() is also false while the window itself is hidden, so the result is then "" even if a
// text has been set.
QString TfrmInsu::stateText() const
{
    return lblState_->isVisible() ? lblState_->text() : QString();
}

// Replaces the whole list. The name cell is made read-only and carries the code, while the amount
// goes in as the edit value, the same role items() reads back after the operator has changed it.
void TfrmInsu::fillGrid(const QList<InsuItem> &items)
{
    grid_->clearContents();
    grid_->setRowCount(int(items.size()));
    for (int i = 0; i < items.size(); ++i) {
        auto *name = new QTableWidgetItem(items.at(i).name);
        name->setData(kCodeRole, items.at(i).code);
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        grid_->setItem(i, 0, name);
        auto *amount = new QTableWidgetItem;
        amount->setData(Qt::EditRole, items.at(i).keum.toSql());
        grid_->setItem(i, 1, amount);
    }
}

// Rebuilds the list from the cells, so a deleted row is missing from both the average query and
// the calculation. The name cell is used unchecked because fillGrid gives each row one; a missing
// amount cell counts as an empty Money.
QList<InsuItem> TfrmInsu::items() const
{
    QList<InsuItem> list;
    for (int i = 0; i < grid_->rowCount(); ++i) {
        const QTableWidgetItem *name = grid_->item(i, 0);
        const QTableWidgetItem *amount = grid_->item(i, 1);
        list.append({name->data(kCodeRole).toString(), name->text(),
                     amount ? Money::fromSql(amount->data(Qt::EditRole)) : Money()});
    }
    return list;
}

void TfrmInsu::deleteCurrentRow()
{
    // currentRow() is -1 when no cell is current, and then nothing is removed.
    const int row = grid_->currentRow();
    if (row >= 0)
        grid_->removeRow(row);
}

// Gives an empty Money when the caller passed no box or the box no longer exists.
Money TfrmInsu::callerAmount(const QPointer<CurrencyEdit> &box) const
{
    return box ? box->value() : Money();
}

// Checks the list and the months first, then reads, and touches the window only after the read has
// succeeded. The load button is not switched off by a failure, so the operator can try again, and
// a later good read enables the calculation once more.
void TfrmInsu::btnGetAvgClick()
{
    if (!btnGetAvg_->isEnabled())
        return;
    QList<InsuItem> list = items();
    if (list.isEmpty()) {
        ctx_.prompter.inform(this, kNotSaved);
        return;
    }
    // A half-typed month ("2026- 3") would be compared as text and average the wrong months.
    for (MaskedEdit *bound : {medDate1_, medDate2_}) {
        const QString month = monthBound(bound->text());
        // An empty month passes, as it sets no bound. The first month that is incomplete gets the
        // focus, and nothing is read.
        if (!month.isEmpty() && !isWholeMonth(month)) {
            ctx_.prompter.inform(this, kBadMonth);
            bound->setFocus();
            return;
        }
    }
    const QString empNo = lblEmpNo_->text();
    QStringList codes;
    for (const InsuItem &item : list)
        codes << item.code;
    // The bonus and the averages are read into locals within one guarded call, so if either fails
    // neither the bonus box nor the grid changes.
    Money bonus;
    PremiumSource::Averages averages;
    const bool read = loadOrReport(ctx_.prompter, this, kAveragesUnread, [&] {
        bonus = source_.annualBonus(empNo);
        averages = source_.averages(empNo, monthBound(medDate1_->text()),
                                    monthBound(medDate2_->text()), codes);
    });
    // A failed read offers nothing: no premium is calculated from amounts it did not load.
    enableActions({btnCalc_}, read);
    if (!read) {
        // Amounts from an earlier load may still be in the grid; a count of 0 keeps them from
        // being used with a period that was not read.
        payCount_ = 0;
        return;
    }
    // The bonus does not depend on the period, so it is shown even when no pay row was found.
    cedBonus_->setValue(bonus);
    payCount_ = averages.payCount;
    // Set only after a good read, so btnCalcClick can tell "nothing loaded yet" from "loaded, but
    // no pay in the period".
    averagesTried_ = true;
    if (payCount_ == 0) {
        // The amounts stay as they were; the operator learns why and what else to do.
        showState(kNoPay);
        ctx_.prompter.inform(this, kNoPay);
        return;
    }
    showState(QString());
    // Amounts typed before the load are replaced here, with 0 for a code that has no average. The
    // deduction rows take the caller's current pension and employment premiums.
    applyAverages(list, averages, callerAmount(cedKuk_), callerAmount(cedGo_));
    fillGrid(list);
}

// Works through its conditions in order, each one ending the click with the window still open: an
// employee with items, a loaded average, readable settings and item limits, a calculated result,
// and the operator's consent. Only after the last one does the caller's box change.
void TfrmInsu::btnCalcClick()
{
    if (!btnCalc_->isEnabled())
        return;
    if (grid_->rowCount() == 0) {
        ctx_.prompter.inform(this, kNotSaved);
        return;
    }
    // Nothing to calculate from yet: said instead of doing nothing.
    if (payCount_ == 0) {
        ctx_.prompter.inform(this, averagesTried_ ? kNoPay : kLoadFirst);
        return;
    }
    // An amount still being typed in the grid counts.
    PendingEdits::post(grid_);
    // The bounds are read now, so a change of the settings meanwhile counts.
    PremiumSettings settings;
    try {
        settings = source_.settings();
    } catch (const DataValueError &e) {
        ctx_.prompter.inform(this, e.message());
        return;
    }
    // The four rates read when the window was shown replace the ones just read, so only the other
    // settings, such as the bounds, come from the new reading.
    settings.lawKuk = rates_.lawKuk;
    settings.lawGo = rates_.lawGo;
    settings.lawGun = rates_.lawGun;
    settings.lawJangKi = rates_.lawJangKi;
    ItemTaxes taxes;
    // Without the item table no amount could be counted above its limit: nothing is offered.
    if (!loadOrReport(ctx_.prompter, this, kItemTaxesUnread, [&] { taxes = source_.itemTaxes(); }))
        return;
    // items() is called after the pending edit was posted; taken earlier, the list would miss the
    // amount being typed.
    const PremiumResult result =
        calculatePremium(kind_, cedBonus_->value(), items(), taxes, settings, payCount_);
    if (result.status == PremiumResult::Status::NotLoaded)
        return;
    if (result.status != PremiumResult::Status::Calculated) {
        ctx_.prompter.inform(this, premiumMessage(result.status));
        return;
    }
    // Declining leaves the window and its amounts as they are, so the operator can correct them
    // and calculate again.
    if (!ctx_.prompter.ask(this, insuTitle(kind_), premiumQuestion(kind_, result.premium)))
        return;
    // The kind alone picks the box: Kuk and Go have their own, and the remaining kind goes to
    // cedGun_.
    const QPointer<CurrencyEdit> target =
        kind_ == InsuKind::Kuk ? cedKuk_ : kind_ == InsuKind::Go ? cedGo_ : cedGun_;
    // The box may be null if the caller gave none; the dialog is accepted all the same.
    if (target)
        target->setValue(result.premium);
    accept();
}

void TfrmInsu::btnCloseClick()
{
    close();
}
