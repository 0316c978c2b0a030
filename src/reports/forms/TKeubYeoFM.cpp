/*
 * Selects the payslips of one month for a range of employees and sends them to a preview, an Excel
 * workbook or a folder of pictures. All three commands start with selectedRows, which checks the
 * fields and reads the rows; the preview and the pictures then share payslipReport, while the
 * workbook is written straight from the rows. Both exports run on the window's own thread, between
 * a showProgress call with a total and one with 0, and progressed draws the steps between. Any
 * step that fails or is declined tells the operator where needed and ends the command.
 */
#include "reports/forms/TKeubYeoFM.h"

#include "data/DbError.h"
#include "data/TdmZeze.h"
#include "payroll/PayrollRun.h"
#include "reports/PayslipData.h"
#include "reports/PayslipPages.h"
#include "reports/PayslipPictures.h"
#include "reports/PayslipWorkbook.h"
#include "reports/forms/TReportPreview.h"
#include "ui/KeyNavigator.h"
#include "ui/MaskedEdit.h"
#include "ui/LoadOrReport.h"
#include "ui/ModalRunner.h"
#include "ui/OtherWindows.h"
#include "ui/Prompter.h"
#include "ui/SaveTarget.h"
#include "ui/WindowContext.h"
#include "reports/forms/SelectionWidgets.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using SelectionWidgets::button;
using SelectionWidgets::edit;

TKeubYeoFM::TKeubYeoFM(WindowContext &ctx, QWidget *parent) : ZezeDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("KeubYeoFM"));
    setWindowTitle(QStringLiteral("급여 명세표"));

    // Created in the order Enter walks through them.
    MonthEdit = new MaskedEdit(QStringLiteral("9999-99"), this);
    MonthEdit->setObjectName(QStringLiteral("MonthEdit"));
    MonthEdit->setFixedWidth(80);
    Name1Edit = edit(QStringLiteral("Name1Edit"), 110, this);
    Name1Edit->setMaxLength(20);
    StartBtn = button(QStringLiteral("..."), QStringLiteral("StartBtn"), this);
    StartBtn->setFixedWidth(30);
    StartEdit = edit(QStringLiteral("StartEdit"), 60, this);
    Name2Edit = edit(QStringLiteral("Name2Edit"), 110, this);
    Name2Edit->setMaxLength(20);
    EndBtn = button(QStringLiteral("..."), QStringLiteral("EndBtn"), this);
    EndBtn->setFixedWidth(30);
    EndEdit = edit(QStringLiteral("EndEdit"), 60, this);
    // The two numbers are what selects the rows; the names beside them are not passed to
    // selectPayslips. Being read-only, the numbers change through the picker, apart from the
    // trimming in selectedRows.
    for (QLineEdit *e : {StartEdit, EndEdit}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    rbLegal = new QRadioButton(QStringLiteral("법정 명세서"), this);
    rbLegal->setObjectName(QStringLiteral("rbLegal"));
    rbLegal->setChecked(true);
    rbClassic = new QRadioButton(QStringLiteral("기존 양식"), this);
    rbClassic->setObjectName(QStringLiteral("rbClassic"));
    PrintBtn = button(QStringLiteral("검색"), QStringLiteral("PrintBtn"), this);
    BtnPicture = button(QStringLiteral("JPG 변환"), QStringLiteral("BtnPicture"), this);
    btnExcel = button(QStringLiteral("엑셀변환"), QStringLiteral("btnExcel"), this);
    CloseBtn = button(QStringLiteral("종 료"), QStringLiteral("CloseBtn"), this);

    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("해  당  월"), this), 0, 0);
    fields->addWidget(MonthEdit, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("시 작  코 드"), this), 1, 0);
    fields->addWidget(Name1Edit, 1, 1);
    fields->addWidget(StartBtn, 1, 2);
    fields->addWidget(StartEdit, 1, 3);
    fields->addWidget(new QLabel(QStringLiteral("마지막 코드"), this), 2, 0);
    fields->addWidget(Name2Edit, 2, 1);
    fields->addWidget(EndBtn, 2, 2);
    fields->addWidget(EndEdit, 2, 3);
    fields->addWidget(new QLabel(QStringLiteral("양        식"), this), 3, 0);
    auto *choice = new QHBoxLayout;
    choice->addWidget(rbLegal);
    choice->addWidget(rbClassic);
    choice->addStretch();
    fields->addLayout(choice, 3, 1, 1, 3);
    fields->setColumnStretch(4, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {PrintBtn, BtnPicture, btnExcel, CloseBtn})
        buttons->addWidget(b);

    // Shown while an export runs.
    PlDisplay = new QWidget(this);
    PlDisplay->setObjectName(QStringLiteral("PlDisplay"));
    auto *pl = new QVBoxLayout(PlDisplay);
    lblDisplay_ = new QLabel(QStringLiteral("엑셀로 변환중입니다.  잠시 대기하세요."), PlDisplay);
    lblDisplay_->setObjectName(QStringLiteral("lblDisplay"));
    pl->addWidget(lblDisplay_);
    ProgressBar1 = new QProgressBar(PlDisplay);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    pl->addWidget(ProgressBar1);
    PlDisplay->hide();

    auto *main = new QVBoxLayout(this);
    main->addLayout(fields);
    main->addWidget(PlDisplay);
    main->addLayout(buttons);

    connect(StartBtn, &QPushButton::clicked, this, [this] { StartBtnClick(false); });
    connect(EndBtn, &QPushButton::clicked, this, [this] { StartBtnClick(true); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(BtnPicture, &QPushButton::clicked, this, [this] { BtnPictureClick(); });
    connect(btnExcel, &QPushButton::clicked, this, [this] { btnExcelClick(); });
    connect(CloseBtn, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
    // Enter in a name field moves on like everywhere (the character is never typed); the
    // picker is opened with "...".
    keys().setArrowFields({MonthEdit, Name1Edit, StartBtn, Name2Edit, EndBtn, rbLegal, rbClassic, PrintBtn,
                           BtnPicture, btnExcel, CloseBtn});
    // Kept as a replaceable function; btnExcelClick relies on its result to know whether the
    // workbook was opened.
    openFile = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

// Read from the radio buttons at each call and not stored. The rows are read for one layout and
// later built or written with another call to this, so the choice must not change in between.
PayslipLayout TKeubYeoFM::payslipLayout() const
{
    return rbClassic->isChecked() ? PayslipLayout::Classic : PayslipLayout::Legal;
}

void TKeubYeoFM::FormShow()
{
    // The rows are read when the payslips are asked for; nothing to open before. The month
    // offered is the one last calculated, which is the one whose payslips are wanted next.
    const QDate month = offeredPayMonth(ctx_.dm, QDate::currentDate());
    // Capital MM is the month in Qt's format, where mm would be minutes; a date in March 2025
    // gives "2025-03", which fits the mask.
    MonthEdit->setText(month.toString(QStringLiteral("yyyy-MM")));
    MonthEdit->setFocus();
}

void TKeubYeoFM::StartBtnClick(bool end)
{
    QLineEdit *name = end ? Name2Edit : Name1Edit;
    const EmployeeSearchResult found = ctx_.windows.pickEmployee(ctx_, this, name->text());
    // A picker closed without a choice leaves name, number and focus as they were.
    if (!found.chosen())
        return;
    name->setText(found.FindEmpName);
    (end ? EndEdit : StartEdit)->setText(found.FindEmpNo);
    // The last employee completes the range, so the focus returns to the month; after the first
    // one it is not moved here.
    if (end)
        MonthEdit->setFocus();
}

// The selection is returned together with the rows because the report, the workbook and the file
// names need its month later. A returned value has at least one row.
std::optional<TKeubYeoFM::Selected> TKeubYeoFM::selectedRows()
{
    Selected out;
    out.selection = selectPayslips({MonthEdit->text(), StartEdit->text(), EndEdit->text()});
    // The fields are tidied before the outcome is looked at, so they end up trimmed even when the
    // selection is refused.
    StartEdit->setText(StartEdit->text().trimmed());
    EndEdit->setText(EndEdit->text().trimmed());
    const PayslipSelection &s = out.selection;
    if (!s.ok()) {
        // An outcome without a message stops the command silently, though an empty month still
        // gets the focus.
        if (!s.message.isEmpty())
            ctx_.prompter.inform(this, s.message);
        if (s.outcome == PayslipSelection::Outcome::EmptyMonth)
            MonthEdit->setFocus();
        return std::nullopt;
    }
    if (!loadOrReport(ctx_.prompter, this, QStringLiteral("급여 자료를 읽을 수 없습니다."),
                      [&] { out.rows = readPayslips(ctx_.dm, s, payslipLayout()); }))
        return std::nullopt;
    // Stopping here keeps an empty report or workbook from being made and spares the callers a
    // check of their own.
    if (out.rows.isEmpty()) {
        ctx_.prompter.inform(this, kPayslipNoRows);
        return std::nullopt;
    }
    return out;
}

std::optional<Report> TKeubYeoFM::payslipReport(const Selected &selected)
{
    Report report;
    if (!loadOrReport(ctx_.prompter, this, QStringLiteral("급여 명세서를 만들 수 없습니다."), [&] {
            report = buildPayslips(payslipLayout(), selected.rows, ctx_.dm.caches(), selected.selection);
        }))
        return std::nullopt;
    return report;
}

void TKeubYeoFM::PrintBtnClick()
{
    const auto selected = selectedRows();
    if (!selected)
        return;
    const auto report = payslipReport(*selected);
    if (!report)
        return;
    TReportPreview preview(ctx_, *report, this);
    preview.setObjectName(QStringLiteral("KeubYeoPrFM"));
    ctx_.modal.run(preview);
}

// A positive total opens the panel and 0 closes it. With 12 rows the first call sets the range to
// 0..12, saves the window size and shows the panel; the closing call hides it, resizes to the
// saved size and clears that. Each opening call therefore needs a closing one before control goes
// back to the operator.
void TKeubYeoFM::showProgress(const QString &text, int total)
{
    lblDisplay_->setText(text);
    ProgressBar1->setRange(0, total);
    ProgressBar1->setValue(0);
    // The panel makes the window taller while it shows; hidden again, the window takes back
    // the size it had, so that no field or button stays moved.
    if (total > 0 && PlDisplay->isHidden())
        sizeBeforeProgress_ = size();
    PlDisplay->setVisible(total > 0);
    // No events run during an export, so the panel is placed and drawn here and now.
    layout()->activate();
    // This follows the layout's activation because the hidden panel must first drop out of the
    // minimum size, or the window could not shrink back. The invalid QSize set afterwards means
    // that nothing is saved, so a further closing call resizes nothing.
    if (total <= 0 && sizeBeforeProgress_.isValid()) {
        resize(sizeBeforeProgress_);
        sizeBeforeProgress_ = QSize();
    }
    repaint();
}

void TKeubYeoFM::progressed(int done)
{
    ProgressBar1->setValue(done);
    // Drawn at once; no events run, so nothing else can start meanwhile.
    PlDisplay->repaint();
}

std::optional<QString> TKeubYeoFM::chooseWorkbookFile(const QString &payMonth)
{
    // Folder and file name are joined without a separator, so programFolder has to end with one.
    QFileDialog dialog(this, QStringLiteral("엑셀 파일로 저장"),
                       ctx_.programFolder + QStringLiteral("급여명세서 %1.xlsx").arg(payMonth),
                       QStringLiteral("엑셀 파일 (*.xlsx)"));
    dialog.setObjectName(QStringLiteral("SaveXlsxDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added when the operator types a name without an extension: "may" becomes "may.xlsx".
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    // Asked through the prompter, in Korean, by the output guard, whatever dialog the desktop
    // shows.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (ctx_.modal.run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The path to write is the one saveTarget returns, not the one picked in the dialog; an empty
    // result ends the export.
    return saveTarget(ctx_, this, dialog.selectedFiles().first(), OutputKind::Workbook);
}

void TKeubYeoFM::btnExcelClick()
{
    // The rows are read before a file is asked for, so a refused or empty selection never gets as
    // far as the save dialog.
    const auto selected = selectedRows();
    if (!selected)
        return;
    const auto file = chooseWorkbookFile(selected->selection.payMonth);
    if (!file)
        return;
    showProgress(QStringLiteral("엑셀로 변환중입니다.  잠시 대기하세요."), int(selected->rows.size()));
    QString error;
    const bool written = writePayslipWorkbook(selected->rows, ctx_.dm.caches(),
                                              selected->selection, payslipLayout(), *file, &error,
                                              [this](int done) { progressed(done); });
    // The panel is closed before the result is looked at, so success and failure both restore the
    // window and no message appears over a stale progress bar.
    showProgress({}, 0);
    if (!written) {
        ctx_.prompter.inform(this, QStringLiteral("자료를 엑셀로 변환 중 오류가 발생하였습니다.\r") + error);
        return;
    }
    // By now the workbook is saved, so failing to open it is no export error; the message just
    // says where the file is.
    if (!openFile(QUrl::fromLocalFile(*file)))
        ctx_.prompter.inform(this, QStringLiteral("%1에 저장하였습니다.\r이 파일을 열 프로그램을 찾지 못해 "
                                                  "열지 않았습니다.")
                                       .arg(QDir::toNativeSeparators(*file)));
}

void TKeubYeoFM::BtnPictureClick()
{
    exportPictures(PayslipPictures::folderFor(ctx_.programFolder));
}

void TKeubYeoFM::exportPictures(const QString &chosen)
{
    const auto selected = selectedRows();
    if (!selected)
        return;
    const QString &payMonth = selected->selection.payMonth;
    // The pages are built before the folder is touched, so a report that cannot be made leaves the
    // earlier pictures in place.
    const auto report = payslipReport(*selected);
    if (!report)
        return;
    const auto target = saveTarget(ctx_, this, chosen, OutputKind::PictureFolder);
    if (!target)
        return;
    const QString &folder = *target;
    // Messages show the folder that was asked for, while the files are read, removed and written
    // in the one saveTarget returned.
    const QString shown = QDir::toNativeSeparators(QDir::cleanPath(chosen));
    QString error;
    // An empty optional means the folder could not be examined, with the reason in error; an empty
    // list means there are no earlier pictures of this month, and then no question is asked.
    const auto earlier = PayslipPictures::existingSet(folder, payMonth, &error);
    if (!earlier) {
        ctx_.prompter.inform(this, error);
        return;
    }
    // The old set goes first, so no page of an employee left out this time remains.
    if (!earlier->isEmpty()) {
        // The start of the first picture's name stands for the whole set in the question. The
        // three values go into one arg call, which replaces them in a single pass, so a "%2"
        // inside the folder's path is not taken for a placeholder.
        const QString question = QStringLiteral("%1 폴더에 %2 그림 %3개가 이미 있습니다.\r"
                                                "지우고 새로 만드시겠습니까?")
                                     .arg(shown, PayslipPictures::fileName(payMonth, 1).left(8),
                                          QString::number(earlier->size()));
        if (!ctx_.prompter.askDestructive(this, QStringLiteral("JPG 변환"), question))
            return;
        // When the old set cannot be removed the export stops here, before writing, so new pages
        // are not mixed with what remains.
        if (!PayslipPictures::removeSet(folder, payMonth, &error)) {
            ctx_.prompter.inform(this, error);
            return;
        }
    }
    // Progress counts pages here, whereas the workbook export counts rows.
    showProgress(QStringLiteral("그림으로 변환중입니다.  잠시 대기하세요."), int(report->pages.size()));
    const PayslipPictures::Outcome out =
        PayslipPictures::write(*report, folder, payMonth, [this](int done) { progressed(done); });
    showProgress({}, 0);
    // The panel is already hidden at this point, and the failure text is made by the outcome
    // itself from the folder actually written to.
    if (!out.ok()) {
        ctx_.prompter.inform(this, QStringLiteral("그림으로 변환 중 오류가 발생하였습니다.\r") +
                                       out.failure(folder));
        return;
    }
    ctx_.prompter.inform(this, QStringLiteral("%1 폴더에 저장되었습니다. (그림 %2장)")
                                   .arg(shown, QString::number(out.written)));
}
