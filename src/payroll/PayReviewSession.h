#pragma once

#include "payroll/PayInputs.h"
#include "payroll/PayReview.h"
#include "payroll/PayReviewCalcs.h"
#include "payroll/TaxTable.h"

#include <QHash>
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

// One review of stored Pay rows: the rows of a search and their corrections, kept in memory
// until saved. No transaction is open while the operator types, so other PCs go on writing;
// a save writes everything in one short transaction, after checking that nobody closed the
// months or changed the rows meanwhile. Every way out of a review (a new search, leaving the
// tab, closing the window) goes through hasChanges() and then save() or discard().
class PayReviewSession {
public:
    explicit PayReviewSession(TdmZeze &dm);
    // Corrections of a review dropped without an answer are never written.
    ~PayReviewSession();
    PayReviewSession(const PayReviewSession &) = delete;
    PayReviewSession &operator=(const PayReviewSession &) = delete;

    // The closed months; `known` false when they could not be read, and every month then
    // counts as closed (the review only shows).
    void setClosedMonths(const QStringList &months, bool known);
    const QStringList &closedMonths() const { return closedMonths_; }

    // Finds the rows of one employee and/or one month (empty: any). A search of an open month
    // makes the rows editable. Refused while the previous review holds changes: save or
    // discard them first.
    ReviewSearchResult search(const QString &empNo, const QString &month);

    bool isOpen() const { return open_; }
    bool isEditable() const { return open_ && editable_; }
    // Corrections of left rows, deleted rows, or a row typed into and not yet left.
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

    // The row was left (DBGrid1ColExit): recalculated with the run's routines and kept as a
    // change to write. A row of a closed month goes back to its stored values. The failure to
    // tell the operator, empty when none; a failed row goes back to what was last left.
    QString leaveRow(int r);

    // Saves the review: the row still being edited is left first, then every change is written
    // in one transaction. Refused, with nothing written, when a month of the changes was closed
    // or a changed row was changed or deleted elsewhere since it was read. With `goOn` the
    // review stays open for more corrections. The failure to tell, empty when saved; after any
    // failure the changes are kept, to be saved again or discarded.
    QString save(bool goOn);
    // Drops every correction of the review and closes it; the database is not touched.
    void discard();
    void close();

    // Why the row may not be deleted, empty when it may.
    QString deleteRefusal(int r) const;
    // Takes the row out of the review, to be deleted by the save; the failure to tell, empty
    // when done.
    QString deleteRow(int r);

private:
    // A change to write, in the order the operator made them: the explanation rows follow
    // each step as they did when every step was written at once.
    struct PendingWrite {
        bool remove = false;
        ReviewRow row;                      // as left (or as last left, for a delete)
        QList<ReviewCalcChange> calcs;      // of a correction
    };

    void reset();
    QString writePending();

    TdmZeze &dm_;
    std::unique_ptr<PayItemDefs> items_;
    ReviewLookups lookups_;
    QStringList closedMonths_;
    bool closedKnown_ = false;
    bool open_ = false;
    bool editable_ = false;
    QStringList columns_;
    QList<ReviewRow> rows_;
    QList<ReviewRow> left_;  // each row as last left
    // Every stored column of each row as read (by key), to find rows changed elsewhere.
    QHash<QString, QVariantList> read_;
    QList<PendingWrite> pending_;
};

// The review's messages.
extern const QString kReviewNothingFound;
extern const QString kReviewUnread;
extern const QString kReviewPostFailed;
extern const QString kReviewNotSaved;
// "다른 곳에서 먼저 고친 급여 자료입니다 (사번 0003, 2026-11). ..." for a row changed elsewhere.
QString changedElsewhereNotice(const QString &empNo, const QString &month);
// "2026년 11월은 완결처리된 달이므로 ..." for a month "2026-11".
QString closedMonthReviewNotice(const QString &month);
