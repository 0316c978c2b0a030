#pragma once

#include <QTableView>

// A grid whose first columns stay in place when it scrolls sideways: a second view over the
// same model lies over the left edge and shows only those columns, scrolling up and down with
// the grid and sharing its selection.
class FrozenColumnsView : public QTableView {
    Q_OBJECT
public:
    explicit FrozenColumnsView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    // How many leading columns stay in place (the model's first columns).
    void setFrozenColumns(int count);
    int frozenColumns() const { return frozen_; }
    QTableView *frozenView() const { return overlay_; }
    // After the model's columns or their widths or visibility changed.
    void syncFrozen();

protected:
    void resizeEvent(QResizeEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

private:
    void updateOverlayGeometry();
    int frozenWidth() const;

    QTableView *overlay_;
    int frozen_ = 0;
};
