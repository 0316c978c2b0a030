#pragma once

#include <QList>
#include <QString>
#include <array>

class IniFile;

// The attendance rules of one job type, section "SetGunTae" + job-type code of telva.ini.
// Member defaults are the values used for a missing key, section or file.
struct GunTaeSettings {
    int JiKak = 3;      // late arrivals that make one day of absence; 0 = not counted
    int JoTe = 3;       // early leavings that make one day of absence; 0 = not counted
    int MinDay = 3;     // absence deducted from this many days on; 0 = no deduction
    int MinDayMin = 0;  // 0 the days, 1 one day fewer, 2 two days fewer
    // Premium rates in percent: weekday overtime, weekday night, holiday, holiday overtime,
    // holiday night.
    int ExtTime = 100, NigTime = 100, HolTime = 100, HETime = 100, HNTime = 100;

    bool operator==(const GunTaeSettings &) const = default;

    // Counts of days up to a month's, a weighting of hours up to five times.
    static constexpr int kMaxDays = 31;
    static constexpr int kMaxRatePercent = 500;

    static QString sectionOf(const QString &JikNo);
    // A value that is not a whole number within its range (the two above, MinDayMin 0..2)
    // throws DataValueError naming the key: the run and the settings window refuse it alike.
    static GunTaeSettings read(const IniFile &ini, const QString &JikNo);
};

// The five rate keys in the order above, with the captions the settings window shows.
struct GunTaeRate {
    const char *key;
    const char *caption;
};
extern const std::array<GunTaeRate, 5> kGunTaeRates;

// What the settings window holds at a save. A number field reads 0 when it is empty (a zero
// shows as an empty field).
struct GunTaeEntry {
    bool jiKakOn = false;
    int jiKak = 0;
    bool joTeOn = false;
    int joTe = 0;
    bool minDayOn = false;
    int minDay = 0;
    int minDayMin = 0;  // the option list's line
    std::array<int, 5> rates{};
};

// The field a refused save puts the focus on.
enum class GunTaeField { JobType, JiKak, JoTe, MinDay, MinDayMin, Rate0 };

struct GunTaeCheck {
    QString message;  // empty: the entry can be saved
    GunTaeField focus = GunTaeField::JobType;
    int rate = 0;     // which rate, when focus is Rate0
    bool ok() const { return message.isEmpty(); }
};

// The checks of a save, in order: a job type is chosen; a ticked "결근" counts more days than
// the option's line; no number field of a ticked box and no rate is empty; the counts and
// rates are within what the settings reader accepts (absence days at most 30).
GunTaeCheck checkGunTae(const QString &JikNo, const GunTaeEntry &entry);

// Writes the entry into the job type's section: JiKak, JoTe (0 when unticked), MinDay and,
// only while "결근" is ticked, MinDayMin (an unticked "결근" writes MinDay 0 and leaves the
// stored MinDayMin), then the five rates. Check the entry first. False when the file could
// not be written.
bool writeGunTae(IniFile &ini, const QString &JikNo, const GunTaeEntry &entry);
