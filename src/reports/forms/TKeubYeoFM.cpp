#include "reports/forms/TKeubYeoFM.h"

#include "data/DbError.h"
#include "data/TdmZeze.h"
#include "payroll/PayrollRun.h"
#include "reports/PayslipData.h"
#include "reports/PayslipReport.h"
#include "reports/forms/TReportPreview.h"
#include "ui/KeyNavigator.h"
#include "ui/MaskedEdit.h"
#include "ui/LoadOrReport.h"
#include "ui/ModalRunner.h"
#include "ui/OtherWindows.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton *button(const QString &caption, const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QLineEdit *edit(const QString &name, int width, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setFixedWidth(width);
    return e;
}

}  // namespace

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
    for (QLineEdit *e : {StartEdit, EndEdit}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    PrintBtn = button(QStringLiteral("검색"), QStringLiteral("PrintBtn"), this);
    BtnPicture = button(QStringLiteral("JPG 변환"), QStringLiteral("BtnPicture"), this);
    btnExcel = button(QStringLiteral("엑셀변환"), QStringLiteral("btnExcel"), this);
    CloseBtn = button(QStringLiteral("종 료"), QStringLiteral("CloseBtn"), this);
    // The picture and workbook exports come later.
    BtnPicture->setEnabled(false);
    btnExcel->setEnabled(false);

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
    fields->setColumnStretch(4, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {PrintBtn, BtnPicture, btnExcel, CloseBtn})
        buttons->addWidget(b);

    // Shown while the workbook export runs.
    PlDisplay = new QWidget(this);
    PlDisplay->setObjectName(QStringLiteral("PlDisplay"));
    auto *pl = new QVBoxLayout(PlDisplay);
    pl->addWidget(new QLabel(QStringLiteral("엑셀로 변환중입니다.  잠시 대기하세요."), PlDisplay));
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
    connect(CloseBtn, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
    // Enter in a name field moves on like everywhere (the character is never typed); the
    // picker is opened with "...".
    keys().setArrowFields({MonthEdit, Name1Edit, StartBtn, Name2Edit, EndBtn, PrintBtn,
                           CloseBtn});
}


void TKeubYeoFM::FormShow()
{
    // The rows are read when the payslips are asked for; nothing to open before. The month
    // offered is the one last calculated, which is the one whose payslips are wanted next.
    const QDate month = offeredPayMonth(ctx_.dm, QDate::currentDate());
    MonthEdit->setText(month.toString(QStringLiteral("yyyy-MM")));
    MonthEdit->setFocus();
}

void TKeubYeoFM::StartBtnClick(bool end)
{
    QLineEdit *name = end ? Name2Edit : Name1Edit;
    const EmployeeSearchResult found = ctx_.windows.pickEmployee(ctx_, this, name->text());
    if (!found.chosen())
        return;
    name->setText(found.FindEmpName);
    (end ? EndEdit : StartEdit)->setText(found.FindEmpNo);
    if (end)
        MonthEdit->setFocus();
}

void TKeubYeoFM::PrintBtnClick()
{
    const PayslipSelection s =
        selectPayslips({MonthEdit->text(), StartEdit->text(), EndEdit->text()});
    StartEdit->setText(StartEdit->text().trimmed());
    EndEdit->setText(EndEdit->text().trimmed());
    if (!s.ok()) {
        if (!s.message.isEmpty())
            ctx_.prompter.inform(this, s.message);
        if (s.outcome == PayslipSelection::Outcome::EmptyMonth)
            MonthEdit->setFocus();
        return;
    }
    QList<PayslipRow> rows;
    if (!loadOrReport(ctx_.prompter, this, QStringLiteral("급여 자료를 읽을 수 없습니다."),
                      [&] { rows = readPayslips(ctx_.dm, s); }))
        return;
    if (rows.isEmpty()) {
        ctx_.prompter.inform(this, kPayslipNoRows);
        return;
    }
    Report report;
    if (!loadOrReport(ctx_.prompter, this, QStringLiteral("급여 명세서를 만들 수 없습니다."),
                      [&] { report = buildPayslipReport(rows, ctx_.dm.caches(), s.title); }))
        return;
    TReportPreview preview(ctx_, report, this);
    preview.setObjectName(QStringLiteral("KeubYeoPrFM"));
    ctx_.modal.run(preview);
}
