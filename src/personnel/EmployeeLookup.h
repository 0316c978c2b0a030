#pragma once

#include <QList>
#include <QString>

class TdmZeze;

// One line of the employee picker.
struct EmployeeEntry {
    QString EmpNo, EmpName, DeptName, PosiName;
};

enum class EmployeeOrder { ByName, ByNumber, Table };

// The reads behind the employee picker and the employee lists of the record windows.
namespace EmployeeLookup {

// The name the personnel record holds for empNo: what a row entered for the employee stores
// beside the number, whatever a window's name field shows. An unknown number is refused
// (DataValueError naming it).
QString recordedName(TdmZeze &dm, const QString &empNo);

// The employees whose EmpName equals name exactly, in number order.
QList<EmployeeEntry> named(TdmZeze &dm, const QString &name);

// Every employee, or with currentOnly those in service on today ("yyyy-mm-dd"), ordered by
// name, number or as the table holds them, with their department and position names.
QList<EmployeeEntry> list(TdmZeze &dm, bool currentOnly, EmployeeOrder order,
                          const QString &today);

// The first listed row the typed text names: by number when its first character is plain
// ASCII (code 126 or below), else by name; exact match, text trimmed. -1 when none.
int find(const QList<EmployeeEntry> &rows, const QString &text);

}  // namespace EmployeeLookup
