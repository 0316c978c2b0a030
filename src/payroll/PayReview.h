#pragma once

#include "payroll/PayInputs.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <array>

class TaxTable;
class TdmZeze;

// The correction of stored Pay rows on the review tab: which columns it shows, how it finds
// the rows, and how a corrected row's dependent amounts follow.

// One Pay row as the review grid holds it, by column name. Empty cells count as 0.
using ReviewRow = QMap<QString, QVariant>;

// The columns of the review grid in their order: the fixed ones, the defined allowance codes,
// N, the defined deduction codes, Gabul, G, RealMoney.
QStringList reviewColumns(const PayItemDefs &items);
// The caption of a column: its own label, the item's name for an item column.
QString reviewLabel(const QString &column, const PayItemDefs &items);
// Columns shown only with "소득세 계산관련 필드 보기".
bool isTaxDetailColumn(const QString &column);
// Columns that are not money (texts and counts).
bool isTextColumn(const QString &column);

// The statement of a search: every row, or those of one employee, one month, or both. Its
// columns: reviewColumns, Gubun, then every stored column of Pay (select *).
struct ReviewSearch {
    QString sql;
    QVariantList binds;
};
ReviewSearch reviewSearch(const PayItemDefs &items, const QString &empNo,
                          const QString &month);

// The month text of the review boxes: "2015-03"; empty when either is not chosen.
QString reviewMonth(int year, int month);

// What the recalculation needs of the row's employee.
struct ReviewEmployee {
    int FamNo = 0;
    std::array<bool, kAllowanceSlots> selectedN{};
};

struct ReviewOptions {
    bool workDayByHand = true;  // cbWorkDay: per-day allowances stay as typed
    bool taxByHand = true;      // cbLawSo: income and local income tax stay as typed
};

// The month's base amount of the row: Gibon, or WorkDay x Gibon for pay form "05".
Money reviewBase(const ReviewRow &row);
// RecalcDayItems: the per-day allowances (WorkDay set, no attendance link) that the employee
// receives become WorkDay x the item's amount.
void recalcDayItems(ReviewRow &row, const PayItemDefs &items, const ReviewEmployee &employee);
// RecalcIncomeTax with the taxable income first, and the bonus-month averaging when the row
// carries a bonus and MonthNum above 1.
void recalcIncomeTax(ReviewRow &row, const PayItemDefs &items, const ReviewEmployee &employee,
                     const TaxTable &table);
// N, G and RealMoney from the row's amounts.
void recalcTotals(ReviewRow &row, const PayItemDefs &items);
// The whole recalculation of a left cell, in its order.
void recalcReviewRow(ReviewRow &row, const PayItemDefs &items, const ReviewOptions &options,
                     const ReviewEmployee &employee, const TaxTable &table);

// The refusal of a delete: the message, or empty when the row's month is open.
QString deleteRefusal(const QString &payMonth, const QStringList &closedMonths);

extern const QString kClosedMonthDeleteRefusal;

// The employees and tax tables a review needs, read once each.
class ReviewLookups {
public:
    explicit ReviewLookups(TdmZeze &dm) : dm_(dm) {}
    // Throws DbError when the database refuses.
    ReviewEmployee employee(const QString &empNo);
    const TaxTable &taxTable(const QString &payMonth);
    void clear();

private:
    TdmZeze &dm_;
    QHash<QString, ReviewEmployee> employees_;
    QHash<QString, TaxTable> tables_;
};

// Stores a corrected row over its stored one (key PayMonth, Gubun, EmpNo), writing every
// column of `columns` but the key. Deletes a row with its kept calculations. Both throw
// DbError.
void postReviewRow(TdmZeze &dm, const ReviewRow &row, const QStringList &columns);
void deleteReviewRow(TdmZeze &dm, const ReviewRow &row);
