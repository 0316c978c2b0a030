/*
 * Looks up postal addresses, either straight from a post code or by a typed dong name picked from
 * a grid. start() has to run first, since it opens the lookup and remembers the code that an
 * abandoned search falls back to. A search fills rows_, fillGrid() copies them to the grid in the
 * same order, and chooseRow() uses the grid's row number as an index into rows_. The result is
 * left in choice_ for the caller to read after the dialog closes.
 */
#include "personnel/forms/TfrmAddrSear.h"

#include "data/TdmZeze.h"
#include "personnel/forms/LookupGrid.h"
#include "ui/GridHelpers.h"
#include "ui/KeyNavigator.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TfrmAddrSear::TfrmAddrSear(WindowContext &ctx, QWidget *parent)
    : ZezeDialog(parent), ctx_(ctx), lookup_(ctx.dm.dataFolder().commonPath)
{
    setObjectName(QStringLiteral("frmAddrSear"));
    setWindowTitle(QStringLiteral("주소 찾기"));

    edName_ = new QLineEdit(this);
    edName_->setObjectName(QStringLiteral("edName"));
    edName_->setAttribute(Qt::WA_InputMethodEnabled, true);
    // Lets eventFilter() see the keys typed in the search box before the box itself handles them.
    edName_->installEventFilter(this);

    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("dbGrid1"));
    // Five headings but four widths: the last column, 번지, is stretched below to take the remaining
    // room.
    setupGrid(grid_, {QStringLiteral("우편번호"), QStringLiteral("시도"), QStringLiteral("구분"),
                      QStringLiteral("동"), QStringLiteral("번지")},
              {70, 90, 110, 100});
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setMinimumHeight(280);

    btnFind_ = new QPushButton(QStringLiteral("찾기(F2)"), this);
    btnFind_->setObjectName(QStringLiteral("btnFind"));
    btnClose_ = new QPushButton(QStringLiteral("닫기(F9)"), this);
    btnClose_->setObjectName(QStringLiteral("btnClose"));

    auto *search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("동/읍/면 검색"), this));
    search->addWidget(edName_, 1);
    search->addWidget(btnFind_);
    search->addWidget(btnClose_);
    auto *main = new QVBoxLayout(this);
    main->addLayout(search);
    main->addWidget(grid_);
    resize(520, 400);

    setTabOrder(edName_, grid_);
    setTabOrder(grid_, btnFind_);
    setTabOrder(btnFind_, btnClose_);

    connect(btnFind_, &QPushButton::clicked, this, [this] { btnFindClick(); });
    connect(btnClose_, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { chooseRow(); });

    keys().onKey(Qt::Key_F2, [this] { btnFindClick(); });
    keys().onKey(Qt::Key_F9, [this] { btnCloseClick(); });
    keys().onEnter(edName_, [this] { btnFindClick(); });
    keys().onEscape(edName_, [this] { btnCloseClick(); });
    keys().onEscape(grid_, [this] { btnCloseClick(); });
    keys().onEnter(grid_, [this] { chooseRow(); });
}

TfrmAddrSear::Start TfrmAddrSear::start(const QString &postNo)
{
    postNo_ = postNo;
    // The given code with an empty address is the answer unless a unique row or the operator
    // supplies more, so it also stands when the lookup cannot be opened.
    choice_ = {postNo, {}};
    if (!lookup_.open())
        return Start::Unavailable;
    const QList<PostalEntry> found = lookup_.byPostNo(postNo);
    if (found.size() == 1) {
        choice_.FindAddr = found.first().address();
        return Start::Unique;
    }
    return Start::Show;
}


void TfrmAddrSear::FormShow()
{
    // Drops any address left by start(), so a dialog dismissed without a choice gives back the
    // original code and no address.
    choice_ = {postNo_, {}};
    edName_->setFocus();
}

void TfrmAddrSear::fillGrid()
{
    QList<QStringList> cells;
    for (const PostalEntry &e : rows_)
        cells << QStringList{e.postNo, e.sido, e.gu, e.dong, e.bunji};
    fillTextGrid(grid_, cells);
}

void TfrmAddrSear::btnFindClick()
{
    const QString text = edName_->text().trimmed();
    if (text.isEmpty())
        return;
    // Blank text has returned by now, leaving the previous rows and grid as they were.
    rows_ = lookup_.byDong(text);
    if (!lookup_.error().isEmpty() && !told_) {
        told_ = true;  // once per dialog, not at every key
        ctx_.prompter.inform(this, lookup_.error());
    }
    fillGrid();
    // With no rows there is nothing to select, so the focus stays in the search box for another
    // try.
    if (rows_.isEmpty()) {
        edName_->setFocus();
        return;
    }
    // An exact dong match gets the cursor, otherwise the first row does: a result of 3 selects row
    // 3, and -1 selects row 0. The focus then moves to the grid, where Enter chooses the row.
    const int exact = PostalLookup::findDong(rows_, text);
    grid_->setCurrentCell(exact < 0 ? 0 : exact, 0);
    grid_->setFocus();
}

void TfrmAddrSear::searchFor(const QString &text)
{
    edName_->setText(text);
    btnFindClick();
}

bool TfrmAddrSear::eventFilter(QObject *watched, QEvent *event)
{
    // Each key typed moves the cursor by the text as it stood before the key.
    if (watched == edName_ && event->type() == QEvent::KeyPress) {
        const int row = PostalLookup::findDongPrefix(rows_, edName_->text().trimmed());
        if (row >= 0)
            grid_->setCurrentCell(row, 0);
    }
    // The key is passed on even after the cursor moved, so the box still receives the character.
    return ZezeDialog::eventFilter(watched, event);
}

void TfrmAddrSear::chooseRow()
{
    const int row = grid_->currentRow();
    // currentRow() is -1 when no cell is current; the check keeps such a value from indexing
    // rows_.
    if (row < 0 || row >= rows_.size())
        return;
    choice_ = {rows_[row].postNo, rows_[row].address()};
    accept();
}

void TfrmAddrSear::btnCloseClick()
{
    choice_ = {postNo_, {}};
    reject();
}
