#pragma once

#include "insurance/PremiumCalculator.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class TdmZeze;

// What the premium window reads: the workplace's rates and bounds, the employee's item list,
// the annual bonus and the averages of the employee's Pay rows over a period. It writes nothing.
// A read that fails throws (DbError); nothing is ever read as "no data" in its place.
class PremiumSource {
public:
    explicit PremiumSource(TdmZeze &dm);

    // Rates (defaults "4.5", "0.65", "2.995", "3.275" when a key is missing) and bounds, read
    // as the payroll reads them; a rate that is not a number from 0 to 100 throws
    // DataValueError naming key and value.
    PremiumSettings settings() const;

    // The employee's list: base pay, each chosen allowance N01..N20 named by its SuDang row,
    // and for health insurance the pension and employment deductions, every amount 0. Empty
    // when the employee has no SaWon row.
    QList<InsuItem> items(const QString &empNo, InsuKind kind);
    QString getSuGongName(const QString &code);

    // Base pay x bonus percent / 100 of the employee; 0 without his row.
    Money annualBonus(const QString &empNo);

    // The SuDang rows by code, for the amounts counted.
    ItemTaxes itemTaxes();

    struct Averages {
        int payCount = 0;            // the employee's Pay rows in the period
        QHash<QString, Money> keum;  // by code: the average cut to 10 won
    };
    // The averages of the Pay columns named by codes over the employee's rows whose PayMonth
    // lies within [from, to]; an empty month sets no bound. With no row, payCount is 0 and
    // no average is given. Codes that name no Pay amount column are passed over.
    Averages averages(const QString &empNo, const QString &from, const QString &to,
                      const QStringList &codes);

private:
    TdmZeze &dm_;
};

// The list takes the averages loaded: each row its code's average (0 when there is none),
// except the pension and employment deduction rows, which take the caller's current premiums.
void applyAverages(QList<InsuItem> &items, const PremiumSource::Averages &averages, Money kuk,
                   Money go);

// A month field's text as a bound: "" for an empty masked month ("    -  ").
QString monthBound(const QString &maskedText);
// "yyyy-mm" with a month 01..12: what a bound must be to be compared with PayMonth.
bool isWholeMonth(const QString &month);
