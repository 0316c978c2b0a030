/*
 * Enters, corrects and deletes the attendance of one employee on one day, above a list of stored
 * rows. Date and employee number together identify a row: leaving the name field or
 * double-clicking the list brings an existing one into the fields through ShowGunTae, and entered
 * turns the fields back into a row for the store. Rows shown in the grid come from listed_, which
 * loadGrid refreshes after a change, so grid positions can be used as list positions. The two grid
 * functions at the top also serve the inquiry window.
 */
#include "attendance/forms/TfrmGunTaeIn.h"

#include "data/TdmZeze.h"
#include "ui/DateEdit.h"
#include "ui/DateGuard.h"
#include "ui/EntryWindowParts.h"
#include "ui/GridHelpers.h"
#include "ui/KeyNavigator.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kListUnread = QStringLiteral("근태 자료를 읽을 수 없습니다.");
const QString kDayUnread = QStringLiteral("이 사원의 이날 근태를 읽을 수 없습니다.");

const QString kBadDate = DateGuard::badDateMessage();
const QString kNoEmployee = QStringLiteral("근태기록할 사원을 선택해 주세요.");
const QString kSaveFailed = QStringLiteral("근태사항을 저장하는중 오류가 발생하였습니다.");
const QString kDeleteFailed = QStringLiteral("근태사항을 삭제하는중 오류가 발생하였습니다.");

// Captions of the six times, in the order of kGunTaeTimeColumns.
const char *const kTimeCaptions[6] = {"차감시간(시급제)", "평일연장근로시간", "평일야간근로시간",
                                      "휴일정상근로",     "휴일연장근로",     "휴일야간근로"};

// A part of zero becomes an empty field: 0 hours and 30 minutes show as an empty field and 30.
// Nothing is lost, since entered reads an empty field back as 0.
QString partText(int value)
{
    return value == 0 ? QString() : QString::number(value);
}

}  // namespace

// Twelve widths are given, so callers pass twelve titles, in the column order fillGunTaeGrid
// writes. The cells cannot be edited in place.
void setupGunTaeGrid(QTableWidget *grid, const QStringList &titles)
{
    setupGrid(grid, titles, {82, 62, 70, 36, 36, 36, 62, 62, 62, 84, 84, 84});
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// Replaces the whole content of the grid; row i shows rows[i], which DBGrid1DblClick depends on
// when it goes from the cursor back to the row.
void fillGunTaeGrid(QTableWidget *grid, const QList<GunTaeDay> &rows)
{
    grid->clearContents();
    grid->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const GunTaeDay &r = rows[i];
        const auto text = [&](int col, const QString &t, Qt::Alignment a = Qt::AlignCenter) {
            // The grid takes ownership of the item in setItem, so it is not deleted here.
            auto *item = new QTableWidgetItem(t);
            item->setTextAlignment(a | Qt::AlignVCenter);
            grid->setItem(i, col, item);
        };
        const auto mark = [&](int col, bool on) {
            auto *item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);  // shown, not ticked here
            item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
            grid->setItem(i, col, item);
        };
        text(0, r.GTDate);
        text(1, r.EmpNo);
        text(2, r.EmpName, Qt::AlignLeft);
        mark(3, r.MinDay);
        mark(4, r.JiKak);
        mark(5, r.JoTe);
        // The times fill columns 6 to 11, in the order of the times array.
        for (int t = 0; t < 6; ++t)
            text(6 + t, r.times[t], Qt::AlignRight);
    }
}

// Builds the fields, the list and the buttons and connects them without reading any rows; FormShow
// sets the date and loads the list.
TfrmGunTaeIn::TfrmGunTaeIn(WindowContext &ctx, QWidget *parent)
    : EntryWindow(ctx, parent), store_(ctx.dm)
{
    setObjectName(QStringLiteral("frmGunTaeIn"));
    setWindowTitle(QStringLiteral("근태 입력"));

    // Created in the order Enter walks through them.
    dedGunTae = new DateEdit(this);
    dedGunTae->setObjectName(QStringLiteral("dedGunTae"));
    dedGunTae->setFixedWidth(100);
    cbDate = new QCheckBox(QStringLiteral("근태일자에 해당된 사항만 표시"), this);
    cbDate->setObjectName(QStringLiteral("cbDate"));
    cbDate->setChecked(true);
    notAnEntry(cbDate);  // chooses what the list shows
    edEmpName = EntryWindowParts::employeeNameField(this, 110);
    edEmpNo = EntryWindowParts::employeeNoField(this);

    const auto box = [this](const char *name, const QString &caption) {
        auto *b = new QCheckBox(caption, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    cbMinDay = box("cbMinDay", QStringLiteral("결 근"));
    cbJiKak = box("cbJiKak", QStringLiteral("지 각"));
    cbJoTe = box("cbJoTe", QStringLiteral("조 퇴"));
    // Each time gets an hour and a minute field, named from its column with H or M at the end. The
    // index t is shared with kTimeCaptions and GunTaeDay::times, so the three must keep one order.
    for (int t = 0; t < 6; ++t) {
        const QString stem = QStringLiteral("ed") + QLatin1String(kGunTaeTimeColumns[t]);
        hours_[t] = timeField(stem + QLatin1Char('H'), 23);
        minutes_[t] = timeField(stem + QLatin1Char('M'), 59);
    }

    makeList(220);
    setupGunTaeGrid(DBGrid1, {QStringLiteral("근태 일자"), QStringLiteral("사원 번호"),
                              QStringLiteral("사원 이름"), QStringLiteral("결근"),
                              QStringLiteral("지각"), QStringLiteral("조퇴"),
                              QStringLiteral("차감시간"), QStringLiteral("연장시간"),
                              QStringLiteral("야근시간"), QStringLiteral("휴일근로시간"),
                              QStringLiteral("휴일연장근로"), QStringLiteral("휴일야간근로")});
    makeButtons();

    // Layout: date and employee on top, the marks beside the times, the list, the buttons.
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("근태 일자"), this));
    top->addWidget(dedGunTae);
    top->addSpacing(16);
    top->addWidget(new QLabel(QStringLiteral("사원 이름"), this));
    top->addWidget(edEmpName);
    top->addWidget(new QLabel(QStringLiteral("사원 번호"), this));
    top->addWidget(edEmpNo);
    top->addStretch();
    top->addWidget(cbDate);

    auto *marks = new QGroupBox(QStringLiteral("근태항목 선택"), this);
    auto *ml = new QVBoxLayout(marks);
    ml->addWidget(cbMinDay);
    ml->addWidget(cbJiKak);
    ml->addWidget(cbJoTe);
    ml->addStretch();

    auto *times = new QGroupBox(QStringLiteral("근로 시간"), this);
    auto *tl = new QGridLayout(times);
    for (int t = 0; t < 6; ++t) {
        // Places the six times in two blocks of three rows. For t = 4 the row is 1 and the column
        // 6, the middle line of the right block; each block uses five columns and leaves the sixth
        // as a gap.
        const int row = t % 3, col = (t / 3) * 6;
        tl->addWidget(new QLabel(QString::fromUtf8(kTimeCaptions[t]), times), row, col);
        tl->addWidget(hours_[t], row, col + 1);
        tl->addWidget(new QLabel(QStringLiteral("시간"), times), row, col + 2);
        tl->addWidget(minutes_[t], row, col + 3);
        tl->addWidget(new QLabel(QStringLiteral("분"), times), row, col + 4);
    }
    // Column 5 is the empty one between the two blocks, and column 11 takes up the spare width at
    // the right.
    tl->setColumnMinimumWidth(5, 24);
    tl->setColumnStretch(11, 1);

    auto *middle = new QHBoxLayout;
    middle->addWidget(marks);
    middle->addWidget(times, 1);

    layOut({top, middle});
    resize(880, 560);

    connect(dedGunTae, &MaskedEdit::maskedTextChanged, this, [this] {
        // Judged once the date is whole; a half-typed date waits for the operator to leave.
        if (!dedGunTae->text().contains(QLatin1Char(' ')))
            dedGunTaeChange();
    });
    connect(cbDate, &QCheckBox::clicked, this, [this] { cbDateClick(); });
    // The clicked signal is sent for the operator's clicks and not for setChecked, so loading a
    // stored row or clearing the fields does not run the rule in cbMinDayClick.
    connect(cbMinDay, &QCheckBox::clicked, this, [this] { cbMinDayClick(); });
    onLeave(dedGunTae, [this] {
        if (dedGunTae->isValidDate())
            return;
        // The focus is on its way elsewhere; it is brought back once it has arrived.
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                dedGunTaeChange();
        });
    });
    // An employee settled in the name field may already have a row for this day; leaving the field
    // is when it is looked up.
    onLeave(edEmpName, [this] { edEmpNameExit(); });

    keys().onEnter(edEmpName, [this] { edEmpNameEnter(); });
    // The minutes of the sixth time are the last entry field, so Enter there saves.
    keys().onEnter(minutes_[5], [this] { btnSaveClick(); });
}

// Makes a two-digit field for hours (max 23) or minutes; any max other than 23 gets the pattern
// for 0 to 59. The whole pattern is optional, so the field may also stay empty.
QLineEdit *TfrmGunTaeIn::timeField(const QString &name, int max)
{
    auto *field = new QLineEdit(this);
    field->setObjectName(name);
    field->setMaxLength(2);
    field->setFixedWidth(34);
    field->setAlignment(Qt::AlignRight);
    // Only 0..max can be typed: "2" may become 23 but never 24.
    const QString pattern = max == 23 ? QStringLiteral("([01]?[0-9]|2[0-3])?")
                                      : QStringLiteral("([0-5]?[0-9])?");
    // The validator matches the entire text, so the pattern needs no anchors. The field is its
    // parent and deletes it.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), field));
    return field;
}


void TfrmGunTaeIn::FormShow()
{
    {
        // The list is read once, below: a date change would read it too, and a list that
        // cannot be read would be reported twice.
        const QSignalBlocker quiet(dedGunTae);
        dedGunTae->setDate(QDate::currentDate());
    }
    loadGrid();
    edEmpName->setFocus();
}

// Reads the rows the check box asks for: those of the chosen date when it is ticked, otherwise
// all, newest first. Callers that want a certain row selected must call selectRow afterwards,
// because the cursor is placed at 0 here.
void TfrmGunTaeIn::loadGrid()
{
    readList(listed_, kListUnread, [this] {
        if (!cbDate->isChecked())
            return store_.newestFirst();
        // While the date is not valid there is nothing to look up, so the rows already listed are
        // handed back unchanged.
        return dedGunTae->isValidDate() ? store_.rowsOn(dedGunTae->text()) : listed_;
    });
    fillGunTaeGrid(DBGrid1, listed_);
    placeCursor(0);
}

// Finds the row by date and employee number, the pair that identifies it. If the list does not
// contain it, the cursor stays where it is.
void TfrmGunTaeIn::selectRow(const QString &date, const QString &empNo)
{
    for (int i = 0; i < listed_.size(); ++i) {
        if (listed_[i].GTDate == date && listed_[i].EmpNo == empNo) {
            DBGrid1->setCurrentCell(i, 0);
            return;
        }
    }
}

// An invalid date is reported and gets the focus back before the list is touched. A valid one
// reloads the list only while it is limited to the date.
void TfrmGunTaeIn::dedGunTaeChange()
{
    if (!dedGunTae->isValidDate()) {
        ctx_.prompter.inform(this, kBadDate);
        dedGunTae->setFocus();
        return;
    }
    if (cbDate->isChecked())
        loadGrid();
}

void TfrmGunTaeIn::cbDateClick()
{
    loadGrid();
}

void TfrmGunTaeIn::edEmpNameEnter()
{
    if (EntryWindowParts::pickEmployee(ctx_, this, edEmpName, edEmpNo))
        cbMinDay->setFocus();
}

// Looks for a stored row of this employee on this date and shows it for correction. Without one,
// the fields keep what they hold, and they are left alone after a failed read as well.
void TfrmGunTaeIn::edEmpNameExit()
{
    // Both halves of the key are needed for the lookup; passing through the name field without an
    // employee does nothing.
    if (!dedGunTae->isValidDate() || edEmpNo->text().trimmed().isEmpty())
        return;
    std::optional<GunTaeDay> row;
    if (!loadOrReport(ctx_.prompter, this, kDayUnread,
                      [&] { row = store_.find(dedGunTae->text(), edEmpNo->text()); }))
        return;
    if (row)
        ShowGunTae(*row);
}

void TfrmGunTaeIn::cbMinDayClick()
{
    // A day marked absent cannot also be late or left early, so ticking absence clears both;
    // unticking it restores neither.
    if (cbMinDay->isChecked()) {
        cbJiKak->setChecked(false);
        cbJoTe->setChecked(false);
    }
}

// Fills the fields from a stored row. The caller's row must not be a reference into listed_, since
// setting the date can reload that list while the row is still being read.
void TfrmGunTaeIn::ShowGunTae(const GunTaeDay &row)
{
    dedGunTae->setText(row.GTDate);  // re-filters the list as a date change does
    edEmpNo->setText(row.EmpNo);
    edEmpName->setText(row.EmpName);
    cbMinDay->setChecked(row.MinDay);
    cbJiKak->setChecked(row.JiKak);
    cbJoTe->setChecked(row.JoTe);
    for (int t = 0; t < 6; ++t) {
        // Splits the stored text into hours and minutes; entered joins them again with
        // attendanceTimeText.
        const auto [h, m] = attendanceTimeParts(row.times[t]);
        hours_[t]->setText(partText(h));
        minutes_[t]->setText(partText(m));
    }
    // Comes after the date has been set, because the reload it may cause puts the cursor back to
    // the first row.
    selectRow(row.GTDate, row.EmpNo);
    // Called last, when every field holds the stored row.
    fieldsLoaded();
}

void TfrmGunTaeIn::DBGrid1DblClick()
{
    if (!dedGunTae->isValidDate()) {
        ctx_.prompter.inform(this, kBadDate);
        dedGunTae->setFocus();
        return;
    }
    const int i = DBGrid1->currentRow();
    // The current row is -1 when no cell is selected, as in an empty list.
    if (i < 0 || i >= listed_.size())
        return;
    // A copy: showing the row sets the date, which may reload listed_ under a reference.
    const GunTaeDay row = listed_[i];
    ShowGunTae(row);
}

// Collects the fields as they stand without checking them; save tests the date and the employee
// number before calling it.
GunTaeDay TfrmGunTaeIn::entered() const
{
    GunTaeDay r;
    r.GTDate = dedGunTae->text();
    r.EmpNo = edEmpNo->text();
    r.EmpName = edEmpName->text();
    r.MinDay = cbMinDay->isChecked();
    r.JiKak = cbJiKak->isChecked();
    r.JoTe = cbJoTe->isChecked();
    for (int t = 0; t < 6; ++t)
        r.times[t] = attendanceTimeText(hours_[t]->text().toInt(), minutes_[t]->text().toInt());
    return r;
}

// Checks the key, writes the row, then reloads the list and selects the row just saved before
// emptying the fields. A refusal or a failed write returns early and keeps what was typed.
void TfrmGunTaeIn::save()
{
    if (!dedGunTae->isValidDate()) {
        ctx_.prompter.inform(this, kBadDate);
        dedGunTae->setFocus();
        return;
    }
    if (edEmpNo->text().trimmed().isEmpty()) {
        ctx_.prompter.inform(this, kNoEmployee);
        edEmpName->setFocus();
        return;
    }
    // Taken as a copy before the write, so its date and number are still there for selectRow once
    // the list has been reloaded.
    const GunTaeDay row = entered();
    if (!writeOrReport(kSaveFailed, [&] { store_.save(row); }))
        return;
    loadGrid();
    selectRow(row.GTDate, row.EmpNo);
    clearFields();
}

// Passes deleteListed the question to ask, the removal by date and employee number, the failure
// message and the reload that follows.
void TfrmGunTaeIn::deleteCurrent()
{
    const bool deleted = deleteListed<GunTaeDay>(
        listed_, QStringLiteral("근태사항 삭제여부 질의"),
        [](const GunTaeDay &row) {
            return row.GTDate + QStringLiteral("일자 ") + row.EmpName
                   + QStringLiteral("사원의 근태 항목을 삭제하시겠습니까?");
        },
        [this](const GunTaeDay &row) { store_.remove(row.GTDate, row.EmpNo); }, kDeleteFailed,
        [this] { loadGrid(); });
    // The fields are emptied only when a row was really deleted; otherwise an entry in progress is
    // kept.
    if (deleted)
        clearFields();
}

// Empties all that belongs to one employee but leaves the date and the list's check box, so the
// next employee can be entered for the same day. The focus goes to the name for that reason.
void TfrmGunTaeIn::clearFields()
{
    edEmpName->clear();
    edEmpNo->clear();
    cbMinDay->setChecked(false);
    cbJiKak->setChecked(false);
    cbJoTe->setChecked(false);
    for (int t = 0; t < 6; ++t) {
        hours_[t]->clear();
        minutes_[t]->clear();
    }
    edEmpName->setFocus();
}
