#pragma once

#include "data/Money.h"

#include <QList>
#include <QString>
#include <cstdint>

class QSqlDatabase;

// The simplified income tax table (lawSo) in the version in force for a pay month, with the
// statute's rules for what the table does not hold: pay of 10,000,000 won and more, and more
// than 11 dependants.
class TaxTable {
public:
    struct Bracket {
        std::int64_t above = 0;      // won
        std::int64_t under = 0;      // won
        QList<std::int64_t> tax;     // tax[i]: the tax in won for i + 1 dependants (p01, p02 ...)
    };

    TaxTable() = default;
    TaxTable(QString ydate, QList<Bracket> brackets);  // brackets in any order

    // The rows whose ydate is the greatest ydate not greater than the month (text comparison).
    // An empty table when there is none. Throws DbError when the table cannot be read and
    // DataValueError naming row, column and value for a cell that is no amount.
    static TaxTable load(const QSqlDatabase &db, const QString &payMonth);

    const QString &version() const { return ydate_; }
    bool isEmpty() const { return brackets_.isEmpty(); }

    // The tax of a monthly pay: the bracket with above <= income < under (이상/미만, as the
    // statute's table reads). The run, the bonus averaging and the review all look up here, so
    // a pay on a bracket's bound is taxed alike wherever it is calculated.
    Money monthlyTax(Money income, int famNo) const;

    // The family count a FamNo stands for: 0 or less counts as 1.
    static int dependants(int famNo) { return famNo <= 0 ? 1 : famNo; }

private:
    Money bracketTax(const Bracket &b, int dependants) const;

    QString ydate_;
    QList<Bracket> brackets_;  // ordered by above
};

// The statute for pay of 10,000,000 won and more: the tax for that pay and count of dependants
// (1 or more), truncated below 10 won. Only meaningful from 10,000,000 won on.
Money statuteTaxFromTopBracket(Money pay, int dependants);
// The table's tax for more than 11 dependants: the 11-dependant amount less the step from 10
// to 11 dependants for each one above 11, never below 0.
std::int64_t taxBeyondElevenDependants(std::int64_t tax10, std::int64_t tax11, int dependants);
