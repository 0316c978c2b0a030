/*
 * Sets up the inherited window for positions by passing their batch, title, form name and reload
 * callback to the base constructor.
 */
#include "payroll/forms/TfrmPosiGibon.h"

#include "data/TdmZeze.h"
#include "ui/KeyNavigator.h"
#include "ui/WindowContext.h"

#include <QPushButton>

TfrmPosiGibon::TfrmPosiGibon(WindowContext &ctx, QWidget *parent)
    : TfrmHobong(ctx,
                 {AmountTableBatch::positions(ctx.dm), QStringLiteral("직급 설정"),
                  QStringLiteral("frmPosiGibon"), [](TdmZeze &dm) { dm.ReGetPosi(); }},
                 parent)
{
    // Enter here only moves the focus.
    keys().onEnter(closeButton(), [this] { keys().focusNext(); });
}
