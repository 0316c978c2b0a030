#pragma once

#include "data/Money.h"
#include "payroll/PayExplanation.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TdmZeze;
class StoredRows;

struct CodeCaches;

// What the payslip window selects and the payslip report prints: the stored Pay rows of one
// month for a range of employee numbers. Nothing here computes an amount.

inline const QString kPayslipNoMonth = QStringLiteral("해당하는 월을 입력하세요");
inline const QString kPayslipNoRows = QStringLiteral("등록된 자료가 없습니다.");

// Which payslip is printed: the one stating the pay date, the hours and how each amount was
// worked out, as the law asks since 2021-11-19, or the older one with the amounts only.
enum class PayslipLayout { Legal, Classic };

// A payslip has room for this many allowance and deduction lines; further items only count
// in the totals.
constexpr int kPayslipAllowanceLines = 16;
constexpr int kPayslipDeductionLines = 8;

// The selection as typed: the month field in its masked form ("2013- 3", "    -  ") and the
// two employee numbers of the range (either may be empty).
struct PayslipRequest {
    QString monthText;
    QString fromEmpNo;
    QString toEmpNo;
};

struct PayslipSelection {
    enum class Outcome {
        Ok,
        EmptyMonth,    // tell kPayslipNoMonth, focus the month
        BlankPart,     // year or month blank: stop without a word
        BadMonth,      // the month part is no number: tell message
    };
    Outcome outcome = Outcome::Ok;
    QString message;   // for EmptyMonth and BadMonth
    QString payMonth;  // "yyyy-mm", the month with two digits
    QString title;     // "2013년 3월 급여 지급 명세서"
    QString fromEmpNo, toEmpNo;  // trimmed
    bool ok() const { return outcome == Outcome::Ok; }
};

PayslipSelection selectPayslips(const PayslipRequest &request);

// The report title for a month field: year + "년 " + month without a leading zero + "월 급여
// 지급 명세서". Empty when the month part is no number.
QString payslipTitle(const QString &monthText);

// One Pay row with its item amounts in the order of the item caches.
struct PayslipRow {
    QString EmpNo, EmpName, DeptName, PosiName, Hobong;
    int WorkDay = 0;
    Money Gibon, Bonus, TaxSo, TaxJu, Gabul, N, G, RealMoney;
    QList<Money> allowances;  // entry i: the Pay column of AllowanceCache entry i
    QList<Money> deductions;  // entry i: the Pay column of DeductionCache entry i
    // How the amounts were worked out, as stored beside the row; none for a row stored before
    // that was kept, or when the classic payslip was asked for (it does not print it).
    std::optional<PayslipExplanation> explanation;
};

// The rows of the month and range in employee-number order, for the legal payslip with their
// stored explanations. Throws DbError, and DataValueError naming a row that cannot be read.
QList<PayslipRow> readPayslips(TdmZeze &dm, const PayslipSelection &selection,
                               PayslipLayout layout);

// The Pay columns every payslip and ledger row starts with; the item columns follow them.
QStringList payRowColumns();
// One row selected as payRowColumns() followed by that many allowance and deduction columns.
// Names a row by these columns (the first two of payRowColumns()).
QStringList payRowKeys();
PayslipRow readPayRow(const StoredRows &q, qsizetype allowances, qsizetype deductions);

// One printed item line of a payslip. A line past the defined items is not shown at all.
struct PayslipLine {
    bool shown = false;
    QString name;
    Money amount;
};

// Always kPayslipAllowanceLines (kPayslipDeductionLines) lines: line i names cache entry i.
QList<PayslipLine> allowanceLines(const CodeCaches &caches, const PayslipRow &row);
QList<PayslipLine> deductionLines(const CodeCaches &caches, const PayslipRow &row);
// Every defined item, however many: the legal payslip names each one with its amount.
QList<PayslipLine> everyAllowance(const CodeCaches &caches, const PayslipRow &row);
QList<PayslipLine> everyDeduction(const CodeCaches &caches, const PayslipRow &row);
