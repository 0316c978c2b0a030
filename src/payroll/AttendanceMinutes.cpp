#include "payroll/AttendanceMinutes.h"

namespace {

// A part of a time: digits only; an empty part is 0.
std::optional<int> partValue(const QString &part)
{
    if (part.isEmpty())
        return 0;
    int v = 0;
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        v = v * 10 + (c.unicode() - '0');
        if (v > 1000000)
            return std::nullopt;
    }
    return v;
}

} // namespace

std::optional<int> minutesOf(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    t.replace(QLatin1Char(' '), QLatin1Char('0'));
    const int colon = t.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::nullopt;
    const auto hours = partValue(t.left(colon));
    const auto minutes = partValue(t.mid(colon + 1, 2));
    if (!hours || !minutes)
        return std::nullopt;
    return *hours * 60 + *minutes;
}

#include "payroll/PayCalculator.h"

#include <array>

namespace {

// The five kinds of a row with their links and weights, in the order they are looked at.
struct KindView {
    bool linked;
    const QString *time;
    int percent;
};

std::array<KindView, 5> kinds(const GunTaeRow &row, const WorkLinks &l, const GunTaeSettings *w)
{
    return {{{l.ExtTime, &row.ExtTime, w ? w->ExtTime : 0},
             {l.NigTime, &row.NigTime, w ? w->NigTime : 0},
             {l.HolTime, &row.HolTime, w ? w->HolTime : 0},
             {l.HETime, &row.HETime, w ? w->HETime : 0},
             {l.HNTime, &row.HNTime, w ? w->HNTime : 0}}};
}

const GunTaeSettings *rulesOf(const PaySettings &settings, const QString &JikNo)
{
    if (JikNo == QLatin1String("01"))
        return &settings.gunTae01;
    if (JikNo == QLatin1String("02"))
        return &settings.gunTae02;
    return nullptr;
}

bool isEmptyTime(const QString &text)
{
    const QString t = text.trimmed();
    return t.isEmpty() || t == QLatin1String(":");
}

} // namespace

int requireMinutes(const QString &text)
{
    const auto m = minutesOf(text);
    if (!m)
        throw PayCalcError("attendance time is not a time: " + text.toStdString());
    return *m;
}

WorkLinks WorkLinks::of(const AllowanceEntry &item)
{
    return {item.ExtTime, item.NigTime, item.HolTime, item.HETime, item.HNTime};
}

Absence calcAbsence(const QList<GunTaeRow> &rows, const PaySettings &settings,
                    const QString &JikNo)
{
    const bool byDays = settings.CalcGunTae == 0;
    Absence a;
    int late = 0, early = 0;
    for (const GunTaeRow &row : rows) {
        if (row.MinDay) {
            ++a.days;
            continue;
        }
        if (byDays) {
            late += row.JiKak ? 1 : 0;
            early += row.JoTe ? 1 : 0;
        }
        a.missedMinutes += requireMinutes(row.MinTime);
    }
    const GunTaeSettings *rules = rulesOf(settings, JikNo);
    if (byDays && rules) {
        if (rules->JiKak > 0)
            a.days += late / rules->JiKak;
        if (rules->JoTe > 0)
            a.days += early / rules->JoTe;
    }
    if (settings.oneHourGong)
        a.missedMinutes -= a.missedMinutes % 60;
    return a;
}

std::int64_t weightedLinkedMinutes(const QList<GunTaeRow> &rows, const WorkLinks &links,
                                   const PaySettings &settings, const QString &JikNo)
{
    const GunTaeSettings *rules = rulesOf(settings, JikNo);
    std::array<std::int64_t, 5> minutes{};
    int percent[5] = {};
    for (const GunTaeRow &row : rows) {
        const auto view = kinds(row, links, rules);
        for (int k = 0; k < 5; ++k) {
            percent[k] = view[k].percent;
            if (view[k].linked && !isEmptyTime(*view[k].time))
                minutes[k] += requireMinutes(*view[k].time);
        }
    }
    std::int64_t total = 0;
    for (int k = 0; k < 5; ++k) {
        std::int64_t m = minutes[k];
        if (settings.oneHourSu)
            m -= m % 60;
        total += m * percent[k];
    }
    return total;
}

int countLinkedDays(const QList<GunTaeRow> &rows, const WorkLinks &links)
{
    int days = 0;
    for (const GunTaeRow &row : rows) {
        for (const KindView &k : kinds(row, links, nullptr)) {
            if (!k.linked)
                continue;
            if (isEmptyTime(*k.time))
                break;
            if (requireMinutes(*k.time) > 0) {
                ++days;
                break;
            }
        }
    }
    return days;
}
