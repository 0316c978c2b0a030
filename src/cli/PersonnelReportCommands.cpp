/*
 * Turns the arguments of the card and recordbook commands into a printed PDF. Both entry points
 * hand their usage line and a flag to one shared run, which parses the arguments, opens the
 * workplace, reads the chosen employees, builds the report and writes it. The order matters: wrong
 * arguments end with exit code 2 before an application object or database exists, and the output
 * target is settled before an employee is read. Failures after parsing end with 1.
 */
#include "cli/PersonnelReportCommands.h"

#include "cli/Commands.h"
#include "cli/OffscreenGui.h"
#include "cli/ReportPdf.h"
#include "cli/Options.h"
#include "data/DataValueError.h"
#include "data/DbError.h"
#include "data/TdmZeze.h"
#include "reports/PersonnelCardReport.h"
#include "reports/PersonnelRange.h"
#include "reports/PersonnelRecords.h"
#include "reports/RecordBookReport.h"
#include "reports/ReportPainter.h"

#include <QDate>
#include <functional>

namespace {

// After parse, from and to alone carry the selection: both filled for a range, both empty for
// everyone in service. employee is only an intermediate that parse copies into the two.
struct PersonnelArgs {
    QString dir, pdf, employee, from, to, date;
    bool force = false, blank = false;
};

// Both commands' options; the record book also takes the issue date.
std::optional<PersonnelArgs> parse(const QStringList &args, const QString &usage, bool withDate)
{
    PersonnelArgs a;
    bool employee = false, from = false, to = false;
    // Builds a taker that stores the trimmed value and marks the option as seen. The seen flags,
    // not the texts, drive the checks after reading. The takers hold references to a and to these
    // locals, so reading has to finish inside parse.
    const auto given = [](QString &target, bool &seen) -> Options::Taker {
        return [&target, &seen](const QString &value) {
            target = value.trimmed();
            seen = true;
            return target.isEmpty() ? QStringLiteral("사원 번호가 비어 있습니다.") : QString();
        };
    };
    Options options(usage);
    options.flag(QStringLiteral("--force"), [&a] { a.force = true; })
        .flag(QStringLiteral("--blank"), [&a] { a.blank = true; })
        .value(QStringLiteral("--employee"), given(a.employee, employee))
        .value(QStringLiteral("--from"), given(a.from, from))
        .value(QStringLiteral("--to"), given(a.to, to))
        .value(QStringLiteral("--pdf"), Options::into(a.pdf));
    if (withDate)
        options.value(QStringLiteral("--date"), Options::date(a.date));
    if (!options.read(args))
        return std::nullopt;
    a.dir = options.dir();
    if (a.dir.isEmpty() || a.pdf.isEmpty()) {
        options.refuse(QStringLiteral("프로그램 폴더와 --pdf 가 필요합니다."));
        return std::nullopt;
    }
    // --from and --to count as one choice: a range gives 0+1+0 = 1 and passes, while --employee
    // with --blank gives 1+0+1 = 2 and is refused.
    if (int(employee) + int(from || to) + int(a.blank) > 1) {
        options.refuse(QStringLiteral("--employee, --from/--to, --blank 중 하나만 쓸 수 있습니다."));
        return std::nullopt;
    }
    // Unequal flags mean just one end was given; if that was --from, the end is what the message
    // asks for.
    if (from != to) {
        options.refuse(from ? kRangeNoEnd : kRangeNoStart);
        return std::nullopt;
    }
    // One employee becomes a range of one, 0012 to 0012, so readSelected needs no case for it.
    if (employee)
        a.from = a.to = a.employee;
    return a;
}

// The employees the command prints; nullopt, told, when there are none or they cannot be read.
std::optional<QList<PersonnelRecords>> readSelected(TdmZeze &dm, const PersonnelArgs &a)
{
    QList<PersonnelRecords> records;
    try {
        QList<PersonnelMaster> masters;
        // parse accepts both ends or neither, so testing one of them is enough.
        if (a.from.isEmpty()) {
            masters = PersonnelMasters::inService(
                dm, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
        } else {
            const PersonnelRange range = selectPersonnelRange(a.from, a.to);
            masters = PersonnelMasters::inRange(dm, range.first, range.last);
        }
        records = readPersonnelRecords(dm, masters);
    } catch (const DbError &e) {
        printErr(QStringLiteral("인사 자료를 읽을 수 없습니다.\r") + dbFailureCause(e));
        return std::nullopt;
    } catch (const DataValueError &e) {
        printErr(e.message());
        return std::nullopt;
    }
    // No match is a failure here, not an empty report. Blank forms never come this way.
    if (records.isEmpty()) {
        printErr(kRangeNoEmployee);
        return std::nullopt;
    }
    return records;
}

int run(char *programName, const QStringList &args, const QString &usage, bool recordBook)
{
    const auto a = parse(args, usage, recordBook);
    if (!a)
        return 2;

    // Declared before dm and therefore destroyed after it, so the database module and the drawing
    // both live within the application object's lifetime.
    const OffscreenGui gui(programName);
    TdmZeze dm(a->dir);
    const auto target = openWorkplaceFor(dm, a->pdf, a->force);
    if (!target)
        return 1;
    QList<PersonnelRecords> records;
    // With --blank the list stays empty, and the blank builders below take no records.
    if (!a->blank) {
        const auto read = readSelected(dm, *a);
        if (!read)
            return 1;
        records = *read;
    }
    // Matters to the record book alone; parse does not register --date for the card, whose builder
    // takes no date.
    const QString date = a->date.isEmpty()
        ? QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) : a->date;
    Report report;
    if (!makeOrTell(QStringLiteral("사원 자료를 읽을 수 없습니다."), [&] {
            if (recordBook)
                report = a->blank ? buildBlankRecordBookReport()
                                  : buildRecordBookReport(records, issueDateLine(date));
            else
                report = a->blank ? buildBlankPersonnelCardReport()
                                  : buildPersonnelCardReport(records);
        }))
        return 1;
    // The closing line names the report and its head count, such as "인사카드 12명", or says that it is
    // the blank form.
    const QString what = recordBook ? QStringLiteral("인사기록부") : QStringLiteral("인사카드");
    return writeReportPdf(report, *target, a->pdf,
                          a->blank ? what + QStringLiteral(" 빈 양식")
                                   : QStringLiteral("%1 %2명").arg(what).arg(records.size()));
}

}  // namespace

int runCard(char *programName, const QStringList &args)
{
    return run(programName, args,
               QStringLiteral("사용법: zezectl card DIR [--employee EMPNO | --from EMPNO --to EMPNO "
                              "| --blank] --pdf FILE [--force]"),
               false);
}

int runRecordBook(char *programName, const QStringList &args)
{
    return run(programName, args,
               QStringLiteral("사용법: zezectl recordbook DIR [--employee EMPNO | --from EMPNO "
                              "--to EMPNO | --blank] [--date yyyy-mm-dd] --pdf FILE [--force]"),
               true);
}
