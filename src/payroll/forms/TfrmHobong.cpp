#include "payroll/forms/TfrmHobong.h"

#include "data/DbError.h"
#include "data/TdmZeze.h"
#include "payroll/AmountTableModel.h"
#include "ui/GridHelpers.h"
#include "ui/KeyNavigator.h"
#include "ui/PendingEdits.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"
#include "ui/LoadOrReport.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The base pay column, where Enter goes on from the last column of a row.
constexpr int kGibonColumn = 2;

}  // namespace

TfrmHobong::TfrmHobong(WindowContext &ctx, QWidget *parent)
    : TfrmHobong(ctx,
                 {AmountTableBatch::paySteps(ctx.dm), QStringLiteral("호봉 설정"),
                  QStringLiteral("frmHobong"), [](TdmZeze &dm) { dm.ReGetHobong(); }},
                 parent)
{
}

TfrmHobong::TfrmHobong(WindowContext &ctx, Setup setup, QWidget *parent)
    : ZezeDialog(parent), ctx_(ctx), reloadCache_(std::move(setup.reloadCache))
{
    setObjectName(setup.objectName);
    setWindowTitle(setup.caption);

    model_ = new AmountTableModel(std::move(setup.batch), this);
    grid_ = buildAmountGrid(this, &btnClose_);
    grid_->setModel(model_);
    for (int c = 0; c < model_->columnCount(); ++c) {
        const AmountColumn &column = model_->batch().column(c);
        if (column.kind == AmountColumn::Amount) {
            auto *money = new MoneyDelegate(QStringLiteral("#,###,##0"), ctx_.prompter, grid_);
            // The pay steps' bonus is a percent of the base pay, where decimals mean something.
            money->setFraction(column.title.endsWith(QLatin1String("(%)")));
            grid_->setItemDelegateForColumn(c, money);
        }
    }
    const int widths[] = {80, 110, 120, 100};
    for (int c = 0; c < model_->columnCount() && c < 4; ++c)
        grid_->setColumnWidth(c, widths[c]);
    grid_->horizontalHeader()->setStretchLastSection(true);
    resize(460, 520);

    connect(btnClose_, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    keys().onKey(Qt::Key_F9, [this] { btnCloseClick(); });
    keys().onEnter(grid_, [this] { gridEnter(); });
    keys().pressOnEnter({btnClose_});  // the only control besides the grid
}


void TfrmHobong::FormShow()
{
    // A table that did not load shows empty, with nothing to write.
    loadOrReport(ctx_.prompter, this, QStringLiteral("금액표를 읽을 수 없습니다."),
                 [this] { model_->load(); });
    if (model_->rowCount() > 0)
        grid_->setCurrentIndex(model_->index(0, kGibonColumn));
    grid_->setFocus();
}

void TfrmHobong::gridEnter()
{
    const QModelIndex next = model_->enterTarget(grid_->currentIndex(), kGibonColumn);
    if (next.isValid())
        grid_->setCurrentIndex(next);
}

bool TfrmHobong::closeQuestion()
{
    // The amount being typed is part of what is written or forgotten.
    PendingEdits::post(grid_);
    const bool write = ctx_.prompter.ask(this, QStringLiteral("저장 여부"),
                                         QStringLiteral("변경된 사항을 저장하시겠습니까?"));
    if (!finishAmountEdits(ctx_, this, model_, write))
        return false;
    if (write && reloadCache_) {
        // The list keeps its entries when this fails; the next reload tries again.
        loadOrReport(ctx_.prompter, this,
                     QStringLiteral("바뀐 목록을 다른 화면에 반영하지 못했습니다. 프로그램을 다시 "
                                    "시작해 주십시요."),
                     [this] { reloadCache_(ctx_.dm); });
    }
    return true;
}

void TfrmHobong::btnCloseClick()
{
    if (closeQuestion()) {
        answered_ = true;
        close();
    }
}

void TfrmHobong::reject()
{
    // Every way out but the button (the title bar's close, Esc) asks the same question when
    // edits are held, the amount being typed included.
    PendingEdits::post(grid_);
    if (!answered_ && model_->batch().hasPending()) {
        if (!closeQuestion())
            return;
        answered_ = true;
    }
    ZezeDialog::reject();
}

QTableView *buildAmountGrid(QDialog *window, QPushButton **btnClose)
{
    auto *grid = new QTableView(window);
    grid->setObjectName(QStringLiteral("DBGrid1"));
    setupGrid(grid);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                          | QAbstractItemView::EditKeyPressed);

    *btnClose = new QPushButton(QStringLiteral("닫기(F9)"), window);
    (*btnClose)->setObjectName(QStringLiteral("btnClose"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(*btnClose);

    auto *main = new QVBoxLayout(window);
    main->addWidget(grid);
    main->addLayout(buttons);
    QWidget::setTabOrder(grid, *btnClose);
    return grid;
}

bool finishAmountEdits(WindowContext &ctx, QWidget *window, AmountTableModel *model, bool write)
{
    try {
        model->finish(write);
    } catch (const DbError &e) {
        reportFailure(ctx.prompter, window, QStringLiteral("저장중 에러가 발생하여 저장을 취소합니다."), e);
        return false;
    }
    return true;
}
