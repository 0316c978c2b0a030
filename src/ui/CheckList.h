#pragma once

#include <QList>
#include <QListWidget>
#include <QStringList>

// A list of names with a check box each (the allowance and deduction lists). Line i stands for
// entry i of the list it was filled from, so states are read and set by position.
class CheckList : public QListWidget {
    Q_OBJECT
public:
    explicit CheckList(QWidget *parent = nullptr);

    // Replaces the lines; all unchecked.
    void setItems(const QStringList &names);
    QStringList items() const;

    // Out-of-range lines read as unchecked and are not set.
    bool checked(int i) const;
    void setChecked(int i, bool on);
    QList<bool> checkedStates() const;
    // Line i takes states[i]; lines beyond the list of states are unchecked.
    void setCheckedStates(const QList<bool> &states);
    void uncheckAll();

signals:
    // A tick the operator set or took away (by the mouse or the space bar); ticks the
    // program sets do not count.
    void checkedByOperator();

protected:
    using QListWidget::edit;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
};
