/*
 * Lets the operator move payroll months between an open and a closed list and then accept or
 * cancel. Each button or double-click turns into a list of month texts, which move takes out of
 * one list and adds to the other before choosing the month to go on with. The lists themselves
 * hold the result: nothing is stored here, and accepting just ends the dialog with the lists as
 * they stand.
 */
#include "payroll/forms/TfrmPayClose.h"

#include "ui/KeyNavigator.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TfrmPayClose::TfrmPayClose(WindowContext &, const QStringList &open, const QStringList &closed,
                           QWidget *parent)
    : ZezeDialog(parent)
{
    setObjectName(QStringLiteral("frmPayClose"));
    setWindowTitle(QStringLiteral("급여지급월 완결처리"));

    lstOpen = new QListWidget(this);
    lstOpen->setObjectName(QStringLiteral("lstOpen"));
    lstClosed = new QListWidget(this);
    lstClosed->setObjectName(QStringLiteral("lstClosed"));
    // Sorting is on before any item goes in, so moved months also land in their place. The order
    // is that of the text, which matches the calendar only if the months are written so that they
    // sort that way.
    for (QListWidget *l : {lstOpen, lstClosed}) {
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        l->setSortingEnabled(true);
        l->setMinimumSize(140, 220);
    }
    lstOpen->addItems(open);
    lstClosed->addItems(closed);
    // The first month still open, the next to close, is chosen at once, so ">" moves it; the
    // last closed month likewise for "<".
    selectCurrent(lstOpen, 0);
    // An empty closed list gives row -1 here; selectCurrent returns before using it.
    selectCurrent(lstClosed, lstClosed->count() - 1);

    const auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    btnToClosed = button("btnToClosed", QStringLiteral(">"));
    btnAllToClosed = button("btnAllToClosed", QStringLiteral(">>"));
    btnToOpen = button("btnToOpen", QStringLiteral("<"));
    btnAllToOpen = button("btnAllToOpen", QStringLiteral("<<"));
    btnOk = button("btnOk", QStringLiteral("저장"));
    btnCancel = button("btnCancel", QStringLiteral("취소"));

    auto *middle = new QVBoxLayout;
    middle->addStretch();
    for (QPushButton *b : {btnToClosed, btnAllToClosed, btnToOpen, btnAllToOpen}) {
        b->setFixedWidth(40);
        middle->addWidget(b);
    }
    middle->addStretch();

    auto *lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("급여 지급월"), this), 0, 0);
    lists->addWidget(new QLabel(QStringLiteral("완결처리(수정불가)"), this), 0, 2);
    lists->addWidget(lstOpen, 1, 0);
    lists->addLayout(middle, 1, 1);
    lists->addWidget(lstClosed, 1, 2);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(buttons);

    // Texts are copied out instead of item pointers, because move deletes the items it takes.
    const auto selected = [](const QListWidget *l) {
        QStringList out;
        for (const QListWidgetItem *i : l->selectedItems())
            out << i->text();
        return out;
    };
    connect(btnToClosed, &QPushButton::clicked, this,
            [this, selected] { moveToClosed(selected(lstOpen)); });
    connect(btnToOpen, &QPushButton::clicked, this,
            [this, selected] { moveToOpen(selected(lstClosed)); });
    connect(btnAllToClosed, &QPushButton::clicked, this, [this] { moveAllToClosed(); });
    connect(btnAllToOpen, &QPushButton::clicked, this, [this] { moveAllToOpen(); });
    connect(lstOpen, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *i) { moveToClosed({i->text()}); });
    connect(lstClosed, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *i) { moveToOpen({i->text()}); });
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The walk goes as the dialog reads, left to right: the open months, the buttons that move
    // them, the closed months, then 저장 and 취소.
    const QList<QWidget *> order = {lstOpen,   btnToClosed, btnAllToClosed, btnToOpen,
                                    btnAllToOpen, lstClosed, btnOk,        btnCancel};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));
    // No fields to walk through: Enter presses the focused button.
    keys().pressOnEnter({btnToClosed, btnAllToClosed, btnToOpen, btnAllToOpen, btnOk, btnCancel});
}

// A snapshot of the texts, so that moving everything does not walk a list that is shrinking.
QStringList TfrmPayClose::items(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// The empty check also guards the clamp, whose upper bound would be -1, below its lower one.
// ClearAndSelect leaves the given row as the sole selection, so the next press of a move button
// takes just that month.
void TfrmPayClose::selectCurrent(QListWidget *list, int row)
{
    if (list->count() == 0)
        return;
    list->setCurrentRow(std::clamp(row, 0, list->count() - 1),
                        QItemSelectionModel::ClearAndSelect);
}

void TfrmPayClose::move(QListWidget *from, QListWidget *to, const QStringList &months)
{
    // Taken before anything is removed, for the choice at the end. With three months and row 0
    // moved, row 0 is then the former second month; with row 2 moved, 2 is clamped to 1, the new
    // last one.
    const int at = from->currentRow();
    for (const QString &m : months) {
        // A month with no match is passed over, and equal texts move together. Deleting an item
        // also takes it out of its list widget, so its text is added to the other list first.
        const QList<QListWidgetItem *> found = from->findItems(m, Qt::MatchExactly);
        for (QListWidgetItem *i : found) {
            to->addItem(i->text());
            delete i;
        }
    }
    // The month after the moved one is chosen, so ">" pressed again moves on.
    selectCurrent(from, at);
}

void TfrmPayClose::moveToClosed(const QStringList &months) { move(lstOpen, lstClosed, months); }
void TfrmPayClose::moveToOpen(const QStringList &months) { move(lstClosed, lstOpen, months); }
void TfrmPayClose::moveAllToClosed() { move(lstOpen, lstClosed, items(lstOpen)); }
void TfrmPayClose::moveAllToOpen() { move(lstClosed, lstOpen, items(lstClosed)); }

