#include "reports/NoticeFormData.h"

#include "data/DateRoutines.h"
#include "data/TdmZeze.h"

#include <QSqlQuery>

namespace {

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
    const bool kindKnown = request.kind >= 0 && request.kind < noticeKinds().size();
    NoticeResult result;
    NoticeForm &f = result.form;
    f.blank = request.blank;
    f.kind = kindKnown ? request.kind : -1;
    f.place = request.place;
    f.tel = request.tel;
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
    QSqlQuery q = dm.qryOpen(
        QStringLiteral("select s.EmpName, d.DeptName, p.PosiName, s.InDate from SaWon s "
                       "left join Dept d on d.DeptNo = s.DeptNo "
                       "left join Posi p on p.PosiNo = s.PosiNo where s.EmpNo = ?"),
        {request.empNo.trimmed()});
    if (!q.next())
        return refused(R::UnknownEmployee, kNoticeUnknownEmployee);
    if (!valDate(request.from) || !valDate(request.to) || !valDate(request.written))
        return refused(R::BadDate, kNoticeBadDate);
    if (request.to < request.from)
        return refused(R::ReversedPeriod, kNoticeReversedPeriod);

    f.empName = q.value(0).toString();
    f.deptName = q.value(1).toString();
    f.posiName = q.value(2).toString();
    // An entry date that is no calendar date leaves its cell empty (yDateToStr gives "").
    f.inDate = yDateToStr(strToDate(q.value(3).toString()));
    f.fromLine = yDateToStr(request.from) + QStringLiteral(" 부터");
    f.toLine = yDateToStr(request.to) + QStringLiteral(" 까지");
    f.days = yDaysInPeriod(request.from, request.to) + QStringLiteral("일간");
    f.written = yDateToStr(request.written);
    f.deputy = request.deputy;
    return result;
}
