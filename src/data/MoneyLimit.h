#pragma once

#include "data/Money.h"

#include <QString>
#include <cstdint>

// The largest whole amount Money holds, either sign: 922,337,203,685,477 won. The stored
// currency columns hold at least as much, so it is the limit of every typed amount.
inline constexpr std::int64_t kMaxMoneyWon = INT64_MAX / Money::kUnitsPerWon;

// The refusal of a typed amount past kMaxMoneyWon, naming the limit.
inline QString moneyLimitRefusal()
{
    return QStringLiteral("입력할 수 있는 금액의 한도는 %1원입니다.")
        .arg(Money::won(kMaxMoneyWon).toGrouped());
}
