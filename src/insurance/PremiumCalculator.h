#pragma once

#include "data/Money.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// The three social insurances whose monthly premium the premium window works out.
enum class InsuKind { Kuk = 1, Go = 2, Gun = 3 };

// One line of the premium window's item list: a pay component and its monthly average.
struct InsuItem {
    QString code;  // "Gibon", "N01".."N20", "G01", "G02"
    QString name;
    Money keum;
};

// How an item's amount enters the premium bases: its SuDang row (tax kind, monthly tax-free
// limit, left out of the employment-insurance base). Codes without a row (base pay) have none.
struct ItemTax {
    QString guTax;
    Money taxHando;
    bool ynGoYong = false;
};
using ItemTaxes = QHash<QString, ItemTax>;

// The workplace's premium settings from telva.ini: the rates as exact decimals and the income
// bounds (0 when missing or not written as plain digits).
struct PremiumSettings {
    Decimal lawKuk, lawGo, lawGun, lawJangKi;  // percent
    Money minWonKuk, maxWonKuk, minWonGun, maxWonGun;
};

// True when every character is a decimal digit (also for an empty text).
bool isDigits(const QString &text);

// The part of an amount that counts for national pension and health insurance, cut to 10 won:
// nothing of a non-taxable item, the part above the limit of a partly non-taxable one.
Money getInsuAmount(const ItemTax *tax, Money amount);
// The same for employment insurance: nothing of an item left out of its base.
Money getGoAmount(const ItemTax *tax, Money amount);

struct PremiumResult {
    enum class Status {
        Calculated,
        NotLoaded,          // no average load has found Pay rows: nothing happens
        KukBoundsMissing,   // national pension bounds missing
        GunBoundsMissing,   // health insurance bounds missing
    };
    Status status = Status::NotLoaded;
    Money base;     // the base the premium was taken from
    Money premium;  // for health insurance: health and long-term care together
};

// One premium from the annual bonus and the item list. payCount is the number of Pay rows the
// last average load found; both bound pairs are checked whatever the kind.
PremiumResult calculatePremium(InsuKind kind, Money annualBonus, const QList<InsuItem> &items,
                               const ItemTaxes &taxes, const PremiumSettings &settings,
                               int payCount);

// The messages of the refusals, "" for the other outcomes.
QString premiumMessage(PremiumResult::Status status);
