#pragma once

#include "attendance/AttendanceStore.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

class TdmZeze;

// What the inquiry window's fields hold: two date texts as the date fields show them ("yyyy-mm-dd"
// or the empty mask) and the chosen employee number (blank when none).
struct InquiryConditions {
    QString fromDate;
    QString toDate;
    QString empNo;
};

// A statement with its bound values, in order.
struct InquiryQuery {
    QString sql;
    QVariantList binds;
};

// A date field counts when it holds a whole calendar date (the empty mask does not).
bool inquiryDateCounts(const QString &text);

// The statement listing the GunTae rows that meet every condition that counts: GTDate not
// before the from-date, not after the to-date, EmpNo the chosen number; by GTDate, then EmpNo.
// Nothing when no condition counts: the search then leaves the list as it is.
std::optional<InquiryQuery> buildInquiry(const InquiryConditions &c);

// Every GunTae row by GTDate, then EmpNo: the list the window opens with.
QList<GunTaeDay> allAttendance(TdmZeze &dm);
// The rows of a built statement. A refused statement throws DbError.
QList<GunTaeDay> runInquiry(TdmZeze &dm, const InquiryQuery &query);
