/*
 * Turns the inquiry fields into a select on GunTae and reads its rows through AttendanceStore.
 * buildInquiry adds each condition together with its bound value, so marks and values stay in the
 * same order for runInquiry.
 */
#include "attendance/AttendanceInquiry.h"

#include "data/DateRoutines.h"
#include "data/TdmZeze.h"

#include <QStringList>

namespace {

const QString kOrder = QStringLiteral(" order by GTDate, EmpNo");

}  // namespace

bool inquiryDateCounts(const QString &text)
{
    // The empty mask is ruled out first, so strToDate is not called on it.
    return !isEmptyDate(text) && valDate(strToDate(text));
}

std::optional<InquiryQuery> buildInquiry(const InquiryConditions &c)
{
    QStringList where;
    QVariantList binds;
    // Dates compare as their stored text, which orders like the calendar.
    if (inquiryDateCounts(c.fromDate)) {
        where << QStringLiteral("GTDate >= ?");
        binds << strToDate(c.fromDate).toString(Qt::ISODate);
    }
    if (inquiryDateCounts(c.toDate)) {
        where << QStringLiteral("GTDate <= ?");
        binds << strToDate(c.toDate).toString(Qt::ISODate);
    }
    if (!c.empNo.trimmed().isEmpty()) {
        where << QStringLiteral("EmpNo = ?");
        binds << c.empNo.trimmed();
    }
    if (where.isEmpty())
        return std::nullopt;
    // From-date 2024-03-01 and employee 15 alone give "where GTDate >= ? and EmpNo = ?", bound to
    // 2024-03-01 and 15.
    return InquiryQuery{QStringLiteral("select %1 from GunTae where %2")
                                .arg(AttendanceStore::columns(), where.join(QStringLiteral(" and ")))
                            + kOrder,
                        binds};
}

QList<GunTaeDay> allAttendance(TdmZeze &dm)
{
    return runInquiry(dm, {QStringLiteral("select %1 from GunTae").arg(AttendanceStore::columns())
                               + kOrder,
                           {}});
}

QList<GunTaeDay> runInquiry(TdmZeze &dm, const InquiryQuery &query)
{
    return AttendanceStore::readRows(dm, query.sql, query.binds);
}
