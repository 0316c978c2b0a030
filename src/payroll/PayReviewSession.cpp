#include "payroll/PayReviewSession.h"

#include "data/CheckedValues.h"
#include "data/DataValueError.h"
#include "data/DbError.h"
#include "data/TdmZeze.h"
#include "payroll/PayReviewCalcs.h"
#include "payroll/PayrollLoader.h"

#include <QSqlQuery>

const QString kReviewNothingFound = QStringLiteral("해당하는 내용이 없습니다.");
const QString kReviewUnread = QStringLiteral("급여 자료를 읽을 수 없습니다.");
const QString kReviewPostFailed =
    QStringLiteral("수정한 내용을 저장하는 중 오류가 발생했습니다.");
const QString kReviewNotSaved =
    QStringLiteral("수정한 사항을 저장하지 못하여 수정 전의 자료로 되돌렸습니다.");
const QString kReviewNotBegun =
    QStringLiteral("수정할 준비를 하지 못하여 조회만 할 수 있습니다.");

namespace {

const QString kChangesPending =
    QStringLiteral("수정한 내용을 먼저 저장하거나 취소해야 다시 조회할 수 있습니다.");

// Every amount and count of a row read is checked here, so a stored text that is not a number
// fails the search with its row and column instead of turning into 0 when the row is left.
void checkRow(const ReviewRow &row, const PayItemDefs &items)
{
    const QString who = QStringLiteral("%1 %2: ").arg(row.value(QStringLiteral("PayMonth")).toString(),
                                                     employeeRow(row.value(QStringLiteral("EmpNo")).toString(),
                                                                 row.value(QStringLiteral("EmpName")).toString()));
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        const QString caption = reviewLabel(it.key(), items);
        if (it.key() == QLatin1String("WorkDay"))
            checkedCount(it.value(), who, caption, -31, 31);
        else if (it.key() == QLatin1String("MonthNum"))
            checkedCount(it.value(), who, caption, 0, 12);
        else if (!isTextColumn(it.key()))
            checkedMoney(it.value(), who, caption);
    }
}

}  // namespace

QString closedMonthReviewNotice(const QString &month)
{
    return QStringLiteral("%1년 %2월은 완결처리된 달이므로 수정, 삭제할 수 없습니다.\r"
                          "수정, 삭제하기 위해서는 완결처리목록에서 지워주세요.")
        .arg(month.left(4))
        .arg(month.mid(5, 2).toInt());
}

PayReviewSession::PayReviewSession(TdmZeze &dm)
    : dm_(dm), items_(std::make_unique<PayItemDefs>()), lookups_(dm)
{
}

PayReviewSession::~PayReviewSession()
{
    if (inReview_ && dm_.inTransaction())
        dm_.rollback();
}

void PayReviewSession::setClosedMonths(const QStringList &months, bool known)
{
    closedMonths_ = months;
    closedKnown_ = known;
}

bool PayReviewSession::hasChanges() const
{
    if (!isEditable())
        return false;
    return posted_ || rows_ != stored_;
}

bool PayReviewSession::isRowClosed(int r) const
{
    return !closedKnown_ || closedMonths_.contains(rows_.at(r).value(QStringLiteral("PayMonth")).toString());
}

bool PayReviewSession::isColumnEditable(const QString &column) const
{
    static const QStringList fixed = {"PayMonth", "EmpNo", "EmpName", "PayType", "Gubun"};
    return !fixed.contains(column);
}

void PayReviewSession::reset()
{
    open_ = editable_ = inReview_ = posted_ = false;
    rows_.clear();
    stored_.clear();
    lookups_.clear();
}

ReviewSearchResult PayReviewSession::search(const QString &empNo, const QString &month)
{
    if (hasChanges())
        return {ReviewFound::Refused, kChangesPending};
    close();

    QList<ReviewRow> rows;
    try {
        *items_ = PayrollLoader::loadItems(dm_);
        columns_ = reviewColumns(*items_);
        columns_ << QStringLiteral("Gubun");
        const ReviewSearch search = reviewSearch(*items_, empNo, month);
        QSqlQuery q = dm_.qryOpen(search.sql, search.binds);
        while (q.next()) {
            ReviewRow r;
            for (int i = 0; i < columns_.size(); ++i)
                r.insert(columns_[i], q.value(i));
            checkRow(r, *items_);
            rows << r;
        }
    } catch (const DbError &e) {
        return {ReviewFound::Failed, failureMessage(kReviewUnread, e)};
    } catch (const DataValueError &e) {
        return {ReviewFound::Failed, kReviewUnread + QLatin1Char('\r') + e.message()};
    }
    if (rows.isEmpty())
        return {ReviewFound::Nothing, kReviewNothingFound};

    rows_ = stored_ = rows;
    open_ = true;
    ReviewSearchResult result{ReviewFound::Rows, {}};
    editable_ = closedKnown_;
    if (editable_ && !month.isEmpty() && closedMonths_.contains(month)) {
        result.message = closedMonthReviewNotice(month);
        editable_ = false;
    }
    if (editable_)
        result.message = beginReview();
    return result;
}

QString PayReviewSession::beginReview()
{
    try {
        // Whatever else the connection still holds open is kept; the review is a transaction
        // of its own.
        if (dm_.inTransaction())
            dm_.commit();
        dm_.beginUnlessOpen();
        inReview_ = true;
        return {};
    } catch (const DbError &e) {
        if (dm_.inTransaction())
            dm_.rollback();
        // Corrections outside a transaction could not be taken back: the rows only show.
        editable_ = false;
        return failureMessage(kReviewNotBegun, e);
    }
}

bool PayReviewSession::setCell(int r, const QString &column, const QVariant &value)
{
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
        rows_[r] = stored_[r];
        return {};
    }
    ReviewRow row = rows_[r];
    try {
        const QString empNo = row.value(QStringLiteral("EmpNo")).toString();
        const QString month = row.value(QStringLiteral("PayMonth")).toString();
        const ReviewEmployee employee = lookups_.employee(empNo);
        recalcReviewRow(row, *items_, options, employee, lookups_.taxTable(month));
        if (row != stored_[r]) {
            postReviewRow(dm_, row, columns_);
            storeReviewCalcs(dm_, row, reviewCalcChanges(stored_[r], rows_[r], row, *items_, employee));
            posted_ = true;
        }
        rows_[r] = stored_[r] = row;
        return {};
    } catch (const DbError &e) {
        rows_[r] = stored_[r];
        return failureMessage(kReviewPostFailed, e);
    } catch (const DataValueError &e) {
        rows_[r] = stored_[r];
        return e.message();
    }
}

QString PayReviewSession::save(bool goOn)
{
    if (!isEditable())
        return {};
    QString failures;
    for (int r = 0; r < rows_.size(); ++r) {
        if (rows_[r] != stored_[r]) {
            const QString failed = leaveRow(r);
            if (!failed.isEmpty())
                failures = failed;
        }
    }
    try {
        dm_.commit();
        inReview_ = false;
        posted_ = false;
    } catch (const DbError &e) {
        dm_.rollback();
        reset();
        return failureMessage(kReviewNotSaved, e);
    }
    if (goOn) {
        const QString notBegun = beginReview();
        if (!notBegun.isEmpty())
            return failures.isEmpty() ? notBegun : failures + QLatin1Char('\r') + notBegun;
    } else {
        reset();
    }
    return failures;
}

void PayReviewSession::discard()
{
    if (inReview_ && dm_.inTransaction())
        dm_.rollback();
    reset();
}

void PayReviewSession::close()
{
    discard();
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
    try {
        deleteReviewRow(dm_, stored_[r]);
    } catch (const DbError &e) {
        return failureMessage(kReviewPostFailed, e);
    }
    posted_ = true;
    rows_.removeAt(r);
    stored_.removeAt(r);
    return {};
}
