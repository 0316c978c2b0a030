#pragma once

#include <QString>

// What the two look-up dialogs hand back. They are plain return values, not shared variables:
// each caller reads the result of its own call and nothing outlives it.

// The employee search: FindEmpNo is empty when nothing was chosen (callers test it trimmed);
// FindEmpName is the chosen name, or empty.
struct EmployeeSearchResult {
    QString FindEmpNo;
    QString FindEmpName;
    bool chosen() const { return !FindEmpNo.trimmed().isEmpty(); }
};

// The address search: FindPostNo is the chosen post code, or the one passed in when nothing was
// chosen; FindAddr is "시도 구분 동" of the choice, or empty.
struct AddressSearchResult {
    QString FindPostNo;
    QString FindAddr;
    bool chosen() const { return !FindAddr.isEmpty(); }
};
