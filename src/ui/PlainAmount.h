#pragma once

#include "data/Money.h"

#include <QString>
#include <optional>

// The exact amount of a plain decimal text ("1234", "-5", "2.5", "0.1234"): digits, an optional
// leading "-" and up to four decimals, nothing else. nullopt for any other text and for a number
// past what Money holds (±922,337,203,685,477 won), which is checked on the digits themselves.
std::optional<Money> parsePlainAmount(const QString &text);
