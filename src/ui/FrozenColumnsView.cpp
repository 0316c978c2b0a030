/*
 * Keeps the leading columns of a table in place by laying a second table view over its left edge.
 * Both views share one model and one selection model, while column widths, row heights and the
 * vertical scroll position are passed between them by signals. syncFrozen copies what no signal
 * carries, such as hidden columns and the font, and ends by fitting the overlay to the width of
 * the frozen columns. It has to run again when such a setting changes later.
 */
#include "ui/FrozenColumnsView.h"

#include <QHeaderView>
#include <QScrollBar>

FrozenColumnsView::FrozenColumnsView(QWidget *parent) : QTableView(parent), overlay_(new QTableView(this))
{
    overlay_->setObjectName(QStringLiteral("frozenColumns"));
    overlay_->setFocusPolicy(Qt::NoFocus);
    overlay_->verticalHeader()->hide();
    overlay_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    overlay_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    overlay_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    overlay_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    overlay_->setStyleSheet(QStringLiteral("QTableView { border: none; }"));
    // The overlay is a sibling of the viewport, not its child, so scrolling the viewport's
    // contents does not move it; the stacking order puts it on top.
    viewport()->stackUnder(overlay_);
    overlay_->hide();

    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int logical, int, int size) {
                if (logical < frozen_) {
                    overlay_->setColumnWidth(logical, size);
                    updateOverlayGeometry();
                }
            });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int logical, int, int size) { overlay_->setRowHeight(logical, size); });
    // The vertical scroll bars drive each other, so a wheel turn over either view moves both. The
    // loop ends by itself because setValue with an unchanged value emits no valueChanged.
    connect(overlay_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, overlay_->verticalScrollBar(),
            &QAbstractSlider::setValue);
}

void FrozenColumnsView::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    overlay_->setModel(model);
    // Must follow both setModel calls: setModel gives a view a fresh selection model, and a view
    // accepts only a selection model that works on its own model.
    overlay_->setSelectionModel(selectionModel());
    if (model) {
        connect(model, &QAbstractItemModel::modelReset, this, &FrozenColumnsView::syncFrozen);
        connect(model, &QAbstractItemModel::columnsInserted, this, &FrozenColumnsView::syncFrozen);
    }
    syncFrozen();
}

void FrozenColumnsView::setFrozenColumns(int count)
{
    frozen_ = count;
    syncFrozen();
}

void FrozenColumnsView::syncFrozen()
{
    if (!model())
        return;
    const int columns = model()->columnCount();
    for (int c = 0; c < columns; ++c) {
        // A column hidden in the grid is hidden in the overlay too. With 2 frozen columns out of 5
        // and column 1 hidden, the overlay shows column 0 alone.
        overlay_->setColumnHidden(c, c >= frozen_ || isColumnHidden(c));
        if (c < frozen_)
            overlay_->setColumnWidth(c, columnWidth(c));
    }
    // Rows that were never resized send no sectionResized, so they line up only if both views
    // share the default height.
    overlay_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    overlay_->horizontalHeader()->setDefaultAlignment(horizontalHeader()->defaultAlignment());
    overlay_->setFont(font());
    overlay_->setSelectionBehavior(selectionBehavior());
    overlay_->setVisible(frozen_ > 0 && columns > 0);
    updateOverlayGeometry();
}

int FrozenColumnsView::frozenWidth() const
{
    int width = 0;
    // A count larger than the model's columns stops at the last column, and without a model the
    // width is 0. With 3 frozen columns of 60, 80 (hidden) and 100 pixels the result is 160.
    for (int c = 0; c < frozen_ && model() && c < model()->columnCount(); ++c) {
        if (!isColumnHidden(c))
            width += columnWidth(c);
    }
    return width;
}

void FrozenColumnsView::updateOverlayGeometry()
{
    // The position is relative to the whole grid, so it starts past the frame and the row header,
    // and the height includes the overlay's own column header. A 300 pixel viewport under a 24
    // pixel header gives 324.
    overlay_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), frozenWidth(),
                          viewport()->height() + horizontalHeader()->height());
}

void FrozenColumnsView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    updateOverlayGeometry();
}

QModelIndex FrozenColumnsView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = QTableView::moveCursor(cursorAction, modifiers);
    // A cell that would slide under the frozen columns is scrolled into the free part.
    if (cursorAction == MoveLeft && current.isValid() && current.column() >= frozen_) {
        const int left = visualRect(current).topLeft().x();
        if (left < frozenWidth()) {
            const int delta = frozenWidth() - left;
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() - delta);
        }
    }
    return current;
}

void FrozenColumnsView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    // The frozen columns are always in view; scrolling sideways for them would only hide others.
    if (index.column() >= frozen_)
        QTableView::scrollTo(index, hint);
}
