/*
 * Previews an address book for a range of employee numbers, optionally limited by a check box that
 * starts ticked. Each end of the range pairs a name field, where the picker starts, with a number
 * field; only the numbers go into the request. PrintBtnClick reads the rows with readAddressBook,
 * lays them out with buildAddressBookReport and shows the result in a modal preview.
 */
#include "reports/forms/TSaWonJuSoFM.h"

#include "reports/AddressBookData.h"
#include "reports/AddressBookReport.h"
#include "reports/forms/TReportPreview.h"
#include "ui/EntryWindowParts.h"
#include "ui/KeyNavigator.h"
#include "ui/LoadOrReport.h"
#include "ui/ModalRunner.h"
#include "ui/WindowContext.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace EntryWindowParts;

namespace {

// Both ends of the range are built here, so a change to the width or the hint reaches both.
QLineEdit *nameField(QWidget *window, const QString &name)
{
    QLineEdit *e = employeeNameField(window, 110);
    e->setObjectName(name);
    e->setToolTip(QStringLiteral("사원코드를 입력하세요."));
    return e;
}

// The text of the two fields made here is what PrintBtnClick sends as the range.
QLineEdit *numberField(QWidget *window, const QString &name)
{
    QLineEdit *e = employeeNoField(window);
    e->setObjectName(name);
    return e;
}

}  // namespace

TSaWonJuSoFM::TSaWonJuSoFM(WindowContext &ctx, QWidget *parent) : ZezeDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("SaWonJuSoFM"));
    setWindowTitle(QStringLiteral("사원 주소록"));

    // Created in the order Enter walks through them.
    Name1Edit = nameField(this, QStringLiteral("Name1Edit"));
    StartBtn = button(this, "StartBtn", QStringLiteral("..."));
    StartEdit = numberField(this, QStringLiteral("StartEdit"));
    Name2Edit = nameField(this, QStringLiteral("Name2Edit"));
    EndBtn = button(this, "EndBtn", QStringLiteral("..."));
    EndEdit = numberField(this, QStringLiteral("EndEdit"));
    cbSawon = new QCheckBox(QStringLiteral("현 재직 사원만 출력"), this);
    cbSawon->setObjectName(QStringLiteral("cbSawon"));
    // Set here and not in FormShow, so showing the form again would not undo the operator's
    // choice.
    cbSawon->setChecked(true);
    PrintBtn = button(this, "PrintBtn", QStringLiteral("인쇄"));
    CloseBtn = button(this, "CloseBtn", QStringLiteral("종 료"));
    for (QPushButton *b : {StartBtn, EndBtn, PrintBtn, CloseBtn})
        b->setAutoDefault(false);
    StartBtn->setFixedWidth(30);
    EndBtn->setFixedWidth(30);

    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("시작 코드"), this), 0, 0);
    fields->addWidget(Name1Edit, 0, 1);
    fields->addWidget(StartBtn, 0, 2);
    fields->addWidget(StartEdit, 0, 3);
    fields->addWidget(new QLabel(QStringLiteral("마지막코드"), this), 1, 0);
    fields->addWidget(Name2Edit, 1, 1);
    fields->addWidget(EndBtn, 1, 2);
    fields->addWidget(EndEdit, 1, 3);
    fields->addWidget(cbSawon, 2, 1, 1, 3);
    // Column 4 holds no widget; it takes the spare width and keeps the fields together on the
    // left.
    fields->setColumnStretch(4, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(PrintBtn);
    buttons->addWidget(CloseBtn);

    auto *main = new QVBoxLayout(this);
    main->addLayout(fields);
    main->addLayout(buttons);

    connect(StartBtn, &QPushButton::clicked, this, [this] { StartBtnClick(false); });
    connect(EndBtn, &QPushButton::clicked, this, [this] { StartBtnClick(true); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(CloseBtn, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
    // With these bindings Enter alone can run the whole form: pick the start, pick the end, then
    // print from the check box.
    keys().onEnter(Name1Edit, [this] { StartBtnClick(false); });
    keys().onEnter(Name2Edit, [this] { StartBtnClick(true); });
    keys().onEnter(cbSawon, [this] { PrintBtnClick(); });
}

void TSaWonJuSoFM::FormShow()
{
    Name1Edit->setFocus();
}

// One handler serves both ends, with end choosing the name and number pair. A cancelled pick
// leaves the focus alone; otherwise it moves on to the second name, or to the check box after the
// last. The cast gives both branches of the conditional a common type.
void TSaWonJuSoFM::StartBtnClick(bool end)
{
    if (!pickEmployee(ctx_, this, end ? Name2Edit : Name1Edit, end ? EndEdit : StartEdit))
        return;
    (end ? static_cast<QWidget *>(cbSawon) : Name2Edit)->setFocus();
}

void TSaWonJuSoFM::PrintBtnClick()
{
    // The numbers go on as typed, with no check here. The date is taken at each press, as ISO text
    // such as 2024-03-05.
    const AddressBookRequest request{StartEdit->text(), EndEdit->text(), cbSawon->isChecked(),
                                     QDate::currentDate().toString(Qt::ISODate)};
    QList<AddressBookRow> rows;
    if (!loadOrReport(ctx_.prompter, this, QStringLiteral("사원 자료를 읽을 수 없습니다."),
                      [&] { rows = readAddressBook(ctx_.dm, request); }))
        return;
    // Built in a second guarded step, so a layout failure gets its own message, distinct from a
    // failed read.
    Report report;
    if (!loadOrReport(ctx_.prompter, this, QStringLiteral("사원 주소록을 만들 수 없습니다."),
                      [&] { report = buildAddressBookReport(rows); }))
        return;
    TReportPreview preview(ctx_, report, this);
    preview.setObjectName(QStringLiteral("TSaWonJuSoPrFM"));
    ctx_.modal.run(preview);
}
