#pragma once

#include <QList>
#include <QString>

class TdmZeze;

// The employee address book: one line per employee of a range of numbers, by default only
// those in service today.

struct AddressBookRequest {
    QString startNo, endNo;  // "" (after trimming) leaves that end open
    bool currentOnly = true;
    QString today;           // "yyyy-mm-dd"
};

struct AddressBookRow {
    QString EmpNo, DeptName, PosiName, EmpName, Addr1, Addr2, TelNo, HandNo;
    // The two address lines as printed: the first, a blank, the second.
    QString address() const { return Addr1 + QLatin1Char(' ') + Addr2; }
};

// The lines in employee-number order. In service means what it means everywhere
// (inService): a leaving date held as empty text or as the empty mask both count as none.
// Throws DbError.
QList<AddressBookRow> readAddressBook(TdmZeze &dm, const AddressBookRequest &request);
