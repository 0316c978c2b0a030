/*
 * Makes the payslips of one month, for everyone or a range of employee numbers, as a PDF, a
 * workbook or a folder of pictures. The three outputs share the selection, the target check and
 * the rows read. The workbook is then written straight from the rows, while the PDF and the
 * pictures are both drawn from one laid-out report. Nothing is written or removed until the rows
 * have been read and found not empty.
 */
#include "cli/PayslipsCommand.h"

#include "cli/Commands.h"
#include "cli/OffscreenGui.h"
#include "cli/Options.h"
#include "cli/OutputTarget.h"
#include "data/DataValueError.h"
#include "data/DbError.h"
#include "data/TdmZeze.h"
#include "reports/PayslipData.h"
#include "reports/PayslipPages.h"
#include "reports/PayslipPictures.h"
#include "reports/PayslipWorkbook.h"
#include "reports/ReportPainter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString kUsage = QStringLiteral(
    "사용법: zezectl payslips DIR --month yyyy-mm [--from EMPNO] [--to EMPNO] "
    "(--pdf FILE | --xlsx FILE | --jpg FOLDER) [--classic] [--force]");

struct PayslipsArgs {
    YearMonth month;
    bool force = false;
    // The layout used unless --classic is given.
    PayslipLayout layout = PayslipLayout::Legal;
    QString dir, from, to, pdf, xlsx, jpg;
};

std::optional<PayslipsArgs> parse(const QStringList &args)
{
    PayslipsArgs a;
    Options options(kUsage);
    options.flag(QStringLiteral("--force"), [&a] { a.force = true; })
        .flag(QStringLiteral("--classic"), [&a] { a.layout = PayslipLayout::Classic; })
        .value(QStringLiteral("--month"), Options::month(a.month))
        .value(QStringLiteral("--from"), Options::into(a.from))
        .value(QStringLiteral("--to"), Options::into(a.to))
        .value(QStringLiteral("--pdf"), Options::into(a.pdf))
        .value(QStringLiteral("--xlsx"), Options::into(a.xlsx))
        .value(QStringLiteral("--jpg"), Options::into(a.jpg));
    if (!options.read(args))
        return std::nullopt;
    a.dir = options.dir();
    // Each test counts as 0 or 1, so the sum is the number of outputs asked for: --pdf with --jpg
    // gives 2 and is refused, as is 0.
    const int outputs = !a.pdf.isEmpty() + !a.xlsx.isEmpty() + !a.jpg.isEmpty();
    if (a.dir.isEmpty() || !a.month.given() || outputs != 1) {
        options.refuse(QStringLiteral("프로그램 폴더, --month 와 --pdf, --xlsx, --jpg 중 하나가 "
                                      "필요합니다."));
        return std::nullopt;
    }
    // Employee numbers are compared as text, as the selection compares them.
    if (!a.from.isEmpty() && !a.to.isEmpty() && a.to < a.from) {
        // Text order differs from number order when lengths differ: --from 9 --to 10 is refused,
        // because "10" sorts before "9". With one end missing the range is open and is not
        // checked.
        options.refuse(QStringLiteral("사원번호 범위의 끝(--to %1)이 시작(--from %2)보다 앞섭니다.")
                           .arg(a.to, a.from));
        return std::nullopt;
    }
    return a;
}

// The folder the pictures go to, or why not: what the output guard refuses, and an earlier set
// of the month is replaced only with --force.
QString pictureFolderRefusal(const PayslipsArgs &a, const TdmZeze &dm, const QString &payMonth)
{
    if (const QString why = outputFolderRefusal(a.jpg, dm.dataFolder(),
                                                QCoreApplication::applicationFilePath(),
                                                OutputKind::PictureFolder);
        !why.isEmpty())
        return why;
    const QString folder = QFileInfo(a.jpg).absoluteFilePath();
    QString error;
    // No value means the folder could not be examined and error says why; an empty set means there
    // is nothing to replace.
    const auto set = PayslipPictures::existingSet(folder, payMonth, &error);
    if (!set)
        return error;
    if (!set->isEmpty() && !a.force)
        return QStringLiteral("%1: %2 그림 %3개가 이미 있습니다. 바꾸려면 --force를 주십시요.")
            .arg(a.jpg, PayslipPictures::fileName(payMonth, 1).left(8), QString::number(set->size()));
    return {};
}

int writePictures(const PayslipsArgs &a, const Report &report, const QString &payMonth)
{
    const QString folder = QFileInfo(a.jpg).absoluteFilePath();
    QString error;
    // The old set goes first, so a shorter new one leaves no leftovers: writing 10 pictures over
    // 12 would otherwise keep the last two. By now the new report is already laid out, so a
    // failure in reading or layout leaves the old pictures in place.
    if (!PayslipPictures::removeSet(folder, payMonth, &error)) {
        printErr(error);
        return 1;
    }
    const PayslipPictures::Outcome out = PayslipPictures::write(report, folder, payMonth);
    if (!out.ok()) {
        printErr(out.failure(folder));
        return 1;
    }
    printOut(QStringLiteral("%1: 급여 명세서 그림 %2장").arg(a.jpg, QString::number(out.written)));
    return 0;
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
    // Comes before the target check, because the picture folder is searched by the selection's
    // payMonth.
    const PayslipSelection s = selectPayslips({a->month.text(), a->from, a->to});
    if (!s.ok()) {
        printErr(s.message.isEmpty() ? kMonthRefused : s.message);
        return 1;
    }
    // The file name as typed, used for the check and the closing message; empty when pictures are
    // asked for.
    const QString given = a->pdf.isEmpty() ? a->xlsx : a->pdf;
    OutputTarget target;
    // Files go through the common check, which also gives the path to write. For pictures just the
    // refusal is filled in, and writePictures works out the folder from the argument again.
    if (a->jpg.isEmpty())
        target = checkOutputTarget(given, dm, QCoreApplication::applicationFilePath(), a->force,
                                   a->pdf.isEmpty() ? OutputKind::Workbook : OutputKind::Pdf);
    else
        target.refusal = pictureFolderRefusal(*a, dm, s.payMonth);
    if (!target.ok()) {
        printErr(target.refusal);
        return 1;
    }
    QList<PayslipRow> rows;
    try {
        rows = readPayslips(dm, s, a->layout);
    } catch (const DbError &e) {
        // A database failure gets a heading and its cause, while a bad stored value brings a
        // complete message of its own.
        printErr(QStringLiteral("급여 자료를 읽을 수 없습니다.\r") + dbFailureCause(e));
        return 1;
    } catch (const DataValueError &e) {
        printErr(e.message());
        return 1;
    }
    // An empty selection is an error, so no empty document is produced.
    if (rows.isEmpty()) {
        printErr(kPayslipNoRows);
        return 1;
    }
    QString error;
    if (!a->xlsx.isEmpty()) {
        // Takes the same layout choice as the drawn payslips but builds no Report.
        if (!writePayslipWorkbook(rows, dm.caches(), s, a->layout, target.path, &error)) {
            printErr(error);
            return 1;
        }
        printOut(QStringLiteral("%1: 급여 명세서 %2장").arg(given, QString::number(rows.size())));
        return 0;
    }
    Report report;
    // Laying out the pages can fail on its own, apart from reading the rows or writing the file.
    try {
        report = buildPayslips(a->layout, rows, dm.caches(), s);
    } catch (const ReportLayoutError &e) {
        printErr(e.message());
        return 1;
    }
    // Both remaining outputs use the finished report; the pictures report the number actually
    // written, the PDF the number of rows.
    if (!a->jpg.isEmpty())
        return writePictures(*a, report, s.payMonth);
    if (!ReportPainter::writePdf(report, target.path, &error)) {
        printErr(error);
        return 1;
    }
    printOut(QStringLiteral("%1: 급여 명세서 %2장").arg(given, QString::number(rows.size())));
    return 0;
}
