/*
 * Keeps the Pay rows of one search in memory, takes corrections to them and writes the outcome in
 * one transaction. rows_ is what the operator sees and left_ the same rows as last recalculated;
 * both share their indexes, so a difference at one index is a row typed into and not yet left.
 * leaveRow() and deleteRow() turn corrections into entries of pending_, which save() hands to
 * writePending(). read_ holds the stored columns by key, and the database is compared with it
 * before anything is written. setClosedMonths() has to come before search(), which settles from it
 * whether the review can be edited.
 */
#include "payroll/PayReviewSession.h"

#include "data/DataValueError.h"
#include "data/DbError.h"
#include "data/StoredRows.h"
#include "data/TdmZeze.h"
#include "payroll/PayReviewCalcs.h"
#include "payroll/PayrollLoader.h"

#include <optional>

const QString kReviewNothingFound = QStringLiteral("해당하는 내용이 없습니다.");
const QString kReviewUnread = QStringLiteral("급여 자료를 읽을 수 없습니다.");
const QString kReviewPostFailed =
    QStringLiteral("수정한 내용을 저장하는 중 오류가 발생했습니다.");
const QString kReviewNotSaved = QStringLiteral("수정한 사항을 저장하지 못했습니다.");

namespace {

const QString kChangesPending =
    QStringLiteral("수정한 내용을 먼저 저장하거나 취소해야 다시 조회할 수 있습니다.");

// A cell of a Pay row read through its column's kind: every amount and count is checked as it
// is read, so a stored text that is not a number fails the search with its row and column
// instead of turning into 0 when the row is left. An empty cell stays empty (an empty amount
// is shown blank and counts 0).
QVariant checkedCell(const StoredRows &q, int c, const QString &column)
{
    if (q.isNull(c))
        return {};
    const ColumnRule *rule = ColumnRules::zeze().find(QStringLiteral("Pay"), column);
    // A column that has no rule under Pay is read as plain text.
    switch (rule ? rule->kind : CellKind::Text) {
    case CellKind::Won: return q.won(c).toSql();
    case CellKind::Count: return QVariant(qlonglong(q.count(c)));
    case CellKind::Rate: return q.rate(c).toString();
    default: return q.text(c);
    }
}

// The stored columns after the review's own, as texts: what a save compares to tell a row
// changed elsewhere since it was read.
QVariantList storedTail(const StoredRows &q, int from, int all)
{
    QVariantList values;
    // NULL is kept as an invalid QVariant, which sameStored() tests apart from the text.
    for (int i = from; i < all; ++i)
        values << (q.isNull(i) ? QVariant() : QVariant(q.text(i)));
    return values;
}

QString keyOf(const ReviewRow &row)
{
    // The same three columns select the row in storedRow(). The separator 0x1f keeps different
    // keys apart: without it Gubun "1" with number "23" and Gubun "12" with number "3" would both
    // end in "123".
    return row.value(QStringLiteral("PayMonth")).toString() + QChar(0x1f) +
           row.value(QStringLiteral("Gubun")).toString() + QChar(0x1f) +
           row.value(QStringLiteral("EmpNo")).toString();
}

// Every stored column of the row as it is now; nothing when it is gone. Throws DbError.
std::optional<QVariantList> storedRow(TdmZeze &dm, const ReviewRow &row)
{
    StoredRows q(dm.ZezeConn(), {QStringLiteral("Pay")},
                 QStringLiteral("select * from Pay where PayMonth = ? and Gubun = ? and EmpNo = ?"),
                 {row.value(QStringLiteral("PayMonth")).toString(),
                  row.value(QStringLiteral("Gubun")).toString(),
                  row.value(QStringLiteral("EmpNo")).toString()});
    if (!q.next())
        return std::nullopt;
    // Here the Pay columns start at 0, while in the search's result they follow the review's own
    // columns. The two lists compare correctly only as long as both statements give the Pay
    // columns in the same order.
    return storedTail(q, 0, ColumnRules::zeze().columns(QStringLiteral("Pay")).size());
}

bool sameStored(const QVariantList &a, const QVariantList &b)
{
    // The lists are compared by position. A different length counts as changed, which also covers
    // the empty list that read_.value() gives for a key it does not hold.
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].isNull() != b[i].isNull() || (!a[i].isNull() && a[i] != b[i]))
            return false;
    }
    return true;
}

}  // namespace

QString changedElsewhereNotice(const QString &empNo, const QString &month)
{
    return QStringLiteral("다른 곳에서 먼저 고친 급여 자료입니다 (사번 %1, %2). 다시 조회해 주세요.")
        .arg(empNo, month);
}

QString closedMonthReviewNotice(const QString &month)
{
    // toInt() drops the leading zero of the month, so "2026-03" is shown as year 2026, month 3.
    return QStringLiteral("%1년 %2월은 완결처리된 달이므로 수정, 삭제할 수 없습니다.\r"
                          "수정, 삭제하기 위해서는 완결처리목록에서 지워주세요.")
        .arg(month.left(4))
        .arg(month.mid(5, 2).toInt());
}

// items_ is filled with an empty definition at once, so items() can be dereferenced before the
// first search.
PayReviewSession::PayReviewSession(TdmZeze &dm)
    : dm_(dm), items_(std::make_unique<PayItemDefs>()), lookups_(dm)
{
}

PayReviewSession::~PayReviewSession() = default;

void PayReviewSession::setClosedMonths(const QStringList &months, bool known)
{
    // An open review keeps its editable_ until the next search, but isRowClosed() follows the new
    // list at once.
    closedMonths_ = months;
    closedKnown_ = known;
}

bool PayReviewSession::hasChanges() const
{
    if (!isEditable())
        return false;
    // A deleted row is gone from both lists, so only pending_ tells of it; a row still being typed
    // into shows only as a difference between the lists.
    return !pending_.isEmpty() || rows_ != left_;
}

bool PayReviewSession::isRowClosed(int r) const
{
    // at() needs a valid index, so callers test the range before they ask.
    return !closedKnown_ || closedMonths_.contains(rows_.at(r).value(QStringLiteral("PayMonth")).toString());
}

bool PayReviewSession::isColumnEditable(const QString &column) const
{
    static const QStringList fixed = {"PayMonth", "EmpNo", "EmpName", "PayType", "Gubun"};
    return !fixed.contains(column);
}

// Drops the rows and what was kept about them. The closed months, columns_ and items_ stay, the
// last two until the next search replaces them.
void PayReviewSession::reset()
{
    open_ = editable_ = false;
    rows_.clear();
    left_.clear();
    read_.clear();
    pending_.clear();
    lookups_.clear();
}

ReviewSearchResult PayReviewSession::search(const QString &empNo, const QString &month)
{
    if (hasChanges())
        return {ReviewFound::Refused, kChangesPending};
    // From here on the former review is gone, even if the new search fails or finds nothing.
    close();

    // Rows are gathered in locals and taken over only after the last one was read, so an error
    // midway leaves a closed, empty review and not part of a result.
    QList<ReviewRow> rows;
    QHash<QString, QVariantList> read;
    try {
        *items_ = PayrollLoader::loadItems(dm_);
        columns_ = reviewColumns(*items_);
        // Cells are read by position, so columns_ must keep the order of the statement's columns.
        // Gubun has to be among them because keyOf() builds the key from it.
        columns_ << QStringLiteral("Gubun");
        const ReviewSearch search = reviewSearch(*items_, empNo, month);
        StoredRows q(dm_.ZezeConn(), {QStringLiteral("Pay")}, search.sql, search.binds,
                     {QStringLiteral("PayMonth"), QStringLiteral("EmpNo"), QStringLiteral("EmpName")});
        // With 30 review columns and 56 Pay columns, for example, all is 86 and the stored tail
        // covers columns 30 to 85.
        const int all = int(columns_.size()) + ColumnRules::zeze().columns(QStringLiteral("Pay")).size();
        while (q.next()) {
            ReviewRow r;
            for (int i = 0; i < columns_.size(); ++i)
                r.insert(columns_[i], checkedCell(q, i, columns_[i]));
            read.insert(keyOf(r), storedTail(q, int(columns_.size()), all));
            rows << r;
        }
    } catch (const DbError &e) {
        return {ReviewFound::Failed, failureMessage(kReviewUnread, e)};
    } catch (const DataValueError &e) {
        return {ReviewFound::Failed, kReviewUnread + QLatin1Char('\r') + e.message()};
    }
    if (rows.isEmpty())
        return {ReviewFound::Nothing, kReviewNothingFound};

    rows_ = left_ = rows;
    read_ = read;
    open_ = true;
    ReviewSearchResult result{ReviewFound::Rows, {}};
    editable_ = closedKnown_;
    // Only a search for one closed month turns editing off as a whole. A search over several
    // months stays editable, and isRowClosed() then guards its rows one by one.
    if (editable_ && !month.isEmpty() && closedMonths_.contains(month)) {
        result.message = closedMonthReviewNotice(month);
        editable_ = false;
    }
    return result;
}

bool PayReviewSession::setCell(int r, const QString &column, const QVariant &value)
{
    // The range of r is tested before isRowClosed(), which reads the row without a check of its
    // own.
    if (!isEditable() || r < 0 || r >= rows_.size() || !isColumnEditable(column) ||
        !columns_.contains(column) || isRowClosed(r))
        return false;
    rows_[r][column] = value;
    return true;
}

QString PayReviewSession::leaveRow(int r)
{
    if (!isEditable() || r < 0 || r >= rows_.size())
        return {};
    if (isRowClosed(r)) {
        rows_[r] = left_[r];
        return {};
    }
    // The recalculation works on a copy, so that rows_[r] still holds the row as typed when
    // reviewCalcChanges() compares it with the last left and the recalculated one.
    ReviewRow row = rows_[r];
    try {
        const QString empNo = row.value(QStringLiteral("EmpNo")).toString();
        const QString month = row.value(QStringLiteral("PayMonth")).toString();
        const ReviewEmployee employee = lookups_.employee(empNo);
        recalcReviewRow(row, *items_, options, employee, lookups_.taxTable(month));
        // A row that comes out as it was last left queues nothing. The test is on the result and
        // not on typing, so an untouched row is queued too if its recalculation differs.
        if (row != left_[r])
            pending_ << PendingWrite{false, row,
                                     reviewCalcChanges(left_[r], rows_[r], row, *items_, employee)};
        rows_[r] = left_[r] = row;
        return {};
    } catch (const DbError &e) {
        rows_[r] = left_[r];
        return failureMessage(kReviewPostFailed, e);
    } catch (const DataValueError &e) {
        rows_[r] = left_[r];
        return e.message();
    }
}

QString PayReviewSession::writePending()
{
    QStringList months, keys;
    QList<ReviewRow> touched;
    // A row corrected twice has two entries in pending_, so months and rows are gathered once each
    // for the checks.
    for (const PendingWrite &w : pending_) {
        const QString month = w.row.value(QStringLiteral("PayMonth")).toString();
        if (!months.contains(month))
            months << month;
        if (!keys.contains(keyOf(w.row))) {
            keys << keyOf(w.row);
            touched << w.row;
        }
    }
    QHash<QString, QVariantList> nowStored;
    QStringList deleted;
    try {
        TransactionGuard tx(dm_);
        // Read again under the write lock: a month closed on another PC since the search
        // is not written.
        closedMonths_ = PayrollLoader::loadClosedMonths(dm_);
        // The list was just read successfully, so it counts as known from now on, even if this
        // save is refused below.
        closedKnown_ = true;
        for (const QString &month : months) {
            if (closedMonths_.contains(month))
                return closedMonthReviewNotice(month);
        }
        // Every touched row is compared before the first write. A row that is gone counts as
        // changed, and the first mismatch returns before commit().
        for (const ReviewRow &row : touched) {
            const std::optional<QVariantList> now = storedRow(dm_, row);
            if (!now || !sameStored(*now, read_.value(keyOf(row))))
                return changedElsewhereNotice(row.value(QStringLiteral("EmpNo")).toString(),
                                              row.value(QStringLiteral("PayMonth")).toString());
        }
        // Entries run in the order they were made: a row corrected and then deleted is first
        // posted and then removed.
        for (const PendingWrite &w : pending_) {
            if (w.remove) {
                deleteReviewRow(dm_, w.row);
                deleted << keyOf(w.row);
            } else {
                postReviewRow(dm_, w.row, columns_);
                storeReviewCalcs(dm_, w.row, w.calcs);
            }
        }
        // Read back inside the same transaction, so that read_ matches what this save stored.
        // Otherwise the next save of a review kept open would take these writes for a change made
        // elsewhere.
        for (const ReviewRow &row : touched) {
            if (deleted.contains(keyOf(row)))
                continue;
            if (const std::optional<QVariantList> now = storedRow(dm_, row))
                nowStored.insert(keyOf(row), *now);
        }
        tx.commit();
    } catch (const DbError &e) {
        return failureMessage(kReviewNotSaved, e);
    }
    // read_ and pending_ change only after the commit, so a failed save can be repeated with the
    // same comparison and the same entries. insert() replaces the values of keys already present.
    for (const QString &key : deleted)
        read_.remove(key);
    read_.insert(nowStored);
    pending_.clear();
    return {};
}

QString PayReviewSession::save(bool goOn)
{
    if (!isEditable())
        return {};
    QString failures;
    for (int r = 0; r < rows_.size(); ++r) {
        if (rows_[r] != left_[r]) {
            // A row that fails goes back to left_ and does not stop the others from being saved.
            const QString failed = leaveRow(r);
            if (!failed.isEmpty())
                failures = failed;
        }
    }
    if (!pending_.isEmpty()) {
        const QString notSaved = writePending();
        // Returns ahead of reset(), so the review and its unsaved entries stay open.
        if (!notSaved.isEmpty())
            return failures.isEmpty() ? notSaved : failures + QLatin1Char('\r') + notSaved;
    }
    if (!goOn)
        reset();
    return failures;
}

void PayReviewSession::discard()
{
    reset();
}

void PayReviewSession::close()
{
    reset();
}

QString PayReviewSession::deleteRefusal(int r) const
{
    if (r < 0 || r >= rows_.size())
        return {};
    if (closedKnown_)
        return ::deleteRefusal(rows_[r].value(QStringLiteral("PayMonth")).toString(), closedMonths_);
    return kClosedMonthDeleteRefusal;
}

QString PayReviewSession::deleteRow(int r)
{
    if (!isEditable() || r < 0 || r >= rows_.size() || !deleteRefusal(r).isEmpty())
        return {};
    // The row is queued as last left, so cells typed since then are dropped. It is taken out of
    // both lists to keep their indexes matched.
    pending_ << PendingWrite{true, left_[r], {}};
    rows_.removeAt(r);
    left_.removeAt(r);
    return {};
}
