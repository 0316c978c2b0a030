/*
 * Turns attendance rows into the minutes and day counts that pay is worked out from.
 * readAttendance converts the rows once, and the calculations then run over that list. Extra work
 * has five kinds in one fixed order shared by linkedKinds, percents and AttendanceDay::minutes,
 * where kind k sits at k + 1 because place 0 holds MinTime. weightedLinkedMinutes joins
 * linkedMinutes with jobPercents, while calcAbsence and countLinkedDays read the days directly.
 */
#include "payroll/AttendanceMinutes.h"

namespace {

// A part of a time: digits, a blank counting as "0"; an empty part is 0.
std::optional<int> partValue(QStringView part)
{
    int v = 0;
    for (const QChar c : part) {
        const int d = c == QLatin1Char(' ') ? 0 : c.unicode() - '0';
        if (d < 0 || d > 9)
            return std::nullopt;
        v = v * 10 + d;
        // The limit keeps the arithmetic inside int: the next step is at most 10,000,009, and
        // 1,000,000 hours make 60,000,000 minutes.
        if (v > 1000000)
            return std::nullopt;
    }
    return v;
}

} // namespace

std::optional<int> minutesOf(const QString &text)
{
    // Read in place: the run reads several times per attendance row.
    const QStringView t = QStringView(text).trimmed();
    if (t.isEmpty())
        return 0;
    const qsizetype colon = t.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::nullopt;
    // A blank inside a part reads as 0, so "8: 5" is 8 * 60 + 5 = 485 minutes. A lone ":" has two
    // empty parts and gives 0.
    const auto hours = partValue(t.left(colon));
    const auto minutes = partValue(t.mid(colon + 1, 2));
    if (!hours || !minutes)
        return std::nullopt;
    return *hours * 60 + *minutes;
}

#include <limits>
#include <stdexcept>

namespace {

// The result points into settings and is valid only as long as settings lives. Job types without
// rules give null, which callers have to test.
const GunTaeSettings *rulesOf(const PaySettings &settings, const QString &JikNo)
{
    if (JikNo == QLatin1String("01"))
        return &settings.gunTae01;
    if (JikNo == QLatin1String("02"))
        return &settings.gunTae02;
    return nullptr;
}

// The minutes of a time as they count: an empty time is 0. A time that is none was refused
// when the row was read.
int counted(int minutes)
{
    // kEmpty is a marker, not a length of time, and must not enter a sum.
    return minutes == AttendanceDay::kEmpty ? 0 : minutes;
}

// The five kinds of extra work, with their place in AttendanceDay::minutes.
std::array<bool, 5> linkedKinds(const WorkLinks &l)
{
    return {l.ExtTime, l.NigTime, l.HolTime, l.HETime, l.HNTime};
}

std::array<int, 5> percents(const GunTaeSettings *w)
{
    // Without rules all five percents are 0.
    if (!w)
        return {};
    return {w->ExtTime, w->NigTime, w->HolTime, w->HETime, w->HNTime};
}

} // namespace

AttendanceDay AttendanceDay::of(const GunTaeRow &row)
{
    AttendanceDay d;
    d.MinDay = row.MinDay;
    d.JiKak = row.JiKak;
    d.JoTe = row.JoTe;
    // This order is relied on by index elsewhere; a change here must be matched in linkedKinds and
    // percents.
    d.minutes = {row.MinTime, row.ExtTime, row.NigTime, row.HolTime, row.HETime, row.HNTime};
    return d;
}

QList<AttendanceDay> readAttendance(const QList<GunTaeRow> &rows)
{
    QList<AttendanceDay> days;
    days.reserve(rows.size());
    for (const GunTaeRow &row : rows)
        days << AttendanceDay::of(row);
    return days;
}

WorkLinks WorkLinks::of(const AllowanceEntry &item)
{
    return {item.ExtTime, item.NigTime, item.HolTime, item.HETime, item.HNTime};
}

Absence calcAbsence(const QList<AttendanceDay> &days, const PaySettings &settings,
                    const QString &JikNo)
{
    const bool byDays = settings.CalcGunTae == 0;
    Absence a;
    int late = 0, early = 0;
    for (const AttendanceDay &day : days) {
        // A full day of absence skips the rest of the loop, so its late and early marks and its
        // missed time are not counted on top.
        if (day.MinDay) {
            ++a.days;
            continue;
        }
        if (byDays) {
            late += day.JiKak ? 1 : 0;
            early += day.JoTe ? 1 : 0;
        }
        a.missedMinutes += counted(day.minutes[0]);
    }
    const GunTaeSettings *rules = rulesOf(settings, JikNo);
    if (byDays && rules) {
        // Whole division drops the remainder: with JiKak set to 3, 7 late arrivals add 2 days.
        // Late and early marks are divided separately and never pooled, and a setting of 0 adds
        // nothing and avoids dividing by zero.
        if (rules->JiKak > 0)
            a.days += late / rules->JiKak;
        if (rules->JoTe > 0)
            a.days += early / rules->JoTe;
    }
    // The cut is made on the total, not per day: 130 missed minutes become 120.
    if (settings.oneHourGong)
        a.missedMinutes -= a.missedMinutes % 60;
    return a;
}

ExtraMinutes linkedMinutes(const QList<AttendanceDay> &days, const WorkLinks &links,
                           const PaySettings &settings)
{
    const auto linked = linkedKinds(links);
    ExtraMinutes out;
    for (int k = 0; k < kExtraKinds; ++k) {
        // Marks an unlinked kind apart from a linked one whose total is 0 minutes.
        out[k] = ItemCalc::kNotLinked;
        if (!linked[k])
            continue;
        std::int64_t minutes = 0;
        for (const AttendanceDay &day : days)
            minutes += counted(day.minutes[k + 1]);
        // Each kind is cut on its own period total: days of 40 and 50 minutes add up to 90 and
        // leave 60.
        if (settings.oneHourSu)
            minutes -= minutes % 60;
        // Each day's time is at most 24:00 as read: a sum past int is a fault of the program.
        if (minutes > std::numeric_limits<int>::max())
            throw std::logic_error("extra work time out of range");
        out[k] = int(minutes);
    }
    return out;
}

ExtraMinutes jobPercents(const PaySettings &settings, const QString &JikNo)
{
    const auto p = percents(rulesOf(settings, JikNo));
    return {p[0], p[1], p[2], p[3], p[4]};
}

std::int64_t weightedLinkedMinutes(const QList<AttendanceDay> &days, const WorkLinks &links,
                                   const PaySettings &settings, const QString &JikNo)
{
    const ExtraMinutes minutes = linkedMinutes(days, links, settings);
    const ExtraMinutes percent = jobPercents(settings, JikNo);
    // 120 minutes at 150 percent add 18,000, which divided by 6,000 is 3 hours. The product is
    // widened to 64 bits before multiplying, so it can't overflow int.
    std::int64_t total = 0;
    for (int k = 0; k < kExtraKinds; ++k)
        if (minutes[k] != ItemCalc::kNotLinked)
            total += std::int64_t(minutes[k]) * percent[k];
    return total;
}

int countLinkedDays(const QList<AttendanceDay> &days, const WorkLinks &links)
{
    const auto linked = linkedKinds(links);
    int count = 0;
    for (const AttendanceDay &day : days) {
        for (int k = 0; k < 5; ++k) {
            if (!linked[k])
                continue;
            const int m = day.minutes[k + 1];
            // An empty linked time ends the row, but a time of zero lets the look go on. With
            // ExtTime and HolTime linked and 60 holiday minutes, the row counts if ExtTime is 0
            // and doesn't if it is empty.
            if (m == AttendanceDay::kEmpty)
                break;
            if (counted(m) > 0) {
                ++count;
                break;
            }
        }
    }
    return count;
}
