#pragma once

#include "personnel/PostalLookup.h"
#include "personnel/SearchResults.h"
#include "ui/ZezeDialog.h"

class QLineEdit;
class QPushButton;
class QTableWidget;
struct WindowContext;

// "주소 찾기": the address dialog over the post codes of Common.mdb. Run it through SearchAddr.
class TfrmAddrSear : public ZezeDialog {
    Q_OBJECT
public:
    explicit TfrmAddrSear(WindowContext &ctx, QWidget *parent = nullptr);

    enum class Start { Unique, Show, Unavailable };
    // Takes the post code: Unique when exactly one row bears it (its address is the choice and
    // the dialog need not be shown), Unavailable when Common.mdb cannot be read, else Show.
    Start start(const QString &postNo);
    AddressSearchResult choice() const { return choice_; }
    const QString &lookupError() const { return lookup_.error(); }

    void FormShow();
    // "찾기(F2)" and Enter in the search box.
    void btnFindClick();
    // The search box takes text and the search runs.
    void searchFor(const QString &text);
    // The grid's current row is chosen and the dialog closes.
    void chooseRow();
    void btnCloseClick();

    const QList<PostalEntry> &rows() const { return rows_; }

protected:
    void firstShow() override { FormShow(); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillGrid();

    WindowContext &ctx_;
    PostalLookup lookup_;
    QString postNo_;
    AddressSearchResult choice_;
    QList<PostalEntry> rows_;
    bool told_ = false;

    QLineEdit *edName_;
    QTableWidget *grid_;
    QPushButton *btnFind_;
    QPushButton *btnClose_;
};
