#pragma once

#include <QString>
#include <optional>

class TdmZeze;

// The employee's personal row of Sawon2 (at most one). Army and Com hold codes of personnel-code
// groups "04" and "05"; Place the text of the housing type.
struct PersonalRecord {
    double sHeight = 0, sWeight = 0, sEyeL = 0, sEyeR = 0;
    bool NonColor = false;
    QString sIll, sBlood, Habbit, Good, Army, Com, Strong, Weak, Bigo, Place;
};

// Statements that fail throw DbError.
namespace PersonalRecordStore {

// A measurement stored as text that is no number throws DataValueError.
std::optional<PersonalRecord> load(TdmZeze &dm, const QString &empNo);
// Overwrites the employee's row, or adds it when there is none.
void save(TdmZeze &dm, const QString &empNo, const PersonalRecord &r);
// False when the employee had no row.
bool remove(TdmZeze &dm, const QString &empNo);
bool exists(TdmZeze &dm, const QString &empNo);

}  // namespace PersonalRecordStore
