/*
 * Lays out each employee as two page-high bands, front and back, and joins them with page breaks
 * into one report. Each side is built from the top down: a running y passes through the helpers,
 * which return the bottom of what they drew, and a fixed gap separates the blocks. Block heights
 * are sums of constants that must stay within the page, since nothing here carries a block over to
 * another one. The blank card takes the same path with empty records. Without an employee number
 * the lists, the guarantees and the personal details are withheld, and their cells stay ruled but
 * empty.
 */
#include "reports/PersonnelCardReport.h"

#include "data/DisplayFormat.h"
#include "reports/PersonnelBlocks.h"
#include "reports/ReportFont.h"

namespace {

constexpr double kWidth = 190;  // A4 portrait between 10 mm margins
constexpr double kHeight = 277;
constexpr double kLabel = 20;   // the block names down the left
constexpr double kGap = 3;
constexpr double kRow = 8;

// The order is tied to housingMark: entry i is ringed when the mark is i + 1, so the two lists
// must change together.
const QStringList kHousing = {QStringLiteral("1.자가"), QStringLiteral("2. 전세"),
                              QStringLiteral("3.하숙"), QStringLiteral("4.기숙사"),
                              QStringLiteral("5.기타")};

QString eyesight(double v) { return formatNumber(v, QStringLiteral("#.0")); }

double sideTitle(ReportBand &b, const QString &side)
{
    b.text({kWidth - 30, 0, 30, 6}, side, reportFont(9), Qt::AlignRight | Qt::AlignVCenter);
    return 6;
}

// Places the photo cell with the master rows to its right and returns the y below them. A blank
// card swaps in a default master record, which turns the value cells into empty boxes.
double master(ReportBand &b, double y, const PersonnelRecords &r, bool blank)
{
    const PersonnelMaster m = blank ? PersonnelMaster{} : r.master;
    // The photo cell is as high as the six rows beside it: name, department, resident number, two
    // address lines and telephone, 6 * 8 = 48 mm. A row added or removed there has to change the 6
    // as well.
    const double photoW = kPersonnelPhotoBox.width() + 4, photoH = 6 * kRow;
    b.text({0, y, photoW, photoH}, QStringLiteral("증  명  사  진"), blockFont(), kCellCentre,
           FrameAll);
    // The picture goes in after the caption cell, 1 mm inside its frame. Without a photo the
    // caption alone marks the place.
    if (!r.photo.isNull()) {
        if (ReportElement *e = b.picture({1, y + 1, photoW - 2, photoH - 2}, r.photo))
            e->name = QStringLiteral("Photo");
    }
    // The two value cells share what the photo and the two 24 mm captions leave, so each row ends
    // exactly at kWidth.
    const double x = photoW, cap = 24, val = (kWidth - photoW - 2 * cap) / 2;
    double row = y;
    row = placeLabelledRow(b, x, row, kRow, {{QStringLiteral("성  명"), cap, "EmpName", m.EmpName, val},
                                              {QStringLiteral("사  번"), cap, "EmpNo", m.EmpNo, val}});
    row = placeLabelledRow(b, x, row, kRow, {{QStringLiteral("부  서"), cap, "DeptName", m.DeptName, val},
                                              {QStringLiteral("직  위"), cap, "PosiName", m.PosiName, val}});
    // The birth date has neither a field name nor a value, so its cell is an empty box on every
    // card.
    row = placeLabelledRow(b, x, row, kRow, {{QStringLiteral("주민등록번호"), cap, "JuminNo", m.JuminNo, val},
                                              {QStringLiteral("생년월일"), cap, {}, {}, val}});
    // A post number that is blank or only "-" counts as none. The cell then stays an empty box
    // instead of showing the prefix with nothing useful behind it.
    const QString post = m.PostNo.trimmed().isEmpty() || m.PostNo.trimmed() == QLatin1String("-")
        ? QString() : QStringLiteral("(우) ") + m.PostNo;
    // The address caption spans two rows, which placeLabelledRow cannot do, so these cells are
    // placed one by one and row is moved on by hand.
    b.text({x, row, cap, 2 * kRow}, QStringLiteral("주  소"), blockCaptionFont(), kCellCentre, FrameAll);
    const double addrW = kWidth - x - cap;
    const auto cell = [&](QRectF rect, const QString &name, const QString &text) {
        if (text.isEmpty())
            b.box(rect);
        else
            b.text(rect, text, blockFont(), kCellLeft, FrameAll, name);
    };
    cell({x + cap, row, 30, kRow}, QStringLiteral("PostNo"), post);
    cell({x + cap + 30, row, addrW - 30, kRow}, QStringLiteral("Addr1"), m.Addr1);
    cell({x + cap, row + kRow, addrW, kRow}, QStringLiteral("Addr2"), m.Addr2);
    row += 2 * kRow;
    row = placeLabelledRow(b, x, row, kRow, {{QStringLiteral("TEL."), cap, "TelNo", m.TelNo, val},
                                              {QStringLiteral("H.P"), cap, "HandNo", m.HandNo, val}});
    return row;
}

double housingAndArmy(ReportBand &b, double y, const PersonnelRecords &r, bool hasNumber)
{
    const double h = 9, option = 22;
    b.text({0, y, kLabel, h}, QStringLiteral("주거 형태"), blockCaptionFont(), kCellCentre, FrameAll);
    b.box({kLabel, y, 5 * option, h});
    // Mark 0 matches no option, so a card without an employee number gets no ellipse. An employee
    // without a personal record passes an empty text to housingMark and gets option 5.
    const int mark = hasNumber ? housingMark(r.personal ? r.personal->Place : QString()) : 0;
    for (int i = 0; i < kHousing.size(); ++i) {
        // Each option is 22 mm wide and its ellipse is inset by 1 mm. For 전세 the mark is 2, so i =
        // 1 and the box starts at 20 + 22 + 1 = 43 mm and is 20 mm wide.
        const QRectF box(kLabel + i * option + 1, y + 1, option - 2, h - 2);
        b.text(box, kHousing.at(i), blockFont(), kCellCentre);
        if (mark == i + 1)
            b.ellipse(box).name = QStringLiteral("PlaceMark%1").arg(i + 1);
    }
    const double x = kLabel + 5 * option;
    return placeLabelledRow(b, x, y, h, {{QStringLiteral("병  역"), 18, "Army", r.armyName,
                                          kWidth - x - 18}});
}

double guarantees(ReportBand &b, double y, const PersonnelRecords &r)
{
    const GuaranteePart none;
    const auto part = [&](int i) -> const GuaranteePart & {
        return r.guarantees ? r.guarantees->parts[i] : none;
    };
    const double top = y, cap = 16, x = kLabel;
    // Parts 1 and 2 are the personal guarantors and part 0 is the institution, while
    // guarantorRelation counts from 0, hence n - 1.
    for (int n = 1; n <= 2; ++n) {
        const GuaranteePart &p = part(n);
        const QString pre = QStringLiteral("Bo%1").arg(n);
        // The last width of each row takes up the rest of the 170 mm beside the label. Here that
        // is 190 - 20 - 48 - 50 = 72 mm, so changing another width moves only this one.
        y = placeLabelledRow(b, x, y, kRow,
                             {{QStringLiteral("성  명"), cap, pre + "Name", p.BoName, 30},
                              {QStringLiteral("관  계"), cap, pre + "Rel", r.guarantorRelation[n - 1], 20},
                              {QStringLiteral("보증기간"), cap, pre + "Period",
                               printedPeriod(p.StrDate, p.EndDate), kWidth - x - 3 * cap - 50}});
        y = placeLabelledRow(b, x, y, kRow,
                             {{QStringLiteral("주  소"), cap, pre + "Addr", p.Addr, 98},
                              {QStringLiteral("TEL."), cap, pre + "Tel", p.TelNo, kWidth - x - 2 * cap - 98}});
    }
    b.text({x, y, cap, 14}, QStringLiteral("약  도"), blockCaptionFont(), kCellCentre, FrameAll);
    b.box({x + cap, y, kWidth - x - cap, 14});
    y += 14;
    const GuaranteePart &inst = part(0);
    y = placeLabelledRow(b, x, y, kRow,
                         {{QStringLiteral("보증기관"), cap, "BoName", inst.BoName, 40},
                          {QStringLiteral("금  액"), cap, "BoKeum", formatMoney(inst.BoKeum, QStringLiteral("#,###")), 30},
                          {QStringLiteral("보증기간"), cap, "BoPeriod", printedPeriod(inst.StrDate, inst.EndDate),
                           kWidth - x - 3 * cap - 70}});
    // The side label comes last because its height is known only once all rows are placed: four
    // rows of 8, the 14 mm box and one more row make 54 mm.
    b.text({0, top, kLabel, y - top}, QStringLiteral("보 증 인"), blockCaptionFont(), kCellCentre, FrameAll);
    return y;
}

// Builds the front side. With the present constants the last row ends at 268.5 mm of the 277
// available, so only 8.5 mm are left. One more 7.5 mm row in a block still fits, two do not.
ReportBand front(const PersonnelRecords &r, bool blank)
{
    ReportBand b(kHeight);
    // An employee whose number is blank is treated like the blank card for everything that hangs
    // on this flag, even if the records hold rows.
    const bool hasNumber = !blank && !r.master.EmpNo.trimmed().isEmpty();
    sideTitle(b, QStringLiteral("<앞면>"));
    b.text({0, 0, kWidth, 13}, QStringLiteral("사   원    카    드"), reportFont(20, true),
           kCellCentre, FrameNone, QStringLiteral("Title"));
    double y = master(b, 16, r, blank) + kGap;
    // mid() copes with lists shorter than n, and the rows that are left over are ruled empty by
    // placeBlock.
    const auto rows = [&](const QList<QStringList> &all, int n) {
        return hasNumber ? all.mid(0, n) : QList<QStringList>{};
    };
    // The column widths of this and the next two blocks add up to 170 mm, the page width less the
    // label. Keep that sum when changing one, or the right edges no longer line up.
    y = placeBlock(b, y, {QStringLiteral("학력 사항"), kLabel,
                          {{QStringLiteral("기    간"), 46}, {QStringLiteral("학 교 명"), 50},
                           {QStringLiteral("졸업구분"), 24}, {QStringLiteral("비    고"), 50, kCellLeft}},
                          kCardSchools, QStringLiteral("School")},
                   rows(r.schools, kCardSchools)) + kGap;
    y = placeBlock(b, y, {QStringLiteral("경력 사항"), kLabel,
                          {{QStringLiteral("기    간"), 46}, {QStringLiteral("근 무 처"), 50},
                           {QStringLiteral("직    위"), 24}, {QStringLiteral("직    무"), 50, kCellLeft}},
                          kCardPreWork, QStringLiteral("PreWork")},
                   rows(r.preWork, kCardPreWork)) + kGap;
    y = placeBlock(b, y, {QStringLiteral("가족 사항"), kLabel,
                          {{QStringLiteral("관    계"), 24}, {QStringLiteral("성    명"), 34},
                           {QStringLiteral("주민등록번호"), 42}, {QStringLiteral("학    력"), 30},
                           {QStringLiteral("직    업"), 40}},
                          kCardFamily, QStringLiteral("Family")},
                   rows(r.family, kCardFamily)) + kGap;
    y = housingAndArmy(b, y, r, hasNumber) + kGap;
    // The whole record is swapped for an empty one, so the relations disappear together with the
    // guarantor parts.
    y = guarantees(b, y, hasNumber ? r : PersonnelRecords{}) + kGap;
    // The second value takes the remaining 190 - 40 - 75 = 75 mm, which makes both halves equal.
    placeLabelledRow(b, 0, y, kRow,
                     {{QStringLiteral("취  미"), kLabel, "Habbit", r.personal && hasNumber ? r.personal->Habbit : QString(), 75},
                      {QStringLiteral("특  기"), kLabel, "Good", r.personal && hasNumber ? r.personal->Good : QString(),
                       kWidth - 2 * kLabel - 75}});
    return b;
}

// Builds the back side, which ends at 252.5 mm with the present row counts. Values come only from
// the personal record and the licences; the other blocks are ruled empty.
ReportBand back(const PersonnelRecords &r, bool blank)
{
    ReportBand b(kHeight);
    const bool hasNumber = !blank && !r.master.EmpNo.trimmed().isEmpty();
    // Copying the record into p folds both conditions into one test: p is empty when there is no
    // number or no personal record.
    const std::optional<PersonalRecord> p = hasNumber ? r.personal : std::nullopt;
    sideTitle(b, QStringLiteral("<뒷면>"));
    double y = 8;
    const double cap = 18, x = kLabel, val = (kWidth - x - 3 * cap) / 3;
    const double top = y;
    // Both eyes share one value width. The right eye has caption width 0, so its caption is not
    // drawn and the value text itself says which eye it is. The row below thus keeps the same
    // column edges.
    y = placeLabelledRow(b, x, y, kRow,
                         {{QStringLiteral("시  력"), cap, "EyeL", p ? QStringLiteral("좌) ") + eyesight(p->sEyeL) : QString(), val / 2},
                          {QStringLiteral("우"), 0, "EyeR", p ? QStringLiteral("우) ") + eyesight(p->sEyeR) : QString(), val / 2},
                          {QStringLiteral("신  장"), cap, "Height", p ? formatNumber(p->sHeight, QStringLiteral("###")) + QStringLiteral(" cm") : QString(), val},
                          {QStringLiteral("체  중"), cap, "Weight", p ? formatNumber(p->sWeight, QStringLiteral("###")) + QStringLiteral(" kg") : QString(), val}});
    // The blood type gets its suffix only when there is a type, as the suffix alone would look
    // like an entry. Colour blindness stays empty without a record, so that missing data does not
    // read as "no".
    y = placeLabelledRow(b, x, y, kRow,
                         {{QStringLiteral("질  병"), cap, "Ill", p ? p->sIll : QString(), val},
                          {QStringLiteral("혈 액 형"), cap, "Blood", p && !p->sBlood.trimmed().isEmpty() ? p->sBlood + QStringLiteral(" 형") : QString(), val},
                          {QStringLiteral("색  맹"), cap, "NonColor", p ? (p->NonColor ? QStringLiteral("예") : QStringLiteral("아니오")) : QString(), val}});
    b.text({0, top, kLabel, y - top}, QStringLiteral("신체 사항"), blockCaptionFont(), kCellCentre, FrameAll);
    y += kGap;

    const QStringList traits = {QStringLiteral("적 극 성"), QStringLiteral("협 조 성"),
                                QStringLiteral("책 임 감"), QStringLiteral("성 실 성"),
                                QStringLiteral("지 도 력")};
    QList<BlockColumn> grades;
    for (const QString &t : traits)
        grades << BlockColumn{t, (kWidth - kLabel) / traits.size()};
    const double charTop = y;
    // The empty label keeps the 20 mm column free for the one cell drawn below, which covers the
    // grades and both rows under them: 6 + 8 + 8 + 8 = 30 mm. No values are passed, so the grade
    // cells stay empty.
    y = placeBlock(b, y, {{}, kLabel, grades, 1, QStringLiteral("Trait"), kRow}, {});
    y = placeLabelledRow(b, x, y, kRow, {{QStringLiteral("장  점"), cap, "Strong", p ? p->Strong : QString(), kWidth - x - cap}});
    y = placeLabelledRow(b, x, y, kRow, {{QStringLiteral("단  점"), cap, "Weak", p ? p->Weak : QString(), kWidth - x - cap}});
    b.text({0, charTop, kLabel, y - charTop}, QStringLiteral("성  격"), blockCaptionFont(), kCellCentre, FrameAll);
    y += kGap;

    y = placeBlock(b, y, {QStringLiteral("자격 면허"), kLabel,
                          {{QStringLiteral("종    류"), 40}, {QStringLiteral("취 득 일"), 26},
                           {QStringLiteral("번    호"), 42}, {QStringLiteral("유효 일자"), 26},
                           {QStringLiteral("발급 기관"), 36}},
                          kCardLicences, QStringLiteral("License")},
                   hasNumber ? r.licences.mid(0, kCardLicences) : QList<QStringList>{}) + kGap;
    // Kept by hand.
    struct Hand { QString label; QStringList titles; int rows; };
    const QList<Hand> hand = {
        {QStringLiteral("근태 사항"), {QStringLiteral("연  도"), QStringLiteral("결  근"), QStringLiteral("지  각"), QStringLiteral("조  퇴"), QStringLiteral("비  고")}, 3},
        {QStringLiteral("사내 교육"), {QStringLiteral("기    간"), QStringLiteral("교 육 명"), QStringLiteral("교육 기관"), QStringLiteral("비  고")}, 3},
        {QStringLiteral("주요 경력"), {QStringLiteral("기    간"), QStringLiteral("부  서"), QStringLiteral("담당 업무"), QStringLiteral("비  고")}, 3},
        {QStringLiteral("적성 및 희망"), {QStringLiteral("적  성"), QStringLiteral("희망 부서"), QStringLiteral("희망 업무")}, 2},
        {QStringLiteral("입사시\n제출서류"), {QStringLiteral("이 력 서"), QStringLiteral("주민등록등본"), QStringLiteral("졸업증명서"), QStringLiteral("경력증명서"), QStringLiteral("신원보증서")}, 1},
        {QStringLiteral("비  고"), {QString()}, 2},
    };
    for (const Hand &h : hand) {
        QList<BlockColumn> cols;
        for (const QString &t : h.titles)
            cols << BlockColumn{t, (kWidth - kLabel) / h.titles.size()};
        // The members are given by position, so the order in BlockShape matters here. The prefix
        // can be empty because blocks without values create no named fields.
        BlockShape shape{h.label, kLabel, cols, h.rows, {}, kRow};
        // A single empty title means a block without headings. At height 0 placeBlock skips the
        // heading texts, and the rows become open lines of 10 mm across the full width.
        if (h.titles.size() == 1 && h.titles.first().isEmpty()) {
            shape.headingHeight = 0;
            shape.rowHeight = 10;
        }
        y = placeBlock(b, y, shape, {}) + kGap;
    }
    return b;
}

// Each card takes two pages, front first. The break after the back keeps the next employee's front
// off that page, so card order and page pairs stay in step.
void addCard(ReportLayout &layout, const PersonnelRecords &r, bool blank)
{
    layout.detail(front(r, blank));
    layout.newPage();
    layout.detail(back(r, blank));
    layout.newPage();
}

}  // namespace

int housingMark(const QString &place)
{
    // The match is exact, with no trimming: "전세" is found at index 1 and gives 2, while the same
    // word with a trailing space is not found and gives 5.
    const int i = int(QStringList{QStringLiteral("자가"), QStringLiteral("전세"),
                                  QStringLiteral("하숙"), QStringLiteral("기숙사")}
                          .indexOf(place));
    return i < 0 ? 5 : i + 1;
}

// Cards follow the order of the list, which is neither sorted nor checked for duplicates here.
Report buildPersonnelCardReport(const QList<PersonnelRecords> &cards)
{
    ReportLayout layout;
    for (const PersonnelRecords &r : cards)
        addCard(layout, r, false);
    return layout.finish(kPersonnelCardCaption);
}

Report buildBlankPersonnelCardReport()
{
    ReportLayout layout;
    // The records are empty as well as flagged blank, because the photo and the military service
    // are read without looking at the flag.
    addCard(layout, PersonnelRecords{}, true);
    return layout.finish(kPersonnelCardCaption);
}
