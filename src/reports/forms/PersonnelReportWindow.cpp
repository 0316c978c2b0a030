/*
 * Runs a dialog that picks a range of employees and shows their report, or an empty form, in a
 * preview. The constructor builds the two range rows and finishLayout() the bottom row and outer
 * layout, so further rows can join fields_ between the two. StartBtnClick() fills a name and
 * number for either end; PrintBtnClick() has readRange() turn the numbers into records, passes
 * them to report() and opens the preview. A step that fails ends the run with the dialog still
 * open.
 */
#include "reports/forms/PersonnelReportWindow.h"

#include "reports/PersonnelRange.h"
#include "reports/forms/TReportPreview.h"
#include "ui/KeyNavigator.h"
#include "ui/LoadOrReport.h"
#include "ui/ModalRunner.h"
#include "ui/OtherWindows.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"
#include "reports/forms/SelectionWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using SelectionWidgets::button;
using SelectionWidgets::edit;

PersonnelReportWindow::PersonnelReportWindow(WindowContext &ctx, const QString &startCaption,
                                             const QString &endCaption, QWidget *parent)
    : ZezeDialog(parent), ctx_(ctx)
{
    // Created in the order Enter walks through them.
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
    // The numbers come from the employee search and are not typed. readRange() works from them,
    // not from the names, so focus skips these fields.
    for (QLineEdit *e : {StartEdit, EndEdit}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }

    fields_ = new QGridLayout;
    fields_->addWidget(new QLabel(startCaption, this), 0, 0);
    fields_->addWidget(Name1Edit, 0, 1);
    fields_->addWidget(StartBtn, 0, 2);
    fields_->addWidget(StartEdit, 0, 3);
    fields_->addWidget(new QLabel(endCaption, this), 1, 0);
    fields_->addWidget(Name2Edit, 1, 1);
    fields_->addWidget(EndBtn, 1, 2);
    fields_->addWidget(EndEdit, 1, 3);
    // The empty fifth column takes the spare width, which keeps the fields together at the left.
    fields_->setColumnStretch(4, 1);

    connect(StartBtn, &QPushButton::clicked, this, [this] { StartBtnClick(false); });
    connect(EndBtn, &QPushButton::clicked, this, [this] { StartBtnClick(true); });
    keys().onEnter(Name1Edit, [this] { StartBtnClick(false); });
    keys().onEnter(Name2Edit, [this] { StartBtnClick(true); });
}

// Needed once after construction: until then fields_ belongs to no layout and MunSerCB, which
// afterRange() returns, does not exist.
void PersonnelReportWindow::finishLayout()
{
    MunSerCB = new QCheckBox(QStringLiteral("빈 문서로 양식을 출력"), this);
    MunSerCB->setObjectName(QStringLiteral("MunSerCB"));
    PrintBtn = button(QStringLiteral("인쇄"), QStringLiteral("PrintBtn"), this);
    CloseBtn = button(QStringLiteral("종 료"), QStringLiteral("CloseBtn"), this);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(MunSerCB);
    buttons->addStretch();
    buttons->addWidget(PrintBtn);
    buttons->addWidget(CloseBtn);

    auto *main = new QVBoxLayout(this);
    main->addLayout(fields_);
    main->addLayout(buttons);

    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(CloseBtn, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
    keys().onEnter(MunSerCB, [this] { PrintBtnClick(); });
}

QWidget *PersonnelReportWindow::afterRange() const
{
    return MunSerCB;
}

void PersonnelReportWindow::FormShow()
{
    Name1Edit->setFocus();
}

// Serves both ends: false fills the start and moves on to the second name, true fills the end and
// moves on to afterRange(). When nobody is chosen, name and number are both cleared, so an earlier
// number cannot remain beside an empty name, and focus still moves on.
void PersonnelReportWindow::StartBtnClick(bool end)
{
    QLineEdit *name = end ? Name2Edit : Name1Edit;
    const EmployeeSearchResult found = ctx_.windows.pickEmployee(ctx_, this, name->text());
    name->setText(found.chosen() ? found.FindEmpName : QString());
    (end ? EndEdit : StartEdit)->setText(found.chosen() ? found.FindEmpNo : QString());
    (end ? afterRange() : static_cast<QWidget *>(Name2Edit))->setFocus();
}

// Gives nullopt whenever the run has to stop, and otherwise a list with at least one employee, so
// report() needs no case for an empty one.
std::optional<QList<PersonnelRecords>> PersonnelReportWindow::readRange()
{
    const PersonnelRange range = selectPersonnelRange(StartEdit->text(), EndEdit->text());
    if (!range.ok()) {
        ctx_.prompter.inform(this, range.message());
        (range.outcome == PersonnelRange::Outcome::NoStart ? Name1Edit : Name2Edit)->setFocus();
        return std::nullopt;
    }
    // With 0012 as start and 0003 as end, a range.first of 0003 differs from the start field and
    // the names are exchanged. The numbers follow below from the range itself. Trimming keeps
    // stray spaces from looking like a reversed range.
    if (range.first != StartEdit->text().trimmed()) {
        // Backwards: both ends change places, names with their numbers.
        const QString name = Name1Edit->text();
        Name1Edit->setText(Name2Edit->text());
        Name2Edit->setText(name);
    }
    StartEdit->setText(range.first);
    EndEdit->setText(range.last);
    QList<PersonnelRecords> records;
    if (!loadOrReport(ctx_.prompter, this, QStringLiteral("인사 자료를 읽을 수 없습니다."), [&] {
            records = readPersonnelRecords(
                ctx_.dm, PersonnelMasters::inRange(ctx_.dm, range.first, range.last));
        }))
        return std::nullopt;
    if (records.isEmpty()) {
        ctx_.prompter.inform(this, kRangeNoEmployee);
        Name1Edit->setFocus();
        return std::nullopt;
    }
    return records;
}

void PersonnelReportWindow::PrintBtnClick()
{
    Report pages;
    // A blank form needs no employees, so the range and checkFields() are left out.
    if (MunSerCB->isChecked()) {
        if (!loadOrReport(ctx_.prompter, this, QStringLiteral("양식을 만들 수 없습니다."),
                          [&] { pages = blankReport(); }))
            return;
    } else {
        // Checked before readRange(), so a refused field costs no database read and leaves the
        // range fields as they are.
        if (!checkFields())
            return;
        const auto records = readRange();
        if (!records)
            return;
        if (!loadOrReport(ctx_.prompter, this, QStringLiteral("출력물을 만들 수 없습니다."),
                          [&] { pages = report(*records); }))
            return;
    }
    // Declared after pages and therefore destroyed before it, so the report outlasts the preview
    // that shows it.
    TReportPreview preview(ctx_, pages, this);
    preview.setObjectName(previewName());
    ctx_.modal.run(preview);
}
