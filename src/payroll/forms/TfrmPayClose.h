#pragma once

#include "ui/ZezeDialog.h"

#include <QStringList>

class QListWidget;
class QPushButton;
struct WindowContext;

// "급여지급월 완결처리": two lists, the paid months still open and the closed ones; the operator
// moves months between them and saves. The caller writes the closed list.
class TfrmPayClose : public ZezeDialog {
    Q_OBJECT
public:
    TfrmPayClose(WindowContext &ctx, const QStringList &open, const QStringList &closed,
                 QWidget *parent = nullptr);

    // Moves the months from one list to the other, keeping both sorted.
    void moveToClosed(const QStringList &months);
    void moveToOpen(const QStringList &months);
    void moveAllToClosed();
    void moveAllToOpen();

    // The right list as it stands.
    QStringList closedList() const { return items(lstClosed); }
    QStringList openList() const { return items(lstOpen); }

private:
    static QStringList items(const QListWidget *list);
    // Row (clamped to the list) becomes the current and only chosen month.
    static void selectCurrent(QListWidget *list, int row);
    static void move(QListWidget *from, QListWidget *to, const QStringList &months);

    QListWidget *lstOpen, *lstClosed;
    QPushButton *btnToClosed, *btnAllToClosed, *btnToOpen, *btnAllToOpen, *btnOk, *btnCancel;
};
