#pragma once

#include "data/Money.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class TdmZeze;

// One SaWon row as the registration window shows it (the item flags aside).
struct EmployeeRecord {
    QString EmpNo, EmpName, JuminNo, InDate, OutDate;
    QString JikNo, DeptNo, PosiNo, HobongNo;
    QString PostNo, Addr1, Addr2, TelNo, HandNo, LastEdu, BankName, BankNo;
    Money mYearGub, Gibon, Bonus;
    int GongFamNo = 0, ChildFamNo = 0, FamNo = 0;
    Money LawKuk, LawGo, LawGun;
    QString Picture;
};

// What a save writes: the fields (their FamNo, HobongNo and Picture are not taken), the chosen
// pay-step line, the lines of the item check lists (line i is cache entry i; a list emptied by
// a clear has none and writes no flag) and the photo when it was changed.
struct EmployeeSaveEntry {
    EmployeeRecord fields;
    int hobongLine = -1;  // -1: no step chosen, the stored step stays
    QList<bool> allowances, deductions;
    bool picChanged = false;
    // With picChanged: writes the photo into the file named; empty when there is no photo,
    // which clears Picture. A false return fails the save.
    std::function<bool(const QString &file)> writePhoto;
};

// The checks of a save, in the order they run.
// FamilyTooLarge: the family count the counts make (famNo) is past what the payroll reads
// (kMaxCount), which would stop the whole month's run at this employee.
enum class EntryCheck { Ok, NoName, NoEmpNo, NoInDate, NoJob, NoGibon, NoFamily, FamilyTooLarge };
// gibonText and famText are what the base-pay and dependants fields hold as text.
EntryCheck checkEntry(const EmployeeSaveEntry &entry, const QString &gibonText,
                      const QString &famText);
QString checkMessage(EntryCheck check);

// The family count the payroll uses: a second child and more count on top of the dependants.
int famNo(int gongFamNo, int childFamNo);
// Line n of the pay-step list stands for the code n with two digits ("00", "07", "12").
QString hobongCode(int line);
// The line a stored code chooses; -1 for an empty code or one that is not a number.
int hobongLine(const QString &code);
// A date field's text as stored: an empty date becomes the blank mask (emptyMaskedDate).
QString storedDate(const QString &text);

// The overwrite question's caption and text for a number already stored under storedName.
inline const QString kOverwriteCaption = QStringLiteral("덮어쓰기여부 문의");
QString overwriteQuestion(const QString &empNo, const QString &storedName);

// The employee master SaWon as the registration keeps it.
class EmployeeStore {
public:
    EmployeeStore(TdmZeze &dm, QString programFolder);

    // Throws DataValueError naming the employee, column and value when a money or count column
    // holds what is not a number in its range, or a date is not a real date.
    std::optional<EmployeeRecord> find(const QString &empNo);
    bool exists(const QString &empNo);

    enum class SaveResult { Appended, Overwritten, Refused };
    // Appends a new number without a question; for a stored number asks askOverwrite (given
    // the stored name) every time, and on No changes nothing. Writes the fields, FamNo, the
    // step code when a line is chosen, the photo pic/<EmpNo>.jpg (stored relative to the
    // program folder) when it was changed, and the flag of each listed item. Joins an open
    // transaction or begins one, and at its end commits, or rolls back on a refusal or a
    // failure, whatever transaction is open; a failure throws DbError. Counts past what the
    // payroll reads (checkEntry's FamilyTooLarge) throw DataValueError and write nothing.
    SaveResult save(const EmployeeSaveEntry &entry,
                    const std::function<bool(const QString &storedName)> &askOverwrite);

    // Only the SaWon row goes; attendance, pay, advances and detail records stay.
    void remove(const QString &empNo);

    // The pay form of a job type ("" when none).
    QString payType(const QString &JikNo);
    struct StepPay {
        Money Gibon, Bonus;
    };
    // Base pay and bonus of the pay step of a list line, when the step is stored.
    std::optional<StepPay> stepPay(int line);

private:
    TdmZeze &dm_;
    QString programFolder_;
};
