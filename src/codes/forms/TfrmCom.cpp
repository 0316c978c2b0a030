/*
 * Builds the settings window and carries its values between the controls and two stores. FormShow
 * fills the allowance list from AllowanceCache and hands the settings read from the ini file to
 * setSettings; settings() is the way back, and saveSettings writes its result before passing the
 * ticks to saveTong. Combo indexes, radio ids and list rows are the stored numbers themselves or
 * shifted by one, so the order of the items is part of the file format. typed_ is watched from the
 * first showing on and cleared after a full save, and reject relies on it.
 */
#include "codes/forms/TfrmCom.h"

#include "codes/TongChoice.h"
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

#include <QAbstractButton>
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
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

const QString kSaveFailed = QStringLiteral("저장중 에러발생\r저장이 취소되었습니다.");

// The index is the stored value of Line2Day and MonDay: 0 is the month's last day and d is day d,
// so index 25 shows "25일". An item put in front would shift every saved day.
QStringList dayItems()
{
    QStringList items{QStringLiteral("말일")};
    for (int d = 1; d <= 31; ++d)
        items << QStringLiteral("%1일").arg(d);
    return items;
}

// The order is fixed by Line1Month and Line2Month, where 0 is the previous month and 1 this month.
QStringList monthItems()
{
    return {QStringLiteral("이전달"), QStringLiteral("이번달")};
}

// A stored bound that cannot be parsed becomes a default Money, so one bad key does not keep the
// window from opening.
Money boundValue(const QString &stored)
{
    const auto m = Money::parse(stored);
    return m ? *m : Money();
}

// Takes the number from the value and not from the displayed text, so a box showing 3,980,000
// gives "3980000" without separators.
QString boundText(const CurrencyEdit *edit)
{
    return QString::number(edit->value().wholeWon());
}

}  // namespace

TfrmCom::TfrmCom(WindowContext &ctx, QWidget *parent)
    : ZezeDialog(parent), ctx_(ctx), typed_(new TypedFields(this))
{
    setObjectName(QStringLiteral("frmCom"));
    setWindowTitle(QStringLiteral("사업장 관련"));

    // Created in the order Enter walks through them.
    rgCom = radioGroup("rgCom", QStringLiteral("사업장"),
                       {QStringLiteral("법인"), QStringLiteral("개인")}, rgComItems);
    cbGunTae = check("cbGunTae", QStringLiteral("급여계산에 근태차감"));
    rgGunTae = radioGroup("rgGunTae", QStringLiteral("근태 계산방식"),
                          {QStringLiteral("일수로"), QStringLiteral("시간으로")}, rgGunTaeItems);

    cb1Month = combo("cb1Month", monthItems());
    // Two characters still allow 0 or 32 to 99; the range 1 to 31 is checked when the settings are
    // saved, not here.
    ced1day = new CurrencyEdit(QStringLiteral("##"), this);
    ced1day->setObjectName(QStringLiteral("ced1day"));
    ced1day->setMaxLength(2);
    ced1day->setFixedWidth(40);
    cb2Month = combo("cb2Month", monthItems());
    cb2day = combo("cb2day", dayItems());
    cbMonDay = combo("cbMonDay", dayItems());

    cedKuk = rateEdit("cedKuk");
    cbKuk = check("cbKuk", QStringLiteral("계산)"));
    cedKukMin = boundEdit("cedKukMin");
    cedKukMax = boundEdit("cedKukMax");
    cedGun = rateEdit("cedGun");
    cbGun = check("cbGun", QStringLiteral("계산)"));
    cedGunMin = boundEdit("cedGunMin");
    cedGunMax = boundEdit("cedGunMax");
    cedGo = rateEdit("cedGo");
    cbGo = check("cbGo", QStringLiteral("계산)"));
    cedJangKi = rateEdit("cedJangKi");
    cbJangKi = check("cbJangKi", QStringLiteral("계산)"));

    cb1HourSu = check("cb1HourSu", QStringLiteral("1시간 미만 버림(수당)"));
    cb1HourGong = check("cb1HourGong", QStringLiteral("1시간 미만 버림(공제)"));

    // Stays empty here, because its rows come from the allowance cache and are added by FormShow.
    clbTong = new CheckList(this);
    clbTong->setObjectName(QStringLiteral("clbTong"));
    clbBonus = new CheckList(this);
    clbBonus->setObjectName(QStringLiteral("clbBonus"));
    QStringList months;
    for (int m = 1; m <= 12; ++m)
        months << QStringLiteral("%1월").arg(m);
    // Row m - 1 stands for month m; setSettings and settings() both count on this.
    clbBonus->setItems(months);
    clbBonus->setFlow(QListView::LeftToRight);
    clbBonus->setWrapping(true);
    clbBonus->setGridSize(QSize(64, 24));
    clbBonus->setFixedHeight(60);

    btnSave = new QPushButton(QStringLiteral("저장(F3)"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnClose = new QPushButton(QStringLiteral("닫기(F9)"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));

    // Layout.
    const auto label = [this](const QString &text) { return new QLabel(text, this); };

    auto *kinds = new QHBoxLayout;
    kinds->addWidget(rgCom);
    auto *gunTae = new QVBoxLayout;
    gunTae->addWidget(cbGunTae);
    gunTae->addWidget(rgGunTae);
    kinds->addLayout(gunTae);
    kinds->addStretch();

    auto *period = new QHBoxLayout;
    period->addWidget(label(QStringLiteral("급여기준일 :")));
    period->addWidget(cb1Month);
    period->addWidget(ced1day);
    period->addWidget(label(QStringLiteral("일부터")));
    period->addWidget(label(QStringLiteral("~")));
    period->addWidget(cb2Month);
    period->addWidget(cb2day);
    period->addWidget(label(QStringLiteral("까지")));
    period->addStretch();

    auto *payDay = new QHBoxLayout;
    payDay->addWidget(label(QStringLiteral("급여지급일 :")));
    payDay->addWidget(cbMonDay);
    payDay->addStretch();

    auto *insurance = new QGroupBox(this);
    // Both helpers write to the same grid: a rate takes columns 0 to 3 and its bounds columns 4 to
    // 8, so equal row numbers put them on one line. Rows 2 and 3 have a rate only, and column 9
    // takes the spare width.
    auto *ig = new QGridLayout(insurance);
    const auto rateRow = [&](int row, const QString &caption, QLineEdit *rate, QCheckBox *calc) {
        ig->addWidget(label(caption), row, 0);
        ig->addWidget(rate, row, 1);
        ig->addWidget(label(QStringLiteral("% (")), row, 2);
        ig->addWidget(calc, row, 3);
    };
    const auto boundRow = [&](int row, const QString &caption, CurrencyEdit *min,
                              CurrencyEdit *max) {
        ig->addWidget(label(caption), row, 4);
        ig->addWidget(min, row, 5);
        ig->addWidget(label(QStringLiteral("원")), row, 6);
        ig->addWidget(max, row, 7);
        ig->addWidget(label(QStringLiteral("원")), row, 8);
    };
    rateRow(0, QStringLiteral("국민연금 본인부담율"), cedKuk, cbKuk);
    boundRow(0, QStringLiteral("(소득월액 최저/최고)"), cedKukMin, cedKukMax);
    rateRow(1, QStringLiteral("건강보험 본인부담율"), cedGun, cbGun);
    boundRow(1, QStringLiteral("(보수월액 최저/최고)"), cedGunMin, cedGunMax);
    rateRow(2, QStringLiteral("고용보험 본인부담율"), cedGo, cbGo);
    rateRow(3, QStringLiteral("장기요양 본인부담율"), cedJangKi, cbJangKi);
    ig->setColumnStretch(9, 1);

    auto *hours = new QHBoxLayout;
    hours->addWidget(cb1HourSu);
    hours->addWidget(cb1HourGong);
    hours->addStretch();

    auto *bonus = new QGroupBox(QStringLiteral("상여금 지급월"), this);
    (new QVBoxLayout(bonus))->addWidget(clbBonus);

    auto *left = new QVBoxLayout;
    left->addLayout(kinds);
    left->addLayout(period);
    left->addLayout(payDay);
    left->addWidget(insurance);
    left->addLayout(hours);
    left->addWidget(bonus);
    left->addStretch();

    auto *tong = new QGroupBox(QStringLiteral("통상급여 대상소득선택(일용직 적용안됨)"), this);
    auto *tongLayout = new QVBoxLayout(tong);
    tongLayout->addWidget(label(QStringLiteral("(시급과 일급의 계산에 사용됨)")));
    tongLayout->addWidget(clbTong);
    clbTong->setMinimumWidth(200);

    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addWidget(tong);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnClose);

    auto *main = new QVBoxLayout(this);
    main->addLayout(columns);
    main->addLayout(buttons);

    // Enter walks the settings, then the ordinary-wage items, and saves on the bonus months.
    setTabOrder(cb1HourGong, clbTong);
    setTabOrder(clbTong, clbBonus);
    setTabOrder(clbBonus, btnSave);
    setTabOrder(btnSave, btnClose);

    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    keys().onKey(Qt::Key_F3, [this] { btnSaveClick(); });
    keys().onKey(Qt::Key_F9, [this] { btnCloseClick(); });
    // The bonus months are the last stop of the Enter walk, so Enter there saves instead of moving
    // on.
    keys().onEnter(clbBonus, [this] { btnSaveClick(); });
}

// Returns the box for the layout and hands the button group out through buttons. The group is a
// child of the box and lives as long as it does.
QGroupBox *TfrmCom::radioGroup(const char *name, const QString &caption,
                               const QStringList &items, QButtonGroup *&buttons)
{
    auto *box = new QGroupBox(caption, this);
    box->setObjectName(QLatin1String(name));
    buttons = new QButtonGroup(box);
    auto *layout = new QHBoxLayout(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *radio = new QRadioButton(items.at(i), box);
        // The id is the item's index, which makes checkedId() the stored number: for rgCom, 0 is
        // the first kind and 1 the second.
        buttons->addButton(radio, i);
        layout->addWidget(radio);
    }
    // With one button checked from the start, an exclusive group keeps one checked, so
    // checkedButton() is not null and checkedId() is not -1. The items must not be empty.
    buttons->button(0)->setChecked(true);
    return box;
}

QLineEdit *TfrmCom::rateEdit(const char *name)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setFixedWidth(64);
    // Up to three digits, then optionally a point and up to three more: "2.995" can be typed,
    // "2.9955" cannot. An empty text or a lone point also passes, so the save still has to check
    // the rate.
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,3}(\\.[0-9]{0,3})?")), edit));
    // Shown as it is written: "4.50" becomes "4.5" once the field is left.
    connect(edit, &QLineEdit::editingFinished, edit, [edit] {
        // A text that rateText does not accept is left as typed, so the operator can see and
        // correct it.
        if (const auto shown = rateText(edit->text()))
            edit->setText(*shown);
    });
    return edit;
}

// The value is held as Money and the pattern only adds separators for display; boundText reads it
// back without them.
CurrencyEdit *TfrmCom::boundEdit(const char *name)
{
    auto *edit = new CurrencyEdit(QStringLiteral("#,##0"), this);
    edit->setObjectName(QLatin1String(name));
    edit->setFixedWidth(110);
    return edit;
}

// Filled at creation, so setSettings can select by index at once.
QComboBox *TfrmCom::combo(const char *name, const QStringList &items)
{
    auto *box = new QComboBox(this);
    box->setObjectName(QLatin1String(name));
    box->addItems(items);
    box->setMaxVisibleItems(12);
    return box;
}

QCheckBox *TfrmCom::check(const char *name, const QString &caption)
{
    auto *box = new QCheckBox(caption, this);
    box->setObjectName(QLatin1String(name));
    return box;
}


// The controls are filled before watching begins, so the loaded values are the starting point and
// not something typed.
void TfrmCom::firstShow()
{
    FormShow();
    typed_->watch();
}

void TfrmCom::reject()
{
    PendingEdits::Handling entry;
    entry.unsaved = [this] { return typed_->typed(); };
    // Uses saveSettings and not btnSaveClick, which would ask whether to close and call close()
    // again while the window is already closing. Its result tells settle whether the save
    // succeeded.
    entry.save = [this] { return saveSettings(); };
    entry.discard = [this] { typed_->clear(); };
    if (PendingEdits::settle(ctx_.prompter, this, {}, entry))
        ZezeDialog::reject();
}

void TfrmCom::FormShow()
{
    // The list must have one row for each AllowanceCache entry, in the same order: the ticks below
    // and saveTong on the way back match items by index alone.
    clbAdd(ctx_.dm, '1', clbTong);
    const auto &items = ctx_.dm.caches().AllowanceCache;
    for (int i = 0; i < items.size(); ++i)
        clbTong->setChecked(i, items.at(i).Tong == QLatin1String("1"));
    // Read again at each call, so the controls show what the file holds and not what an earlier
    // showing left in them.
    setSettings(PayrollSettings::read(ctx_.dm.telva()));
    rgComItems->checkedButton()->setFocus();
}

void TfrmCom::setSettings(const PayrollSettings &s)
{
    // button() gives null for an unknown id. PayrollSettings::read turns any stored kind other
    // than 0 into 1, so both lookups find a button.
    rgComItems->button(s.Company)->setChecked(true);
    cbGunTae->setChecked(s.gunTaeDeducted);
    rgGunTaeItems->button(s.CalcGunTae)->setChecked(true);
    cb1Month->setCurrentIndex(s.Line1Month);
    // A stored day outside 1 to 31 is shown as it is; the combo indexes below have already been
    // brought into range by read.
    ced1day->setValue(Money::won(s.Line1Day));
    cb2Month->setCurrentIndex(s.Line2Month);
    cb2day->setCurrentIndex(s.Line2Day);
    cbMonDay->setCurrentIndex(s.MonDay);
    const QList<QPair<QLineEdit *, QString>> rates = {
        {cedKuk, s.LawKuk}, {cedGun, s.LawGun}, {cedGo, s.LawGo}, {cedJangKi, s.LawJangKi}};
    for (const auto &[edit, text] : rates)
        edit->setText(rateText(text).value_or(text));
    cedKukMin->setValue(boundValue(s.MinWonKuk));
    cedKukMax->setValue(boundValue(s.MaxWonKuk));
    cedGunMin->setValue(boundValue(s.MinWonGun));
    cedGunMax->setValue(boundValue(s.MaxWonGun));
    cbKuk->setChecked(s.ynLawKuk);
    cbGun->setChecked(s.ynLawGun);
    cbGo->setChecked(s.ynLawGo);
    cbJangKi->setChecked(s.ynLawJangKi);
    cb1HourSu->setChecked(s.oneHourSu);
    cb1HourGong->setChecked(s.oneHourGong);
    // Ticks from an earlier call would otherwise remain beside the new ones. Month 12 then ticks
    // row 11, the last one.
    clbBonus->uncheckAll();
    for (int m : s.bonusMonths)
        clbBonus->setChecked(m - 1, true);
}

// Mirrors setSettings control by control; a setting added to one must be added to the other, or
// saving would write its default over the stored value.
PayrollSettings TfrmCom::settings() const
{
    PayrollSettings s;
    s.Company = rgComItems->checkedId();
    s.gunTaeDeducted = cbGunTae->isChecked();
    s.CalcGunTae = rgGunTaeItems->checkedId();
    s.Line1Month = cb1Month->currentIndex();
    s.Line1Day = int(ced1day->intValue());  // an empty box reads 0 and is refused
    s.Line2Month = cb2Month->currentIndex();
    s.Line2Day = cb2day->currentIndex();
    s.MonDay = cbMonDay->currentIndex();
    // The rates are taken as text without a check; save refuses the whole set when one of them is
    // not a valid rate.
    s.LawKuk = cedKuk->text();
    s.LawGun = cedGun->text();
    s.LawGo = cedGo->text();
    s.LawJangKi = cedJangKi->text();
    s.MinWonKuk = boundText(cedKukMin);
    s.MaxWonKuk = boundText(cedKukMax);
    s.MinWonGun = boundText(cedGunMin);
    s.MaxWonGun = boundText(cedGunMax);
    s.ynLawKuk = cbKuk->isChecked();
    s.ynLawGun = cbGun->isChecked();
    s.ynLawGo = cbGo->isChecked();
    s.ynLawJangKi = cbJangKi->isChecked();
    s.oneHourSu = cb1HourSu->isChecked();
    s.oneHourGong = cb1HourGong->isChecked();
    // A new PayrollSettings starts with months 3, 6, 9 and 12, which would be saved even when
    // unticked. After clearing, ticks in rows 5 and 11 give 6 and 12, already ascending.
    s.bonusMonths.clear();
    for (int m = 1; m <= 12; ++m) {
        if (clbBonus->checked(m - 1))
            s.bonusMonths << m;
    }
    return s;
}

bool TfrmCom::saveSettings()
{
    IniFile telva(ctx_.dm.settingsPath());
    // The settings go first: when they are refused, the method returns before any allowance row is
    // updated.
    if (!settings().save(telva)) {
        ctx_.prompter.inform(this, kSaveFailed);
        return false;
    }
    try {
        // saveTong returns nothing and reports failure by throwing, so each exception is turned
        // into a message and a false result here.
        saveTong(ctx_.dm, clbTong->checkedStates());
    } catch (const DbError &e) {
        reportFailure(ctx_.prompter, this, kSaveFailed, e);
        return false;
    } catch (const DataValueError &e) {
        // The items read back after the save hold a value that cannot be used: named as it is.
        reportFailure(ctx_.prompter, this, e);
        return false;
    }
    // Cleared only after both stores were written; after any failure the entries still count as
    // unsaved and closing asks about them.
    typed_->clear();
    return true;
}

void TfrmCom::btnSaveClick()
{
    // The failure has already been reported by saveSettings, and the window stays open with the
    // entries in place.
    if (!saveSettings())
        return;
    if (ctx_.prompter.ask(this, QStringLiteral("저장 완료"),
                          QStringLiteral("저장되었습니다..사업장관련 화면을 닫을까요?"))) {
        // close() leads to reject, which finds nothing unsaved after the successful save and so
        // has no question to ask.
        close();
        return;
    }
    // When the operator stays, the focus returns to the first setting, where FormShow put it, and
    // the Enter walk can start again.
    rgComItems->checkedButton()->setFocus();
}

void TfrmCom::btnCloseClick()
{
    // Goes through close() so that reject can ask about unsaved entries first.
    close();
}
