/*
 * Lays out the record book, one employee after another, on a shared ReportLayout. addRecord places
 * a front page and a second page, each a band of full page height, and then continuation puts the
 * remaining rows on further pages. The fixed pages and the continuation read the same BookBlock
 * descriptions, so one begins at the row where the other stops. The blank form takes the same path
 * with hasNumber false, which empties the cells but keeps the ruling.
 */
#include "reports/RecordBookReport.h"

#include "data/DateRoutines.h"
#include "data/DisplayFormat.h"
#include "reports/PersonnelBlocks.h"
#include "reports/ReportFont.h"

namespace {

// In mm: A4 is 210 by 297, which leaves 20 in each direction for margins.
constexpr double kWidth = 190;
constexpr double kHeight = 277;
constexpr double kLabel = 20;
constexpr double kGap = 3;
constexpr double kRow = 7;
constexpr double kBalRow = 9;
// Reckoned with the tallest rows: 28 of 9 mm take 252 mm, and with 7 mm of heading and the 3 mm
// gap 15 mm of the page remain for the column headings.
constexpr int kMoreRowsPerBand = 28;  // continuation rows on one band, which fits a page

const QString kMore = QStringLiteral(" (계속)");

// Up to ten significant digits without trailing zeros: 170.0 gives "170" and 65.5 gives "65.5".
QString shortest(double v) { return QString::number(v, 'g', 10); }

// The blocks that take rows from the records: label, columns, ruled rows, field prefix, and
// which of the record's lists fills it (with the columns of each row it prints).
struct BookBlock {
    // shape.rows is both the number of rows ruled on the fixed page and the index of the first row
    // that goes to a continuation page.
    BlockShape shape;
    QList<QStringList> PersonnelRecords::*list;
    int columns;
};

// Widths are in mm. Those of each block add up to 170, the page width less the 20 mm label, as in
// 46 + 50 + 24 + 50 for schooling; keep that sum when changing a column.
QList<BlockColumn> cols(std::initializer_list<std::pair<const char *, double>> list)
{
    QList<BlockColumn> out;
    for (const auto &[title, width] : list)
        out << BlockColumn{QString::fromUtf8(title), width};
    return out;
}

// Built on the first call and kept for the whole run, so continuation may hold pointers to these
// blocks.
const BookBlock &schoolBlock()
{
    static const BookBlock b{{QStringLiteral("학  력"), kLabel,
                              cols({{"기    간", 46}, {"학 교 명", 50}, {"졸업구분", 24}, {"비    고", 50}}),
                              kBookSchools, QStringLiteral("School")},
                             &PersonnelRecords::schools, 4};
    return b;
}
// Licence rows carry five cells, but only kind and date obtained are printed; the count of 2 at
// the end must match the columns listed here.
const BookBlock &licenceBlock()
{
    static const BookBlock b{{QStringLiteral("특 허 ㆍ 자 격\nㆍ 면 허"), kLabel,
                              cols({{"종    류", 100}, {"취 득 일", 70}}), kBookLicences,
                              QStringLiteral("License")},
                             &PersonnelRecords::licences, 2};
    return b;
}
const BookBlock &preWorkBlock()
{
    static const BookBlock b{{QStringLiteral("입 사 전 경 력"), kLabel,
                              cols({{"기    간", 46}, {"근 무 처", 50}, {"직    위", 24}, {"직    무", 50}}),
                              kBookPreWork, QStringLiteral("PreWork")},
                             &PersonnelRecords::preWork, 4};
    return b;
}
const BookBlock &familyBlock()
{
    static const BookBlock b{{QStringLiteral("가   족   사   항"), kLabel,
                              cols({{"관    계", 24}, {"성    명", 34}, {"주민등록번호", 42},
                                    {"학    력", 30}, {"직    업", 40}}),
                              kBookFamily, QStringLiteral("Family")},
                             &PersonnelRecords::family, 5};
    return b;
}
// Appointments come oldest first, so it is the newest ones that run past the ruled rows. The rows
// are 9 mm high instead of the default.
const BookBlock &balBlock()
{
    static const BookBlock b{{QStringLiteral("발   령   사   항"), kLabel,
                              cols({{"발령 일자", 24}, {"구    분", 24}, {"직    위", 24},
                                    {"급    호", 20}, {"직    무", 26}, {"발 령 사 항", 52}}),
                              kBookAppointments, QStringLiteral("Bal"), kBalRow},
                             &PersonnelRecords::appointments, 6};
    return b;
}
const BookBlock &sangBlock()
{
    static const BookBlock b{{QStringLiteral("상   벌   사   항"), kLabel,
                              cols({{"일    자", 26}, {"구    분", 26}, {"사    유", 70},
                                    {"시행 기관", 48}}),
                              kBookRewards, QStringLiteral("Sang"), kBalRow},
                             &PersonnelRecords::rewards, 4};
    return b;
}

// Gives every row of the block's list, cut to the columns it prints and not to the rows it rules;
// without a number it gives none, which leaves the block empty.
QList<QStringList> shown(const PersonnelRecords &r, const BookBlock &b, bool hasNumber)
{
    if (!hasNumber)
        return {};
    QList<QStringList> out;
    for (const QStringList &row : r.*b.list)
        out << row.mid(0, b.columns);
    return out;
}

double masterBlock(ReportBand &b, double y, const PersonnelRecords &r, bool hasNumber)
{
    // An empty master lets the same calls draw the blank form, captions and frames included.
    const PersonnelMaster m = hasNumber ? r.master : PersonnelMaster{};
    // The photo cell is 34 mm wide and 56 mm high. The 8 must equal the number of 7 mm rows placed
    // beside it below, or the two sides end at different heights.
    const double photoW = kPersonnelPhotoBox.width() + 4, rows = 8, photoH = rows * kRow;
    b.text({0, y, photoW, photoH}, QStringLiteral("사    진"), blockFont(), kCellCentre, FrameAll);
    // The picture stands 1 mm inside the frame on each side. picture may return null, so the name
    // is set only on an element that exists.
    if (hasNumber && !r.photo.isNull()) {
        if (ReportElement *e = b.picture({1, y + 1, photoW - 2, photoH - 2}, r.photo))
            e->name = QStringLiteral("Photo");
    }
    // With a 34 mm photo cell and two 26 mm captions, val is (190 - 34 - 52) / 2 = 52. wide is
    // 130, the same as val + cap + val, so single and paired rows end at the same right edge.
    const double x = photoW, cap = 26, val = (kWidth - photoW - 2 * cap) / 2, wide = kWidth - x - cap;
    const bool one = hasNumber && r.personalRows == 1;
    const QString inDate = hasNumber ? yDateToStr(strToDate(m.InDate)) : QString();
    y = placeLabelledRow(b, x, y, kRow, {{QStringLiteral("성    명"), cap, "EmpName", m.EmpName, val},
                                          {QStringLiteral("사  번"), cap, "EmpNo", m.EmpNo, val}});
    y = placeLabelledRow(b, x, y, kRow, {{QStringLiteral("부  서"), cap, "DeptName", m.DeptName, val},
                                          {QStringLiteral("직  위"), cap, "PosiName", m.PosiName, val}});
    y = placeLabelledRow(b, x, y, kRow, {{QStringLiteral("주민번호"), cap, "JuminNo", m.JuminNo, val},
                                          {QStringLiteral("생년월일"), cap, {}, {}, val}});
    y = placeLabelledRow(b, x, y, kRow, {{QStringLiteral("입 사 일"), cap, "InDate", inDate, val},
                                          {QStringLiteral("근 무 지"), cap, {}, {}, val}});
    // One caption covers both address rows, which therefore start further right and have captions
    // of width 0.
    b.text({x, y, cap, 2 * kRow}, QStringLiteral("현 주 소"), blockCaptionFont(), kCellCentre, FrameAll);
    y = placeLabelledRow(b, x + cap, y, kRow, {{{}, 0, "Addr1", m.Addr1, wide}});
    y = placeLabelledRow(b, x + cap, y, kRow, {{{}, 0, "Addr2", m.Addr2, wide}});
    y = placeLabelledRow(b, x, y, kRow, {{QStringLiteral("입사구분"), cap, "ComName", one ? r.comName : QString(), val},
                                          {QStringLiteral("입사시최종학력"), cap, "LastEdu", m.LastEdu, val}});
    y = placeLabelledRow(b, x, y, kRow, {{QStringLiteral("전화번호"), cap, "TelNo", m.TelNo, wide}});
    return y;
}

ReportBand front(const PersonnelRecords &r, const QString &issueLine, bool hasNumber)
{
    ReportBand b(kHeight);
    // Personal details are printed only when exactly one Sawon2 row exists; with several rows p
    // stays empty, as on the blank form.
    const std::optional<PersonalRecord> p =
        hasNumber && r.personalRows == 1 ? r.personal : std::nullopt;
    b.text({0, 0, 12, 7}, QStringLiteral("No."), blockCaptionFont(), kCellCentre, FrameAll);
    b.box({12, 0, 26, 7});
    b.text({40, 0, kWidth - 80, 13}, QStringLiteral("인  사  기  록  부"), reportFont(20, true),
           kCellCentre, FrameNone, QStringLiteral("Title"));
    if (!issueLine.isEmpty())
        b.text({kWidth - 70, 14, 70, 6}, issueLine, blockFont(), Qt::AlignRight | Qt::AlignVCenter,
               FrameNone, QStringLiteral("IssueDate"));
    // y runs down the page from block to block, each call returning the lower edge of what it
    // placed. The master block covers 22 to 78, so schooling starts at 81.
    double y = masterBlock(b, 22, r, hasNumber) + kGap;
    y = placeBlock(b, y, schoolBlock().shape, shown(r, schoolBlock(), hasNumber)) + kGap;
    // Languages are always ruled empty, as the records hold no list for them.
    y = placeBlock(b, y, {QStringLiteral("어  학  능  력"), kLabel,
                          cols({{"외 국 어", 34}, {"수    준", 34}, {"시 험 명", 34}, {"점    수", 34}, {"취 득 일", 34}}),
                          2, QStringLiteral("Lang"), kRow},
                   {}) + kGap;
    const QString eye = p ? QStringLiteral("좌) %1  우) %2")
                                .arg(formatNumber(p->sEyeL, QStringLiteral("#.0")),
                                     formatNumber(p->sEyeR, QStringLiteral("#.0")))
                          : QString();
    // top keeps the upper edge of the block, since y moves on before the values are written. Six
    // columns share 170 mm, about 28.3 each.
    const double top = y, cw = (kWidth - kLabel) / 6;
    y = placeBlock(b, y, {QStringLiteral("신  체  상  황"), kLabel,
                          cols({{"신    장", cw}, {"체    중", cw}, {"시    력", cw}, {"질    병", cw},
                                {"혈 액 형", cw}, {"색    맹", cw}}),
                          1, QStringLiteral("Body"), kRow},
                   {});
    // The values are written over the ruled but empty row, without frames, so that they can have
    // names of their own. top + 6 steps over the column headings and must agree with the heading
    // height of the block.
    if (p) {
        const QStringList values{shortest(p->sHeight) + QStringLiteral(" cm"),
                                 shortest(p->sWeight) + QStringLiteral(" kg"), eye, p->sIll,
                                 p->sBlood.trimmed().isEmpty() ? QString() : p->sBlood + QStringLiteral(" 형"),
                                 p->NonColor ? QStringLiteral("예") : QStringLiteral("아니오")};
        const QStringList names{"Height", "Weight", "Eye", "Ill", "Blood", "NonColor"};
        // An empty value places no element, so a field such as Blood may be absent from the page;
        // values and names must keep the same order.
        for (int i = 0; i < 6; ++i)
            if (!values[i].isEmpty())
                b.text({kLabel + i * cw, top + 6, cw, kRow}, values[i], blockFont(), kCellCentre,
                       FrameNone, names[i]);
    }
    y += kGap;
    y = placeBlock(b, y, licenceBlock().shape, shown(r, licenceBlock(), hasNumber)) + kGap;
    // The three pairs fill the page width: 20 + 36 + 18 + 49 + 18 + 49 = 190.
    y = placeLabelledRow(b, 0, y, 7, {{QStringLiteral("병  역"), kLabel, "Army", p ? r.armyName : QString(), 36},
                                       {QStringLiteral("취  미"), 18, "Habbit", p ? p->Habbit : QString(), 49},
                                       {QStringLiteral("특  기"), 18, "Good", p ? p->Good : QString(), 49}}) + kGap;
    y = placeBlock(b, y, preWorkBlock().shape, shown(r, preWorkBlock(), hasNumber)) + kGap;
    placeBlock(b, y, familyBlock().shape, shown(r, familyBlock(), hasNumber));
    return b;
}

ReportBand second(const PersonnelRecords &r, bool hasNumber)
{
    ReportBand b(kHeight);
    double y = 4;
    // Without headings the page takes 4 + 22 * 9 + 6 + 5 * 9 = 253 mm, which leaves 24 of the 277
    // for the headings of both blocks. More ruled rows would soon outgrow the band.
    y = placeBlock(b, y, balBlock().shape, shown(r, balBlock(), hasNumber)) + 2 * kGap;
    placeBlock(b, y, sangBlock().shape, shown(r, sangBlock(), hasNumber));
    return b;
}

// The rows of every block past its ruled rows, on continuation pages.
void continuation(ReportLayout &layout, const PersonnelRecords &r)
{
    // Set once the employee's name has been written, which happens only when some block has rows
    // left over; it also decides whether a page must be closed at the end.
    bool headed = false;
    for (const BookBlock *block : {&schoolBlock(), &licenceBlock(), &preWorkBlock(),
                                   &familyBlock(), &balBlock(), &sangBlock()}) {
        const QList<QStringList> all = shown(r, *block, true);
        // 60 appointments with 22 ruled rows give two bands: rows 23 to 50, then 51 to 60.
        for (int from = block->shape.rows; from < all.size(); from += kMoreRowsPerBand) {
            if (!headed) {
                ReportBand who(12);
                who.text({0, 0, kWidth, 8},
                         QStringLiteral("인  사  기  록  부") + kMore + QStringLiteral("   %1 (%2)")
                             .arg(r.master.EmpName, r.master.EmpNo),
                         reportFont(11, true), kCellLeft, FrameNone, QStringLiteral("MoreWho"));
                layout.detail(who);
                headed = true;
            }
            const QList<QStringList> rows = all.mid(from, kMoreRowsPerBand);
            // A copy, because the block itself is shared by all employees. It rules just the rows
            // at hand, and firstRow carries the numbering on, so the first appointment here is
            // named Bal23.
            BlockShape shape = block->shape;
            shape.rows = int(rows.size());
            shape.firstRow = from + 1;
            // The block's name with "(계속)" above it, in full: the label cell is too narrow.
            constexpr double heading = 7;
            ReportBand band(heading + shape.headingHeight + shape.rows * shape.rowHeight + kGap);
            band.text({0, 0, kWidth, heading - 1}, QString(shape.label).replace(QLatin1Char('\n'), QLatin1Char(' ')) + kMore, reportFont(10, true),
                      kCellLeft, FrameNone, QStringLiteral("More") + shape.prefix);
            placeBlock(band, heading, shape, rows);
            layout.detail(band);
        }
    }
    // Closes the page so that the next employee begins on a new one. Without continuation rows
    // addRecord has already done so.
    if (headed)
        layout.newPage();
}

void addRecord(ReportLayout &layout, const PersonnelRecords &r, const QString &issueLine,
               bool blank)
{
    // A record whose number is blank is printed like the blank form, though it still gets the
    // issue line passed in.
    const bool hasNumber = !blank && !r.master.EmpNo.trimmed().isEmpty();
    layout.detail(front(r, issueLine, hasNumber));
    layout.newPage();
    layout.detail(second(r, hasNumber));
    layout.newPage();
    if (hasNumber)
        continuation(layout, r);
}

}  // namespace

QString issueDateLine(const QString &typed)
{
    // Cut by position without checking the date: characters 4 and 7 are skipped whatever they are,
    // and a text too short leaves its parts empty.
    return QStringLiteral("%1년 %2월 %3일 발행")
        .arg(typed.mid(0, 4), typed.mid(5, 2), typed.mid(8, 2));
}

Report buildRecordBookReport(const QList<PersonnelRecords> &records, const QString &issueLine)
{
    ReportLayout layout;
    for (const PersonnelRecords &r : records)
        addRecord(layout, r, issueLine, false);
    return layout.finish(kRecordBookCaption);
}

Report buildBlankRecordBookReport()
{
    ReportLayout layout;
    // The empty issue line keeps front from placing the IssueDate field at all.
    addRecord(layout, PersonnelRecords{}, {}, true);
    return layout.finish(kRecordBookCaption);
}
