#pragma once

#include "data/Money.h"
#include "insurance/PremiumCalculator.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class TdmZeze;

// What the yearly insurance payment statement lists: for one social insurance and one calendar
// year, each employee's premium as the payroll run stored it in each month (Pay column G01
// national pension, G02 employment insurance, G03 health insurance). Nothing here computes an
// amount.

inline const QString kStatementBadYear =
    QStringLiteral("올바른 연도가 아닙니다. 다시 입력해 주세요.");
inline const QString kStatementNoEmployees =
    QStringLiteral("해당하는 사원이 없으므로 출력을 종료합니다.");

// The year as typed in the four-digit field.
struct StatementYear {
    enum class Outcome {
        Ok,
        Empty,  // nothing typed: back to the field without a word
        Bad,    // not four digits of a year 1900..2999: tell kStatementBadYear
    };
    Outcome outcome = Outcome::Ok;
    int year = 0;
    bool ok() const { return outcome == Outcome::Ok; }
};

// Blanks around the digits are ignored; anything but exactly four digits (a half-typed "201",
// a sign, letters, blanks between digits) or a year outside 1900..2999 is refused, since the
// statement of a year that cannot hold payroll would be an empty page taken for a true one.
StatementYear selectStatementYear(const QString &text);

// The Pay column of the kind's premium: "G01", "G02" or "G03".
QString premiumColumn(InsuKind kind);
// "국민연금 보험료 납입내역" and so on: the window's caption and the statement's title.
QString statementTitle(InsuKind kind);

struct InsuranceStatementRow {
    QString EmpNo, EmpName, JuminNo;
    QString InDate, OutDate;  // as stored; "" for an empty date field
    std::array<Money, 12> Mon{};  // Mon[0] January .. Mon[11] December; 0 for a month unpaid

    Money MonSum() const;
};

struct InsuranceStatement {
    InsuKind kind = InsuKind::Kuk;
    int year = 0;
    QString title;        // statementTitle(kind)
    QString period;       // "기간 : 2026년 1월 ~ 2026년 12월"
    QString company;      // the workplace's trade name
    QString companyNo;    // its business registration number
    QStringList monthHeadings;  // "2026.1" .. "2026.12"
    QList<InsuranceStatementRow> rows;  // in employee-number order

    // The column totals: [0..11] the months, [12] the yearly sum.
    std::array<Money, 13> totals() const;
};

struct InsuranceStatementResult {
    QString message;  // kStatementNoEmployees; empty when there is a statement
    InsuranceStatement statement;
    bool ok() const { return message.isEmpty(); }
};

// Every employee with Pay rows in the year who still has a SaWon row, with the premium of each
// month of the year. Throws DbError when the database refuses, DataValueError for a stored
// amount that is no number or a pay month that is no month of the year.
InsuranceStatementResult readInsuranceStatement(TdmZeze &dm, InsuKind kind, int year);
