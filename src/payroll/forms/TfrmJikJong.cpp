/*
 * Edits the job types: a grid lists the stored rows, and the boxes and check lists hold the row
 * being changed. loadGrid reads rows_ and fills the grid, tblJikAfterScroll copies the current row
 * into the boxes, and btnSaveClick gathers them into one entry for store_ and loads the grid
 * again. Grid and code box drive each other, so scrolling_ mutes their handlers while the window
 * brings them into step. typed_ marks unsaved typing, which rowChanged and reject settle before
 * the row or the window is left.
 */
#include "payroll/forms/TfrmJikJong.h"

#include "data/DbError.h"
#include "data/TdmZeze.h"
#include "payroll/PayTypes.h"
#include "payroll/forms/TfrmHobong.h"
#include "payroll/forms/TfrmPosiGibon.h"
#include "ui/CheckList.h"
#include "ui/CurrencyEdit.h"
#include "data/DisplayFormat.h"
#include "ui/GridHelpers.h"
#include "ui/KeyNavigator.h"
#include "ui/ListFillers.h"
#include "ui/ModalRunner.h"
#include "ui/PendingEdits.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"
#include "ui/LoadOrReport.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kListUnread = QStringLiteral("직종 목록을 읽을 수 없습니다.");
// Goes with a disabled btnSave_: the failure that shows this text also locks saving for the row.
const QString kFlagsUnread =
    QStringLiteral("직종의 급여항목 선택을 읽을 수 없습니다. 저장할 수 없습니다.");
const QString kDeleteFailed = QStringLiteral("직종을 삭제하지 못했습니다.");
const QString kCacheUnread =
    QStringLiteral("바뀐 직종과 급여항목을 다른 화면에 반영하지 못했습니다. 프로그램을 다시 시작해 주십시요.");

const QString kSaveFailed = QStringLiteral("저장중 에러가 발생하여 저장을 취소합니다.");

QPushButton *button(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

template <typename W> W *named(W *w, const QString &name)
{
    w->setObjectName(name);
    return w;
}

QTableWidgetItem *cell(const QString &text, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

}  // namespace

// Rows, steps and items are loaded from firstShow on. The signals are connected after the combo
// boxes got their first contents, so that filling runs no handler.
TfrmJikJong::TfrmJikJong(WindowContext &ctx, QWidget *parent)
    : ZezeDialog(parent), ctx_(ctx), store_(ctx.dm), typed_(new TypedFields(this))
{
    setObjectName(QStringLiteral("frmJikJong"));
    setWindowTitle(QStringLiteral("직종 등록"));

    dgJik_ = named(new QTableWidget(this), QStringLiteral("dgJik"));
    setupGrid(dgJik_,
              {QStringLiteral("직종 코드"), QStringLiteral("직 종 명"),
               QStringLiteral("급여지급형태"), QStringLiteral("상 여 금(%)")},
              {70, 130, 130, 80});
    dgJik_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dgJik_->horizontalHeader()->setStretchLastSection(true);
    dgJik_->setFixedHeight(110);

    cbJikCode_ = named(new QComboBox(this), QStringLiteral("cbJikCode"));
    cbJikCode_->addItems({QStringLiteral("01"), QStringLiteral("02")});
    // addItems on an empty combo box selects its first entry, so the code is set back to none
    // until a row is shown.
    cbJikCode_->setCurrentIndex(-1);
    edJikName_ = named(new QLineEdit(this), QStringLiteral("edJikName"));
    edJikName_->setMaxLength(12);
    cbPayType_ = named(new QComboBox(this), QStringLiteral("cbPayType"));
    cbPayType_->addItems(payTypeNames());
    cedBonus_ = named(new CurrencyEdit(QStringLiteral("##0"), this), QStringLiteral("cedBonus"));
    cedBonus_->setMaxLength(4);
    cedBonus_->setFixedWidth(70);

    auto *fields = new QGridLayout;
    // captions and boxes are matched by index, so a new field needs its partner at the same place
    // in both. Index 3, the bonus, is aligned left because its box has a fixed width.
    const QStringList captions = {QStringLiteral("직종 코드"), QStringLiteral("직 종 명"),
                                  QStringLiteral("급여지급형태"), QStringLiteral("상 여 금(%)")};
    const QList<QWidget *> boxes = {cbJikCode_, edJikName_, cbPayType_, cedBonus_};
    for (int i = 0; i < boxes.size(); ++i) {
        fields->addWidget(new QLabel(captions.at(i), this), i, 0);
        fields->addWidget(boxes.at(i), i, 1, i == 3 ? Qt::AlignLeft : Qt::Alignment());
    }
    fields->setColumnStretch(1, 1);

    rgHobong_ =
        named(new QGroupBox(QStringLiteral("호봉 사용범위"), this), QStringLiteral("rgHobong"));
    cbHo1_ = named(new QComboBox(rgHobong_), QStringLiteral("cbHo1"));
    cbHo2_ = named(new QComboBox(rgHobong_), QStringLiteral("cbHo2"));
    auto *range = new QHBoxLayout(rgHobong_);
    range->addWidget(cbHo1_, 1);
    range->addWidget(new QLabel(QStringLiteral("~"), rgHobong_));
    range->addWidget(cbHo2_, 1);

    btnHobong_ = button(QStringLiteral("btnHobong"), QStringLiteral("호봉사항 등록"), this);
    btnJikgub_ = button(QStringLiteral("btnJikgub"), QStringLiteral("직급사항 등록"), this);
    auto *reference = new QHBoxLayout;
    reference->addWidget(btnHobong_);
    reference->addWidget(btnJikgub_);

    auto *note = new QLabel(QStringLiteral("직종은 현재 2개까지만\n만들수 있습니다."), this);
    note->setStyleSheet(QStringLiteral("color: #b00000;"));

    auto *left = new QVBoxLayout;
    left->addWidget(dgJik_);
    left->addLayout(fields);
    left->addWidget(note);
    left->addWidget(rgHobong_);
    left->addLayout(reference);
    left->addStretch();

    clbSu_ = named(new CheckList(this), QStringLiteral("clbSu"));
    clbGong_ = named(new CheckList(this), QStringLiteral("clbGong"));
    auto *lists = new QHBoxLayout;
    const QList<QPair<QString, CheckList *>> checkLists = {
        {QStringLiteral("수당항목 선택"), clbSu_}, {QStringLiteral("공제항목 선택"), clbGong_}};
    for (const auto &[title, list] : checkLists) {
        auto *group = new QGroupBox(title, this);
        auto *inner = new QVBoxLayout(group);
        inner->addWidget(list);
        list->setMinimumWidth(150);
        lists->addWidget(group);
    }

    auto *top = new QHBoxLayout;
    top->addLayout(left, 3);
    top->addLayout(lists, 2);

    btnSave_ = button(QStringLiteral("btnSave"), QStringLiteral("저장(F3)"), this);
    btnDel_ = button(QStringLiteral("btnDel"), QStringLiteral("삭제(F5)"), this);
    btnClose_ = button(QStringLiteral("btnClose"), QStringLiteral("닫기(F9)"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave_);
    buttons->addWidget(btnDel_);
    buttons->addWidget(btnClose_);

    auto *main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(buttons);
    resize(820, 480);

    // One chain for the Tab key: 14 widgets give 13 links, with the grid last. A new control goes
    // in at its place here.
    const QList<QWidget *> order = {cbJikCode_, edJikName_, cbPayType_, cedBonus_, cbHo1_,
                                    cbHo2_,     btnHobong_, btnJikgub_, clbSu_,    clbGong_,
                                    btnSave_,   btnDel_,    btnClose_,  dgJik_};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));

    connect(dgJik_, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int previous) { rowChanged(row, previous); });
    connect(cbJikCode_, &QComboBox::currentIndexChanged, this, [this] { cbJikCodeChange(); });
    connect(cbPayType_, &QComboBox::currentIndexChanged, this, [this] { cbPayTypeChange(); });
    connect(btnSave_, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnDel_, &QPushButton::clicked, this, [this] { btnDelClick(); });
    connect(btnClose_, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(btnHobong_, &QPushButton::clicked, this, [this] { btnHobongClick(); });
    connect(btnJikgub_, &QPushButton::clicked, this, [this] { btnJikgubClick(); });

    // The keys are not stopped by a disabled button, hence the isEnabled checks at the start of
    // btnSaveClick and btnDelClick.
    keys().onKey(Qt::Key_F3, [this] { btnSaveClick(); });
    keys().onKey(Qt::Key_F5, [this] { btnDelClick(); });
    keys().onKey(Qt::Key_F9, [this] { btnCloseClick(); });
    // Enter rests on delete and close, and in the deduction list, the last field, it saves.
    for (QPushButton *b : {btnDel_, btnClose_})
        keys().onEnter(b, [] {});
    keys().onEnter(clbGong_, [this] { btnSaveClick(); });
}


void TfrmJikJong::firstShow()
{
    FormShow();
    // The code chooses the row shown; choosing it alone is nothing to save.
    typed_->watch({cbJikCode_});
}

// btnSaveClick returns no result. A save that goes through reloads the grid, and showing the row
// clears typed_; one that is refused or fails returns before that and leaves the typing marked.
bool TfrmJikJong::settleTyped()
{
    // With a list or flags that did not read nothing can be saved (that was said).
    return PendingEdits::settleTyped(ctx_.prompter, this, *typed_, [this] { btnSaveClick(); },
                                     [this] { return btnSave_->isEnabled(); });
}

void TfrmJikJong::reject()
{
    if (settleTyped())
        ZezeDialog::reject();
}

// Runs after the grid has already moved. Example with typing on row 0 and a click on row 1: the
// grid goes back to row 0, the question is asked, and once it is settled the grid moves to row 1,
// which calls this again and shows that row.
void TfrmJikJong::rowChanged(int row, int previous)
{
    if (row == previous || scrolling_)
        return;
    if (previous >= 0 && previous < rows_.size() && typed_->typed() && btnSave_->isEnabled()) {
        // The boxes still hold what was typed for the previous row: it is saved under that row.
        scrolling_ = true;
        // btnSaveClick takes its row from the grid and its code from the box, so both must be back
        // on previous before the question; scrolling_ keeps these two moves from loading the row
        // over what was typed.
        dgJik_->setCurrentCell(previous, 0);
        cbJikCode_->setCurrentIndex(cbJikCode_->findText(rows_.at(previous).JikNo));
        scrolling_ = false;
        if (!settleTyped())
            return;
        if (row >= 0 && row < dgJik_->rowCount())
            dgJik_->setCurrentCell(row, 0);  // comes back here with nothing typed
        return;
    }
    tblJikAfterScroll();
}

// The step boxes are filled first because loadGrid ends by choosing the row's range in them.
void TfrmJikJong::FormShow()
{
    fillStepBoxes();
    loadGrid(QString());
    // Called by hand because currentIndexChanged stays silent when the index does not change: the
    // box starts at index 0, so a first row whose pay form is also index 0 would leave the buttons
    // unset.
    cbPayTypeChange();
    cbJikCode_->setFocus();
}

void TfrmJikJong::loadGrid(const QString &selectCode, int keepRow)
{
    // A list that did not load shows nothing to save over or delete.
    const bool read = loadOrReport(ctx_.prompter, this, kListUnread, [this] { rows_ = store_.rows(); });
    if (!read)
        rows_.clear();
    enableActions({btnSave_, btnDel_}, read);
    // setRowCount and setCurrentCell would call rowChanged on a half-filled grid; the row is shown
    // once, by the call at the end.
    scrolling_ = true;
    dgJik_->clearContents();
    dgJik_->setRowCount(int(rows_.size()));
    int select = keepRow;
    for (int i = 0; i < rows_.size(); ++i) {
        const JobTypeRow &r = rows_.at(i);
        dgJik_->setItem(i, 0, cell(r.JikNo, Qt::AlignCenter));
        dgJik_->setItem(i, 1, cell(r.JikName));
        dgJik_->setItem(i, 2, cell(payTypeText(r.PayType)));
        dgJik_->setItem(i, 3, cell(formatMoney(r.Bonus, QStringLiteral("##0")), Qt::AlignRight));
        if (!selectCode.isEmpty() && r.JikNo == selectCode)
            select = i;
    }
    // A matching selectCode has replaced keepRow by now, and the result is clamped to the list:
    // row 1 with a single row left gives 0, and -1 from a grid without a current row gives 0 too.
    if (!rows_.isEmpty())
        dgJik_->setCurrentCell(qBound(0, select, int(rows_.size()) - 1), 0);
    scrolling_ = false;
    tblJikAfterScroll();
}

QString TfrmJikJong::currentRowCode() const
{
    const int row = dgJik_->currentRow();
    return row >= 0 && row < rows_.size() ? rows_.at(row).JikNo : QString();
}

// Overwrites the boxes and lists with the stored row, typing included, which is why rowChanged
// settles first. Without a valid row it changes nothing.
void TfrmJikJong::tblJikAfterScroll()
{
    if (scrolling_)
        return;
    const int row = dgJik_->currentRow();
    if (row < 0 || row >= rows_.size())
        return;
    const JobTypeRow &r = rows_.at(row);
    scrolling_ = true;
    cbJikCode_->setCurrentIndex(cbJikCode_->findText(r.JikNo));
    scrolling_ = false;
    edJikName_->setText(r.JikName);
    cbPayType_->setCurrentIndex(payTypeIndex(r.PayType));
    cedBonus_->setValue(r.Bonus);
    // The entries go in before their flags are read. Here '1' goes with the allowance list and '2'
    // with the deduction list.
    clbAdd(ctx_.dm, '1', clbSu_);
    clbAdd(ctx_.dm, '2', clbGong_);
    // Flags that did not load would show unticked and a save would write them as zeros.
    enableActions({btnSave_}, loadOrReport(ctx_.prompter, this, kFlagsUnread, [&] {
                      chkReadJik(ctx_.dm, '1', '1', clbSu_, r.JikNo);
                      chkReadJik(ctx_.dm, '1', '2', clbGong_, r.JikNo);
                  }));
    showStep(cbHo1_, r.HoStart);
    showStep(cbHo2_, r.HoEnd);
    // Last, because setting the boxes above can itself count as typing.
    typed_->clear();
}

// A code that has a row just moves the grid; rowChanged does the rest, including the question
// about typing.
void TfrmJikJong::cbJikCodeChange()
{
    if (scrolling_)
        return;
    const QString code = cbJikCode_->currentText();
    for (int i = 0; i < rows_.size(); ++i) {
        if (rows_.at(i).JikNo == code) {
            if (i != dgJik_->currentRow())
                dgJik_->setCurrentCell(i, 0);
            return;
        }
    }
    // A code without a row leaves the grid where it stands.
}

// The range and the step button follow the same test, the position button its own. Disabled range
// boxes keep their choice, and btnSaveClick still reads it.
void TfrmJikJong::cbPayTypeChange()
{
    const QString name = cbPayType_->currentText();
    rgHobong_->setEnabled(usesPaySteps(name));
    btnHobong_->setEnabled(usesPaySteps(name));
    btnJikgub_->setEnabled(usesPositions(name));
}

// The box position is used as the cache position, so both boxes must list the steps in
// HobongCache's order.
QString TfrmJikJong::stepCode(const QComboBox *box) const
{
    return ctx_.dm.caches().HobongCache.codeAt(box->currentIndex());
}

void TfrmJikJong::showStep(QComboBox *box, const QString &code)
{
    box->setCurrentIndex(code.isEmpty() ? -1 : ctx_.dm.caches().HobongCache.indexOf(code));
}

void TfrmJikJong::fillStepBoxes()
{
    const QString first = stepCode(cbHo1_);
    const QString last = stepCode(cbHo2_);
    cbAddHo(ctx_.dm, cbHo1_);
    cbAddHo(ctx_.dm, cbHo2_);
    showStep(cbHo1_, first);
    showStep(cbHo2_, last);
}

// The row's code and the entry's code can differ: choosing a code that has no row leaves the grid
// on the row it was on.
void TfrmJikJong::btnSaveClick()
{
    if (!btnSave_->isEnabled())
        return;
    JobTypeEntry entry;
    entry.JikNo = cbJikCode_->currentText();
    entry.JikName = edJikName_->text();
    entry.payTypeIndex = cbPayType_->currentIndex();
    entry.Bonus = cedBonus_->value();
    entry.allowances = clbSu_->checkedStates();
    entry.deductions = clbGong_->checkedStates();
    entry.HoStart = stepCode(cbHo1_);
    entry.HoEnd = stepCode(cbHo2_);
    // On failure nothing is reloaded, so the typed values stay for another try.
    try {
        store_.save(currentRowCode(), entry);
    } catch (const DbError &e) {
        reportFailure(ctx_.prompter, this, kSaveFailed, e);
        return;
    }
    // The saved code may stand in a different row after the reload; if it is not found, the old
    // row number serves.
    loadGrid(entry.JikNo, dgJik_->currentRow());
}

// The grid is loaded again whether clear worked or failed, which refills the boxes from the stored
// row.
void TfrmJikJong::btnDelClick()
{
    if (!btnDel_->isEnabled())
        return;
    if (!ctx_.prompter.askDestructive(this, QStringLiteral("삭제 여부"),
                                      QStringLiteral("정말로 삭제하시겠습니까?")))
        return;
    const QString code = currentRowCode();
    if (code.isEmpty())
        return;
    try {
        store_.clear(code);
    } catch (const DbError &e) {
        // The row stays as stored; the grid below shows it so.
        reportFailure(ctx_.prompter, this, kDeleteFailed, e);
    }
    loadGrid(code, dgJik_->currentRow());
}

void TfrmJikJong::btnHobongClick()
{
    TfrmHobong window(ctx_, this);
    ctx_.modal.run(window);
    fillStepBoxes();  // the steps may have been renamed
}

void TfrmJikJong::btnJikgubClick()
{
    TfrmPosiGibon window(ctx_, this);
    ctx_.modal.run(window);
}

// QDialog turns a close into reject, where unsaved typing is asked about; done then follows.
void TfrmJikJong::btnCloseClick()
{
    close();
}

void TfrmJikJong::done(int result)
{
    // closed_ lets the reload run once even if done is called again.
    if (!closed_) {
        closed_ = true;
        // Declared outside the lambda so that the text from ReGetJik is still shown when
        // ReGetSuGong fails after it.
        QString message;
        // The caches keep their entries when this fails; the next reload tries again.
        loadOrReport(ctx_.prompter, this, kCacheUnread, [&] {
            message = ctx_.dm.ReGetJik();
            ctx_.dm.ReGetSuGong();
        });
        if (!message.isEmpty())
            ctx_.prompter.inform(this, message);
    }
    QDialog::done(result);
}
