/*
 * Fills in an attendance notice, for one employee or as a blank form, and writes it to a PDF.
 * Values are checked as they are parsed, so by the time the request is built its dates are real
 * ones and its kind is a valid index. Whether an employee number was given decides between the two
 * forms. Missing dates become today's.
 */
#include "cli/NoticeCommand.h"

#include "cli/OffscreenGui.h"
#include "cli/Options.h"
#include "cli/ReportPdf.h"
#include "cli/Terminal.h"
#include "data/TdmZeze.h"
#include "reports/NoticeFormData.h"
#include "reports/NoticeFormReport.h"

#include <QDate>

namespace {

const QString kUsage = QStringLiteral(
    "사용법: zezectl notice DIR [--emp EMPNO [--kind 구분] [--from yyyy-mm-dd] [--to yyyy-mm-dd] "
    "[--written yyyy-mm-dd] [--deputy 이름]] [--tel 전화번호] [--place 장소] --pdf FILE [--force]");

struct NoticeArgs {
    QString dir, pdf, emp, from, to, written, tel, place, deputy;
    // An index into noticeKinds(), used again for the closing message.
    int kind = 0;  // as the window opens
    bool force = false;
};

// Makes a taker for one free-text option. The taker keeps a reference to target, which must
// outlive the reading of the options; the option name is copied for use in the refusals.
Options::Taker text(QString &target, int maxLength, const QString &option)
{
    return [&target, maxLength, option](const QString &value) {
        // The limit is inclusive and counts QChar units: with a limit of 20, a value of 20 passes
        // and one of 21 is refused.
        if (value.size() > maxLength)
            return QStringLiteral("%1 은 %2자까지입니다: ").arg(option).arg(maxLength) + value;
        // The window's one-line fields cannot hold a line break or a tab; the form has no room
        // for what they would do on paper.
        for (const QChar c : value)
            if (c.category() == QChar::Other_Control)
                return QStringLiteral("%1 에는 줄바꿈이나 제어 문자를 쓸 수 없습니다.").arg(option);
        target = value;
        return QString();
    };
}

std::optional<NoticeArgs> parse(const QStringList &args)
{
    NoticeArgs a;
    Options options(kUsage);
    options.flag(QStringLiteral("--force"), [&a] { a.force = true; })
        .value(QStringLiteral("--emp"), Options::into(a.emp))
        .value(QStringLiteral("--kind"),
               [&a](const QString &value) {
                   // indexOf gives -1 for a word that is not in the list. The refusal then ends
                   // parsing, so -1 does not reach the noticeKinds().at() call in runNotice.
                   a.kind = int(noticeKinds().indexOf(value));
                   if (a.kind < 0)
                       return QStringLiteral("근태 구분은 %1 가운데 하나입니다: ")
                                  .arg(noticeKinds().join(QStringLiteral(" / "))) +
                              value;
                   return QString();
               })
        .value(QStringLiteral("--from"), Options::date(a.from))
        .value(QStringLiteral("--to"), Options::date(a.to))
        .value(QStringLiteral("--written"), Options::date(a.written))
        .value(QStringLiteral("--tel"), text(a.tel, kNoticeTelLength, QStringLiteral("--tel")))
        .value(QStringLiteral("--place"),
               text(a.place, kNoticePlaceLength, QStringLiteral("--place")))
        .value(QStringLiteral("--deputy"),
               text(a.deputy, kNoticeDeputyLength, QStringLiteral("--deputy")))
        .value(QStringLiteral("--pdf"), Options::into(a.pdf));
    if (!options.read(args))
        return std::nullopt;
    a.dir = options.dir();
    if (a.dir.isEmpty() || a.pdf.isEmpty()) {
        options.refuse(QStringLiteral("프로그램 폴더와 --pdf 가 필요합니다."));
        return std::nullopt;
    }
    // The blank form prints no period, date or deputy: taking them would drop them unseen.
    if (a.emp.isEmpty() &&
        !(a.from.isEmpty() && a.to.isEmpty() && a.written.isEmpty() && a.deputy.isEmpty())) {
        // --tel and --place are left out of this check and are accepted with or without an
        // employee.
        options.refuse(QStringLiteral(
            "--from, --to, --written, --deputy 는 --emp 와 함께만 씁니다 (빈 양식에는 쓰이지 않습니다)."));
        return std::nullopt;
    }
    return a;
}

// A given text has already passed Options::date, so converting it yields a valid date; empty text
// means the option was not given.
QDate dateOrToday(const QString &text)
{
    return text.isEmpty() ? QDate::currentDate() : QDate::fromString(text, Qt::ISODate);
}

}  // namespace

int runNotice(char *programName, const QStringList &args)
{
    const auto a = parse(args);
    if (!a)
        return 2;

    const OffscreenGui gui(programName);
    TdmZeze dm(a->dir);
    const auto target = openWorkplaceFor(dm, a->pdf, a->force);
    if (!target)
        return 1;
    // The first member asks for the blank form. The members are filled by position, so their order
    // here must follow the declaration of NoticeRequest.
    const NoticeRequest request{a->emp.isEmpty(),        a->emp,   a->kind,
                                dateOrToday(a->from),    dateOrToday(a->to),
                                dateOrToday(a->written), a->tel,   a->place,
                                a->deputy};
    NoticeResult prepared;
    Report report;
    if (!makeOrTell(QStringLiteral("사원 자료를 읽을 수 없습니다."), [&] {
            prepared = prepareNotice(dm, request);
            if (prepared.ok())
                report = buildNoticeFormReport(prepared.form);
        }))
        return 1;
    if (!prepared.ok()) {
        // The employee number is added when it is the cause of the refusal; other messages stand
        // alone.
        printErr(prepared.message +
                 (prepared.refusal == NoticeResult::Refusal::UnknownEmployee
                      ? QStringLiteral(" (%1)").arg(a->emp)
                      : QString()));
        return 1;
    }
    const QString who = prepared.form.blank ? QStringLiteral("빈 양식") : prepared.form.empName;
    return writeReportPdf(report, *target, a->pdf,
                          QStringLiteral("근태신고계 (%1, %2)")
                              .arg(who, noticeKinds().at(a->kind)));
}
