#pragma once

#include "data/Money.h"

#include <QString>
#include <QStringList>
#include <optional>

// The entry of one allowance or deduction slot as the item windows hold it, the checks made
// before it is written, and the names of the calculation and tax kinds.

// "N01".."N20" and "G01".."G10".
QStringList allowanceCodes();
QStringList deductionCodes();

// G01..G03 are national pension, employment and health insurance: the payroll computes them
// itself, so they are neither changed nor deleted by the deduction window.
bool isBuiltInDeduction(const QString &code);

// The eight calculation kinds as the entry box lists them; entry i is GuType i + 1.
QStringList kindEntryNames();
// GuType as the grids show it ("0" is the insurance items' own calculation); a code without a
// name is shown as stored.
QString kindGridName(const QString &guType);
// Entry position of a stored GuType (-1, nothing chosen, for an empty or unknown kind).
int kindIndexOf(const QString &guType);
// The fixed-amount kind "일정액" is entry 0.
constexpr int kFixedAmountKind = 0;

// "과세", "비과세", "부분비과세"; entry i is GuTax i + 1.
QStringList taxNames();
QString taxGridName(const QString &guTax);
// Entry position of a stored GuTax; an empty one reads as taxable.
int taxIndexOf(const QString &guTax);
constexpr int kPartlyTaxFree = 2;

// A percent typed into a rate box ("3", "4.5"); nothing for an empty or unreadable text.
std::optional<Decimal> rateOf(const QString &text);

// The control a refused entry sends the operator back to.
enum class ItemField { Code, Name, Kind, Amount, Rate };

// Why an entry is not written: the message shown and, unless the refusal simply stops, the
// control that gets the focus.
struct EntryRefusal {
    QString message;
    std::optional<ItemField> focus;
    bool operator==(const EntryRefusal &) const = default;
};

struct AllowanceEntryForm {
    QString code;           // "" when no code is chosen
    QString name;
    int kind = -1;          // entry position, -1 when none
    Money amount;           // the amount box (0 when empty)
    QString rateText;       // the rate box as typed
    int tax = 0;            // entry position of the tax kind
    Money taxLimit;         // the limit box
    bool workDay = false;   // cbWorkDay
    bool goYong = false;    // cbGo
    bool hour = false;      // cbHour
    bool extTime = false, nigTime = false, holTime = false, heTime = false, hnTime = false;
};

struct DeductionEntryForm {
    QString code;
    QString name;
    int kind = -1;
    Money amount;
    QString rateText;
    bool workDay = false;   // cbWorkDay
    bool gunTae = false;    // chkGunTae: follows the absences (MinTime)
};

// The allowance window checks only that a code, a name and a kind are there.
std::optional<EntryRefusal> checkAllowance(const AllowanceEntryForm &form);
// The deduction window refuses the insurance items first, then wants a code, a name, a kind
// and the amount or the rate that kind is calculated from.
std::optional<EntryRefusal> checkDeduction(const DeductionEntryForm &form);
