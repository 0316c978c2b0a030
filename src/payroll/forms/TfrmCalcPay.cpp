#include "payroll/forms/TfrmCalcPay.h"

#include "data/DbError.h"
#include "data/IniFile.h"
#include "data/TdmZeze.h"
#include "payroll/PayrollLoader.h"
#include "payroll/PayrollRun.h"
#include "payroll/PeriodDefaults.h"
#include "ui/CurrencyEdit.h"
#include "ui/DateEdit.h"
#include "ui/KeyNavigator.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int kFirstYear = 2014;
constexpr int kLastYear = 2045;

const QString kHelp = QStringLiteral(
    "1. 먼저 근태입력이 되어있는지 확인하십시요.\n"
    "2. 상여금 지급하는달의경우 소득세 계산시 \n"
    "    전 상여금 지급달 이후의 소득세를자동으로 찾게 되는데,\n"
    "    만약 금액이 없을경우빈칸이 제공되므로 그 칸에 소득세 낸\n"
    "    금액을 입력 바랍니다.\n"
    "3. 재계산시 전에 계산했던 결과값을 지운후 다시 계산하므로\n"
    "   수정했던 사실이있다면 재계산하지 마십시요.");

}  // namespace

TfrmCalcPay::TfrmCalcPay(WindowContext &ctx, QWidget *parent)
    : ZezeDialog(parent), ctx_(ctx), run_(std::make_unique<PayrollRun>(ctx.dm)),
      notices_(std::make_unique<BonusNoticeState>())
{
    setObjectName(QStringLiteral("frmCalcPay"));
    setWindowTitle(QStringLiteral("급여/상여 작업"));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    ts1 = buildFirstTab();
    PageControl1->addTab(ts1, QStringLiteral("급여/상여계산"));

    auto *main = new QVBoxLayout(this);
    main->addWidget(PageControl1);

    connect(cbMonth, &QComboBox::activated, this, [this] { cbMonthChange(); });
    connect(btnCalc, &QPushButton::clicked, this, [this] { btnCalcClick(); });
    connect(btnStop, &QPushButton::clicked, this, [this] { btnStopClick(); });
    connect(btnclose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (PageControl1->widget(index) == ts1)
            ts1Show();
    });
    keys().onKey(Qt::Key_F9, [this] { btnCloseClick(); });
    keys().onEnter(cbMonth, [] {});
    keys().onEnter(cedBonus, [this] { btnCalcClick(); });
}

TfrmCalcPay::~TfrmCalcPay() = default;

bool TfrmCalcPay::calculating() const
{
    return run_->calculating();
}

QWidget *TfrmCalcPay::buildFirstTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("ts1"));
    const auto label = [tab](const QString &text) { return new QLabel(text, tab); };

    cbYear = new QComboBox(tab);
    cbYear->setObjectName(QStringLiteral("cbYear"));
    for (int y = kFirstYear; y <= kLastYear; ++y)
        cbYear->addItem(QStringLiteral("%1년").arg(y));
    cbYear->setCurrentIndex(-1);
    cbYear->setMaxVisibleItems(12);
    cbMonth = new QComboBox(tab);
    cbMonth->setObjectName(QStringLiteral("cbMonth"));
    for (int m = 1; m <= 12; ++m)
        cbMonth->addItem(QStringLiteral("%1월").arg(m));
    cbMonth->setCurrentIndex(-1);
    cbMonth->setMaxVisibleItems(12);

    dedMoneyDay = new DateEdit(tab);
    dedMoneyDay->setObjectName(QStringLiteral("dedMoneyDay"));
    ded1 = new DateEdit(tab);
    ded1->setObjectName(QStringLiteral("ded1"));
    ded2 = new DateEdit(tab);
    ded2->setObjectName(QStringLiteral("ded2"));
    for (DateEdit *d : {dedMoneyDay, ded1, ded2})
        d->setFixedWidth(100);

    cedWorkDay = new CurrencyEdit(QStringLiteral("##"), tab);
    cedWorkDay->setObjectName(QStringLiteral("cedWorkDay"));
    cedWorkDay->setMaxLength(2);
    cedWorkDay->setFixedWidth(48);
    cedBonus = new CurrencyEdit(QStringLiteral("#,##0"), tab);
    cedBonus->setObjectName(QStringLiteral("cedBonus"));
    cedBonus->setFixedWidth(72);
    cbDivBonus = new QCheckBox(QStringLiteral("상여금지급시 월별배분하지 않음"), tab);
    cbDivBonus->setObjectName(QStringLiteral("cbDivBonus"));
    cbDivBonus->setChecked(true);

    lblHelp = new QLabel(kHelp, tab);
    lblHelp->setObjectName(QStringLiteral("lblHelp"));
    lblHelp->setFrameShape(QFrame::StyledPanel);
    lblHelp->setMargin(8);

    btnCalc = new QPushButton(QStringLiteral("급여/상여 금액을 계산합니다"), tab);
    btnCalc->setObjectName(QStringLiteral("btnCalc"));
    btnStop = new QPushButton(QStringLiteral("계산을 중지합니다"), tab);
    btnStop->setObjectName(QStringLiteral("btnStop"));
    btnStop->setEnabled(false);
    btnclose = new QPushButton(QStringLiteral("닫기(F9)"), tab);
    btnclose->setObjectName(QStringLiteral("btnclose"));

    pgPanel = new QGroupBox(QStringLiteral("진행 상태"), tab);
    pgPanel->setObjectName(QStringLiteral("pgPanel"));
    pBar = new QProgressBar(pgPanel);
    pBar->setObjectName(QStringLiteral("pBar"));
    (new QVBoxLayout(pgPanel))->addWidget(pBar);
    pgPanel->hide();

    auto *entries = new QGridLayout;
    int row = 0;
    const auto addRow = [&](const QString &caption, const QList<QWidget *> &fields,
                            const QString &after = QString()) {
        entries->addWidget(label(caption), row, 0);
        auto *line = new QHBoxLayout;
        for (QWidget *f : fields)
            line->addWidget(f);
        if (!after.isEmpty())
            line->addWidget(label(after));
        line->addStretch();
        entries->addLayout(line, row, 1);
        ++row;
    };
    addRow(QStringLiteral("대상 년월"), {cbYear, cbMonth});
    addRow(QStringLiteral("지 급 일"), {dedMoneyDay});
    addRow(QStringLiteral("지급 대상 기간"),
           {ded1, label(QStringLiteral("부터")), ded2}, QStringLiteral("까지"));
    addRow(QStringLiteral("지급 기간중 근무일수"), {cedWorkDay}, QStringLiteral("일"));
    addRow(QStringLiteral("상여금(기본급의%)"), {cedBonus}, QStringLiteral("%"));
    entries->addWidget(cbDivBonus, row++, 1);

    auto *left = new QVBoxLayout;
    left->addLayout(entries);
    left->addStretch();
    auto *top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(lblHelp, 0, Qt::AlignTop);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnCalc);
    buttons->addWidget(btnStop);
    buttons->addStretch();
    buttons->addWidget(btnclose);

    auto *layout = new QVBoxLayout(tab);
    layout->addLayout(top);
    layout->addWidget(pgPanel);
    layout->addStretch();
    layout->addLayout(buttons);

    // Enter walks the entries in this order and calculates from the bonus.
    setTabOrder(cbYear, cbMonth);
    setTabOrder(cbMonth, dedMoneyDay);
    setTabOrder(dedMoneyDay, ded1);
    setTabOrder(ded1, ded2);
    setTabOrder(ded2, cedWorkDay);
    setTabOrder(cedWorkDay, cedBonus);
    setTabOrder(cedBonus, cbDivBonus);
    setTabOrder(cbDivBonus, btnCalc);
    setTabOrder(btnCalc, btnStop);
    setTabOrder(btnStop, btnclose);
    return tab;
}

void TfrmCalcPay::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TfrmCalcPay::FormShow()
{
    PageControl1->setCurrentWidget(ts1);
    readSettings();
    try {
        closedMonths_ = PayrollLoader::loadClosedMonths(ctx_.dm);
    } catch (const DbError &) {
        closedMonths_.clear();
    }
    cbYear->setFocus();
}

bool TfrmCalcPay::readSettings()
{
    QString error;
    const std::optional<PaySettings> read =
        readPaySettings(IniFile(ctx_.dm.settingsPath()), &error);
    if (!read) {
        settings_.reset();
        ctx_.prompter.inform(this, error);
        return false;
    }
    settings_ = std::make_unique<PaySettings>(*read);
    return true;
}

void TfrmCalcPay::cbMonthChange()
{
    if (cbYear->currentIndex() < 0 || cbMonth->currentIndex() < 0)
        return;
    if (!readSettings())
        return;
    const PeriodDefaults d =
        SetPeriodDefaults(kFirstYear + cbYear->currentIndex(), cbMonth->currentIndex() + 1,
                          PeriodSettings::read(IniFile(ctx_.dm.settingsPath())));
    dedMoneyDay->setText(d.payDate);
    ded1->setText(d.periodStart);
    ded2->setText(d.periodEnd);
    cedWorkDay->setValue(Money::won(d.workDays));
    cedWorkDay->setFocus();
}

void TfrmCalcPay::chooseMonth(int year, int month)
{
    cbYear->setCurrentIndex(year - kFirstYear);
    cbMonth->setCurrentIndex(month - 1);
    cbMonthChange();
}

RunEntries TfrmCalcPay::entries() const
{
    RunEntries e;
    e.year = cbYear->currentIndex() < 0 ? 0 : kFirstYear + cbYear->currentIndex();
    e.month = cbMonth->currentIndex() < 0 ? 0 : cbMonth->currentIndex() + 1;
    e.payDate = dedMoneyDay->text();
    e.periodStart = ded1->text();
    e.periodEnd = ded2->text();
    e.workDays = int(cedWorkDay->intValue());
    e.bonusPercent = Decimal::fromInt(cedBonus->intValue());
    e.divBonus = cbDivBonus->isChecked();
    return e;
}

void TfrmCalcPay::btnCalcClick()
{
    if (run_->calculating())
        return;
    if (!settings_ && !readSettings())
        return;

    PayrollRun::Hooks hooks;
    hooks.notice = [this](const QString &text) { ctx_.prompter.inform(this, text); };
    hooks.progress = [this](int position, int maximum) {
        if (position == 0)
            startProgress(maximum);
        else
            pBar->setValue(position);
    };
    hooks.yield = [] { QApplication::processEvents(); };

    const RunResult r = run_->run(entries(), *settings_, closedMonths_, *notices_, hooks);
    endProgress();
    switch (r.outcome) {
    case RunOutcome::Busy:
        return;
    case RunOutcome::Refused:
        ctx_.prompter.inform(this, r.message);
        focusField(r.focus);
        break;
    case RunOutcome::Done:
    case RunOutcome::Stopped:
    case RunOutcome::Failed:
        ctx_.prompter.inform(this, r.message);
        break;
    }
    if (closeAfterRun_) {
        closeAfterRun_ = false;
        close();
    }
}

void TfrmCalcPay::startProgress(int maximum)
{
    pBar->setRange(0, maximum);
    pBar->setValue(0);
    btnStop->setEnabled(true);
    pgPanel->show();
}

void TfrmCalcPay::endProgress()
{
    pBar->reset();
    pgPanel->hide();
    btnStop->setEnabled(false);
}

void TfrmCalcPay::focusField(RunField field)
{
    QWidget *target = nullptr;
    switch (field) {
    case RunField::WorkDay: target = cedWorkDay; break;
    case RunField::Year: target = cbYear; break;
    case RunField::Month: target = cbMonth; break;
    case RunField::PayDate: target = dedMoneyDay; break;
    case RunField::PeriodStart: target = ded1; break;
    case RunField::PeriodEnd: target = ded2; break;
    case RunField::None: break;
    }
    if (target)
        target->setFocus();
}

void TfrmCalcPay::btnStopClick()
{
    run_->stop();
}

void TfrmCalcPay::ts1Show()
{
    run_->stop();
}

void TfrmCalcPay::btnCloseClick()
{
    close();
}

bool TfrmCalcPay::deferCloseDuringRun()
{
    if (!run_->calculating())
        return false;
    run_->stop();
    closeAfterRun_ = true;
    return true;
}

void TfrmCalcPay::closeEvent(QCloseEvent *event)
{
    if (deferCloseDuringRun()) {
        event->ignore();
        return;
    }
    ZezeDialog::closeEvent(event);
}

void TfrmCalcPay::reject()
{
    if (deferCloseDuringRun())
        return;
    ZezeDialog::reject();
}
