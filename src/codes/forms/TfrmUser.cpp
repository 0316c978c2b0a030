/*
 * Edits a single record in a fixed list of boxes and writes it back through ComStore. FormShow
 * reads the record into the boxes by setRecord, and record() collects them again for saveRecord;
 * both go by position in boxes_, so the order in which the constructor fills that list decides
 * which value lands where. The enabled state of SaveButton doubles as the mark that the record was
 * read, and saving and the question on closing both depend on it. typed_ tells whether there is
 * anything to ask about.
 */
#include "codes/forms/TfrmUser.h"

#include "data/DbError.h"
#include "ui/KeyNavigator.h"
#include "ui/MaskedEdit.h"
#include "ui/PendingEdits.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"
#include "ui/LoadOrReport.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kSaveFailed =
    QStringLiteral("자료를 저장하는중 오류가 발생하여 저장할 수 없습니다. 다시 시도 해 보십시요");

}  // namespace

TfrmUser::TfrmUser(WindowContext &ctx, QWidget *parent)
    : ZezeDialog(parent), ctx_(ctx), store_(ctx.dm), typed_(new TypedFields(this))
{
    setObjectName(QStringLiteral("frmUser"));
    setWindowTitle(QStringLiteral("사용자 정보입력"));

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    auto *page = new QWidget(pages_);
    page->setObjectName(QStringLiteral("TabSheet1"));
    pages_->addTab(page, QStringLiteral("사용자 내역"));

    // Each call appends to boxes_, so the order of these lines is the order of the stored values
    // as well as of the Tab and arrow keys. A box moved here without the same change in ComRecord
    // would swap values; the post code has to stay seventh, at index 6.
    SangHoEdit = addBox("SangHoEdit", 30);
    NumEdit = addBox("NumEdit", 15);
    BeobInEdit = addBox("BeobInEdit", 20);
    NameEdit = addBox("NameEdit", 18);
    TelEdit = addBox("TelEdit", 22);
    faxED = addBox("faxED", 15);
    ZipEdit = new MaskedEdit(QStringLiteral("999-999;1;_"), page);
    ZipEdit->setObjectName(QStringLiteral("ZipEdit"));
    ZipEdit->installEventFilter(this);
    boxes_ << ZipEdit;
    JusoEdit1 = addBox("JusoEdit1", 100);
    JusoEdit2 = addBox("JusoEdit2", 50);
    UbTaeEdit = addBox("UbTaeEdit", 20);
    JongMokEdit = addBox("JongMokEdit", 20);
    SeMuCodeEdit = addBox("SeMuCodeEdit", 20);
    SeMuNameEdit = addBox("SeMuNameEdit", 50);
    SeMuNoEdit = addBox("SeMuNoEdit", 15);

    auto *grid = new QGridLayout;
    int row = 0;
    // Puts one box on each grid row and moves on to the next; an empty caption leaves the label
    // column blank, as for the second address line.
    const auto line = [&](const QString &caption, QWidget *box, int width) {
        if (!caption.isEmpty())
            grid->addWidget(new QLabel(caption, page), row, 0);
        box->setMinimumWidth(width);
        grid->addWidget(box, row++, 1, Qt::AlignLeft);
    };
    line(QStringLiteral("상   호"), SangHoEdit, 260);
    line(QStringLiteral("사업자등록번호"), NumEdit, 160);
    line(QStringLiteral("법인등록번호"), BeobInEdit, 190);
    line(QStringLiteral("대  표"), NameEdit, 170);
    line(QStringLiteral("전화번호"), TelEdit, 200);
    line(QStringLiteral("팩스번호"), faxED, 160);
    // Together with the minimum width of 90 set by line(), this fixes the width of the post code
    // box.
    ZipEdit->setMaximumWidth(90);
    line(QStringLiteral("우편번호"), ZipEdit, 90);
    line(QStringLiteral("주   소"), JusoEdit1, 440);
    line(QString(), JusoEdit2, 440);
    line(QStringLiteral("업   태"), UbTaeEdit, 200);
    line(QStringLiteral("종   목"), JongMokEdit, 200);
    line(QStringLiteral("세 무 서 코 드"), SeMuCodeEdit, 200);
    line(QStringLiteral("세 무 서 명"), SeMuNameEdit, 300);
    line(QStringLiteral("세무서 계좌번호"), SeMuNoEdit, 160);
    grid->setColumnStretch(1, 1);

    auto *help = new QLabel(
        QStringLiteral("다음 단계 :  Enter키. 하향 화살표키(↓),  이전단계 : 상 화살표키(↑)"), page);
    help->setObjectName(QStringLiteral("lblHelp"));

    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addLayout(grid);
    pageLayout->addWidget(help);
    pageLayout->addStretch();

    SaveButton = new QPushButton(QStringLiteral("저 장(F3)"), this);
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    btnClose = new QPushButton(QStringLiteral("종료(F9)"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SaveButton);
    buttons->addWidget(btnClose);

    auto *main = new QVBoxLayout(this);
    main->addWidget(pages_);
    main->addLayout(buttons);

    for (int i = 0; i + 1 < boxes_.size(); ++i)
        setTabOrder(boxes_.at(i), boxes_.at(i + 1));
    // Continues the chain from the last entry of boxes_, so SeMuNoEdit has to remain the last box
    // added.
    setTabOrder(SeMuNoEdit, SaveButton);
    setTabOrder(SaveButton, btnClose);

    connect(SaveButton, &QPushButton::clicked, this, [this] { SaveButtonClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    keys().onKey(Qt::Key_F3, [this] { SaveButtonClick(); });
    keys().onKey(Qt::Key_F9, [this] { btnCloseClick(); });
    keys().onEnter(SeMuNoEdit, [this] { SaveButtonClick(); });
    // A QList of QLineEdit pointers does not convert to one of QWidget pointers, so the list is
    // copied item by item.
    QList<QWidget *> arrows;
    for (QLineEdit *box : boxes_)
        arrows << box;
    keys().setArrowFields(arrows);
}

// Creates a box, puts it under the event filter and appends it to boxes_. It starts as a child of
// the dialog and moves onto the page when the grid layout is added to the page's layout.
QLineEdit *TfrmUser::addBox(const char *name, int maxLength)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(maxLength);
    box->installEventFilter(this);
    boxes_ << box;
    return box;
}

bool TfrmUser::eventFilter(QObject *watched, QEvent *event)
{
    // A box entered by Enter, Esc or an arrow would select its whole text; the caret is
    // placed at its end instead, so typing goes on from there rather than replacing it.
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        auto *box = qobject_cast<QLineEdit *>(watched);
        // Only focus that came by keyboard order is handled here; a mouse click falls through, so
        // the caret stays where the user clicked.
        if (box && boxes_.contains(box) &&
            (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
            // The box handles the focus event first, since that is where it selects its text; the
            // selection is undone afterwards. Calling event() directly bypasses event filters,
            // whereas sending the event would lead back into this function.
            static_cast<QObject *>(box)->event(event);
            box->deselect();
            if (box == ZipEdit)
                box->home(false);  // the post code is typed from its first digit
            else
                box->end(false);
            // The box has already had this event, so it must not be delivered a second time.
            return true;
        }
    }
    return ZezeDialog::eventFilter(watched, event);
}


void TfrmUser::firstShow()
{
    // The stored values are put into the boxes before watching begins.
    FormShow();
    typed_->watch();
}

void TfrmUser::reject()
{
    PendingEdits::Handling entry;
    // A record that did not load cannot be saved (that was said): closing is allowed.
    entry.unsaved = [this] { return typed_->typed() && SaveButton->isEnabled(); };
    entry.save = [this] { return saveRecord(); };
    entry.discard = [this] { typed_->clear(); };
    if (PendingEdits::settle(ctx_.prompter, this, {}, entry))
        ZezeDialog::reject();
}

void TfrmUser::FormShow()
{
    // The input method stays the system's own, so there are no input-method names to clear.
    std::optional<ComRecord> record;
    // Empty boxes saved over a record that did not load would erase it: no save then.
    enableActions({SaveButton}, loadOrReport(ctx_.prompter, this,
                                             QStringLiteral("사업장 정보를 읽을 수 없습니다."),
                                             [&] { record = store_.read(); }));
    if (record)
        setRecord(*record);
    SangHoEdit->setFocus();
}

// Collects the values in the order of boxes_, the order fromValues has to expect. text() is not
// virtual in QLineEdit, so the post code box is read through its own type and not through the
// list's base pointer.
ComRecord TfrmUser::record() const
{
    QStringList values;
    for (QLineEdit *box : boxes_)
        values << (box == ZipEdit ? ZipEdit->text() : box->text());
    return ComRecord::fromValues(values);
}

// The counterpart of record(): values() must supply at least one entry for each box, because at(i)
// does not allow an index past the end.
void TfrmUser::setRecord(const ComRecord &record)
{
    const QStringList values = record.values();
    for (int i = 0; i < boxes_.size(); ++i) {
        if (boxes_.at(i) == ZipEdit)
            ZipEdit->setText(values.at(i));
        else
            boxes_.at(i)->setText(values.at(i));
    }
}

bool TfrmUser::saveRecord()
{
    // F3 and Enter in the last box get here without a click on the button, so its disabled state
    // has to be tested again.
    if (!SaveButton->isEnabled())
        return false;
    try {
        store_.save(record());
    } catch (const DbError &e) {
        reportFailure(ctx_.prompter, this, kSaveFailed, e);
        return false;
    }
    // Cleared only after the store accepted the record; after a failure the text still counts as
    // unsaved.
    typed_->clear();
    return true;
}

void TfrmUser::SaveButtonClick()
{
    if (!saveRecord())
        return;
    if (ctx_.prompter.ask(this, QStringLiteral("저장 완료"),
                          QStringLiteral("저장되었습니다..사용자 정보입력화면을 닫을까요?"))) {
        // saveRecord has cleared typed_ by now, so closing does not ask about unsaved text.
        close();
        return;
    }
    SangHoEdit->setFocus();
}

void TfrmUser::btnCloseClick()
{
    close();
}
