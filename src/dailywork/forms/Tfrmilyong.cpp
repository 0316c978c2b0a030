/*
 * Runs the wage calculation of a month, previews its statement and edits the list of closed
 * months. The calculation stores its result and the preview reads the stored data back, so names
 * typed after a calculation reach the statement only through another one. namesOf_ holds the month
 * whose stored names were last looked up; it keeps loadSiteNames from overwriting what the
 * operator has typed since.
 */
#include "dailywork/forms/Tfrmilyong.h"

#include "dailywork/DailyWageRun.h"
#include "dailywork/forms/MonthField.h"
#include "data/DataValueError.h"
#include "data/DateRoutines.h"
#include "data/TdmZeze.h"
#include "payroll/PayMonthClosing.h"
#include "reports/LabourCostData.h"
#include "reports/LabourCostReport.h"
#include "ui/EntryWindowParts.h"
#include "ui/KeyNavigator.h"
#include "ui/LoadOrReport.h"
#include "ui/MaskedEdit.h"
#include "ui/OtherWindows.h"
#include "ui/Prompter.h"
#include "ui/Session.h"
#include "ui/WindowContext.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using EntryWindowParts::bindButton;
using EntryWindowParts::button;

Tfrmilyong::Tfrmilyong(WindowContext &ctx, QWidget *parent) : ZezeDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("Tfrmilyong"));
    setWindowTitle(QStringLiteral("일용 노무비 명세서"));

    medYear = new MaskedEdit(QStringLiteral("9999-99"), this);
    medYear->setObjectName(QStringLiteral("medYear"));
    medYear->setFixedWidth(80);
    cbGongsa = new QCheckBox(QStringLiteral("공 사 명"), this);
    cbGongsa->setObjectName(QStringLiteral("cbGongsa"));
    edGongSa = new QLineEdit(this);
    edGongSa->setObjectName(QStringLiteral("edGongSa"));
    edGongSa->setMaxLength(40);
    cbSoJang = new QCheckBox(QStringLiteral("현장소장"), this);
    cbSoJang->setObjectName(QStringLiteral("cbSoJang"));
    edSoJang = new QLineEdit(this);
    edSoJang->setObjectName(QStringLiteral("edSoJang"));
    edSoJang->setMaxLength(30);
    btnCalc = button(this, "btnCalc", QStringLiteral("계산(F2) "));
    btnPreview = button(this, "btnPreview", QStringLiteral("인 쇄(F10) "));
    btnReadOnly = button(this, "btnReadOnly", QStringLiteral("완결 처리"));
    btnClose = button(this, "btnClose", QStringLiteral("닫 기(F9) "));

    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("년 월 선택"), this), 0, 0);
    fields->addWidget(medYear, 0, 1);
    fields->addWidget(cbGongsa, 1, 0);
    fields->addWidget(edGongSa, 1, 1, 1, 2);
    fields->addWidget(cbSoJang, 2, 0);
    fields->addWidget(edSoJang, 2, 1, 1, 2);
    fields->setColumnStretch(2, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {btnCalc, btnPreview, btnReadOnly, btnClose})
        buttons->addWidget(b);
    auto *main = new QVBoxLayout(this);
    main->addLayout(fields);
    main->addLayout(buttons);

    // Connected before the box is ticked, so the field follows its box from the first change on.
    // Unticking disables the field but keeps its text.
    for (auto [box, edit] : {std::pair{cbGongsa, edGongSa}, std::pair{cbSoJang, edSoJang}}) {
        connect(box, &QCheckBox::toggled, edit, &QLineEdit::setEnabled);
        box->setChecked(true);
    }
    // textEdited comes only from typing, not from setText, which is why setMonth and btnCalcClick
    // call loadSiteNames themselves.
    connect(medYear, &QLineEdit::textEdited, this, [this] { loadSiteNames(); });
    bindButton(this, btnCalc, Qt::Key_F2, [this] { btnCalcClick(); });
    bindButton(this, btnPreview, Qt::Key_F10, [this] { btnPreviewClick(); });
    bindButton(this, btnClose, Qt::Key_F9, [this] { reject(); });
    connect(btnReadOnly, &QPushButton::clicked, this, [this] { btnReadOnlyClick(); });
    // In this one field Escape starts the preview.
    keys().onEscape(edSoJang, [this] { btnPreviewClick(); });
}

void Tfrmilyong::FormShow()
{
    // Set at each showing from the session; btnReadOnlyClick tests the same right again.
    btnReadOnly->setEnabled(ctx_.session.isAdministrator());
    medYear->setFocus();
}

void Tfrmilyong::setMonth(const QString &month)
{
    medYear->setText(month);
    loadSiteNames();
}

void Tfrmilyong::loadSiteNames()
{
    // Runs at each keystroke, so a half-typed month must pass without a message; typedMonth gives
    // an empty text for it.
    const QString month = typedMonth(medYear);
    if (month.isEmpty() || month == namesOf_)
        return;
    std::optional<SiteNames> names;
    // A failed read leaves namesOf_ as it was, so the same month is tried again next time.
    if (!loadOrReport(ctx_.prompter, this, QStringLiteral("공사명과 현장소장을 읽을 수 없습니다."),
                      [&] { names = storedSiteNames(ctx_.dm, month); }))
        return;
    // Set even when the month has no stored names, so that it is not looked up again and names
    // typed for it stay.
    namesOf_ = month;
    if (!names)
        return;  // a month not calculated yet keeps what the operator typed
    cbGongsa->setChecked(names->chkGongSa);
    edGongSa->setText(names->GongSa);
    cbSoJang->setChecked(names->chkSoJang);
    edSoJang->setText(names->SoJang);
}

QString Tfrmilyong::checkedMonth()
{
    return checkedMonthField(ctx_.prompter, this, medYear);
}

void Tfrmilyong::btnCalcClick()
{
    const QString month = checkedMonth();
    if (month.isEmpty())
        return;
    // A month shown for the first time takes its stored names before they are written back.
    loadSiteNames();
    // The names are passed in any case, so a run from this window never falls back on the stored
    // ones. The text beside an unticked box goes along too, but writeHeader stores it as blank.
    const SiteNames names{cbGongsa->isChecked(), edGongSa->text().trimmed(), cbSoJang->isChecked(),
                          edSoJang->text().trimmed()};
    PeriodSettings period;
    // Settings that cannot be read end the click here, before a transaction is opened.
    try {
        period = PeriodSettings::read(ctx_.dm.telva());
    } catch (const DataValueError &e) {
        ctx_.prompter.inform(this, e.message());
        return;
    }
    const DailyRunResult r = runDailyWages(ctx_.dm, month, period, names);
    // A refusal and a failure are handled alike, as r.message already tells them apart. In both
    // cases the month's stored rows are unchanged.
    if (!r.done) {
        ctx_.prompter.inform(this, r.message);
        return;
    }
    if (ctx_.prompter.ask(this, QStringLiteral("출력 여부 문의"),
                          QStringLiteral("계산이 완료되었습니다. 출력하시겠습니까?")))
        btnPreviewClick();
}

void Tfrmilyong::btnPreviewClick()
{
    const QString month = checkedMonth();
    if (month.isEmpty())
        return;
    // Reading and building are reported separately, so the operator learns which of the two
    // failed. A result that is not ok is no exception but a refusal with its own message.
    LabourCostResult read;
    if (!loadOrReport(ctx_.prompter, this, QStringLiteral("일용 노무비 자료를 읽을 수 없습니다."),
                      [&] { read = readLabourCost(ctx_.dm, month); }))
        return;
    if (!read.ok()) {
        ctx_.prompter.inform(this, read.message);
        return;
    }
    Report report;
    if (!loadOrReport(ctx_.prompter, this, QStringLiteral("일용 노무비 명세서를 만들 수 없습니다."),
                      [&] { report = buildLabourCostReport(read.statement); }))
        return;
    ctx_.windows.previewReport(ctx_, this, report, QStringLiteral("TfrmqilYong"));
}

void Tfrmilyong::btnReadOnlyClick()
{
    // Repeated here because the method can also be called without the button, whose disabled state
    // would then stop nothing.
    if (!ctx_.session.isAdministrator())
        return;
    ClosingLists lists;
    if (!loadOrReport(ctx_.prompter, this, kClosingFailed,
                      [&] { lists = loadClosingLists(ctx_.dm, kDailyClosing); }))
        return;
    // The choice comes back as the complete new list of closed months. An empty list is a valid
    // answer that leaves no month closed; only a missing one means cancelled.
    const std::optional<QStringList> closed =
        ctx_.windows.chooseClosedMonths(ctx_, this, lists.open, lists.closed);
    if (!closed)
        return;  // cancelled: the closed months stay as they are
    // The list read before the dialog goes along with the new one, so both the earlier and the
    // chosen state are known when the change is applied.
    const QString error = applyClosedMonths(ctx_.dm, lists.closed, *closed, kDailyClosing);
    if (!error.isEmpty())
        ctx_.prompter.inform(this, error);
}
