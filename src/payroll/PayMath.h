#pragma once

#include "data/Money.h"

#include <cstdint>
#include <initializer_list>

// Exact products of an amount with several factors (rates, hours as minutes / 60, counts):
// the whole product is formed first and cut toward zero to the unit once, so no factor is
// rounded on the way.
struct Factor {
    __int128 num = 1;
    __int128 den = 1;

    static Factor count(std::int64_t n) { return {n, 1}; }
    static Factor minutesAsHours(std::int64_t minutes) { return {minutes, 60}; }
    // A percent as a fraction: "150" is 3/2.
    static Factor percent(const Decimal &pct)
    {
        __int128 den = 100;
        for (int i = 0; i < pct.scale; ++i)
            den *= 10;
        return {pct.digits, den};
    }
};

inline Money product(Money x, std::initializer_list<Factor> factors)
{
    __int128 num = x.units();
    __int128 den = 1;
    for (const Factor &f : factors) {
        // Even the wide intermediate is checked: a rate of absurd size must not wrap.
        if (__builtin_mul_overflow(num, f.num, &num) || __builtin_mul_overflow(den, f.den, &den))
            throw MoneyOverflow();
        // Keep the terms small: both stay exact when divided by a common power of ten.
        while (den % 10 == 0 && num % 10 == 0) {
            num /= 10;
            den /= 10;
        }
    }
    return Money::fromWide(num / den);
}

// An item's Rate1 as it counts: 0 is 100 percent.
inline Decimal itemRate(const Decimal &rate1)
{
    return rate1.isZero() ? Decimal::fromInt(100) : rate1;
}
