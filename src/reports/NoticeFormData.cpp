/*
 * Turns a request into the texts of the attendance notice, or into a refusal with its message.
 * prepareNotice copies what both forms share, returns early for a blank form, and otherwise checks
 * the request, reads the employee's row and formats the dates. The first failed check decides the
 * refusal, so their order decides what the user is told.
 */
#include "reports/NoticeFormData.h"

#include "data/DateRoutines.h"
#include "data/StoredRows.h"
#include "data/TdmZeze.h"

#include <QSqlQuery>

namespace {

// Starts from a fresh result, so a refusal carries none of the fields already filled in.
NoticeResult refused(NoticeResult::Refusal refusal, const QString &message)
{
    NoticeResult r;
    r.refusal = refusal;
    r.message = message;
    return r;
}

}  // namespace

const QStringList &noticeKinds()
{
    static const QStringList kinds{
        QStringLiteral("경조"), QStringLiteral("하계"), QStringLiteral("년,월차"),
        QStringLiteral("교육"), QStringLiteral("공과"), QStringLiteral("결근"),
        QStringLiteral("지각"), QStringLiteral("조퇴"),
    };
    return kinds;
}

NoticeResult prepareNotice(TdmZeze &dm, const NoticeRequest &request)
{
    using R = NoticeResult::Refusal;
    // An index outside 0 to 7 becomes -1 in the form; only a form that is not blank is refused for
    // it.
    const bool kindKnown = request.kind >= 0 && request.kind < noticeKinds().size();
    NoticeResult result;
    NoticeForm &f = result.form;
    f.blank = request.blank;
    f.kind = kindKnown ? request.kind : -1;
    f.place = request.place;
    f.tel = request.tel;
    // Leaves before any check or query. Place, telephone and a valid kind are already copied and
    // so appear on a blank form too.
    if (request.blank) {
        f.fromLine = QStringLiteral("   년    월    일 부터");
        f.toLine = QStringLiteral("   년    월    일 까지");
        f.written = QStringLiteral("   년    월    일");
        f.days = QStringLiteral("(     )일간");
        return result;
    }

    if (request.empNo.trimmed().isEmpty())
        return refused(R::NoEmployee, kNoticeNoEmployee);
    if (!kindKnown)
        return refused(R::NoKind, kNoticeNoKind);
    // The left joins keep an employee whose department or position has no matching row.
    StoredRows q(dm.ZezeConn(), {QStringLiteral("SaWon"), QStringLiteral("Dept"), QStringLiteral("Posi")},
                 QStringLiteral("select s.EmpName, d.DeptName, p.PosiName, s.InDate, s.EmpNo from SaWon s "
                                "left join Dept d on d.DeptNo = s.DeptNo "
                                "left join Posi p on p.PosiNo = s.PosiNo where s.EmpNo = ?"),
                 {request.empNo.trimmed()}, {QStringLiteral("EmpNo"), QStringLiteral("EmpName")});
    if (!q.next())
        return refused(R::UnknownEmployee, kNoticeUnknownEmployee);
    // Validity comes first, so the comparison below sees two real dates.
    if (!valDate(request.from) || !valDate(request.to) || !valDate(request.written))
        return refused(R::BadDate, kNoticeBadDate);
    if (request.to < request.from)
        return refused(R::ReversedPeriod, kNoticeReversedPeriod);

    f.empName = q.text(0);
    f.deptName = q.text(1);
    f.posiName = q.text(2);
    // A blank entry date leaves its cell empty; one that is no calendar date refuses the form.
    f.inDate = yDateToStr(strToDate(q.date(3)));
    f.fromLine = yDateToStr(request.from) + QStringLiteral(" 부터");
    f.toLine = yDateToStr(request.to) + QStringLiteral(" 까지");
    f.days = yDaysInPeriod(request.from, request.to) + QStringLiteral("일간");
    f.written = yDateToStr(request.written);
    f.deputy = request.deputy;
    return result;
}
