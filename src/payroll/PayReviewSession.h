#pragma once

#include "payroll/PayInputs.h"
#include "payroll/PayReview.h"
#include "payroll/TaxTable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class TdmZeze;

// What a search of the review found.
enum class ReviewFound {
    Rows,     // rows to show (message: the closed-month notice or why editing is off, if any)
    Nothing,  // "해당하는 내용이 없습니다."
    Failed,   // the rows could not be read (message: what failed and why)
    Refused,  // the previous review still holds changes (a fault of the caller)
};

struct ReviewSearchResult {
    ReviewFound found = ReviewFound::Failed;
    QString message;
};

// One review of stored Pay rows: the rows of a search, their corrections and the transaction
// they are posted into. Every way out of a review (a new search, leaving the tab, closing the
// window) goes through hasChanges() and then save() or discard(), so corrections are never
// left in a transaction that nothing ends.
class PayReviewSession {
public:
    explicit PayReviewSession(TdmZeze &dm);
    // A review still open is rolled back: nothing the operator was not asked about is kept.
    ~PayReviewSession();
    PayReviewSession(const PayReviewSession &) = delete;
    PayReviewSession &operator=(const PayReviewSession &) = delete;

    // The closed months; `known` false when they could not be read, and every month then
    // counts as closed (the review only shows).
    void setClosedMonths(const QStringList &months, bool known);
    const QStringList &closedMonths() const { return closedMonths_; }

    // Finds the rows of one employee and/or one month (empty: any). A search of an open month
    // makes the rows editable and begins the review's transaction. Refused while the previous
    // review holds changes: save or discard them first.
    ReviewSearchResult search(const QString &empNo, const QString &month);

    bool isOpen() const { return open_; }
    bool isEditable() const { return open_ && editable_; }
    // Corrections posted into the transaction, deleted rows, or a row typed into and not yet
    // left.
    bool hasChanges() const;

    ReviewOptions options;  // cbWorkDay, cbLawSo

    const QStringList &columns() const { return columns_; }
    const PayItemDefs &items() const { return *items_; }
    int rowCount() const { return int(rows_.size()); }
    const ReviewRow &row(int r) const { return rows_.at(r); }
    // A row of a closed month keeps its values.
    bool isRowClosed(int r) const;
    bool isColumnEditable(const QString &column) const;

    // A cell typed by the operator, already checked by the model. Kept in the row until the
    // row is left. False (nothing changes) for a review that only shows or a read-only cell.
    bool setCell(int r, const QString &column, const QVariant &value);

    // The row was left (DBGrid1ColExit): recalculated with the run's routines and posted into
    // the review's transaction. A row of a closed month goes back to its stored values. The
    // failure to tell the operator, empty when none; a failed row goes back to what was last
    // posted.
    QString leaveRow(int r);

    // Saves the review: the row still being edited is left first, then the transaction is
    // committed. With `goOn` a new transaction begins, so that correcting can go on. The failure
    // to tell, empty when saved; after a failed commit everything is rolled back and the review
    // is closed (its rows are no longer what is stored).
    QString save(bool goOn);
    // Discards every correction of the review and closes it.
    void discard();
    // Ends a review without changes (or one already saved): its transaction is rolled back.
    void close();

    // Why the row may not be deleted, empty when it may.
    QString deleteRefusal(int r) const;
    // Deletes the row in the review's transaction; the failure to tell, empty when done.
    QString deleteRow(int r);

private:
    void reset();
    QString beginReview();

    TdmZeze &dm_;
    std::unique_ptr<PayItemDefs> items_;
    ReviewLookups lookups_;
    QStringList closedMonths_;
    bool closedKnown_ = false;
    bool open_ = false;
    bool editable_ = false;
    bool inReview_ = false;  // the review's transaction is open
    bool posted_ = false;    // corrections or deletes went into the transaction
    QStringList columns_;
    QList<ReviewRow> rows_;
    QList<ReviewRow> stored_;  // each row as last posted
};

// The review's messages.
extern const QString kReviewNothingFound;
extern const QString kReviewUnread;
extern const QString kReviewPostFailed;
extern const QString kReviewNotSaved;
extern const QString kReviewNotBegun;
// "2026년 11월은 완결처리된 달이므로 ..." for a month "2026-11".
QString closedMonthReviewNotice(const QString &month);
