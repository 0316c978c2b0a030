/*
 * Collects the month, the day-rate choice and an optional job type, then turns them into a payroll
 * ledger preview. The button's handler refuses an empty month and passes on to PrintLedger, which
 * another window can also call directly after setPayMonth. From there the fields become a
 * selection, the selection a ledger, the ledger a report and the report a modal preview. A failure
 * at any of these stages ends the run before the next one starts.
 */
#include "reports/forms/TImKeumFM.h"

#include "data/CodeCaches.h"
#include "data/DbError.h"
#include "data/TdmZeze.h"
#include "reports/LedgerData.h"
#include "reports/LedgerReport.h"
#include "reports/forms/TReportPreview.h"
#include "ui/KeyNavigator.h"
#include "ui/ListFillers.h"
#include "ui/MaskedEdit.h"
#include "ui/LoadOrReport.h"
#include "ui/ModalRunner.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"
#include "reports/forms/SelectionWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using SelectionWidgets::button;

namespace {

QCheckBox *checkBox(const QString &caption, const QString &name, QWidget *parent)
{
    auto *c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    return c;
}

}  // namespace

TImKeumFM::TImKeumFM(WindowContext &ctx, QWidget *parent) : ZezeDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("ImKeumFM"));
    setWindowTitle(QStringLiteral("급여 대장"));

    // Created in the order Enter walks through them.
    MonthEdit = new MaskedEdit(QStringLiteral("9999-99"), this);
    MonthEdit->setObjectName(QStringLiteral("MonthEdit"));
    MonthEdit->setFixedWidth(80);
    cbilYong = checkBox(QStringLiteral("일용직"), QStringLiteral("cbilYong"), this);
    cbJik = checkBox(QStringLiteral("직종별 출력"), QStringLiteral("cbJik"), this);
    cBoxJik = new QComboBox(this);
    cBoxJik->setObjectName(QStringLiteral("cBoxJik"));
    cBoxJik->setMinimumWidth(130);
    PrintBtn = button(QStringLiteral("검색"), QStringLiteral("PrintBtn"), this);
    CloseBtn = button(QStringLiteral("종 료"), QStringLiteral("CloseBtn"), this);

    // The job types as the data module keeps them, none chosen yet.
    try {
        ctx_.dm.ReGetJik();
    } catch (const DbError &) {
        // The list stays as last read; the ledger itself reports a failing database.
    }
    // The list is filled from the data module, so this has to follow the refresh above. Its row
    // order matters as well: PrintLedger uses the chosen row as an index into JobCache.
    cbAdd(ctx_.dm, cBoxJik);
    cBoxJik->setCurrentIndex(-1);
    // The toggled signal comes only with a change, so the hidden state that matches the unticked
    // box has to be set by hand here.
    cBoxJik->setVisible(false);

    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("해  당  월"), this), 0, 0);
    fields->addWidget(MonthEdit, 0, 1);
    fields->addWidget(cbilYong, 0, 2);
    fields->addWidget(cbJik, 1, 0, 1, 2);
    fields->addWidget(cBoxJik, 1, 2);
    fields->setColumnStretch(3, 1);
    // The row keeps its height while the list is hidden.
    fields->setRowMinimumHeight(1, cBoxJik->sizeHint().height());

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(PrintBtn);
    buttons->addWidget(CloseBtn);

    auto *main = new QVBoxLayout(this);
    main->addLayout(fields);
    main->addLayout(buttons);

    connect(cbJik, &QCheckBox::toggled, this, [this] { cbJikClick(); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(CloseBtn, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
    // Enter and Down in the month move on; the Enter itself never reaches the field.
    keys().onKey(MonthEdit, Qt::Key_Down, [this] { keys().focusNext(); });
}


void TImKeumFM::FormShow()
{
    MonthEdit->setFocus();
}

// The text is taken unchecked; selectLedger judges it when PrintLedger runs.
void TImKeumFM::setPayMonth(const QString &month)
{
    MonthEdit->setText(month);
}

void TImKeumFM::cbJikClick()
{
    cBoxJik->setVisible(cbJik->isChecked());
}

void TImKeumFM::PrintBtnClick()
{
    const QString month = MonthEdit->text().trimmed();
    // A month nobody filled in can still read as the dash of the mask, so "-" counts as empty too.
    if (month == QLatin1String("-") || month.isEmpty()) {
        ctx_.prompter.inform(this, kLedgerNoMonth);
        MonthEdit->setFocus();
        return;
    }
    PrintLedger();
}

void TImKeumFM::PrintLedger()
{
    // Disabling the focused button pushes the focus on; it comes back unless a message sent
    // it somewhere on purpose.
    QWidget *const before = focusWidget();
    PrintBtn->setEnabled(false);
    // Read after the button was disabled, so it names the widget Qt moved the focus to. The guard
    // compares against it: if the focus is still there on the way out, nothing else claimed it and
    // the button gets it back.
    QWidget *const pushedTo = focusWidget();
    // The guard runs at every return below and also after the preview closes, so the button stays
    // disabled for the whole run, messages included.
    const auto enable = qScopeGuard([this, before, pushedTo] {
        PrintBtn->setEnabled(true);
        if (before == PrintBtn && focusWidget() == pushedTo)
            PrintBtn->setFocus();
    });

    // This is -1 while no job type is chosen, and it is passed on even when the box is clear; the
    // box state travels beside it, so selectLedger can tell the cases apart.
    const int job = cBoxJik->currentIndex();
    const LedgerSelection s = selectLedger({MonthEdit->text(), cbilYong->isChecked(),
                                            cbJik->isChecked(),
                                            ctx_.dm.caches().JobCache.codeAt(job)});
    if (!s.ok()) {
        // An empty month was told by the button; here it just stops like a blank part.
        if (s.outcome == LedgerSelection::Outcome::NoJob || s.outcome == LedgerSelection::Outcome::BadMonth)
            ctx_.prompter.inform(this, s.message);
        if (s.outcome == LedgerSelection::Outcome::NoJob)
            cBoxJik->setFocus();
        return;
    }
    LedgerResult read;
    if (!loadOrReport(ctx_.prompter, this, QStringLiteral("급여 자료를 읽을 수 없습니다."),
                      [&] { read = readLedger(ctx_.dm, s); }))
        return;
    // loadOrReport has already told the operator about a failed read. This is the other case: the
    // read went through, but its result carries a refusal with its own message.
    if (!read.ok()) {
        ctx_.prompter.inform(this, read.message);
        return;
    }
    Report report;
    if (!loadOrReport(ctx_.prompter, this, QStringLiteral("급여 대장을 만들 수 없습니다."),
                      [&] { report = buildLedgerReport(read.ledger); }))
        return;
    TReportPreview preview(ctx_, report, this);
    preview.setObjectName(s.daily ? QStringLiteral("TImKeumilPrFM") : QStringLiteral("TImKeumPrFM"));
    ctx_.modal.run(preview);
}
