#pragma once

#include "personnel/DetailRecordGuarantee.h"
#include "personnel/DetailRecordPersonal.h"
#include "reports/PersonnelRange.h"

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QStringList>
#include <optional>

class TdmZeze;

// Everything the personnel card and the record book print of one employee: the master record,
// every detail row as printed texts (codes as names, dates "2005.03.01"), in the order the
// reports list them, and the photo. Nothing is cut here: each report decides how many rows its
// blocks hold and what becomes of the rest.
struct PersonnelRecords {
    PersonnelMaster master;
    QList<QStringList> schools;       // period, school, graduation kind, remark; newest first
    QList<QStringList> preWork;       // period, employer, position, duties; newest first
    QList<QStringList> family;        // relation, name, resident no., schooling, occupation
    QList<QStringList> licences;      // kind, obtained, number, valid until, issuer; newest first
    QList<QStringList> appointments;  // date, kind, position, pay step, duties, ordered; oldest first
    QList<QStringList> rewards;       // date, kind, reason, awarding body; oldest first
    std::optional<Guarantees> guarantees;
    QString guarantorRelation[2];     // names of the two guarantors' relation codes
    int personalRows = 0;             // Sawon2 rows of the employee
    std::optional<PersonalRecord> personal;
    QString armyName, comName;        // military service and hiring kind as names
    QImage photo;                     // null: no photo is printed
};

// The box the photo is printed in, mm; the picture is read no larger than this needs.
inline constexpr QSizeF kPersonnelPhotoBox{30, 40};

// A stored date as the reports print it: "2005-03-01" as "2005.03.01"; blank for no date.
QString printedDate(const QString &date);
// "2005.03.01~2007.02.28"; blank when neither end is given.
QString printedPeriod(const QString &from, const QString &to);

// Reads the records of one employee; the photo comes from pic/ of the program folder
// (EmployeePhoto::photoFile) and any failure to read it leaves it out. Throws DbError.
PersonnelRecords readPersonnelRecords(TdmZeze &dm, const PersonnelMaster &master);

// The records of each of masters, in their order. Throws DbError.
QList<PersonnelRecords> readPersonnelRecords(TdmZeze &dm, const QList<PersonnelMaster> &masters);
