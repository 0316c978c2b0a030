/*
 * Edits two kinds of settings in one window: the rules of the chosen job type, kept in the ini
 * file, and the allowance items withheld after absence, kept in the database. readSection fills
 * the controls from the section of the job type, entry collects them again, and saveSettings
 * checks and writes both kinds. The typed_ tracker knows of unsaved changes and shownJik_
 * remembers which job type the fields belong to; before the job type changes or the window closes,
 * settleTyped has to agree. The allowance ticks are the same whichever job type is chosen.
 */
#include "attendance/forms/TfrmGunTae.h"

#include "attendance/AbsenceItemFlags.h"
#include "data/DataValueError.h"
#include "data/DbError.h"
#include "data/IniFile.h"
#include "data/TdmZeze.h"
#include "ui/CheckList.h"
#include "ui/CurrencyEdit.h"
#include "ui/KeyNavigator.h"
#include "ui/ListFillers.h"
#include "ui/PendingEdits.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"
#include "ui/LoadOrReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kSaveFailed =
    QStringLiteral("근태설정을 저장하는중 오류가 발생하여 저장할 수 없습니다.");

}  // namespace

// Builds the controls and connects them but reads no settings; firstShow does the loading. The
// creation order of the input controls matters because Enter follows it, while the layouts further
// down only place them.
TfrmGunTae::TfrmGunTae(WindowContext &ctx, QWidget *parent)
    : ZezeDialog(parent), ctx_(ctx), typed_(new TypedFields(this))
{
    setObjectName(QStringLiteral("frmGunTae"));
    setWindowTitle(QStringLiteral("근태 설정"));

    // Created in the order Enter walks through them.
    cbJikCode = new QComboBox(this);
    cbJikCode->setObjectName(QStringLiteral("cbJikCode"));
    cbJikCode->setMinimumWidth(140);

    const auto check = [this](const char *name, const QString &caption) {
        auto *box = new QCheckBox(caption, this);
        box->setObjectName(QLatin1String(name));
        return box;
    };
    cbJiKak = check("cbJiKak", QStringLiteral("지각"));
    // The last argument limits the digits: one digit here allows counts up to 9, and two digits
    // for the absence days allow up to 99, which checkGunTae then narrows.
    cedJiKak = numberEdit(QStringLiteral("cedJiKak"), QStringLiteral("#"), 1);
    cbJoTe = check("cbJoTe", QStringLiteral("조퇴"));
    cedJoTe = numberEdit(QStringLiteral("cedJoTe"), QStringLiteral("#"), 1);
    cbMinDay = check("cbMinDay", QStringLiteral("결근"));
    // A zero shows as an empty field here as in the others.
    cedMinDay = numberEdit(QStringLiteral("cedMinDay"), QStringLiteral("##"), 2);
    cBoxMinDay = new QComboBox(this);
    cBoxMinDay->setObjectName(QStringLiteral("cBoxMinDay"));
    cBoxMinDay->addItems({QStringLiteral("해당일수 공제"), QStringLiteral("해당일수 -1일 공제"),
                          QStringLiteral("해당일수 -2일 공제")});
    // The ini key also names the control: ExtTime gives cedExtTime. The position i is the one in
    // kGunTaeRates, and the labels, readSection and entry rely on the same order.
    for (int i = 0; i < int(rates_.size()); ++i)
        rates_[i] = numberEdit(QStringLiteral("ced") + QLatin1String(kGunTaeRates[i].key),
                               QStringLiteral("###"), 3);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    const QString tabCaptions[3] = {QStringLiteral("결근 1일시"), QStringLiteral("결근 2일시"),
                                    QStringLiteral("결근 3일 이상")};
    // Page t stands for t + 1 days of absence, the last one for three and more. FormShow and
    // saveSettings use the same index to pick MinDay1, MinDay2 or MinDay3.
    for (int t = 0; t < 3; ++t) {
        auto *page = new QWidget(PageControl1);
        page->setObjectName(QStringLiteral("TabSheet%1").arg(t + 1));
        lists_[t] = new CheckList(page);
        lists_[t]->setObjectName(QStringLiteral("clb%1").arg(t + 1));
        auto *layout = new QVBoxLayout(page);
        layout->addWidget(new QLabel(QStringLiteral("공제할 수당 선택"), page));
        layout->addWidget(lists_[t]);
        PageControl1->addTab(page, tabCaptions[t]);
    }

    btnSave = new QPushButton(QStringLiteral("저장(F3)"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnClose = new QPushButton(QStringLiteral("닫기(F9)"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));

    // Layout: the job type's rules on the left, the items on the right.
    auto *job = new QHBoxLayout;
    job->addWidget(new QLabel(QStringLiteral("직종 선택"), this));
    job->addWidget(cbJikCode);
    job->addStretch();

    auto *absence = new QGroupBox(QStringLiteral("지각, 조퇴 처리"), this);
    auto *ag = new QGridLayout(absence);
    // Puts the tick box, its number and the words after it on one row, so the three count rules
    // line up.
    const auto countRow = [&](int row, QCheckBox *box, CurrencyEdit *edit, const QString &tail) {
        ag->addWidget(box, row, 0);
        ag->addWidget(edit, row, 1);
        ag->addWidget(new QLabel(tail, absence), row, 2);
    };
    countRow(0, cbJiKak, cedJiKak, QStringLiteral("회시 결근 1일"));
    countRow(1, cbJoTe, cedJoTe, QStringLiteral("회시 결근 1일"));
    countRow(2, cbMinDay, cedMinDay, QStringLiteral("일부터"));
    ag->addWidget(cBoxMinDay, 3, 1, 1, 2);
    ag->setColumnStretch(3, 1);

    auto *ratio = new QGroupBox(QStringLiteral("비율 설정"), this);
    auto *rg = new QGridLayout(ratio);
    for (int i = 0; i < int(rates_.size()); ++i) {
        rg->addWidget(new QLabel(QString::fromUtf8(kGunTaeRates[i].caption), ratio), i, 0);
        rg->addWidget(rates_[i], i, 1);
        rg->addWidget(new QLabel(QStringLiteral("%"), ratio), i, 2);
    }
    rg->setColumnStretch(3, 1);

    auto *left = new QVBoxLayout;
    left->addLayout(job);
    left->addWidget(absence);
    left->addWidget(ratio);
    left->addStretch();

    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(PageControl1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnClose);

    auto *main = new QVBoxLayout(this);
    main->addLayout(columns);
    main->addLayout(buttons);
    resize(620, 400);

    connect(cbJikCode, &QComboBox::currentIndexChanged, this, [this] { cbJikCodeChange(); });
    // The toggled signal also fires when the program changes a tick, so fields are enabled or
    // disabled while readSection sets the boxes, not just on a click.
    connect(cbJiKak, &QCheckBox::toggled, this, [this] { cbJiKakClick(); });
    connect(cbJoTe, &QCheckBox::toggled, this, [this] { cbJoTeClick(); });
    connect(cbMinDay, &QCheckBox::toggled, this, [this] { cbMinDayClick(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    keys().onKey(Qt::Key_F3, [this] { btnSaveClick(); });
    keys().onKey(Qt::Key_F9, [this] { btnCloseClick(); });
    keys().onEnter(cBoxMinDay, [this] { btnSaveClick(); });
}

// The window is the parent and so owns the field. The format governs how the number is shown; the
// maximum length limits what can be typed.
CurrencyEdit *TfrmGunTae::numberEdit(const QString &name, const QString &format, int maxLength)
{
    auto *edit = new CurrencyEdit(format, this);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    edit->setFixedWidth(48);
    return edit;
}


void TfrmGunTae::firstShow()
{
    // The controls are filled first and watched afterwards, so the first loading does not count as
    // something the operator typed.
    FormShow();
    // The job type chooses the section shown; choosing it alone is nothing to save.
    typed_->watch({cbJikCode});
}

// Hands the question about unsaved changes to PendingEdits with three callbacks: whether anything
// is typed, how to save it and how to let it go. A save refused by checkGunTae returns false
// through the second one.
bool TfrmGunTae::settleTyped()
{
    PendingEdits::Handling entry;
    entry.unsaved = [this] { return typed_->typed(); };
    entry.save = [this] { return saveSettings(); };
    entry.discard = [this] { typed_->clear(); };
    return PendingEdits::settle(ctx_.prompter, this, {}, entry);
}

void TfrmGunTae::reject()
{
    // When the changes are not settled, the base class is not called and the window stays open
    // with its fields.
    if (settleTyped())
        ZezeDialog::reject();
}

// Loads everything afresh: the job types, the allowance ticks and the section of the first job
// type. The list of job types must be filled before readSection, which takes the code from the
// selected line.
void TfrmGunTae::FormShow()
{
    PageControl1->setCurrentIndex(0);
    {
        // The list is filled before its first job type is read below.
        const QSignalBlocker quiet(cbJikCode);
        cbAdd(ctx_.dm, cbJikCode);
    }
    const auto &items = ctx_.dm.caches().AllowanceCache;
    for (int t = 0; t < 3; ++t) {
        clbAdd(ctx_.dm, '1', lists_[t]);
        // Ticks are set by position, so line i of the list has to be item i of AllowanceCache;
        // clbAdd must fill the list in the cache's order.
        for (int i = 0; i < items.size(); ++i) {
            const AllowanceEntry &e = items.at(i);
            lists_[t]->setChecked(i, t == 0 ? e.MinDay1 : t == 1 ? e.MinDay2 : e.MinDay3);
        }
    }
    cBoxMinDay->setCurrentIndex(0);
    {
        const QSignalBlocker quiet(cbJikCode);
        // With no job types the index is -1, and readSection then finds no code and returns
        // without touching the fields. Signals are held back because that call follows directly.
        cbJikCode->setCurrentIndex(cbJikCode->count() > 0 ? 0 : -1);
    }
    readSection();
    // The boxes' fields follow their ticks even when a tick did not change.
    cbJiKakClick();
    cbJoTeClick();
    cbMinDayClick();
    cbJikCode->setFocus();
}

// Looks the code up by the selected position, so the lines of the combo box must keep the order of
// JobCache.
QString TfrmGunTae::jikNo() const
{
    return ctx_.dm.caches().JobCache.codeAt(cbJikCode->currentIndex());
}

void TfrmGunTae::cbJikCodeChange()
{
    const int chosen = cbJikCode->currentIndex();
    if (typed_->typed() && chosen != shownJik_) {
        // What was typed belongs to the job type shown before: it is settled under that one.
        {
            // Without the blocker, moving the box back would call this method again in the middle
            // of its own work.
            const QSignalBlocker quiet(cbJikCode);
            cbJikCode->setCurrentIndex(shownJik_);
        }
        // The box already stands on the old job type again, so leaving here keeps the box and the
        // fields in agreement.
        if (!settleTyped())
            return;
        const QSignalBlocker quiet(cbJikCode);
        cbJikCode->setCurrentIndex(chosen);
    }
    readSection();
}

void TfrmGunTae::readSection()
{
    const QString code = jikNo();
    if (code.isEmpty())
        return;
    // Set before the values are read, so that after a refused value the window still counts as
    // showing this job type and a corrected entry is saved into its section.
    shownJik_ = cbJikCode->currentIndex();
    typed_->clear();
    GunTaeSettings s;
    try {
        s = GunTaeSettings::read(ctx_.dm.telva(), code);
    } catch (const DataValueError &e) {
        // The stored value is named; the fields keep what they showed until it is corrected
        // here and saved.
        ctx_.prompter.inform(this, e.message());
        // Leaves before any control is changed; the values are read into s as a whole, so the
        // fields never hold half of a section.
        return;
    }
    // A count of 0 unticks its box and leaves the field as it was.
    cbJiKak->setChecked(s.JiKak != 0);
    if (s.JiKak != 0)
        cedJiKak->setValue(Money::won(s.JiKak));
    cbJoTe->setChecked(s.JoTe != 0);
    if (s.JoTe != 0)
        cedJoTe->setValue(Money::won(s.JoTe));
    cbMinDay->setChecked(s.MinDay != 0);
    if (s.MinDay != 0) {
        cedMinDay->setValue(Money::won(s.MinDay));
        // The stored number is the line of the option list: 1 selects the line that deducts one
        // day fewer. When MinDay is 0 the list keeps its earlier line.
        cBoxMinDay->setCurrentIndex(s.MinDayMin >= 0 && s.MinDayMin <= 2 ? s.MinDayMin : 0);
    }
    // The order must match kGunTaeRates, because rates_ was built from that table.
    const int values[5] = {s.ExtTime, s.NigTime, s.HolTime, s.HETime, s.HNTime};
    for (int i = 0; i < 5; ++i)
        rates_[i]->setValue(Money::won(values[i]));
}

void TfrmGunTae::cbJiKakClick()
{
    cedJiKak->setEnabled(cbJiKak->isChecked());
}

void TfrmGunTae::cbJoTeClick()
{
    cedJoTe->setEnabled(cbJoTe->isChecked());
}

void TfrmGunTae::cbMinDayClick()
{
    // The option list depends on the same tick as the day count, since it only says how those days
    // are deducted.
    cedMinDay->setEnabled(cbMinDay->isChecked());
    cBoxMinDay->setEnabled(cbMinDay->isChecked());
}

// Reads the number fields even when their boxes are unticked. The flags beside them tell
// checkGunTae and writeGunTae which numbers count.
GunTaeEntry TfrmGunTae::entry() const
{
    GunTaeEntry e;
    e.jiKakOn = cbJiKak->isChecked();
    e.jiKak = int(cedJiKak->intValue());
    e.joTeOn = cbJoTe->isChecked();
    e.joTe = int(cedJoTe->intValue());
    e.minDayOn = cbMinDay->isChecked();
    e.minDay = int(cedMinDay->intValue());
    e.minDayMin = cBoxMinDay->currentIndex();
    for (int i = 0; i < int(rates_.size()); ++i)
        e.rates[i] = int(rates_[i]->intValue());
    return e;
}

// Maps the field named by a failed check to its control, so checkGunTae needs to know nothing of
// the window's widgets.
QWidget *TfrmGunTae::fieldOf(const GunTaeCheck &check) const
{
    switch (check.focus) {
    case GunTaeField::JobType: return cbJikCode;
    case GunTaeField::JiKak: return cedJiKak;
    case GunTaeField::JoTe: return cedJoTe;
    case GunTaeField::MinDay: return cedMinDay;
    case GunTaeField::MinDayMin: return cBoxMinDay;
    // The index is held within 0 to 4, the bounds of rates_.
    case GunTaeField::Rate0: return rates_[qBound(0, check.rate, 4)];
    }
    return cbJikCode;
}

// Checks the entry, writes the ini section, then saves the allowance flags, and stops at the first
// step that fails. True is returned only after both writes, which is what lets settleTyped and
// btnSaveClick go on.
bool TfrmGunTae::saveSettings()
{
    const QString code = jikNo();
    const GunTaeEntry e = entry();
    const GunTaeCheck check = checkGunTae(code, e);
    if (!check.ok()) {
        ctx_.prompter.inform(this, check.message);
        // A missing job type gives its message but does not move the focus; the other refusals
        // lead to the field concerned.
        if (check.focus != GunTaeField::JobType)
            fieldOf(check)->setFocus();
        return false;
    }
    IniFile telva(ctx_.dm.settingsPath());
    if (!writeGunTae(telva, code, e)) {
        ctx_.prompter.inform(this, kSaveFailed);
        return false;
    }
    try {
        // The three lists are passed in the order of one, two, and three or more days. They go out
        // with every save, whichever job type is shown.
        saveMinDayFlags(ctx_.dm, {lists_[0]->checkedStates(), lists_[1]->checkedStates(),
                                  lists_[2]->checkedStates()});
    } catch (const DbError &e) {
        reportFailure(ctx_.prompter, this, kSaveFailed, e);
        return false;
    } catch (const DataValueError &e) {
        // The caches read again after the flags are saved refuse a bad stored item cell.
        reportFailure(ctx_.prompter, this, e);
        return false;
    }
    // Cleared only once both parts are saved; after a failure the changes still count as unsaved
    // and are asked about on closing.
    typed_->clear();
    return true;
}

void TfrmGunTae::btnSaveClick()
{
    if (!saveSettings())
        return;
    if (ctx_.prompter.ask(this, QStringLiteral("저장 완료"),
                          QStringLiteral("저장되었습니다..근태설정화면을 닫을까요?"))) {
        // The save has cleared typed_, so closing now has no unsaved changes to ask about.
        close();
        return;
    }
    // Staying open puts the operator back at the job type, ready to choose the next one.
    cbJikCode->setFocus();
}

void TfrmGunTae::btnCloseClick()
{
    close();
}
