#include "cli/PayslipsCommand.h"

#include "cli/Commands.h"
#include "cli/OffscreenGui.h"
#include "cli/Options.h"
#include "cli/OutputTarget.h"
#include "data/DataValueError.h"
#include "data/DbError.h"
#include "data/TdmZeze.h"
#include "reports/PayslipData.h"
#include "reports/PayslipReport.h"
#include "reports/ReportPainter.h"

#include <QFont>

namespace {

const QString kUsage = QStringLiteral(
    "사용법: zezectl payslips DIR --month yyyy-mm [--from EMPNO] [--to EMPNO] --pdf FILE [--force]");

struct PayslipsArgs {
    YearMonth month;
    bool force = false;
    QString dir, from, to, pdf;
};

std::optional<PayslipsArgs> parse(const QStringList &args)
{
    PayslipsArgs a;
    Options options(kUsage);
    options.flag(QStringLiteral("--force"), [&a] { a.force = true; })
        .value(QStringLiteral("--month"), Options::month(a.month))
        .value(QStringLiteral("--from"), Options::into(a.from))
        .value(QStringLiteral("--to"), Options::into(a.to))
        .value(QStringLiteral("--pdf"), Options::into(a.pdf));
    if (!options.read(args))
        return std::nullopt;
    a.dir = options.dir();
    if (a.dir.isEmpty() || !a.month.given() || a.pdf.isEmpty()) {
        options.refuse(QStringLiteral("프로그램 폴더, --month 와 --pdf 가 필요합니다."));
        return std::nullopt;
    }
    // Employee numbers are compared as text, as the selection compares them.
    if (!a.from.isEmpty() && !a.to.isEmpty() && a.to < a.from) {
        options.refuse(QStringLiteral("사원번호 범위의 끝(--to %1)이 시작(--from %2)보다 앞섭니다.")
                           .arg(a.to, a.from));
        return std::nullopt;
    }
    return a;
}

}  // namespace

int runPayslips(char *programName, const QStringList &args)
{
    const auto a = parse(args);
    if (!a)
        return 2;

    const OffscreenGui gui(programName);
    TdmZeze dm(a->dir);
    if (!openWorkplace(dm))
        return 1;
    const OutputTarget target = checkOutputTarget(a->pdf, dm, a->force);
    if (!target.ok()) {
        printErr(target.refusal);
        return 1;
    }
    const PayslipSelection s = selectPayslips({a->month.text(), a->from, a->to});
    if (!s.ok()) {
        printErr(s.message.isEmpty() ? kMonthRefused : s.message);
        return 1;
    }
    QList<PayslipRow> rows;
    try {
        rows = readPayslips(dm, s);
    } catch (const DbError &e) {
        printErr(QStringLiteral("급여 자료를 읽을 수 없습니다.\r") + dbFailureCause(e));
        return 1;
    } catch (const DataValueError &e) {
        printErr(e.message());
        return 1;
    }
    if (rows.isEmpty()) {
        printErr(kPayslipNoRows);
        return 1;
    }
    Report report;
    try {
        report = buildPayslipReport(rows, dm.caches(), s.title);
    } catch (const ReportLayoutError &e) {
        printErr(e.message());
        return 1;
    }
    QString error;
    if (!ReportPainter::writePdf(report, target.path, &error)) {
        printErr(error);
        return 1;
    }
    printOut(QStringLiteral("%1: 급여 명세서 %2장").arg(a->pdf).arg(rows.size()));
    return 0;
}
