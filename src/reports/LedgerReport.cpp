/*
 * Prints the payroll ledger from a table of Column objects, each holding a width and three
 * functions that give its cells for the header, a row and the summary. buildLedgerReport adds up
 * the totals, picks the regular or the day-rate column set, appends a seal column and runs every
 * band through the same grid, so headings, amounts and totals line up. The Items helper decides
 * for each item slot whether it is shown at all. Columns hold references into the ledger and the
 * totals, so both must outlive the column list.
 */
#include "reports/LedgerReport.h"

#include "data/DisplayFormat.h"
#include "reports/ReportFont.h"
#include "reports/ReportGrid.h"

#include <functional>

namespace {

// Geometry in mm inside the 277 mm between the margins of A4 landscape.
constexpr double kWidth = 277;
// A band is 3 * 4.4 = 13.2 mm high in the regular ledger and 2 * 4.4 = 8.8 mm in the day-rate one.
constexpr double kLevel = 4.4;    // one stacked value
constexpr double kAmount = 20;    // an amount column
constexpr double kTitle = 17;
constexpr double kFooter = 4;     // the page number under the table

// One stacked value; an empty name and text leaves its place blank.
struct Cell {
    QString text;
    QString name;
    Qt::Alignment align = kCellCentre;
};

Cell label(const QString &text, const QString &name = {}) { return {text, name, kCellCentre}; }
// Amounts use the mask "#,0." unless the ledger names another for the field.
Cell amount(Money m, const QString &name, const QString &mask = QStringLiteral("#,0."))
{
    return {formatMoney(m, mask), name, kCellRight};
}
Cell left(const QString &text, const QString &name) { return {text, name, kCellLeft}; }
Cell blank() { return {}; }

// Column k of the band's grid ruled round, holding cells stacked top to bottom in equal
// parts without rules between them.
void stack(ReportGrid &grid, int k, const QList<Cell> &cells, const QFont &font)
{
    // The column is divided by the number of cells it is given, not by the ledger's level count. A
    // list of one is therefore centred over the full height, and a value that must stay on its
    // level needs blank() cells around it.
    grid.box({k, 0});
    ReportGrid parts = grid.split({k, 0}, 1, int(cells.size()));
    for (int i = 0; i < cells.size(); ++i) {
        const Cell &c = cells.at(i);
        // Skipping leaves the part empty but still counted, so the cells below keep their level. A
        // named cell with empty text is drawn, which keeps the field present.
        if (c.text.isEmpty() && c.name.isEmpty())
            continue;
        parts.text({0, i}, c.text, font, c.align, c.name, FrameNone);
    }
}

// A column of the ledger: its width and what it stacks in the header, for row i and in the
// summary.
struct Column {
    // The three functions should return lists of equal length where values are to stand level with
    // their labels. A new value in a column therefore needs a place in all three.
    double width;
    std::function<QList<Cell>()> header;
    std::function<QList<Cell>(const PayslipRow &, int)> detail;
    std::function<QList<Cell>()> summary;
};

// Item slot k (0-based) of a list: its label, the row's amount and the total, or blanks when
// the slot is switched off.
struct Items {
    // These are references, so copying an Items into a lambda does not copy the lists. They belong
    // to the ledger and to the totals in buildLedgerReport, which live until the report is
    // finished.
    const QList<LedgerItem> &items;
    const QList<Money> &totals;
    QChar prefix;   // 'n' or 'g'
    int room;       // slots the report has

    // A slot needs both a place in the report and an item in the list. With 17 items and room for
    // 15, slots 0 to 14 are on and the last two are not printed; with 4 items, slots 4 and up are
    // blank.
    bool on(int k) const { return k < room && k < items.size(); }
    // Field names count from 1 without padding, so slot 0 gives n1, with qn1 for its label and sn1
    // for its total.
    QString slot(int k) const { return QString(prefix) + QString::number(k + 1); }
    Cell name(int k) const
    {
        return on(k) ? label(items.at(k).name, QLatin1Char('q') + slot(k)) : blank();
    }
    Cell value(const QList<Money> &amounts, int k) const
    {
        // A row with fewer amounts than the ledger has items shows a default Money in the slots it
        // lacks, instead of reading past its list.
        return on(k) ? amount(k < amounts.size() ? amounts.at(k) : Money(), slot(k)) : blank();
    }
    Cell total(int k) const
    {
        // Needs no size check of its own, since totalsOf makes the totals exactly as long as the
        // item list that on() tests.
        return on(k) ? amount(totals.at(k), QLatin1Char('s') + slot(k)) : blank();
    }
};

struct Totals {
    Money Gibon, Bonus, N, TaxSo, TaxJu, Gabul, G, RealMoney;
    QList<Money> allowances, deductions;
};

Totals totalsOf(const Ledger &l)
{
    Totals t;
    // Sized from the ledger's item lists before any row is read, so every listed item has a total
    // even when there are no rows.
    t.allowances.resize(l.allowances.size());
    t.deductions.resize(l.deductions.size());
    for (const PayslipRow &r : l.rows) {
        t.Gibon += r.Gibon;
        t.Bonus += r.Bonus;
        t.N += r.N;
        t.TaxSo += r.TaxSo;
        t.TaxJu += r.TaxJu;
        t.Gabul += r.Gabul;
        t.G += r.G;
        t.RealMoney += r.RealMoney;
        // Bounded by both lists, so a shorter row adds only what it has and extra amounts in a
        // longer one are ignored. Items beyond the report's room are added up too, though no
        // column prints them.
        for (qsizetype i = 0; i < t.allowances.size() && i < r.allowances.size(); ++i)
            t.allowances[i] += r.allowances.at(i);
        for (qsizetype i = 0; i < t.deductions.size() && i < r.deductions.size(); ++i)
            t.deductions[i] += r.deductions.at(i);
    }
    return t;
}

// Columns of items, per stacked values each, for slots first.. of the list.
void itemColumns(QList<Column> &columns, const Items &items, int first, int count, int per,
                 bool allowance)
{
    for (int c = 0; c < count; ++c) {
        // Each column starts where the one before ended. With first 0, count 5 and per 3 the
        // starts are 0, 3, 6, 9 and 12, covering slots 0 to 14.
        const int k0 = first + c * per;
        columns << Column{
            kAmount,
            [=] {
                // The [=] capture copies the Items object and k0, so the function stays usable
                // after itemColumns returns and its loop variables are gone.
                QList<Cell> cells;
                for (int k = k0; k < k0 + per; ++k)
                    cells << items.name(k);
                return cells;
            },
            [=](const PayslipRow &r, int) {
                QList<Cell> cells;
                for (int k = k0; k < k0 + per; ++k)
                    cells << items.value(allowance ? r.allowances : r.deductions, k);
                return cells;
            },
            [=] {
                QList<Cell> cells;
                for (int k = k0; k < k0 + per; ++k)
                    cells << items.total(k);
                return cells;
            }};
    }
}

// Every list in this layout has three cells, padded with blank() where a column has fewer values.
// The fixed widths come to 253 mm, which leaves 24 of the 277 for the seal column.
QList<Column> regularColumns(const Totals &t, const Items &pay, const Items &ded)
{
    QList<Column> cols;
    // The number on the top level is the row's place in the printout, not the employee number,
    // which follows the name in brackets below it.
    cols << Column{34,
                   [] { return QList<Cell>{label(QStringLiteral("사원번호")),
                                           label(QStringLiteral("성    명")),
                                           label(QStringLiteral("부서 직급"))}; },
                   [](const PayslipRow &r, int no) {
                       return QList<Cell>{label(QString::number(no), QStringLiteral("RowNo")),
                                          left(r.EmpName + QLatin1Char('(') + r.EmpNo +
                                                   QLatin1Char(')'),
                                               QStringLiteral("EmpName")),
                                          left(r.DeptName + QLatin1Char(' ') + r.PosiName,
                                               QStringLiteral("DeptPosi"))};
                   },
                   [] { return QList<Cell>{blank(), label(QStringLiteral("합  계"), QStringLiteral("SumLB")), blank()}; }};
    // The pay step is text and has no total, so the summary starts with a blank that keeps the two
    // sums level with their amounts.
    cols << Column{19,
                   [] { return QList<Cell>{label(QStringLiteral("호  봉")),
                                           label(QStringLiteral("기본급")),
                                           label(QStringLiteral("상여금"))}; },
                   [](const PayslipRow &r, int) {
                       return QList<Cell>{label(r.Hobong, QStringLiteral("Hobong")),
                                          amount(r.Gibon, QStringLiteral("Gibon")),
                                          amount(r.Bonus, QStringLiteral("Bonus"))};
                   },
                   [&t] { return QList<Cell>{blank(), amount(t.Gibon, QStringLiteral("sGibon")),
                                             amount(t.Bonus, QStringLiteral("sBonus"))}; }};
    // Five columns of three make the 15 slots of kLedgerAllowanceSlots. If that constant changes,
    // this call has to change with it, or slots are left blank or unprinted.
    itemColumns(cols, pay, 0, 5, 3, true);
    // The row's amount names its own mask here, while the total below uses the default one.
    cols << Column{kAmount,
                   [] { return QList<Cell>{blank(), label(QStringLiteral("급여총액")), blank()}; },
                   [](const PayslipRow &r, int) {
                       return QList<Cell>{blank(), amount(r.N, QStringLiteral("N"), QStringLiteral("#,##0")), blank()};
                   },
                   [&t] { return QList<Cell>{blank(), amount(t.N, QStringLiteral("sN")), blank()}; }};
    // Deduction slot 0 shares this column with the two taxes, which are fields of the row and not
    // items of the list.
    cols << Column{kAmount,
                   [ded] { return QList<Cell>{label(QStringLiteral("소득세")),
                                              label(QStringLiteral("주민세")), ded.name(0)}; },
                   [ded](const PayslipRow &r, int) {
                       return QList<Cell>{amount(r.TaxSo, QStringLiteral("TaxSo"), QStringLiteral("#,##0;")),
                                          amount(r.TaxJu, QStringLiteral("TaxJu"), QStringLiteral("#,##0;")),
                                          ded.value(r.deductions, 0)};
                   },
                   [&t, ded] { return QList<Cell>{amount(t.TaxSo, QStringLiteral("sTaxSo")),
                                                  amount(t.TaxJu, QStringLiteral("sTaxJu")),
                                                  ded.total(0)}; }};
    // Starts at slot 1 because slot 0 stands under the taxes. Two columns of three cover slots 1
    // to 6, which with slot 0 makes the seven of kLedgerDeductionSlots.
    itemColumns(cols, ded, 1, 2, 3, false);
    cols << Column{kAmount,
                   [] { return QList<Cell>{label(QStringLiteral("가불 금액")),
                                           label(QStringLiteral("공제액계")),
                                           label(QStringLiteral("실수령액"))}; },
                   [](const PayslipRow &r, int) {
                       return QList<Cell>{amount(r.Gabul, QStringLiteral("Gabul")),
                                          amount(r.G, QStringLiteral("G")),
                                          amount(r.RealMoney, QStringLiteral("RealMoney"))};
                   },
                   [&t] { return QList<Cell>{amount(t.Gabul, QStringLiteral("sGabul")),
                                             amount(t.G, QStringLiteral("sG")),
                                             amount(t.RealMoney, QStringLiteral("sRealMoney"))}; }};
    return cols;
}

// The layout for two levels. Its fixed widths come to 263 mm, so the seal column gets 14. Some
// columns return a single cell, which is then centred over both levels.
QList<Column> dayRateColumns(const Totals &t, const Items &pay, const Items &ded)
{
    QList<Column> cols;
    cols << Column{26,
                   [] { return QList<Cell>{label(QStringLiteral("성 명")), label(QStringLiteral("부 서"))}; },
                   [](const PayslipRow &r, int) {
                       return QList<Cell>{left(r.EmpName, QStringLiteral("EmpName")),
                                          left(r.DeptName, QStringLiteral("DeptName"))};
                   },
                   [] { return QList<Cell>{label(QStringLiteral("합  계"), QStringLiteral("SumLB"))}; }};
    // A rate and a day count are shown per worker but not summed, so the summary cells stay blank.
    cols << Column{17,
                   [] { return QList<Cell>{label(QStringLiteral("노무비단가")),
                                           label(QStringLiteral("출근 일수"))}; },
                   [](const PayslipRow &r, int) {
                       return QList<Cell>{amount(r.Gibon, QStringLiteral("Gibon")),
                                          {QString::number(r.WorkDay) + QStringLiteral("일"),
                                           QStringLiteral("WorkDay"), kCellRight}};
                   },
                   [] { return QList<Cell>{blank(), blank()}; }};
    // Five columns of two give the ten slots of kDayLedgerAllowanceSlots.
    itemColumns(cols, pay, 0, 5, 2, true);
    cols << Column{kAmount,
                   [] { return QList<Cell>{label(QStringLiteral("총 지급액"))}; },
                   [](const PayslipRow &r, int) { return QList<Cell>{amount(r.N, QStringLiteral("N"))}; },
                   [&t] { return QList<Cell>{amount(t.N, QStringLiteral("sN"))}; }};
    // Three columns of two cover deduction slots 0 to 5, the whole of kDayLedgerDeductionSlots.
    itemColumns(cols, ded, 0, 3, 2, false);
    // Slot 6 fails the test 6 < 6 in on(), so the upper heading is blank. It still takes up its
    // level, which keeps the advance on the lower one in the header, the rows and the summary.
    cols << Column{kAmount,
                   [ded] { return QList<Cell>{ded.name(6), label(QStringLiteral("가불 금액"))}; },
                   [](const PayslipRow &r, int) {
                       return QList<Cell>{blank(), amount(r.Gabul, QStringLiteral("Gabul"))};
                   },
                   [&t] { return QList<Cell>{blank(), amount(t.Gabul, QStringLiteral("sGabul"))}; }};
    cols << Column{kAmount,
                   [] { return QList<Cell>{label(QStringLiteral("총 공제액")),
                                           label(QStringLiteral("차감지급액"))}; },
                   [](const PayslipRow &r, int) {
                       return QList<Cell>{amount(r.G, QStringLiteral("G")),
                                          amount(r.RealMoney, QStringLiteral("RealMoney"))};
                   },
                   [&t] { return QList<Cell>{amount(t.G, QStringLiteral("sG")),
                                             amount(t.RealMoney, QStringLiteral("sRealMoney"))}; }};
    return cols;
}

}  // namespace

Report buildLedgerReport(const Ledger &ledger)
{
    // Must stay alive until the last band is built, because the Items objects and the summary
    // functions refer to it.
    const Totals totals = totalsOf(ledger);
    const int levels = ledger.daily ? 2 : 3;
    const Items pay{ledger.allowances, totals.allowances, QLatin1Char('n'),
                    ledger.daily ? kDayLedgerAllowanceSlots : kLedgerAllowanceSlots};
    // The day-rate ledger lists six deductions; its seventh slot never has an item.
    const Items ded{ledger.deductions, totals.deductions, QLatin1Char('g'),
                    ledger.daily ? kDayLedgerDeductionSlots : kLedgerDeductionSlots};
    QList<Column> columns = ledger.daily ? dayRateColumns(totals, pay, ded)
                                         : regularColumns(totals, pay, ded);
    // The last column is left blank for the recipient's seal and takes the remaining width.
    double used = 0;
    // Has to run before the seal column is appended, since that column's width is the kWidth left
    // over by the others.
    for (const Column &c : columns)
        used += c.width;
    columns << Column{kWidth - used,
                      [] { return QList<Cell>{label(QStringLiteral("수 령 인"))}; },
                      [](const PayslipRow &, int) { return QList<Cell>{blank()}; },
                      [] { return QList<Cell>{blank()}; }};

    QList<double> widths;
    for (const Column &c : columns)
        widths << c.width;
    const QList<double> columnEdges = ReportGrid::edges(0, widths);

    const QFont font = reportFont(7.5);
    const QFont bold = reportFont(7.5, true);
    // Builds one band from whatever cellsOf picks out of each column. The grid has a single row as
    // high as the band; stack divides it into levels.
    const auto band = [&](const std::function<QList<Cell>(const Column &)> &cellsOf,
                          const QFont &f) {
        ReportBand b(levels * kLevel);
        ReportGrid grid(b, columnEdges, {0, b.height()});
        for (int k = 0; k < columns.size(); ++k)
            stack(grid, k, cellsOf(columns.at(k)), f);
        return b;
    };

    // Ledger pages are handed round loose: each says which of how many it is. The number
    // stands in the lower margin, so a page holds as many rows as it would without it.
    ReportLayout layout({297, 210}, {10, 10, 10, 10 - kFooter});
    // The footer is as high as the strip taken from the bottom margin: 6 mm of margin plus 4 of
    // footer make the usual 10. Both use kFooter, so they change together.
    ReportBand footer(kFooter);
    footer.text({0, 0, kWidth, kFooter}, QStringLiteral("{page} / {pages}"), reportFont(8),
                kCellCentre, FrameNone, QStringLiteral("PageNo"));
    layout.setPageFooter(footer);
    layout.setColumnHeader(band([](const Column &c) { return c.header(); }, bold));
    // The two texts take 11 and 5 mm, which leaves 1 mm of the 17 free below them.
    ReportBand title(kTitle);
    title.text({0, 0, kWidth, 11}, ledger.title, reportFont(16, true), kCellCentre, FrameNone,
               QStringLiteral("TitleQrLB"));
    title.text({0, 11, kWidth, 5}, ledger.company, reportFont(9), kCellRight, FrameNone,
               QStringLiteral("ComLB"));
    layout.title(title);
    // Numbered in print order, from 1 in every report.
    int no = 0;
    for (const PayslipRow &row : ledger.rows) {
        // Raised before the band is built, so the first row is number 1. The lambda takes no by
        // reference but runs at once, so each row gets its own number. The day-rate columns
        // receive it and do not print it.
        ++no;
        layout.detail(band([&](const Column &c) { return c.detail(row, no); }, font));
    }
    // Uses the same columns and edges as the rows, so each total stands under its amounts, in the
    // bold font of the header.
    layout.summary(band([](const Column &c) { return c.summary(); }, bold));
    return layout.finish(ledger.daily ? kDayLedgerReportCaption : kLedgerReportCaption);
}
