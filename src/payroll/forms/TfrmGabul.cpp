/*
 * Records advances by date and employee, with a list of those stored and fields to enter, correct
 * or delete one. Leaving the date moves the list to that day, and leaving the name looks in the
 * store for an advance of that date and employee and brings it into the fields. Saving checks the
 * fields, writes, reads the list again with the cursor on the written row, and clears everything
 * but the date. listed_ holds the records in grid order, so the list's current row leads straight
 * to its record.
 */
#include "payroll/forms/TfrmGabul.h"

#include "data/DisplayFormat.h"
#include "ui/CurrencyEdit.h"
#include "ui/DateEdit.h"
#include "ui/DateGuard.h"
#include "ui/EntryWindowParts.h"
#include "ui/GridHelpers.h"
#include "ui/KeyNavigator.h"

#include <QDate>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString kSaveFailed = QStringLiteral("가불 항목을 저장하는중 오류가 발생하였습니다.");
const QString kDeleteFailed = QStringLiteral("가불 항목을 삭제하는중 오류가 발생하였습니다.");
// Serves both for reading the whole list and for looking up a single advance in edEmpNameExit.
const QString kUnread = QStringLiteral("가불 자료를 읽을 수 없습니다.");

}  // namespace

TfrmGabul::TfrmGabul(WindowContext &ctx, QWidget *parent)
    : EntryWindow(ctx, parent), store_(ctx.dm)
{
    setObjectName(QStringLiteral("frmGabul"));
    setWindowTitle(QStringLiteral("가불"));

    // Created in the order Enter walks through them.
    dedGabulDate = new DateEdit(this);
    dedGabulDate->setObjectName(QStringLiteral("dedGabulDate"));
    dedGabulDate->setFixedWidth(100);
    edEmpName = EntryWindowParts::employeeNameField(this, 120);
    edEmpNo = EntryWindowParts::employeeNoField(this);
    cedGabulKeum = new CurrencyEdit(QStringLiteral("#,###,##0"), this);
    cedGabulKeum->setObjectName(QStringLiteral("cedGabulKeum"));
    cedGabulKeum->setFixedWidth(120);
    edBigo = new QLineEdit(this);
    edBigo->setObjectName(QStringLiteral("edBigo"));
    edBigo->setMaxLength(40);

    makeList(240);
    // Four widths for five columns: the reason, being last, stretches over the rest.
    setupGrid(DBGrid1,
              {QStringLiteral("가불 일자"), QStringLiteral("사원번호"), QStringLiteral("사원 이름"),
               QStringLiteral("가불 금액"), QStringLiteral("가불 사유")},
              {90, 70, 90, 110});
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    makeButtons();

    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("가불 일자"), this), 0, 0);
    fields->addWidget(dedGabulDate, 0, 1, Qt::AlignLeft);
    fields->addWidget(new QLabel(QStringLiteral("사원 이름"), this), 1, 0);
    fields->addWidget(edEmpName, 1, 1, Qt::AlignLeft);
    fields->addWidget(new QLabel(QStringLiteral("사원 번호"), this), 1, 2);
    fields->addWidget(edEmpNo, 1, 3, Qt::AlignLeft);
    fields->addWidget(new QLabel(QStringLiteral("가불 금액"), this), 2, 0);
    fields->addWidget(cedGabulKeum, 2, 1, Qt::AlignLeft);
    fields->addWidget(new QLabel(QStringLiteral("가불 사유"), this), 3, 0);
    fields->addWidget(edBigo, 3, 1, 1, 4);
    fields->setColumnStretch(4, 1);

    layOut({fields});
    resize(560, 480);

    onLeave(dedGabulDate, [this] { dedGabulDateExit(); });
    // The name has two handlers: Enter opens the picker, while leaving the field looks for an
    // advance already stored.
    onLeave(edEmpName, [this] { edEmpNameExit(); });

    keys().onEnter(edEmpName, [this] { edEmpNameEnter(); });
    keys().onEnter(edBigo, [this] { btnSaveClick(); });
    keys().onEnter(DBGrid1, [this] { DBGrid1DblClick(); });
    DateGuard::watch(ctx_.prompter, this);
}


void TfrmGabul::FormShow()
{
    loadGrid();
    // Setting today's date does not move the list; that happens only when the operator leaves the
    // date field.
    dedGabulDate->setDate(QDate::currentDate());
    dedGabulDate->setFocus();
}

// currentId is the advance to put the cursor on. save() passes the id the store returned; opening
// and deleting use the default 0.
void TfrmGabul::loadGrid(qint64 currentId)
{
    readList(listed_, kUnread, [this] { return store_.rows(); });
    QList<QStringList> texts;
    for (const AdvanceRow &r : listed_)
        texts.append({r.GabulDate, r.EmpNo, r.EmpName,
                      formatMoney(r.GabulKeum, QStringLiteral("#,###")), r.Bigo});
    fillList(texts, {Qt::AlignCenter, Qt::AlignCenter, Qt::AlignLeft, Qt::AlignRight});
    placeCursor(advanceIndex(listed_, currentId));
}

void TfrmGabul::LocateGabulDate()
{
    // The date is matched as text. When no advance has that date, the cursor stays where it was.
    const int at = firstAdvanceOn(listed_, dedGabulDate->text());
    if (at >= 0)
        DBGrid1->setCurrentCell(at, 0);
}

void TfrmGabul::dedGabulDateExit()
{
    LocateGabulDate();
}

void TfrmGabul::edEmpNameExit()
{
    // The lookup needs both a valid date and a chosen employee; until then, leaving the name does
    // nothing.
    if (!dedGabulDate->isValidDate() || edEmpNo->text().trimmed().isEmpty())
        return;
    std::optional<AdvanceRow> found;
    if (!loadOrReport(ctx_.prompter, this, kUnread, [&] { found = store_.find(dedGabulDate->text(), edEmpNo->text()); }))
        return;
    // Nothing stored for this date and employee means a new advance, so the fields stay as they
    // are.
    if (!found)
        return;
    const int at = advanceIndex(listed_, found->id);
    // The lookup asks the store, not listed_, so the advance may be absent from the list as last
    // read. The cursor then stays put, but the fields are still filled.
    if (at >= 0)
        DBGrid1->setCurrentCell(at, 0);
    showRow(*found);
}

void TfrmGabul::edEmpNameEnter()
{
    // Moving the focus to the amount also leaves the name, so an employee who already has an
    // advance on this date gets it shown through edEmpNameExit.
    if (EntryWindowParts::pickEmployee(ctx_, this, edEmpName, edEmpNo))
        cedGabulKeum->setFocus();
}

// Shared by the list and the lookup on leaving the name. It overwrites all the fields, including
// an amount or reason already typed.
void TfrmGabul::showRow(const AdvanceRow &row)
{
    dedGabulDate->setText(row.GabulDate);
    edEmpName->setText(row.EmpName);
    edEmpNo->setText(row.EmpNo);
    cedGabulKeum->setValue(row.GabulKeum);
    edBigo->setText(row.Bigo);
    fieldsLoaded();
}

void TfrmGabul::DBGrid1DblClick()
{
    const int i = DBGrid1->currentRow();
    // currentRow() is -1 when no cell is current, for instance in an empty list.
    if (i >= 0 && i < listed_.size())
        showRow(listed_[i]);
}

// Date, employee and amount are checked in that order; the first one that fails is reported and
// gets the focus, and nothing is written.
void TfrmGabul::save()
{
    if (!dedGabulDate->isValidDate()) {
        ctx_.prompter.inform(this, DateGuard::badDateMessage());
        dedGabulDate->setFocus();
        return;
    }
    if (edEmpNo->text().trimmed().isEmpty() || edEmpName->text().trimmed().isEmpty()) {
        ctx_.prompter.inform(this, QStringLiteral("사원을 선택하세요 ."));
        edEmpName->setFocus();
        return;
    }
    // The amount field holds a number at all times; nothing typed reads as zero.
    if (cedGabulKeum->value().isZero()) {
        ctx_.prompter.inform(this, QStringLiteral("가불 금액을 입력하세요."));
        cedGabulKeum->setFocus();
        return;
    }
    qint64 id = 0;
    if (!writeOrReport(kSaveFailed, [&] {
            // The fields keep no id, so the row goes in with 0 even when it was loaded from the
            // list. The id that save returns is what lets loadGrid find the written row.
            id = store_.save({0, dedGabulDate->text(), edEmpNo->text(), edEmpName->text(),
                              cedGabulKeum->value(), edBigo->text()});
        }))
        return;
    // Reached only after a successful write; on failure the entries stay in the fields for another
    // try.
    loadGrid(id);
    ClearGabulFields();
    edEmpName->setFocus();
}

void TfrmGabul::deleteCurrent()
{
    // The question names the date and employee, but the removal goes by id. Unless deleteListed
    // returns true, fields and focus are left alone.
    const bool deleted = deleteListed<AdvanceRow>(
        listed_, QStringLiteral("가불항목 삭제여부 질의"),
        [](const AdvanceRow &row) {
            return row.GabulDate + QStringLiteral("일자 ") + row.EmpName
                   + QStringLiteral("사원의 가불 항목을 삭제하시겠습니까?");
        },
        [this](const AdvanceRow &row) { store_.remove(row.id); }, kDeleteFailed,
        [this] { loadGrid(); });
    if (!deleted)
        return;
    ClearGabulFields();
    edEmpName->setFocus();
}

// The date is left standing, so several advances of one day can be entered one after another;
// save() and deleteCurrent() then put the cursor in the name.
void TfrmGabul::ClearGabulFields()
{
    edEmpName->clear();
    edEmpNo->clear();
    cedGabulKeum->setValue(Money());
    edBigo->clear();
}
