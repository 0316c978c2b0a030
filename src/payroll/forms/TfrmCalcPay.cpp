/*
 * Runs the monthly pay calculation and the review of its results in one dialog with two tabs. On
 * the first, the chosen month fills the period fields, entries() collects them and btnCalcClick
 * passes them to PayrollRun; a finished run switches to the second, where btnSearClick loads the
 * month into the review session behind the grid. The closed months and the pay settings must both
 * have been read before the calculate button is enabled. Unsaved corrections go through
 * settleReview before a search, a run, a tab change or closing. A run processes events while it
 * works, so closing during one only stops it and is completed afterwards.
 */
#include "payroll/forms/TfrmCalcPay.h"

#include "ui/Session.h"
#include "data/DataValueError.h"
#include "data/DbError.h"
#include "data/IniFile.h"
#include "data/TdmZeze.h"
#include "payroll/PayrollLoader.h"
#include "payroll/PayrollRun.h"
#include "payroll/PayMonthClosing.h"
#include "payroll/PayReview.h"
#include "payroll/PayReviewModel.h"
#include "payroll/PayReviewSession.h"
#include "payroll/PeriodDefaults.h"
#include "payroll/TaxTable.h"
#include "payroll/forms/TfrmPayClose.h"
#include "ui/FrozenColumnsView.h"
#include "ui/GridHelpers.h"
#include "ui/CurrencyEdit.h"
#include "ui/DateEdit.h"
#include "ui/DateGuard.h"
#include "ui/KeyNavigator.h"
#include "ui/LoadOrReport.h"
#include "ui/ModalRunner.h"
#include "ui/OtherWindows.h"
#include "ui/PendingEdits.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QDate>
#include <QLineEdit>
#include <QMetaObject>
#include <QStyledItemDelegate>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The year boxes start here, so index and year differ by this constant throughout: index 10 is
// 2024. A year outside the range has no entry.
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

const QString kSaveCaption = QStringLiteral("저장 여부");
const QString kSaveQuestion = QStringLiteral("수정한 사항을 저장하시겠습니까?");
const QString kReplaceCaption = QStringLiteral("재계산 확인");
const QString kClosedMonthsUnread =
    QStringLiteral("완결처리된 달의 목록을 읽을 수 없습니다. 급여 계산과 수정을 할 수 없습니다.");
const QString kPayRowsUnread = QStringLiteral("이 달의 급여 자료를 읽을 수 없어 계산하지 않습니다.");
const QString kSizeSection = QStringLiteral("Windows");
const QString kSizeKey = QStringLiteral("frmCalcPaySize");

// Amounts in the colours the review gives its columns: the name like an info field, the
// totals in money green.
class TintDelegate : public QStyledItemDelegate {
public:
    TintDelegate(QColor colour, QObject *parent) : QStyledItemDelegate(parent), colour_(colour) {}

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base class fills the option from the model, background included, so the tint has to
        // be set after it or it would be overwritten.
        QStyledItemDelegate::initStyleOption(option, index);
        option->backgroundBrush = colour_;
    }

private:
    QColor colour_;
};

}  // namespace

TfrmCalcPay::TfrmCalcPay(WindowContext &ctx, QWidget *parent)
    : ZezeDialog(parent), ctx_(ctx), run_(std::make_unique<PayrollRun>(ctx.dm)),
      notices_(std::make_unique<BonusNoticeState>()),
      review_(std::make_unique<PayReviewSession>(ctx.dm))
{
    setObjectName(QStringLiteral("frmCalcPay"));
    setWindowTitle(QStringLiteral("급여/상여 작업"));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The first tab has to be built before the review tab, which copies its year and month lists
    // from cbYear and cbMonth.
    ts1 = buildFirstTab();
    PageControl1->addTab(ts1, QStringLiteral("급여/상여계산"));
    ts2 = buildReviewTab();
    PageControl1->addTab(ts2, QStringLiteral("급여/상여 조회(수정)"));

    auto *main = new QVBoxLayout(this);
    main->addWidget(PageControl1);

    connect(cbMonth, &QComboBox::activated, this, [this] { cbMonthChange(); });
    connect(btnCalc, &QPushButton::clicked, this, [this] { btnCalcClick(); });
    connect(btnStop, &QPushButton::clicked, this, [this] { btnStopClick(); });
    connect(btnclose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    // Connected only after both tabs are added, since adding the first one already changes the
    // current tab. The signal comes after the switch, so shownTab_ is what still tells which tab
    // was left; it is updated before ts1Show runs.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (PageControl1->widget(shownTab_) == ts2 && index != shownTab_)
            ts2Exit();
        shownTab_ = index;
        if (PageControl1->widget(index) == ts1)
            ts1Show();
    });
    keys().onKey(Qt::Key_F9, [this] { btnCloseClick(); });
    // The keys work for the whole dialog, so F2 and F3 check that the review tab is in front. F3
    // also follows the state of the save button, which a key press would otherwise get past.
    keys().onKey(Qt::Key_F2, [this] {
        if (PageControl1->currentWidget() == ts2)
            btnSearClick();
    });
    keys().onKey(Qt::Key_F3, [this] {
        if (PageControl1->currentWidget() == ts2 && btnSave->isEnabled())
            btnSaveClick();
    });
    // Enter has no action of its own here: choosing a month has already filled the period and
    // moved the focus in cbMonthChange.
    keys().onEnter(cbMonth, [] {});
    keys().onEnter(cedBonus, [this] { btnCalcClick(); });
    DateGuard::watch(ctx_.prompter, this);
}

TfrmCalcPay::~TfrmCalcPay()
{
    // The grid and its model read the review session, which goes before the dialog's children.
    delete dbGrid1;
    // Deleting a child takes it out of its parent's list, so the dialog's own clean-up does not
    // meet either object again. The model also owns the column delegates and therefore goes after
    // the grid that uses them.
    delete qryPay;
}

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
    // Nothing is chosen until preselectMonth runs; entries() reports an unchosen year or month as
    // 0.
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
    // Enabled by startProgress and disabled again by endProgress, so it can be pressed only while
    // a run reports progress.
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
    // Each call uses one grid row and advances the shared counter: the five entries take rows 0 to
    // 4, and the check box below lands in row 5.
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

QWidget *TfrmCalcPay::buildReviewTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("ts2"));
    const auto label = [tab](const QString &text) { return new QLabel(text, tab); };
    const auto button = [tab](const char *name, const QString &text) {
        auto *b = new QPushButton(text, tab);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    const auto box = [tab](const char *name, const QString &text, bool ticked) {
        auto *c = new QCheckBox(text, tab);
        c->setObjectName(QString::fromLatin1(name));
        c->setChecked(ticked);
        return c;
    };

    cbYear2 = new QComboBox(tab);
    cbYear2->setObjectName(QStringLiteral("cbYear2"));
    cbMonth2 = new QComboBox(tab);
    cbMonth2->setObjectName(QStringLiteral("cbMonth2"));
    // Both tabs hold the same entries in the same order, so btnCalcClick can carry the month over
    // by copying the bare indexes.
    for (int i = 0; i < cbYear->count(); ++i)
        cbYear2->addItem(cbYear->itemText(i));
    for (int i = 0; i < cbMonth->count(); ++i)
        cbMonth2->addItem(cbMonth->itemText(i));
    cbYear2->setCurrentIndex(-1);
    cbMonth2->setCurrentIndex(-1);
    cbYear2->setMaxVisibleItems(12);
    cbMonth2->setMaxVisibleItems(12);
    edName = new QLineEdit(tab);
    edName->setObjectName(QStringLiteral("edName"));
    edName->setMaxLength(12);
    edName->setFixedWidth(100);
    edNo = new QLineEdit(tab);
    edNo->setObjectName(QStringLiteral("edNo"));
    edNo->setMaxLength(4);
    // The number is filled by the employee search in edNameEnter, not typed. btnSearClick searches
    // by this number and not by the text in edName.
    edNo->setReadOnly(true);
    edNo->setFocusPolicy(Qt::NoFocus);
    edNo->setFixedWidth(56);
    btnSear = button("btnSear", QStringLiteral("조회(F2)"));
    btnClose1 = button("btnClose1", QStringLiteral("닫기(F9) "));
    btnReadOnly = button("btnReadOnly", QStringLiteral("완결처리 "));
    btnReadOnly->setEnabled(false);
    btnPreview = button("btnPreview", QStringLiteral("급여대장 "));
    btnSave = button("btnSave", QStringLiteral("저장(F3)"));
    btnSave->setEnabled(false);
    cbBonus = box("cbBonus", QStringLiteral("소득세 계산관련 필드 보기"), false);
    cbWorkDay = box("cbWorkDay", QStringLiteral("근무일수에 따른 급여항목 사용자 수정"), true);
    cbLawSo = box("cbLawSo", QStringLiteral("소득세, 주민세 사용자 수정"), true);
    auto *rules = new QGroupBox(QStringLiteral("적용 사항"), tab);
    rules->setObjectName(QStringLiteral("gbRules"));
    auto *rulesLayout = new QVBoxLayout(rules);
    for (QCheckBox *c : {cbBonus, cbWorkDay, cbLawSo}) {
        c->setParent(rules);
        rulesLayout->addWidget(c);
    }

    // The model keeps working on the session that review_ owns, so it must not outlive it; the
    // destructor sees to that.
    qryPay = new PayReviewModel(*review_, this);
    qryPay->setObjectName(QStringLiteral("qryPay"));
    // A value the model refuses is reported through this signal, so the model itself needs no
    // access to the prompter.
    connect(qryPay, &PayReviewModel::valueRefused, this,
            [this](const QString &message) { ctx_.prompter.inform(this, message); });
    dbGrid1 = new FrozenColumnsView(tab);
    dbGrid1->setObjectName(QStringLiteral("dbGrid1"));
    dbGrid1->setModel(qryPay);
    setupGrid(dbGrid1);
    // Set after setupGrid so that it has the last word: Enter steps through single cells, and
    // corrections are made cell by cell.
    dbGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    dbGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Editing stays off until btnSearClick finds rows that may be changed.
    dbGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Month, number, name and department stay in view when the grid scrolls sideways.
    dbGrid1->setFrozenColumns(4);

    auto *search = new QGridLayout;
    search->addWidget(label(QStringLiteral("대상 년월")), 0, 0);
    auto *month = new QHBoxLayout;
    month->addWidget(cbYear2);
    month->addWidget(cbMonth2);
    month->addStretch();
    search->addLayout(month, 0, 1);
    search->addWidget(label(QStringLiteral("사원 이름")), 1, 0);
    auto *who = new QHBoxLayout;
    who->addWidget(edName);
    who->addWidget(label(QStringLiteral("사원 코드")));
    who->addWidget(edNo);
    who->addStretch();
    search->addLayout(who, 1, 1);

    auto *buttons = new QGridLayout;
    buttons->addWidget(btnSear, 0, 0);
    buttons->addWidget(btnReadOnly, 0, 1);
    buttons->addWidget(btnSave, 1, 0);
    buttons->addWidget(btnPreview, 1, 1);
    buttons->addWidget(btnClose1, 2, 1);

    auto *top = new QHBoxLayout;
    top->addLayout(search);
    top->addWidget(rules);
    top->addLayout(buttons);
    top->addStretch();

    auto *layout = new QVBoxLayout(tab);
    layout->addLayout(top);
    layout->addWidget(dbGrid1, 1);

    connect(btnSear, &QPushButton::clicked, this, [this] { btnSearClick(); });
    connect(btnClose1, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(btnReadOnly, &QPushButton::clicked, this, [this] { btnReadOnlyClick(); });
    connect(btnPreview, &QPushButton::clicked, this, [this] { btnPreviewClick(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(cbBonus, &QCheckBox::toggled, this, [this] { cbBonusClick(); });
    // setModel gives the view a new selection model, so this connection has to come after it. It
    // fires for a move within a row as well: going from column 5 to column 6 of row 3 passes row 3
    // to DBGrid1ColExit. The first cell chosen has no valid predecessor and passes nothing.
    connect(dbGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current, const QModelIndex &previous) {
                if (previous.isValid() && current != previous)
                    DBGrid1ColExit(previous.row());
            });
    keys().onEnter(edName, [this] { edNameEnter(); });
    keys().onEnter(dbGrid1, [this] { moveToNextCell(); });
    // Bound to the grid alone, so the keys do nothing to the pay rows while another field has the
    // focus.
    keys().onKey(dbGrid1, Qt::CTRL | Qt::Key_Delete, [this] { deleteCurrentRow(); });
    return tab;
}

void TfrmCalcPay::FormShow()
{
    placeWindow();
    // Set only after the window has been placed, so that rememberSize cannot store the size of a
    // window that was never set up.
    placed_ = true;
    PageControl1->setCurrentWidget(ts1);
    btnReadOnly->setEnabled(ctx_.session.isAdministrator());
    // Settings come before the closed months, because loadClosedMonths enables the calculate
    // button only if settings_ is already there.
    readSettings();
    loadClosedMonths();
    preselectMonth();
    // Comes last because preselectMonth can leave the focus on the working days through
    // cbMonthChange.
    cbYear->setFocus();
}

// Offers a month on both tabs. An offered year the lists do not hold, such as 2046, leaves both
// without a choice; an invalid date has year 0 and ends the same way. March 2024 becomes the
// indexes 10 and 2.
void TfrmCalcPay::preselectMonth()
{
    const QDate month = offeredPayMonth(ctx_.dm, QDate::currentDate());
    if (month.year() < kFirstYear || month.year() > kLastYear)
        return;
    cbYear->setCurrentIndex(month.year() - kFirstYear);
    cbMonth->setCurrentIndex(month.month() - 1);
    chooseReviewMonth(month.year(), month.month());
    // Setting the indexes in code does not raise activated, so the period fields are filled by
    // calling the handler directly.
    cbMonthChange();
}

void TfrmCalcPay::placeWindow()
{
    // The size is stored as "width,height". A missing or unreadable part fails toInt, and a width
    // under 400 or a height under 300 is refused as well; both cases fall back to the main
    // window's area. "1200,800" is restored, "1200,200" is not.
    const QStringList size =
        ctx_.dm.iniReadStr(kSizeSection, kSizeKey, QString()).split(QLatin1Char(','));
    bool okW = false, okH = false;
    const int w = size.value(0).toInt(&okW), h = size.value(1).toInt(&okH);
    QWidget *frame = parentWidget() ? parentWidget()->window() : nullptr;
    if (okW && okH && w >= 400 && h >= 300) {
        // The size left last time, over the middle of the main window; a size left on a
        // larger screen is cut to this one when the window is shown.
        resize(w, h);
        if (frame)
            move(frame->geometry().center() - rect().center());
    } else {
        // The first time: the main window's whole area, so the grid shows as many rows as fit.
        setRoom(WindowRoom::Working);
    }
}

void TfrmCalcPay::rememberSize()
{
    if (!placed_)
        return;
    // A maximized window stores the size it would return to, not the full screen, so the next
    // opening gets a usable normal size.
    const QSize now = (windowState() & Qt::WindowMaximized) ? normalGeometry().size() : size();
    // Not being able to write the size is no reason to keep the window from closing: the
    // next opening starts at the main window's size again.
    ctx_.dm.iniWriteStr(kSizeSection, kSizeKey,
                        QStringLiteral("%1,%2").arg(now.width()).arg(now.height()));
}

bool TfrmCalcPay::loadClosedMonths()
{
    // A list that cannot be read keeps what was known and closes every month: no run, and
    // the review only shows.
    closedMonthsRead_ = loadOrReport(ctx_.prompter, this, kClosedMonthsUnread, [this] {
        closedMonths_ = PayrollLoader::loadClosedMonths(ctx_.dm);
    });
    // The button needs both readings. This one may succeed while the settings are still faulty, so
    // settings_ is checked as well.
    enableActions({btnCalc}, closedMonthsRead_ && settings_);
    return closedMonthsRead_;
}

bool TfrmCalcPay::readSettings()
{
    QString error;
    const std::optional<PaySettings> read =
        readPaySettings(ctx_.dm.telva(), &error);
    if (!read) {
        // The old settings are dropped, so no run can go on with values that no longer match what
        // is stored.
        settings_.reset();
        // The same fault is told once; the run stays disabled until the settings read.
        if (error != settingsError_)
            ctx_.prompter.inform(this, error);
        // Remembered so that the next month chosen does not bring up the same message again; the
        // tool tip keeps the reason readable on the disabled button.
        settingsError_ = error;
        btnCalc->setEnabled(false);
        btnCalc->setToolTip(messageText(error));
        return false;
    }
    settings_ = std::make_unique<PaySettings>(*read);
    // Forgetting the last fault means that the same one is told again if it returns after a good
    // reading.
    settingsError_.clear();
    btnCalc->setToolTip(QString());
    // The settings are known to be good here, so the closed months alone decide.
    enableActions({btnCalc}, closedMonthsRead_);
    return true;
}

// Fills pay date, period and working days for the chosen month. It does nothing until both year
// and month are chosen, and it reads the settings anew each time, so a change made in between
// takes effect. When a reading fails, the fields keep their earlier contents.
void TfrmCalcPay::cbMonthChange()
{
    if (cbYear->currentIndex() < 0 || cbMonth->currentIndex() < 0)
        return;
    if (!readSettings())
        return;
    PeriodSettings period;
    try {
        period = PeriodSettings::read(ctx_.dm.telva());
    } catch (const DataValueError &e) {
        // The period fields keep what they hold; the operator sees which setting is wrong.
        ctx_.prompter.inform(this, e.message());
        return;
    }
    const PeriodDefaults d = SetPeriodDefaults(kFirstYear + cbYear->currentIndex(),
                                               cbMonth->currentIndex() + 1, period);
    dedMoneyDay->setText(d.payDate);
    ded1->setText(d.periodStart);
    ded2->setText(d.periodEnd);
    cedWorkDay->setValue(Money::won(d.workDays));
    cedWorkDay->setFocus();
}

// Makes the choice from code and then does what the operator's own choice would do. A year outside
// the list clears the box, and cbMonthChange then returns without filling anything.
void TfrmCalcPay::chooseMonth(int year, int month)
{
    cbYear->setCurrentIndex(year - kFirstYear);
    cbMonth->setCurrentIndex(month - 1);
    cbMonthChange();
}

RunEntries TfrmCalcPay::entries() const
{
    RunEntries e;
    // 0 stands for "not chosen". btnCalcClick then skips the question about replacing and leaves
    // the judgement to the run. Indexes 10 and 2 give 2024 and 3.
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
    // Enter in cedBonus also leads here and is not held back by a disabled button, so the button's
    // state is checked as well. The first test catches a second call made while the run is
    // processing events.
    if (run_->calculating() || !btnCalc->isEnabled())
        return;
    if (!settings_ && !readSettings())
        return;
    // A review still open is settled first; corrections that could not be saved stop the run,
    // which would replace their rows.
    if (!settleReview(false))
        return;
    // The session is closed before the model reloads, so the grid lets go of rows the run may be
    // about to replace.
    review_->close();
    qryPay->reload();
    btnSave->setEnabled(false);
    RunEntries e = entries();
    // Calculating again throws away the month's rows with their review corrections: only on
    // the operator's word, "아니오" being the default.
    // A closed month is refused by the run's own checks, with nothing asked.
    if (e.year > 0 && e.month > 0 && !closedMonths_.contains(e.calcMonth())) {
        try {
            if (monthHasPayRows(ctx_.dm, e.calcMonth())) {
                if (!ctx_.prompter.askDestructive(this, kReplaceCaption,
                                                  replaceQuestion(e.year, e.month)))
                    return;
                // Set only after the operator has agreed. Rows that turn up without that consent
                // come back as HasRows instead of being replaced.
                e.replace = true;
            }
        } catch (const DbError &err) {
            // Without this answer nobody could be warned that corrections would be lost, so the
            // calculation does not start.
            reportFailure(ctx_.prompter, this, kPayRowsUnread, err);
            return;
        }
    }

    PayrollRun::Hooks hooks;
    hooks.notice = [this](const QString &text) { ctx_.prompter.inform(this, text); };
    // Position 0 opens the progress display and sets its range; later calls only move the bar.
    hooks.progress = [this](int position, int maximum) {
        if (position == 0)
            startProgress(maximum);
        else
            pBar->setValue(position);
    };
    // Lets the stop button, the close button and repainting work during the run. It also means
    // that other handlers of this window can be entered before run() returns, hence the checks on
    // calculating().
    hooks.yield = [] { QApplication::processEvents(); };

    const RunResult r = run_->run(e, *settings_, *notices_, hooks);
    // Called for every outcome, including runs refused before any progress was shown.
    endProgress();
    switch (r.outcome) {
    case RunOutcome::Busy:
        return;
    case RunOutcome::Refused:
        ctx_.prompter.inform(this, r.message);
        focusField(r.focus);
        break;
    case RunOutcome::HasRows:
        // Rows arrived between the question and the run: nothing was replaced.
        ctx_.prompter.inform(this, r.message);
        break;
    case RunOutcome::Done:
        ctx_.prompter.inform(this, r.message);
        // The month just calculated is what the operator reviews next, shown at once.
        cbYear2->setCurrentIndex(cbYear->currentIndex());
        cbMonth2->setCurrentIndex(cbMonth->currentIndex());
        // An employee left from an earlier search would narrow the search below to one person,
        // while the run was for the month.
        edNo->clear();
        edName->clear();
        PageControl1->setCurrentWidget(ts2);
        btnSearClick();
        break;
    case RunOutcome::Stopped:
    case RunOutcome::Failed:
        ctx_.prompter.inform(this, r.message);
        break;
    }
    // Carries out a close asked for during the run. The flag is cleared first, so it cannot affect
    // a later run if the window stays open, and close() is no longer deferred because the run has
    // ended.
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

// Coming back to the first tab also asks a calculation still under way to stop.
void TfrmCalcPay::ts1Show()
{
    run_->stop();
}

void TfrmCalcPay::btnCloseClick()
{
    close();
}

// Returns true when closing has to wait. stop() only asks: the run is still active below the event
// being handled, and btnCalcClick needs the window until run() returns. The flag makes it close
// the window then.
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
    FormClose();
    ZezeDialog::closeEvent(event);
}

// Esc reaches a dialog through reject(), not through the close button, so the same wait and the
// same final steps are needed here.
void TfrmCalcPay::reject()
{
    if (deferCloseDuringRun())
        return;
    FormClose();
    ZezeDialog::reject();
}

// ---- The review tab ----

bool TfrmCalcPay::reviewOpen() const
{
    return review_->isOpen();
}

bool TfrmCalcPay::reviewEditable() const
{
    return review_->isEditable();
}

// A year or month of 0 or less clears that box. Nothing is searched until btnSearClick runs.
void TfrmCalcPay::chooseReviewMonth(int year, int month)
{
    cbYear2->setCurrentIndex(year > 0 ? year - kFirstYear : -1);
    cbMonth2->setCurrentIndex(month > 0 ? month - 1 : -1);
}

void TfrmCalcPay::edNameEnter()
{
    const EmployeeSearchResult found = ctx_.windows.pickEmployee(ctx_, this, edName->text());
    // Leaving the search without a choice keeps name, number and the rows on screen as they were.
    if (!found.chosen())
        return;
    edNo->setText(found.FindEmpNo);
    edName->setText(found.FindEmpName);
    btnSearClick();
}

// Offers unsaved corrections for saving or discarding and returns whether the caller may go on.
// With goOn false a settled review is also closed; with true it stays open for more work. On false
// the review stays as it is, and the callers for search, run and tab change stop there.
bool TfrmCalcPay::settleReview(bool goOn)
{
    PendingEdits::Handling review;
    review.unsaved = [this] { return review_->hasChanges(); };
    review.save = [this, goOn] {
        const QString failed = review_->save(goOn);
        qryPay->reload();
        if (!failed.isEmpty())
            ctx_.prompter.inform(this, failed);
        // Success is judged by what is still unsaved, not by the message, so corrections that
        // remain keep the review from being closed.
        return !review_->hasChanges();
    };
    review.discard = [this] {
        review_->discard();
        // The model has to reload after the session drops its changes, or the grid would go on
        // showing the discarded values.
        qryPay->reload();
    };
    const bool settled = PendingEdits::settle(ctx_.prompter, this, {kSaveCaption, kSaveQuestion}, review);
    if (settled && !goOn)
        review_->close();
    return settled;
}

void TfrmCalcPay::btnSearClick()
{
    // The corrections of the review on screen are settled before anything else is read; those
    // that could not be saved stay on screen instead of being replaced by the search.
    if (!settleReview(false))
        return;
    review_->close();

    const int year = cbYear2->currentIndex() < 0 ? 0 : kFirstYear + cbYear2->currentIndex();
    const int monthNo = cbMonth2->currentIndex() < 0 ? 0 : cbMonth2->currentIndex() + 1;
    const QString month = reviewMonth(year, monthNo);
    // An earlier failure to read the list is tried again here. If it fails once more, the flag
    // passed below tells the session that the list cannot be relied on.
    if (!closedMonthsRead_)
        loadClosedMonths();
    review_->setClosedMonths(closedMonths_, closedMonthsRead_);
    // The ticks are passed on before the search and again whenever a cell is left, because the
    // operator may change them in between.
    review_->options.workDayByHand = cbWorkDay->isChecked();
    review_->options.taxByHand = cbLawSo->isChecked();

    const ReviewSearchResult found = review_->search(edNo->text().trimmed(), month);
    qryPay->reload();
    if (!found.message.isEmpty())
        ctx_.prompter.inform(this, found.message);
    // Set before the early return, so a search that finds nothing also brings the save button up
    // to date.
    btnSave->setEnabled(review_->isEditable());
    if (found.found != ReviewFound::Rows)
        return;

    showReviewColumns();
    dbGrid1->setEditTriggers(review_->isEditable() ? QAbstractItemView::DoubleClicked |
                                                         QAbstractItemView::EditKeyPressed |
                                                         QAbstractItemView::AnyKeyPressed
                                                   : QAbstractItemView::NoEditTriggers);
    dbGrid1->setFocus();
    // Starts at the working days of the first row, the column from which the corrections begin.
    dbGrid1->setCurrentIndex(qryPay->index(0, qryPay->columnOf(QStringLiteral("WorkDay"))));
    cbBonusClick();
}

void TfrmCalcPay::showReviewColumns()
{
    const QStringList &columns = review_->columns();
    const QFontMetrics metrics = dbGrid1->fontMetrics();
    const int charWidth = metrics.averageCharWidth();
    // A view does not take ownership of its delegates. They are given to the model, which the
    // destructor deletes after the grid.
    auto *info = new TintDelegate(palette().color(QPalette::ToolTipBase), qryPay);
    auto *moneyGreen = new TintDelegate(QColor(0xC0, 0xDC, 0xC0), qryPay);
    for (int c = 0; c < columns.size(); ++c) {
        const QString &name = columns[c];
        if (name == QLatin1String("EmpName"))
            dbGrid1->setItemDelegateForColumn(c, info);
        else if (name == QLatin1String("N") || name == QLatin1String("G") ||
                 name == QLatin1String("RealMoney"))
            dbGrid1->setItemDelegateForColumn(c, moneyGreen);
        else
            dbGrid1->setItemDelegateForColumn(c, nullptr);
        // Widths as the captions need them: a Hangul syllable takes two character cells.
        const QString title = reviewLabel(name, review_->items());
        int cells = 0;
        // ASCII characters count as one cell and others as two, so "기본급" makes 6 cells.
        for (const QChar ch : title)
            cells += ch.unicode() < 0x80 ? 1 : 2;
        // The width is 8 pixels a cell but at least 80: 6 cells would need 48 and get 80, while 12
        // cells get 96. Captions over 9 cells are also measured by the font: with an average width
        // of 7, 12 cells need 13 * 7 + 12 = 103, and the larger value is used.
        int width = std::max(80, 8 * cells);
        if (cells > 9 || name == QLatin1String("PreSo") || name == QLatin1String("RealMoney"))
            width = std::max(width, (cells + 1) * charWidth + 12);
        dbGrid1->setColumnWidth(c, width);
        dbGrid1->setColumnHidden(c, qryPay->isColumnHidden(c, cbBonus->isChecked()));
    }
    // The frozen columns are drawn by a view of their own, which does not take over the delegates
    // set on the main grid.
    dbGrid1->frozenView()->setItemDelegateForColumn(qryPay->columnOf(QStringLiteral("EmpName")),
                                                    info);
    // Comes after widths and hidden columns are final, so that the frozen part is matched to the
    // finished layout.
    dbGrid1->syncFrozen();
}

// Changes only which columns are visible. Nothing is read again, so unsaved corrections are not
// touched by the tick.
void TfrmCalcPay::cbBonusClick()
{
    for (int c = 0; c < qryPay->columnCount(); ++c)
        dbGrid1->setColumnHidden(c, qryPay->isColumnHidden(c, cbBonus->isChecked()));
    dbGrid1->syncFrozen();
}

void TfrmCalcPay::DBGrid1ColExit(int row)
{
    // The row is worked out with the ticks as they stand when the cell is left, not as they stood
    // at the search.
    review_->options.workDayByHand = cbWorkDay->isChecked();
    review_->options.taxByHand = cbLawSo->isChecked();
    const QString failed = qryPay->leaveRow(row);
    if (!failed.isEmpty())
        ctx_.prompter.inform(this, failed);
}

// Goes to the next visible cell, on to the next row after the last column. With 10 columns and 3
// rows, column 9 of row 1 leads to column 0 of row 2, or to the first visible column after it.
// Past the end of the last row it returns with the current cell unchanged.
void TfrmCalcPay::moveToNextCell()
{
    const QModelIndex at = dbGrid1->currentIndex();
    if (!at.isValid())
        return;
    int row = at.row(), col = at.column();
    do {
        if (++col >= qryPay->columnCount()) {
            col = 0;
            if (++row >= qryPay->rowCount())
                return;
        }
    } while (dbGrid1->isColumnHidden(col));
    dbGrid1->setCurrentIndex(qryPay->index(row, col));
}

void TfrmCalcPay::deleteCurrentRow()
{
    const int row = dbGrid1->currentIndex().row();
    if (!review_->isOpen() || row < 0 || row >= review_->rowCount())
        return;
    // Asked before the general check on editing, so the operator is told the reason when there is
    // one; a review that is only shown otherwise ends here silently.
    const QString refusal = review_->deleteRefusal(row);
    if (!refusal.isEmpty()) {
        ctx_.prompter.inform(this, refusal);
        return;
    }
    if (!review_->isEditable())
        return;
    if (!ctx_.prompter.askDestructive(this, QStringLiteral("삭제 확인"),
                                      review_->row(row).value(QStringLiteral("EmpName")).toString() +
                                          QStringLiteral(" 사원의 급여 자료를 삭제하시겠습니까?")))
        return;
    // Removing the row moves the current cell; the row it leaves no longer exists.
    QSignalBlocker block(dbGrid1->selectionModel());
    const QString failed = qryPay->deleteRow(row);
    if (!failed.isEmpty())
        ctx_.prompter.inform(this, failed);
    showReviewColumns();
}

void TfrmCalcPay::btnSaveClick()
{
    if (!review_->isEditable())
        return;
    // A value still in an open cell editor has to reach the model first, or the save would miss
    // it.
    PendingEdits::post(dbGrid1);
    const QString failed = review_->save(true);
    qryPay->reload();
    showReviewColumns();
    // Asked again after the save, which may have changed whether the review can be edited.
    btnSave->setEnabled(review_->isEditable());
    if (!failed.isEmpty())
        ctx_.prompter.inform(this, failed);
}

void TfrmCalcPay::btnReadOnlyClick()
{
    // Repeats the check behind the button's enabled state, so the handler holds for other callers
    // too.
    if (!ctx_.session.isAdministrator())
        return;
    ClosingLists lists;
    if (!loadOrReport(ctx_.prompter, this, kClosingFailed,
                      [&] { lists = loadClosingLists(ctx_.dm); }))
        return;
    TfrmPayClose dialog(ctx_, lists.open, lists.closed, this);
    // Cancelling the dialog skips only the closing itself; the review is still saved, closed and
    // shown again below.
    const bool saved = ctx_.modal.run(dialog) == QDialog::Accepted;
    // The review's corrections are saved before the closing, which may close their month; the
    // review is then shown again as the closing left it.
    PendingEdits::post(dbGrid1);
    // Noted before the session is closed, because afterwards it could not be told whether there
    // was a review to show again.
    const bool wasOpen = review_->isOpen();
    QString reviewFailure;
    if (review_->isEditable())
        reviewFailure = review_->save(false);
    review_->close();
    // Takes the list as it was loaded together with the list as the dialog left it, so the two can
    // be compared.
    const QString error =
        saved ? applyClosedMonths(ctx_.dm, lists.closed, dialog.closedList()) : QString();
    if (!reviewFailure.isEmpty())
        ctx_.prompter.inform(this, reviewFailure);
    if (!error.isEmpty())
        ctx_.prompter.inform(this, error);
    // Read again even after a cancel or a fault, so that closedMonths_ holds what is stored and
    // not what the dialog intended.
    loadClosedMonths();
    qryPay->reload();
    // Stays disabled when no review was open; otherwise the search below decides again.
    btnSave->setEnabled(false);
    // The rows are shown again as the closing left them, read-only when now closed.
    if (wasOpen)
        btnSearClick();
}

void TfrmCalcPay::btnPreviewClick()
{
    if (cbYear2->currentIndex() < 0 || cbMonth2->currentIndex() < 0) {
        ctx_.prompter.inform(this, QStringLiteral("대상년월을 먼저 선택하세요"));
        (cbYear2->currentIndex() < 0 ? cbYear2 : cbMonth2)->setFocus();
        return;
    }
    if (!review_->isOpen() || review_->rowCount() == 0)
        return;
    PendingEdits::post(dbGrid1);
    // Pressing the button does not change the current cell, so the step that normally follows a
    // move is run by hand. It may itself change the row, and so has to come before hasChanges() is
    // asked.
    DBGrid1ColExit(dbGrid1->currentIndex().row());
    // The ledger reads what is stored: corrections show in it once saved. Not saving keeps them
    // in the review for later.
    if (review_->hasChanges() && ctx_.prompter.ask(this, kSaveCaption, kSaveQuestion, false)) {
        const QString failed = review_->save(true);
        qryPay->reload();
        showReviewColumns();
        if (!failed.isEmpty()) {
            ctx_.prompter.inform(this, failed);
            // After a failed save the ledger is not printed, since it would show the old amounts
            // although the operator chose to save.
            return;
        }
    }
    // Builds the month as year, hyphen and two digits: "2024년" and index 2 give "2024-03". The
    // month is taken from the boxes, not from the rows on screen.
    ctx_.windows.printLedger(ctx_, this,
                             cbYear2->currentText().left(4) + QLatin1Char('-') +
                                 QStringLiteral("%1").arg(cbMonth2->currentIndex() + 1, 2, 10,
                                                          QLatin1Char('0')));
}

// Runs after the tab has already changed, so it cannot keep the operator on the review; it can
// only keep the review open behind the other tab.
void TfrmCalcPay::ts2Exit()
{
    // Corrections that could not be saved stay in the review, asked about again at the next
    // search, run or close.
    if (!settleReview(false))
        return;
    review_->close();
    qryPay->reload();
    btnSave->setEnabled(false);
}

// The common last steps of closeEvent and reject. The model reloads after the session is closed,
// so the grid holds no rows that are gone, and the size is stored last, when no more questions can
// come up.
void TfrmCalcPay::FormClose()
{
    settleReview(false);
    review_->close();
    qryPay->reload();
    rememberSize();
}
