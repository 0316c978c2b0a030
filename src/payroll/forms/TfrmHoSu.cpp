#include "payroll/forms/TfrmHoSu.h"

#include "data/DbError.h"
#include "payroll/AmountTableModel.h"
#include "payroll/forms/TfrmHobong.h"
#include "ui/GridHelpers.h"
#include "ui/KeyNavigator.h"
#include "ui/PendingEdits.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"
#include "ui/LoadOrReport.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace {

// The item's amount column, where Enter goes on from the end of a row.
constexpr int kAmountColumn = 2;

}  // namespace

TfrmHoSu::TfrmHoSu(WindowContext &ctx, QWidget *parent) : ZezeDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("frmHoSu"));

    lblSuNo_ = new QLabel(this);
    lblSuNo_->setObjectName(QStringLiteral("lblSuNo"));
    lblSuNo_->hide();
    lblSuName_ = new QLabel(this);
    lblSuName_->setObjectName(QStringLiteral("lblSuName"));
    lblSuName_->hide();

    grid_ = buildAmountGrid(this, &btnClose_);
    resize(340, 520);

    connect(btnClose_, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    keys().onKey(Qt::Key_F9, [this] { btnCloseClick(); });
    keys().onEnter(grid_, [this] { gridEnter(); });
    keys().pressOnEnter({btnClose_});  // the only control besides the grid
}

TfrmHoSu::TfrmHoSu(WindowContext &ctx, const QString &kindName, const QString &code,
                   const QString &name, QWidget *parent)
    : TfrmHoSu(ctx, parent)
{
    setItem(kindName, code, name);
}

void TfrmHoSu::setItem(const QString &kindName, const QString &code, const QString &name)
{
    setWindowTitle(kindName.left(2) + QStringLiteral("에 따른 수당 입력"));
    lblSuNo_->setText(code);
    lblSuName_->setText(name);
}


void TfrmHoSu::FormShow()
{
    const bool byStep = windowTitle().startsWith(QStringLiteral("호봉"));
    auto batch =
        AmountTableBatch::itemAmounts(ctx_.dm, byStep, lblSuNo_->text(), lblSuName_->text());
    if (!batch)
        return;  // not an allowance slot: nothing to show or write
    model_ = new AmountTableModel(std::move(*batch), this);
    // A table that did not load shows empty, with nothing to write.
    loadOrReport(ctx_.prompter, this, QStringLiteral("금액표를 읽을 수 없습니다."),
                 [this] { model_->load(); });
    grid_->setModel(model_);
    grid_->setItemDelegateForColumn(kAmountColumn,
                                    new MoneyDelegate(QStringLiteral("#,###,##0"), ctx_.prompter, grid_));
    grid_->setColumnWidth(0, 70);
    grid_->setColumnWidth(1, 100);
    for (int c = kAmountColumn; c < model_->columnCount(); ++c)
        grid_->setColumnWidth(c, 80);
    if (model_->rowCount() > 0)
        grid_->setCurrentIndex(model_->index(0, kAmountColumn));
    grid_->setFocus();
}

void TfrmHoSu::gridEnter()
{
    if (!model_)
        return;
    const QModelIndex next = model_->enterTarget(grid_->currentIndex(), kAmountColumn);
    if (next.isValid())
        grid_->setCurrentIndex(next);
}

bool TfrmHoSu::closeQuestion()
{
    // The amount being typed is part of what is written or forgotten.
    PendingEdits::post(grid_);
    const bool write =
        ctx_.prompter.ask(this, QStringLiteral("저장 여부"), QStringLiteral("저장하시겠습니까?"));
    if (model_ && !finishAmountEdits(ctx_, this, model_, write))
        return false;
    return true;
}

void TfrmHoSu::btnCloseClick()
{
    if (closeQuestion()) {
        answered_ = true;
        close();
    }
}

void TfrmHoSu::reject()
{
    // Every way out but the button (the title bar's close, Esc) asks the same question when
    // edits are held, the amount being typed included.
    PendingEdits::post(grid_);
    if (!answered_ && model_ && model_->batch().hasPending()) {
        if (!closeQuestion())
            return;
        answered_ = true;
    }
    ZezeDialog::reject();
}
