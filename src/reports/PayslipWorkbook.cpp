#include "reports/PayslipWorkbook.h"

#include "data/DetailLine.h"
#include "data/DisplayFormat.h"
#include "reports/ColumnWidths.h"
#include "reports/LegalPayslipReport.h"
#include "reports/SheetNames.h"
#include "reports/StderrCapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <xlsxwriter.h>
#include <zip.h>

namespace {

const char *const kCreator = "ZezePay";
const QString kAmountFormat = QStringLiteral("#,##0");
constexpr int kColumns = 9;  // A to I

// A libxlsxwriter refusal, carried out of the sheet being written.
struct WorkbookFailure {
    lxw_error code;
    QString where;  // the employee whose sheet failed, when one did
};

void check(lxw_error e)
{
    if (e != LXW_NO_ERROR)
        throw WorkbookFailure{e, {}};
}

QString cause(lxw_error e)
{
    switch (e) {
    case LXW_ERROR_CREATING_XLSX_FILE:
        return QStringLiteral("폴더에 쓸 수 없습니다 (쓰기 권한이 없거나 읽기 전용입니다).");
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
        return QStringLiteral("쓰는 중에 실패하였습니다 (디스크가 가득 찼을 수 있습니다).");
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return QStringLiteral("메모리가 부족합니다.");
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
        return QStringLiteral("한 칸에 담을 수 없을 만큼 긴 글이 있습니다.");
    default:
        return withDetail(QStringLiteral("엑셀 파일을 만들 수 없습니다."),
                          QString::fromUtf8(lxw_strerror(e)));
    }
}

QString failure(const QString &fileName, const QString &why)
{
    return QStringLiteral("엑셀 파일을 만들 수 없습니다: ") + fileName + QLatin1Char('\r') + why;
}

// A cell's number. The file keeps it as decimal text written from a double: every whole won an
// amount can hold (below 2^63 ten-thousandths, so below 2^53 won) is exact there; a fractional
// amount (a stored currency with decimals) becomes the nearest value.
double cellNumber(Money m)
{
    return m.isWhole() ? double(m.wholeWon()) : double(m.units()) / Money::kUnitsPerWon;
}

struct Formats {
    lxw_format *title, *head, *boxTitle, *name, *amount, *totalCaption, *netCaption, *netAmount,
        *columnText, *columnNumber;

    explicit Formats(lxw_workbook *wb)
    {
        auto make = [wb](const char *numFormat, uint8_t align, bool border) {
            lxw_format *f = workbook_add_format(wb);
            if (!f)
                throw WorkbookFailure{LXW_ERROR_MEMORY_MALLOC_FAILED, {}};
            if (numFormat)
                format_set_num_format(f, numFormat);
            if (align != LXW_ALIGN_NONE)
                format_set_align(f, align);
            format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
            if (border)
                format_set_border(f, LXW_BORDER_THIN);
            return f;
        };
        const QByteArray money = kAmountFormat.toUtf8();
        title = make(nullptr, LXW_ALIGN_CENTER, false);
        format_set_bold(title);
        format_set_font_size(title, 15);
        head = make("@", LXW_ALIGN_CENTER, true);
        boxTitle = make("@", LXW_ALIGN_CENTER, false);
        format_set_bold(boxTitle);
        format_set_bottom(boxTitle, LXW_BORDER_THIN);
        name = make("@", LXW_ALIGN_LEFT, true);
        amount = make(money.constData(), LXW_ALIGN_RIGHT, true);
        totalCaption = make("@", LXW_ALIGN_CENTER, true);
        format_set_bold(totalCaption);
        format_set_font_size(totalCaption, 11);
        netCaption = make("@", LXW_ALIGN_CENTER, true);
        format_set_bold(netCaption);
        format_set_font_size(netCaption, 13);
        netAmount = make(money.constData(), LXW_ALIGN_RIGHT, true);
        format_set_font_size(netAmount, 13);
        columnText = make("@", LXW_ALIGN_NONE, false);
        columnNumber = make(money.constData(), LXW_ALIGN_NONE, false);
    }
};

// One sheet: every cell goes through here, so the column widths follow what was written.
class Sheet {
public:
    Sheet(lxw_worksheet *ws, const Formats &f) : ws_(ws), f_(f) {}

    // Cells are named as on the sheet: row from 1, column from 'A'.
    void text(int row, char col, const QString &value, lxw_format *format, double size = 11)
    {
        check(worksheet_write_string(ws_, row - 1, col - 'A', value.toUtf8().constData(), format));
        widths_.fit(col - 'A', col - 'A', value, size);
    }
    void mergedText(int row, char first, int lastRow, char last, const QString &value,
                    lxw_format *format, double size = 11)
    {
        // The range's own write of its text drops a refused text without a word: written
        // apart, a refusal is seen.
        check(worksheet_merge_range(ws_, row - 1, first - 'A', lastRow - 1, last - 'A', "",
                                    format));
        if (!value.isEmpty())
            check(worksheet_write_string(ws_, row - 1, first - 'A', value.toUtf8().constData(),
                                         format));
        widths_.fit(first - 'A', last - 'A', value, size);
    }
    // An amount in the merged cells first..last of row(s).
    void mergedAmount(int row, char first, int lastRow, char last, Money value,
                      lxw_format *format, double size = 11)
    {
        check(worksheet_merge_range(ws_, row - 1, first - 'A', lastRow - 1, last - 'A', "",
                                    format));
        check(worksheet_write_number(ws_, row - 1, first - 'A', cellNumber(value), format));
        widths_.fit(first - 'A', last - 'A', formatMoney(value, kAmountFormat), size);
    }
    // A text that runs on over the empty cells to its right, so a long line does not widen
    // the payslip's columns.
    void runningText(int row, char col, const QString &value, lxw_format *format)
    {
        check(worksheet_write_string(ws_, row - 1, col - 'A', value.toUtf8().constData(), format));
    }

    // The column formats and the widths fitted to the contents.
    void finish()
    {
        for (int c = 0; c < kColumns; ++c) {
            lxw_format *format = (c == 2 || c == 3 || c == 6 || c == 7) ? f_.columnNumber
                                 : c == 8                               ? nullptr
                                                                        : f_.columnText;
            check(worksheet_set_column(ws_, c, c, widths_.width(c), format));
        }
    }

private:
    lxw_worksheet *ws_;
    const Formats &f_;
    ColumnWidths widths_{kColumns};
};

// The five cells across a row the header and the hours stand in.
const std::pair<char, char> kAcross[] = {{'A', 'A'}, {'B', 'C'}, {'D', 'E'}, {'F', 'G'}, {'H', 'I'}};

// Captions in row, values in the row below, one pair per cell of kAcross.
void captionsOver(Sheet &s, const Formats &f, int row, const QStringList &captions,
                  const QStringList &values)
{
    for (int i = 0; i < 5; ++i) {
        const auto [first, last] = kAcross[i];
        if (first == last) {
            s.text(row, first, captions[i], f.head);
            s.text(row + 1, first, values[i], f.head);
        } else {
            s.mergedText(row, first, row, last, captions[i], f.head);
            s.mergedText(row + 1, first, row + 1, last, values[i], f.head);
        }
    }
}

// Below the net pay: the month and pay date, the month's extra hours and how each amount was
// worked out. Only formats the classic sheet has are used, so its file stays as it was.
void writeLegalPart(Sheet &s, const Formats &f, int row, const PayslipRow &r,
                    const PayslipSelection &selection)
{
    s.text(row, 'A', QStringLiteral("귀속연월"), f.head);
    s.mergedText(row, 'B', row, 'C', payMonthText(selection.payMonth), f.head);
    s.mergedText(row, 'F', row, 'G', QStringLiteral("지급일"), f.head);
    s.mergedText(row, 'H', row, 'I', payDateText(r), f.head);

    row += 2;
    s.mergedText(row, 'A', row, 'I', kExtraHoursCaption, f.boxTitle);
    QStringList captions, values;
    for (const ExtraHours &h : extraHours(r)) {
        captions << h.caption;
        values << h.text;
    }
    captionsOver(s, f, row + 1, captions, values);

    row += 4;
    s.mergedText(row, 'A', row, 'I', kExplanationCaption, f.boxTitle);
    for (const QString &line : explanationLines(r))
        s.runningText(++row, 'A', line, f.columnText);
}

void writeSheet(Sheet &s, const Formats &f, const PayslipRow &row, const CodeCaches &caches,
                const PayslipSelection &selection, PayslipLayout layout)
{
    const bool legal = layout == PayslipLayout::Legal;
    s.mergedText(1, 'A', 3, 'I', selection.title, f.title, 15);

    captionsOver(s, f, 4,
                 {QStringLiteral("사원번호"), QStringLiteral("부  서"), QStringLiteral("직  위"),
                  QStringLiteral("호  봉"), QStringLiteral("이  름")},
                 {row.EmpNo, row.DeptName, row.PosiName, row.Hobong, row.EmpName});

    s.mergedText(7, 'B', 7, 'C', QStringLiteral("지 급 내 역"), f.boxTitle);
    s.mergedText(7, 'G', 7, 'H', QStringLiteral("공 제 내 역"), f.boxTitle);

    // Rows 9-26 of both boxes: a name and an amount, or ruled empty cells; the legal sheet
    // goes on for as many items as there are.
    struct Line {
        QString name;
        std::optional<Money> amount;
    };
    QList<Line> pay = {{QStringLiteral("기 본 급"), row.Gibon}, {QStringLiteral("상 여 금"), row.Bonus}};
    for (const PayslipLine &l : legal ? everyAllowance(caches, row) : allowanceLines(caches, row))
        if (l.shown)
            pay.append({l.name, l.amount});
    QList<Line> deduct = {{QStringLiteral("소 득 세"), row.TaxSo},
                          {QStringLiteral("주 민 세"), row.TaxJu},
                          {QStringLiteral("가불금액"), row.Gabul}};
    for (const PayslipLine &l : legal ? everyDeduction(caches, row) : deductionLines(caches, row))
        if (l.shown)
            deduct.append({l.name, l.amount});
    const int last = 8 + int(std::max<qsizetype>({18, pay.size(), deduct.size()}));
    for (int r = 9; r <= last; ++r) {
        const Line a = pay.value(r - 9), d = deduct.value(r - 9);
        s.mergedText(r, 'A', r, 'B', a.name, f.name);
        if (a.amount)
            s.mergedAmount(r, 'C', r, 'D', *a.amount, f.amount);
        else
            s.mergedText(r, 'C', r, 'D', QString(), f.amount);
        s.mergedText(r, 'F', r, 'G', d.name, f.name);
        if (d.amount)
            s.mergedAmount(r, 'H', r, 'I', *d.amount, f.amount);
        else
            s.mergedText(r, 'H', r, 'I', QString(), f.amount);
    }
    const int total = last + 1;
    s.mergedText(total, 'A', total, 'B', QStringLiteral("총 지 급 액"), f.totalCaption);
    s.mergedAmount(total, 'C', total, 'D', row.N, f.amount);
    s.mergedText(total, 'F', total, 'G', QStringLiteral("총 공 제 액"), f.totalCaption);
    s.mergedAmount(total, 'H', total, 'I', row.G, f.amount);

    const int net = total + 3;
    s.mergedText(net, 'E', net + 1, 'F', QStringLiteral("실 수 령 액"), f.netCaption, 13);
    s.mergedAmount(net, 'G', net + 1, 'I', row.RealMoney, f.netAmount, 13);
    if (legal)
        writeLegalPart(s, f, net + 3, row, selection);
    s.finish();
}

// The sheets into wb; throws WorkbookFailure.
void writeSheets(lxw_workbook *wb, const QList<PayslipRow> &rows, const CodeCaches &caches,
                 const PayslipSelection &selection, PayslipLayout layout,
                 const std::function<void(int)> &progress)
{
    const QByteArray titleText = selection.title.toUtf8();
    lxw_doc_properties properties{};
    properties.title = const_cast<char *>(titleText.constData());
    properties.author = const_cast<char *>(kCreator);
    check(workbook_set_properties(wb, &properties));

    const Formats formats(wb);
    SheetNames names;
    for (int i = 0; i < rows.size(); ++i) {
        const PayslipRow &row = rows.at(i);
        const QByteArray name = names.take(row.EmpName, row.EmpNo).toUtf8();
        check(workbook_validate_sheet_name(wb, name.constData()));
        lxw_worksheet *ws = workbook_add_worksheet(wb, name.constData());
        if (!ws)
            throw WorkbookFailure{LXW_ERROR_MEMORY_MALLOC_FAILED, {}};
        Sheet sheet(ws, formats);
        try {
            writeSheet(sheet, formats, row, caches, selection, layout);
        } catch (WorkbookFailure &e) {
            e.where = QStringLiteral("사원번호 %1 %2").arg(row.EmpNo, row.EmpName).trimmed();
            throw;
        }
        if (progress)
            progress(i + 1);
    }
}

}  // namespace

bool writePayslipWorkbook(const QList<PayslipRow> &rows, const CodeCaches &caches,
                          const PayslipSelection &selection, PayslipLayout layout,
                          const QString &fileName, QString *error,
                          const std::function<void(int done)> &progress)
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = failure(fileName, why);
        return false;
    };
    if (rows.isEmpty())
        return fail(kPayslipNoRows);
    const QFileInfo target(fileName);
    if (!target.absoluteDir().exists())
        return fail(QStringLiteral("폴더가 없습니다."));
    if (target.exists() && !target.isFile())
        return fail(QStringLiteral("일반 파일이 아니어서 바꿀 수 없습니다."));

    // The temporary file beside the target keeps the final rename on one disk; it is removed
    // unless it became the target.
    QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                        QStringLiteral(".XXXXXX"));
    if (!temp.open())
        return fail(QStringLiteral("폴더에 쓸 수 없습니다 (쓰기 권한이 없거나 읽기 전용입니다)."));
    temp.close();
    const QByteArray tempName = QFile::encodeName(temp.fileName());

    // The library tells its failures on standard error in its own words (naming the temporary
    // file): they become the detail line of the Korean message. After a success they say
    // nothing the operator needs and are dropped.
    StderrCapture library;
    lxw_workbook *wb = workbook_new(tempName.constData());
    if (!wb)
        return fail(withDetail(cause(LXW_ERROR_MEMORY_MALLOC_FAILED), library.finish()));
    try {
        writeSheets(wb, rows, caches, selection, layout, progress);
    } catch (const WorkbookFailure &e) {
        lxw_workbook_free(wb);
        return fail(withDetail(e.where.isEmpty() ? cause(e.code)
                                                 : e.where + QStringLiteral(": ") + cause(e.code),
                               library.finish()));
    }
    if (const lxw_error closed = workbook_close(wb); closed != LXW_NO_ERROR)
        return fail(withDetail(cause(closed), library.finish()));
    library.finish();

    // A replaced file keeps its permissions; a new one gets the usual ones (the temporary
    // file was made for the owner only).
    const QFileDevice::Permissions usual = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ReadUser | QFileDevice::WriteUser |
                                           QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (!QFile::setPermissions(temp.fileName(), target.exists() ? target.permissions() : usual))
        return fail(QStringLiteral("파일의 권한을 정할 수 없습니다."));
    std::error_code ec;
    std::filesystem::rename(tempName.constData(), QFile::encodeName(target.absoluteFilePath()).constData(), ec);
    if (ec)
        return fail(QStringLiteral("다 쓴 파일을 제자리로 옮길 수 없습니다."));
    temp.setAutoRemove(false);
    return true;
}

bool isOwnWorkbook(const QString &fileName)
{
    int err = 0;
    zip_t *archive = zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &err);
    if (!archive)
        return false;
    QByteArray core;
    if (zip_file_t *f = zip_fopen(archive, "docProps/core.xml", 0)) {
        char buffer[4096];
        zip_int64_t n;
        // The properties are small; a larger part is no file of ours.
        while ((n = zip_fread(f, buffer, sizeof buffer)) > 0 && core.size() < 64 * 1024)
            core.append(buffer, qsizetype(n));
        zip_fclose(f);
    }
    zip_discard(archive);
    return core.contains(QByteArray("<dc:creator>") + kCreator + "</dc:creator>");
}
