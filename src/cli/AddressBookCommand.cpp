/*
 * Writes a workplace's address book to a PDF from command-line arguments. Bad arguments end the
 * run with 2 before an application object or database is made. After that the offscreen
 * application, the database and the output target are prepared in this order, the rows are read
 * and turned into a report in one guarded step, and the PDF writer is reached only when that step
 * succeeded and both range ends are registered.
 */
#include "cli/AddressBookCommand.h"

#include "cli/OffscreenGui.h"
#include "cli/Options.h"
#include "cli/ReportPdf.h"
#include "cli/Terminal.h"
#include "data/TdmZeze.h"
#include "personnel/EmployeeStore.h"
#include "reports/AddressBookData.h"
#include "reports/AddressBookReport.h"

#include <QDate>

namespace {

const QString kUsage = QStringLiteral(
    "사용법: zezectl addressbook DIR [--from EMPNO] [--to EMPNO] [--all] --pdf FILE [--force]");

struct AddressBookArgs {
    QString dir, pdf, from, to;
    bool all = false, force = false;
};

std::optional<AddressBookArgs> parse(const QStringList &args)
{
    AddressBookArgs a;
    Options options(kUsage);
    options.flag(QStringLiteral("--force"), [&a] { a.force = true; })
        .flag(QStringLiteral("--all"), [&a] { a.all = true; })
        .value(QStringLiteral("--from"), Options::into(a.from))
        .value(QStringLiteral("--to"), Options::into(a.to))
        .value(QStringLiteral("--pdf"), Options::into(a.pdf));
    if (!options.read(args))
        return std::nullopt;
    a.dir = options.dir();
    if (a.dir.isEmpty() || a.pdf.isEmpty()) {
        options.refuse(QStringLiteral("프로그램 폴더와 --pdf 가 필요합니다."));
        return std::nullopt;
    }
    // The ends are compared as text, trimmed, and only when both are given. From 0020 to 0010 is
    // refused, equal ends pass as a range of one number, and a missing end leaves that side
    // unchecked.
    if (!a.from.trimmed().isEmpty() && !a.to.trimmed().isEmpty() &&
        a.to.trimmed() < a.from.trimmed()) {
        options.refuse(QStringLiteral("사원번호 범위의 끝(--to %1)이 시작(--from %2)보다 앞섭니다.")
                           .arg(a.to, a.from));
        return std::nullopt;
    }
    return a;
}

}  // namespace

int runAddressBook(char *programName, const QStringList &args)
{
    const auto a = parse(args);
    if (!a)
        return 2;

    const OffscreenGui gui(programName);
    TdmZeze dm(a->dir);
    const auto target = openWorkplaceFor(dm, a->pdf, a->force);
    if (!target)
        return 1;
    // The window takes both ends from the picker, so only registered numbers; a mistyped one
    // here would quietly print a wrong or empty book.
    QString unknown;
    QList<AddressBookRow> rows;
    Report report;
    if (!makeOrTell(QStringLiteral("사원 자료를 읽을 수 없습니다."), [&] {
            EmployeeStore store(dm, a->dir);
            // The first unregistered end is kept, so --from is the one named when both are wrong.
            // An empty end is skipped because it sets no limit. The message waits until the
            // guarded step is over.
            for (const QString &end : {a->from.trimmed(), a->to.trimmed()})
                if (unknown.isEmpty() && !end.isEmpty() && !store.exists(end))
                    unknown = end;
            if (!unknown.isEmpty())
                return;
            // The option is turned round here: --all passes false, and its absence passes true
            // with today's date as yyyy-mm-dd.
            rows = readAddressBook(
                dm, {a->from, a->to, !a->all, QDate::currentDate().toString(Qt::ISODate)});
            report = buildAddressBookReport(rows);
        }))
        return 1;
    if (!unknown.isEmpty()) {
        printErr(QStringLiteral("등록이 안된 사원 코드입니다. (%1)").arg(unknown));
        return 1;
    }
    return writeReportPdf(report, *target, a->pdf,
                          QStringLiteral("사원 주소록 %1명").arg(rows.size()));
}
