/*
 * Shows stored attendance rows in a read-only grid, first all of them and then those matching a
 * span of dates and an employee. A search goes from the date check through buildInquiry to
 * runInquiry, and the rows found pass through showRows, which keeps listed_ and the grid in step.
 * Choosing an employee in the picker starts the same search as the button. A database error is
 * reported and leaves the previous rows on screen.
 */
#include "attendance/forms/TfrmGTShow.h"

#include "attendance/AttendanceInquiry.h"
#include "attendance/forms/TfrmGunTaeIn.h"
#include "data/DbError.h"
#include "ui/DateEdit.h"
#include "ui/DateGuard.h"
#include "ui/EntryWindowParts.h"
#include "ui/KeyNavigator.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"
#include "ui/LoadOrReport.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kReadFailed = QStringLiteral("근태사항을 읽는중 오류가 발생하였습니다.");

}  // namespace

TfrmGTShow::TfrmGTShow(WindowContext &ctx, QWidget *parent) : ZezeDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("frmGTShow"));
    setWindowTitle(QStringLiteral("근태 조회"));

    // Created in the order Enter walks through them.
    ded1 = new DateEdit(this);
    ded1->setObjectName(QStringLiteral("ded1"));
    ded1->setFixedWidth(100);
    ded2 = new DateEdit(this);
    ded2->setObjectName(QStringLiteral("ded2"));
    ded2->setFixedWidth(100);
    edEmpName = EntryWindowParts::employeeNameField(this, 110);
    edEmpNo = EntryWindowParts::employeeNoField(this);
    btnSearch = EntryWindowParts::button(this, "btnSearch", QStringLiteral("조회(F2)"));
    btnClose = EntryWindowParts::button(this, "btnClose", QStringLiteral("닫기(F9)"));
    DBGrid1 = new QTableWidget(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The titles must stand in the column order that fillGunTaeGrid writes: date, number, name,
    // three marks, six times.
    setupGunTaeGrid(DBGrid1, {QStringLiteral("근태 일자"), QStringLiteral("사원 번호"),
                              QStringLiteral("사원 이름"), QStringLiteral("결근"),
                              QStringLiteral("지각"), QStringLiteral("조퇴"),
                              QStringLiteral("차감 시간"), QStringLiteral("연장 시간"),
                              QStringLiteral("야근 시간"), QStringLiteral("휴일근로시간"),
                              QStringLiteral("휴일연장시간"), QStringLiteral("휴일야간시간")});
    DBGrid1->setMinimumHeight(300);

    auto *span = new QGroupBox(QStringLiteral("근태 일자"), this);
    auto *sl = new QHBoxLayout(span);
    sl->addWidget(ded1);
    sl->addWidget(new QLabel(QStringLiteral("~"), span));
    sl->addWidget(ded2);

    auto *employee = new QGroupBox(QStringLiteral("사원 선택"), this);
    auto *el = new QHBoxLayout(employee);
    el->addWidget(new QLabel(QStringLiteral("사원 이름"), employee));
    el->addWidget(edEmpName);
    el->addWidget(new QLabel(QStringLiteral("사원 번호"), employee));
    el->addWidget(edEmpNo);

    auto *top = new QHBoxLayout;
    top->addWidget(span);
    top->addWidget(employee);
    top->addStretch();
    top->addWidget(btnSearch, 0, Qt::AlignBottom);
    top->addWidget(btnClose, 0, Qt::AlignBottom);

    auto *main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(DBGrid1, 1);
    resize(880, 500);

    // The same handler serves the button and its function key, so both ways run the same checks.
    EntryWindowParts::bindButton(this, btnSearch, Qt::Key_F2, [this] { btnSearchClick(); });
    EntryWindowParts::bindButton(this, btnClose, Qt::Key_F9, [this] { btnCloseClick(); });
    keys().onEnter(edEmpName, [this] { edEmpNameEnter(); });
    DateGuard::watch(ctx_.prompter, this);
}


// The list is stored before the grid is filled from it, so listed() and the grid show the same
// rows. The cursor goes to the first row, if there is one.
void TfrmGTShow::showRows(const QList<GunTaeDay> &rows)
{
    listed_ = rows;
    fillGunTaeGrid(DBGrid1, listed_);
    if (!listed_.isEmpty())
        DBGrid1->setCurrentCell(0, 0);
}

void TfrmGTShow::FormShow()
{
    try {
        // The query runs before showRows is entered, so an exception leaves listed_ and the grid
        // as they were.
        showRows(allAttendance(ctx_.dm));
    } catch (const DbError &e) {
        reportFailure(ctx_.prompter, this, kReadFailed, e);
    }
    // Reached after a failed read too, so the operator can go on to a search.
    ded1->setFocus();
}

void TfrmGTShow::edEmpNameEnter()
{
    // False from the picker means there is no employee to search for, and the rows stay as they
    // are.
    if (EntryWindowParts::pickEmployee(ctx_, this, edEmpName, edEmpNo))
        btnSearchClick();
}

void TfrmGTShow::btnSearchClick()
{
    if (!DateGuard::check(ctx_.prompter, this, {ded1, ded2}))
        return;
    const auto query = buildInquiry({ded1->text(), ded2->text(), edEmpNo->text()});
    // No condition counts, so the rows and the focus stay as they are.
    if (!query)
        return;
    try {
        showRows(runInquiry(ctx_.dm, *query));
    } catch (const DbError &e) {
        reportFailure(ctx_.prompter, this, kReadFailed, e);
        // Without this return the focus would be moved according to the rows of an earlier search.
        return;
    }
    // With nothing found the operator is put back at the name to try another employee; otherwise
    // the grid takes the keys for moving through the rows.
    if (listed_.isEmpty())
        edEmpName->setFocus();
    else
        DBGrid1->setFocus();
}

void TfrmGTShow::btnCloseClick()
{
    close();
}
