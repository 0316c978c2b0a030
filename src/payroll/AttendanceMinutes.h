#pragma once

#include "data/CellValues.h"
#include "payroll/ItemCalc.h"
#include "payroll/PayInputs.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// An attendance time text ("8:00", "00:30", "8:5", "", "00:00") in minutes. Blank or empty
// is 0. Blanks count as "0"; the hours are the text before the first colon and the minutes at
// most two characters after it ("8:5" is 8 h 5 min). Nothing when the text has no colon or a
// part is not a number: such a text is not a time.
std::optional<int> minutesOf(const QString &text);

// The five kinds of extra work an allowance can be linked to, in the order they are looked at:
// weekday overtime, weekday night, holiday, holiday overtime, holiday night.
struct WorkLinks {
    bool ExtTime = false, NigTime = false, HolTime = false, HETime = false, HNTime = false;

    static WorkLinks of(const AllowanceEntry &item);
    bool any() const { return ExtTime || NigTime || HolTime || HETime || HNTime; }
};

// An attendance row read once: the three marks and the six times in minutes, in the order
// MinTime, ExtTime, NigTime, HolTime, HETime, HNTime. An empty time (blank or ":") is kEmpty.
struct AttendanceDay {
    static constexpr int kEmpty = kEmptyTime;
    bool MinDay = false, JiKak = false, JoTe = false;
    std::array<int, 6> minutes{};

    static AttendanceDay of(const GunTaeRow &row);
};
QList<AttendanceDay> readAttendance(const QList<GunTaeRow> &rows);

// Absence days and missed time of the period. A day of absence counts nothing else that day.
// Late arrivals and early leavings count only when attendance goes by days, each full number
// of them set for the job type ("01", "02"; other job types none) making one absence day.
// Missed time counts in both modes; with 1HourGong only whole hours of the month's total stay.
struct Absence {
    int days = 0;
    int missedMinutes = 0;
};
Absence calcAbsence(const QList<AttendanceDay> &days, const PaySettings &settings,
                    const QString &JikNo);

// The minutes of each linked kind over the period (ItemCalc::kNotLinked for the others); with
// 1HourSu each keeps only the whole hours of its total.
ExtraMinutes linkedMinutes(const QList<AttendanceDay> &days, const WorkLinks &links,
                           const PaySettings &settings);
// The job type's percent of each kind; job types other than "01" and "02" have 0 throughout.
ExtraMinutes jobPercents(const PaySettings &settings, const QString &JikNo);

// The linked hours of the period weighted by the job type's percents, in minutes times
// percent (divide by 60 x 100 for hours). With 1HourSu each linked kind keeps only the whole
// hours of its total. Job types other than "01" and "02" weigh every hour with 0.
std::int64_t weightedLinkedMinutes(const QList<AttendanceDay> &days, const WorkLinks &links,
                                   const PaySettings &settings, const QString &JikNo);

// Attendance rows with linked work: a row counts once when a linked kind, looked at in order,
// holds more than zero time; an empty linked kind ends the look at that row uncounted.
int countLinkedDays(const QList<AttendanceDay> &days, const WorkLinks &links);
