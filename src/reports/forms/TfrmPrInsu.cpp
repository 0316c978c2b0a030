/*
 * Asks for a year and previews one insurance's payment statement for it. The button, F11 and Enter
 * in the year all lead to btnPreviewClick, which checks the year and hands it to preview(); that
 * reads the data, builds the report and runs the preview window. The enabled state of btnPreview
 * is shared by these paths and tells whether a run is in progress.
 */
#include "reports/forms/TfrmPrInsu.h"

#include "insurance/InsuranceStatementData.h"
#include "reports/InsuranceStatementReport.h"
#include "reports/forms/TReportPreview.h"
#include "ui/EntryWindowParts.h"
#include "ui/KeyNavigator.h"
#include "ui/LoadOrReport.h"
#include "ui/MaskedEdit.h"
#include "ui/ModalRunner.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QVBoxLayout>

TfrmPrInsu::TfrmPrInsu(WindowContext &ctx, InsuKind kind, QWidget *parent)
    : ZezeDialog(parent), ctx_(ctx), kind_(kind)
{
    setObjectName(QStringLiteral("frmPrInsu"));
    setWindowTitle(statementTitle(kind));

    // The text is the numeric value of kind, so it follows the numbering of InsuKind.
    lbl1 = new QLabel(QString::number(int(kind)), this);
    lbl1->setObjectName(QStringLiteral("lbl1"));
    lbl1->setVisible(false);
    medYear = new MaskedEdit(QStringLiteral("9999"), this);
    medYear->setObjectName(QStringLiteral("medYear"));
    medYear->setFixedWidth(60);
    btnPreview = EntryWindowParts::button(this, "btnPreview", QStringLiteral("미리보기(F11)"));
    btnClose = EntryWindowParts::button(this, "btnClose", QStringLiteral("종 료(F9) "));
    sb1 = new QStatusBar(this);
    sb1->setObjectName(QStringLiteral("sb1"));
    sb1->setSizeGripEnabled(false);
    sb1->showMessage(kStatementWait);
    sb1->setVisible(false);

    auto *year = new QHBoxLayout;
    year->addWidget(new QLabel(QStringLiteral("년도"), this));
    year->addWidget(medYear);
    year->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnPreview);
    buttons->addWidget(btnClose);

    auto *main = new QVBoxLayout(this);
    main->addWidget(lbl1);
    main->addLayout(year);
    main->addLayout(buttons);
    main->addWidget(sb1);
    // Wide enough for the waiting text of the bar.
    setMinimumWidth(320);

    EntryWindowParts::bindButton(this, btnPreview, Qt::Key_F11, [this] { btnPreviewClick(); });
    EntryWindowParts::bindButton(this, btnClose, Qt::Key_F9, [this] { btnCloseClick(); });
    keys().onEnter(medYear, [this] { medYearEnter(); });
}

void TfrmPrInsu::FormShow()
{
    medYear->setFocus();
}

void TfrmPrInsu::medYearEnter()
{
    // btnPreview stays disabled for the whole of btnPreviewClick, so its state serves as the
    // running flag here.
    if (medYear->isBlank() || !btnPreview->isEnabled())
        return;
    btnPreviewClick();
}

void TfrmPrInsu::btnPreviewClick()
{
    // The bar shows and the button rests while the statement is made; both come back
    // whatever the outcome, so a refused year leaves the preview ready for the next.
    QWidget *const before = focusWidget();
    // Disabling a button that has the focus makes Qt pass the focus on; before and pushedTo record
    // both ends of that move for the guard below.
    btnPreview->setEnabled(false);
    sb1->setVisible(true);
    QWidget *const pushedTo = focusWidget();
    // Runs on each return, including the early ones for a refused year, and after preview() has
    // returned. The button is enabled before it is given the focus, because a disabled widget
    // cannot take it.
    const auto restore = qScopeGuard([this, before, pushedTo] {
        sb1->setVisible(false);
        btnPreview->setEnabled(true);
        // The focus goes back only if it started on the button and still sits where the disabling
        // pushed it; a focus that has moved elsewhere since is left alone.
        if (before == btnPreview && focusWidget() == pushedTo)
            btnPreview->setFocus();
    });
    // The bar is drawn before the reading starts.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    const StatementYear y = selectStatementYear(medYear->text());
    switch (y.outcome) {
    case StatementYear::Outcome::Ok:
        break;
    case StatementYear::Outcome::Empty:
        // An empty year is turned back without a message, unlike a bad one.
        medYear->setFocus();
        return;
    case StatementYear::Outcome::Bad:
        ctx_.prompter.inform(this, kStatementBadYear);
        medYear->setFocus();
        return;
    }
    preview(y.year);
}

void TfrmPrInsu::preview(int year)
{
    InsuranceStatementResult read;
    // Two kinds of failure are told apart: a read that breaks off is reported by loadOrReport,
    // while a read that completes but has no statement to give carries its own message in the
    // result.
    if (!loadOrReport(ctx_.prompter, this, QStringLiteral("급여 자료를 읽을 수 없습니다."),
                      [&] { read = readInsuranceStatement(ctx_.dm, kind_, year); }))
        return;
    if (!read.ok()) {
        ctx_.prompter.inform(this, read.message);
        return;
    }
    Report report;
    if (!loadOrReport(ctx_.prompter, this, QStringLiteral("납입내역을 만들 수 없습니다."),
                      [&] { report = buildInsuranceStatementReport(read.statement); }))
        return;
    // The preview and the report are locals, so both last until run() returns.
    TReportPreview preview(ctx_, report, this);
    preview.setObjectName(QStringLiteral("TfrmqPrInsu"));
    ctx_.modal.run(preview);
}
