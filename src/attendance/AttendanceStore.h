#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <array>
#include <optional>

class TdmZeze;

// The six time columns of a GunTae row, in the order the entry window shows them: time to
// deduct, weekday overtime, weekday night work, holiday work, holiday overtime, holiday night.
inline constexpr std::array<const char *, 6> kGunTaeTimeColumns = {
    "MinTime", "ExtTime", "NigTime", "HolTime", "HETime", "HNTime"};

// One day's attendance of one regular employee.
struct GunTaeDay {
    QString GTDate;  // "yyyy-mm-dd"
    QString EmpNo;
    QString EmpName;  // the personnel record's name when the row was saved
    bool MinDay = false;
    bool JiKak = false;
    bool JoTe = false;
    std::array<QString, 6> times;  // kGunTaeTimeColumns, each "h:mm" as HapTime writes it

    bool operator==(const GunTaeDay &) const = default;
};

// Hours 0..23 and minutes 0..59 are what a time field takes.
bool validHours(int hours);
bool validMinutes(int minutes);

// The time text of an hours and a minutes field. A zero shows as an empty field, and an empty
// part is written "00": 8 h -> "8:00", 30 min -> "00:30", nothing -> "00:00", 8 h 5 min -> "8:5".
QString attendanceTimeText(int hours, int minutes);
// The hours and minutes of a stored time text, split by divTime; a part that is not a number
// counts 0.
std::pair<int, int> attendanceTimeParts(const QString &text);

// Reads and writes the GunTae rows. A refused statement throws DbError and leaves the data as
// it was.
class AttendanceStore {
public:
    explicit AttendanceStore(TdmZeze &dm) : dm_(dm) {}

    std::optional<GunTaeDay> find(const QString &date, const QString &empNo) const;
    // Overwrites the row of (GTDate, EmpNo) without a question, or adds one; all six time
    // columns are written. The name stored is the personnel record's (row.EmpName is not
    // read); an employee number it does not know is refused (DataValueError).
    void save(const GunTaeDay &row);
    void remove(const QString &date, const QString &empNo);

    // The rows of one day, by employee number.
    QList<GunTaeDay> rowsOn(const QString &date) const;
    // Every row, newest day first (by employee number within a day).
    QList<GunTaeDay> newestFirst() const;

    // The columns read by readRows, for the inquiry's own statements.
    static QString columns();
    // The rows of a statement over columns(). The marks are read as flags (a text stops the
    // read, named); the times stay as stored, so the window shows what the operator may fix.
    static QList<GunTaeDay> readRows(TdmZeze &dm, const QString &sql, const QVariantList &binds = {});

private:
    TdmZeze &dm_;
};
