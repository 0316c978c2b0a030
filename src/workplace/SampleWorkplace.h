#pragma once

#include "data/Money.h"

#include <QSqlDatabase>
#include <QString>

class IniFile;

// A fictional workplace ready for the payroll of one month: the company, departments, job
// types with their items, fifteen employees (one who left the month before, one who joins in
// the middle of the month, three daily workers), the month's attendance, advances, a forced
// amount and the settings that let the month run. Everything is fixed, not relative to today.
namespace SampleWorkplace {

inline const QString kPayMonth = QStringLiteral("2026-11");

// Adds the sample rows to a database that holds the delivered rows. Throws SqlFailure.
void write(const QSqlDatabase &db);
// Writes the workplace settings (telva.ini); false when the file cannot be written.
bool writeSettings(IniFile &telva);

// The monthly premiums stored with an employee, worked out from a monthly pay the way the
// premium window does with the settings the sample writes.
struct Premiums {
    Money kuk;  // national pension
    Money go;   // employment insurance
    Money gun;  // health insurance with long-term care
};
Premiums premiumsFor(Money monthlyPay);

}  // namespace SampleWorkplace
