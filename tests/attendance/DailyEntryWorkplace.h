#pragma once

#include "data/DateRoutines.h"
#include "support/Workplace.h"

// A fresh workplace for the day-to-day entries (attendance, advances, forced amounts), with
// quick ways to add employees and attendance rows.
struct DailyEntryWorkplace : Workplace {
    void addEmployee(const QString &no, const QString &name) const
    {
        exec("insert into SaWon (EmpNo, EmpName, InDate, OutDate) values (?, ?, '2000-01-01', ?)",
             {no, name, emptyMaskedDate()});
    }

    // A GunTae row with every time "00:00" but the overtime.
    void addAttendance(const QString &date, const QString &no, const QString &name,
                       const QString &extTime = "00:00") const
    {
        exec("insert into GunTae (GTDate, EmpNo, EmpName, MinTime, ExtTime, NigTime, HolTime, "
             "HETime, HNTime) values (?, ?, ?, '00:00', ?, '00:00', '00:00', '00:00', '00:00')",
             {date, no, name, extTime});
    }
};
