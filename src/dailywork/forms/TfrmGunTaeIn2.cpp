/*
 * Shows and edits the day units of one month's daily workers. load fills rows_ from the store,
 * fillGrid draws them into the cells, and cellEdited carries a typed cell back into rows_, which
 * is what save writes. month_, loaded_ and dirty_ describe the month on screen, which can differ
 * from the text in medYear. Searching, changing the month and closing through reject settle
 * unsaved entries first; deleting, saving and printing first post the cell being typed.
 */
#include "dailywork/forms/TfrmGunTaeIn2.h"

#include "dailywork/forms/Tfrmilyong.h"
#include "dailywork/forms/MonthField.h"
#include "data/DateRoutines.h"
#include "ui/EntryWindowParts.h"
#include "ui/FrozenColumnsView.h"
#include "ui/KeyNavigator.h"
#include "ui/LoadOrReport.h"
#include "ui/MaskedEdit.h"
#include "ui/ModalRunner.h"
#include "ui/PendingEdits.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

using EntryWindowParts::bindButton;
using EntryWindowParts::button;

namespace {

constexpr int kFirstDay = 3;  // PayMonth, EmpName, DayNum, then p1 ... p31
const QString kReadFailed = QStringLiteral("일용직 근태를 읽을 수 없습니다.");
const PendingEdits::SaveQuestion kSaveQuestion{
    QStringLiteral("저장여부 문의"),
    QStringLiteral("저장하시겠습니까?\r마지막으로 저장한 이후의 입력된 자료가 있다면 \"예\"를 누르세요")};

}  // namespace

TfrmGunTaeIn2::TfrmGunTaeIn2(WindowContext &ctx, QWidget *parent) : ZezeDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("TfrmGunTaeIn2"));
    setWindowTitle(QStringLiteral("일용직(노무비만 계산되는 사원)의 근태 입력"));

    medYear = new MaskedEdit(QStringLiteral("9999-99"), this);
    medYear->setObjectName(QStringLiteral("medYear"));
    medYear->setFixedWidth(80);
    btnSearch = button(this, "btnSearch", QStringLiteral("찾 기(F2)"));
    btnAddInput = button(this, "btnAddInput", QStringLiteral("입력란 만들기"));
    btnSave = button(this, "btnSave", QStringLiteral("저 장(F3)"));
    btnClose = button(this, "btnClose", QStringLiteral("닫 기(F9)"));
    btnPrint = button(this, "btnPrint", QStringLiteral("일용 노무비 명세서"));
    cells = new QStandardItemModel(0, kFirstDay + 31, this);
    dbGrid1 = new FrozenColumnsView(this);
    dbGrid1->setObjectName(QStringLiteral("dbGrid1"));
    QStringList headers{QStringLiteral("년 월"), QStringLiteral("사 원 명"), QStringLiteral("일수")};
    for (int d = 1; d <= 31; ++d)
        headers << QString::number(d);
    cells->setHorizontalHeaderLabels(headers);
    dbGrid1->setModel(cells);
    dbGrid1->horizontalHeader()->setDefaultSectionSize(38);
    dbGrid1->setColumnWidth(0, 64);
    dbGrid1->setColumnWidth(1, 80);
    dbGrid1->setFrozenColumns(kFirstDay);
    dbGrid1->setMinimumSize(900, 320);

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("근태 입력월"), this));
    top->addWidget(medYear);
    for (QPushButton *b : {btnSearch, btnAddInput, btnSave, btnPrint, btnClose})
        top->addWidget(b);
    top->addStretch();
    auto *main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(dbGrid1);

    keys().onEnter(medYear, [this] { btnSearchClick(); });
    // Ctrl+Delete: a plain Delete belongs to the cell being typed in.
    keys().onKey(dbGrid1, Qt::CTRL | Qt::Key_Delete, [this] { deleteCurrentRow(); });
    bindButton(this, btnSave, Qt::Key_F3, [this] { btnSaveClick(); });
    bindButton(this, btnClose, Qt::Key_F9, [this] { btnCloseClick(); });
    bindButton(this, btnSearch, Qt::Key_F2, [this] { btnSearchClick(); });
    connect(btnAddInput, &QPushButton::clicked, this, [this] { btnAddInputClick(); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { btnPrintClick(); });
    // The signal also comes when code sets a cell's text, so fillGrid and cellEdited raise
    // filling_ while they write; otherwise their own changes would come back as edits.
    connect(cells, &QStandardItemModel::itemChanged, this,
            [this](QStandardItem *item) { cellEdited(item->row(), item->column()); });
    // Saving stays off until load has read a month.
    enableActions({btnSave}, false);
}

void TfrmGunTaeIn2::firstShow()
{
    medYear->setFocus();
}

QString TfrmGunTaeIn2::checkedMonth()
{
    return checkedMonthField(ctx_.prompter, this, medYear);
}

bool TfrmGunTaeIn2::settle()
{
    PendingEdits::Handling entries;
    // The flags are read when the function is called, not when it is set up, so a cell posted in
    // between that sets dirty_ is still noticed.
    entries.unsaved = [this] { return loaded_ && dirty_; };
    entries.save = [this] { return save(); };
    return PendingEdits::settle(ctx_.prompter, this, kSaveQuestion, entries);
}

bool TfrmGunTaeIn2::load(const QString &month)
{
    // Read into a local list first, so that a read that breaks off leaves no partial month in
    // rows_.
    QList<DailyAttendanceRow> rows;
    loaded_ = loadOrReport(ctx_.prompter, this, kReadFailed,
                           [&] { rows = loadDailyAttendance(ctx_.dm, month); });
    // A month that did not read cannot be saved over what is stored.
    rows_ = loaded_ ? rows : QList<DailyAttendanceRow>();
    // An empty month_ after a failure also makes btnAddInputClick load again, since no checked
    // month equals it.
    month_ = loaded_ ? month : QString();
    dirty_ = false;
    enableActions({btnSave}, loaded_);
    fillGrid();
    return loaded_;
}

void TfrmGunTaeIn2::btnSearchClick()
{
    const QString month = checkedMonth();
    // Reading the month again replaces what is on screen: what was typed is settled first.
    if (month.isEmpty() || !settle() || !load(month) || !rows_.isEmpty())
        return;
    // Reached only when the month was read and has no rows. A cancelled settle or a failed read
    // has already ended the click.
    if (!ctx_.prompter.ask(this, QStringLiteral("입력할 빈칸을 생성할지 여부"),
                           QStringLiteral("해당하는 월에 입력할 빈칸이 없습니다.\r새로 생성할까요?")))
        return;
    btnAddInputClick();
}

void TfrmGunTaeIn2::btnAddInputClick()
{
    const QString month = checkedMonth();
    if (month.isEmpty())
        return;
    // For the month already on screen the rows stay, unsaved units included. Another month is
    // settled and loaded first, because rows_ is saved under a single month_. month is not empty
    // here, so a match also means that it was loaded.
    if (month != month_ && (!settle() || !load(month)))
        return;
    DailyWorkersResult workers;
    if (!loadOrReport(ctx_.prompter, this, kReadFailed,
                      [&] { workers = dailyWorkers(ctx_.dm, month); }))
        return;
    if (!workers.message.isEmpty()) {
        ctx_.prompter.inform(this, workers.message);
        return;
    }
    const QList<DailyAttendanceRow> added = missingRows(month, workers.workers, rows_);
    // Nothing is missing, and dirty_ is left alone so that an unchanged month raises no save
    // question.
    if (added.isEmpty())
        return;
    rows_ += added;
    // Sorted before the grid is drawn: grid row r must be rows_[r], since editing and deleting
    // find the worker by row number.
    std::sort(rows_.begin(), rows_.end(),
              [](const DailyAttendanceRow &a, const DailyAttendanceRow &b) { return a.EmpNo < b.EmpNo; });
    dirty_ = true;
    fillGrid();
}

void TfrmGunTaeIn2::fillGrid()
{
    filling_ = true;
    cells->setRowCount(int(rows_.size()));
    // Days past the month's end are hidden, not removed, so a day's index stays column -
    // kFirstDay. In a 30-day month only column 33 is hidden; with no month loaded all 31 days
    // show.
    const int monthEnd = month_.isEmpty() ? 31 : MonthEndDay(month_ + QStringLiteral("-01"));
    for (int d = 0; d < 31; ++d)
        dbGrid1->setColumnHidden(kFirstDay + d, d >= monthEnd);
    for (int r = 0; r < rows_.size(); ++r) {
        const DailyAttendanceRow &row = rows_[r];
        const QStringList fixed{row.PayMonth, row.EmpName, row.total().toDisplay()};
        for (int c = 0; c < kFirstDay; ++c) {
            auto *item = new QStandardItem(fixed[c]);
            // Month, name and total are not typed; the total follows from the day cells.
            item->setEditable(false);
            cells->setItem(r, c, item);
        }
        for (int d = 0; d < 31; ++d)
            cells->setItem(r, kFirstDay + d, new QStandardItem(row.p[d].toDisplay()));
    }
    dbGrid1->syncFrozen();
    filling_ = false;
}

void TfrmGunTaeIn2::cellEdited(int row, int column)
{
    if (filling_ || column < kFirstDay || row < 0 || row >= rows_.size())
        return;
    QStandardItem *item = cells->item(row, column);
    DailyAttendanceRow &r = rows_[row];
    const int day = column - kFirstDay;
    const std::optional<DayUnits> units = DayUnits::parse(item->text());
    filling_ = true;
    if (!units) {
        // Kept before the cell is reset to its last accepted value, because the message quotes
        // what was typed. rows_ and dirty_ are unchanged by a refused entry.
        const QString typed = item->text();
        item->setText(r.p[day].toDisplay());
        filling_ = false;
        ctx_.prompter.inform(this, dayUnitsRefusal(typed));
        return;
    }
    // rows_ keeps up to four decimals while the cell shows one, so totals and saving must use
    // rows_ and not the cell texts.
    r.p[day] = *units;
    item->setText(units->toDisplay());
    cells->item(row, 2)->setText(r.total().toDisplay());
    filling_ = false;
    dirty_ = true;
}

void TfrmGunTaeIn2::deleteCurrentRow()
{
    // The cell being typed goes into its own row before removal shifts the row numbers.
    PendingEdits::post(dbGrid1);
    const int row = dbGrid1->currentIndex().row();
    if (!loaded_ || row < 0 || row >= rows_.size())
        return;
    if (!ctx_.prompter.askDestructive(this, QStringLiteral("삭제 확인"),
                                      rows_[row].EmpName + QStringLiteral("의 근태를 삭제하시겠습니까?")))
        return;
    // Only the list in memory changes; the stored month follows at the next save.
    rows_.removeAt(row);
    dirty_ = true;
    fillGrid();
}

bool TfrmGunTaeIn2::save()
{
    // Saves under month_, the month that was loaded, whatever medYear says by now. After a failure
    // dirty_ stays set, so closing still asks about the entries.
    const QString failed = saveDailyAttendance(ctx_.dm, month_, rows_);
    if (!failed.isEmpty()) {
        ctx_.prompter.inform(this, failed);
        return false;
    }
    dirty_ = false;
    return true;
}

bool TfrmGunTaeIn2::btnSaveClick()
{
    // The cell being typed is part of what is saved.
    PendingEdits::post(dbGrid1);
    if (!loaded_) {
        ctx_.prompter.inform(this, QStringLiteral("저장할 내용이 없습니다."));
        return false;
    }
    if (!save())
        return false;
    fillGrid();
    if (ctx_.prompter.ask(this, QStringLiteral("저장되었습니다."),
                          QStringLiteral("저장되었습니다. 화면을 닫으시겠습니까?")))
        ZezeDialog::reject();
    return true;
}

void TfrmGunTaeIn2::btnPrintClick()
{
    // The wage run reads the stored rows: what is typed here is saved first.
    PendingEdits::post(dbGrid1);
    // A failed save stops here, since the wage window would otherwise calculate from the older
    // stored rows.
    if (dirty_ && !save())
        return;
    Tfrmilyong wages(ctx_, this);
    // The loaded month is passed on, not the text in medYear. With none loaded the wage window
    // opens without a month.
    if (!month_.isEmpty())
        wages.setMonth(month_);
    ctx_.modal.run(wages);
}

void TfrmGunTaeIn2::btnCloseClick()
{
    reject();
}

// Overridden so that the ways a QDialog closes by itself, such as Escape, meet the same question
// as the close button.
void TfrmGunTaeIn2::reject()
{
    if (!settle())
        return;  // not saved: the window stays open with the entries
    ZezeDialog::reject();
}
