#pragma once

#include "data/Money.h"

#include <QString>
#include <QVariant>
#include <optional>

class StoredRows;

// Worked day units of one day (1 a full day, 0.5 a half), held exactly as ten-thousandths of a
// day so that sums and wages never pass through a binary fraction (0.7 x 150,000 is 105,000).
class DayUnits {
public:
    static constexpr std::int64_t kScale = 10'000;
    // The most units one day's cell holds (the column keeps two digits before the point).
    static constexpr int kMaxDays = 99;

    constexpr DayUnits() = default;
    static constexpr DayUnits whole(std::int64_t days) { return DayUnits(days * kScale); }
    // A typed or stored text: blank is 0; nothing for a text that is no number, a negative
    // number, more than four decimals or more than a day's 99 units.
    static std::optional<DayUnits> parse(const QString &text);
    // A stored value (REAL column): NULL and blank are 0. Throws DataValueError naming the row
    // and column for anything parse refuses.
    static DayUnits fromStored(const QVariant &value, const QString &row, const QString &caption);
    // A day cell of a daily table (GunTae2, Payil), selected as column c, as the checked reader
    // gives it: throws DataValueError naming table, row, column and value for a cell that is no
    // number, below 0, past a day's 99 units or finer than four decimals.
    static DayUnits read(const StoredRows &rows, int c);

    constexpr std::int64_t tenThousandths() const { return v_; }
    constexpr bool isZero() const { return v_ == 0; }
    Decimal toDecimal() const { return Decimal{v_, 4}; }
    // What is bound into SQL: the exact decimal text ("0.5", "1", "11.5").
    QString toString() const;
    // As the grid and the statement show it: one decimal, "#0.0" ("11.5", "0.0").
    QString toDisplay() const;

    DayUnits operator+(DayUnits o) const;
    DayUnits &operator+=(DayUnits o) { return *this = *this + o; }
    constexpr auto operator<=>(const DayUnits &) const = default;

    // The wage of these units at a day rate, exact to the currency's unit.
    Money wageAt(Money dayRate) const { return dayRate.times(toDecimal()); }

private:
    constexpr explicit DayUnits(std::int64_t v) : v_(v) {}
    std::int64_t v_ = 0;
};

// The day columns of the daily tables (GunTae2, Payil, Payilm) for a statement: "p1, p2, ... p31".
QString dayColumnList();

// The refusal of a day cell, for the windows, naming the limits: "근무일수는 0부터 99까지의 수로
// 입력하세요 (소수 넷째 자리까지): x".
QString dayUnitsRefusal(const QString &text);
