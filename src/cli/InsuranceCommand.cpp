/*
 * Prints one year's statement for one kind of insurance to a PDF from the command line. Parsing
 * turns the year and kind into checked values, and a missing or unknown one ends the run with 2.
 * The offscreen application, the database and the output target follow in that order. The
 * statement is then read and made into a report together, and a statement refused while reading
 * prints its message and leaves the PDF unwritten.
 */
#include "cli/InsuranceCommand.h"

#include "cli/Commands.h"
#include "cli/OffscreenGui.h"
#include "cli/ReportPdf.h"
#include "cli/Options.h"
#include "cli/OutputTarget.h"
#include "data/DataValueError.h"
#include "data/DbError.h"
#include "data/TdmZeze.h"
#include "insurance/InsuranceStatementData.h"
#include "reports/InsuranceStatementReport.h"
#include "reports/ReportPainter.h"

#include <optional>

namespace {

const QString kUsage = QStringLiteral(
    "사용법: zezectl insurance DIR --year yyyy --kind pension|health|employment --pdf FILE "
    "[--force]");

struct InsuranceArgs {
    // Zero stands for a year not given, and the empty kind below does the same for --kind. No
    // default is assumed for either, so parse can tell a missing option from a chosen one.
    int year = 0;
    std::optional<InsuKind> kind;
    bool force = false;
    QString dir, pdf;
};

std::optional<InsuranceArgs> parse(const QStringList &args)
{
    InsuranceArgs a;
    Options options(kUsage);
    options.flag(QStringLiteral("--force"), [&a] { a.force = true; })
        .value(QStringLiteral("--year"),
               [&a](const QString &value) {
                   // The text is judged by the statement's own year rule rather than here. A
                   // refused year returns its message and leaves a.year at 0.
                   const StatementYear y = selectStatementYear(value);
                   if (!y.ok())
                       return kStatementBadYear;
                   a.year = y.year;
                   return QString();
               })
        .value(QStringLiteral("--kind"),
               [&a](const QString &value) {
                   if (value == QLatin1String("pension"))
                       a.kind = InsuKind::Kuk;
                   else if (value == QLatin1String("employment"))
                       a.kind = InsuKind::Go;
                   else if (value == QLatin1String("health"))
                       a.kind = InsuKind::Gun;
                   else
                       return QStringLiteral("알 수 없는 보험 종류: ") + value;
                   return QString();
               })
        .value(QStringLiteral("--pdf"), Options::into(a.pdf));
    if (!options.read(args))
        return std::nullopt;
    a.dir = options.dir();
    // Past this check the kind holds a value, which the run relies on when it dereferences it
    // without asking again.
    if (a.dir.isEmpty() || a.year == 0 || !a.kind || a.pdf.isEmpty()) {
        options.refuse(QStringLiteral("프로그램 폴더, --year, --kind 와 --pdf 가 필요합니다."));
        return std::nullopt;
    }
    return a;
}

}  // namespace

int runInsurance(char *programName, const QStringList &args)
{
    const auto a = parse(args);
    if (!a)
        return 2;

    const OffscreenGui gui(programName);
    TdmZeze dm(a->dir);
    const auto target = openWorkplaceFor(dm, a->pdf, a->force);
    if (!target)
        return 1;
    InsuranceStatementResult read;
    Report report;
    if (!makeOrTell(QStringLiteral("급여 자료를 읽을 수 없습니다."), [&] {
            read = readInsuranceStatement(dm, *a->kind, a->year);
            // A refused statement is not made into a report; its message is printed once the
            // guarded step has ended.
            if (read.ok())
                report = buildInsuranceStatementReport(read.statement);
        }))
        return 1;
    if (!read.ok()) {
        printErr(read.message);
        return 1;
    }
    // The closing text joins the statement's title, the year and the number of rows, so a
    // statement with 12 rows for 2003 ends in "2003년 12명".
    return writeReportPdf(report, *target, a->pdf,
                          QStringLiteral("%1 %2년 %3명")
                              .arg(read.statement.title)
                              .arg(a->year)
                              .arg(read.statement.rows.size()));
}
