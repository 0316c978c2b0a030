/*
 * Builds the widgets of the personnel detail pages and hands back pointers to them. Small helpers
 * create named widgets as children of the page or of a box on it, so the page owns them and the
 * returned pointers hold only while it lives. fieldsOf() installs a vertical layout with the field
 * grid on top, and gridOf() later appends the record table to that same layout, so fieldsOf() has
 * to come first. The personal and guarantee builders return structs of widgets; the others return
 * a SaInfoGridTab whose fields tie widgets to columns and whose checks point into fields by index.
 */
#include "personnel/forms/SaInfoPages.h"

#include "personnel/DetailRecordStore.h"
#include "ui/CurrencyEdit.h"
#include "ui/DateEdit.h"
#include "ui/GridHelpers.h"
#include "ui/MaskedEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Keeps the concrete widget type, so a widget can be created, named and assigned in one
// expression.
template <class W>
W *named(W *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

// A maxLength of 0 leaves Qt's own limit in place. The limit counts UTF-16 units, not bytes, so a
// Hangul syllable counts as one.
QLineEdit *line(QWidget *page, const char *name, int maxLength = 0)
{
    auto *e = named(new QLineEdit(page), name);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

DateEdit *date(QWidget *page, const char *name)
{
    auto *e = named(new DateEdit(page), name);
    e->setFixedWidth(96);
    return e;
}

// The list starts empty: fixed texts are added by the builders, and fillFieldList() fills the
// lists bound as Code or Posi.
QComboBox *list(QWidget *page, const char *name)
{
    auto *c = named(new QComboBox(page), name);
    c->setMinimumWidth(140);
    return c;
}

// Caption at column 2*col, the field (and an optional unit after it) at 2*col+1.
void put(QGridLayout *g, int row, int col, const QString &caption, QWidget *field,
         const QString &unit = {}, int span = 1)
{
    // With col 1 the caption lands in grid column 2 and the field in column 3.
    g->addWidget(new QLabel(caption), row, 2 * col);
    if (unit.isEmpty()) {
        // span counts pairs of caption and field: with col 0 and span 2 the field covers 2 * 2 - 1
        // = 3 columns, 1 to 3, taking in the place of the second caption.
        g->addWidget(field, row, 2 * col + 1, 1, 2 * span - 1);
        return;
    }
    // The stretch at the end keeps the unit right behind the field instead of spreading both over
    // the cell.
    auto *box = new QHBoxLayout;
    box->addWidget(field);
    box->addWidget(new QLabel(unit));
    box->addStretch();
    g->addLayout(box, row, 2 * col + 1, 1, 2 * span - 1);
}

QGridLayout *fieldsOf(QWidget *page)
{
    // Passing the page to the constructor makes this its layout, which page->layout() returns to
    // the later steps.
    auto *v = new QVBoxLayout(page);
    auto *g = new QGridLayout;
    // Columns 1 and 3 hold the fields in the scheme of put(), so they share the spare width while
    // the captions stay narrow.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    v->addLayout(g);
    return g;
}

QTableWidget *gridOf(QWidget *page, const char *name, const DetailKind &kind, QList<int> widths)
{
    auto *grid = named(new QTableWidget(page), name);
    setupGrid(grid, kind.titles, widths);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setStretchLastSection(true);
    // The cast relies on the QVBoxLayout that fieldsOf() installed; on a page without a layout the
    // pointer would be null. The stretch factor 1 gives the table the height the fields leave
    // over.
    static_cast<QVBoxLayout *>(page->layout())->addWidget(grid, 1);
    return grid;
}

QLineEdit *number(QWidget *page, const char *name, int decimals)
{
    auto *e = line(page, name, 6);
    auto *v = new QDoubleValidator(0, 999.9, decimals, e);
    // The validator's default notation would also accept exponents such as 1e2. With decimals 1,
    // 175.5 can be typed but 175.55 cannot.
    v->setNotation(QDoubleValidator::StandardNotation);
    e->setValidator(v);
    e->setFixedWidth(60);
    e->setAlignment(Qt::AlignRight);
    return e;
}

}  // namespace

QStringList housingTypes()
{
    return {"자가", "전세", "하숙", "기숙사", "기타"};
}

// These texts are stored as they stand and also serve as the names for the code look-up in group
// 13 (see buildSchoolPage), so rewording one affects both columns.
QStringList graduationKinds()
{
    return {"졸업", "재학", "수료", "중퇴", "편입후 졸업", "기타"};
}

PersonalPage buildPersonalPage(QWidget *page)
{
    PersonalPage p{};
    QGridLayout *g = fieldsOf(page);
    p.edHeight = number(page, "edHeight", 1);
    p.edWeight = number(page, "edWeight", 1);
    p.edBlood = line(page, "edBlood", 2);
    p.edBlood->setFixedWidth(40);
    // The lower bound of 0 keeps an empty field acceptable; "AB" fits, while a digit or a sign is
    // refused as it is typed.
    p.edBlood->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[A-Za-z]{0,2}")), p.edBlood));
    p.edEyeL = number(page, "edEyeL", 1);
    p.edEyeR = number(page, "edEyeR", 1);
    p.cbNonColor = named(new QCheckBox(QStringLiteral("색맹 여부(색맹이면 체크하세요)"), page),
                         "cbNonColor");
    p.edIll = line(page, "edIll", 50);
    p.edHabbit = line(page, "edHabbit", 20);
    p.edGood = line(page, "edGood", 20);
    p.cbArmy = list(page, "cbArmy");
    p.cbCom = list(page, "cbCom");
    p.edStrong = line(page, "edStrong", 50);
    p.edWeak = line(page, "edWeak", 50);
    p.edBigo = line(page, "edBigo", 50);
    // Of the three lists on this page only this one is filled here, with line i showing entry i of
    // housingTypes().
    p.cbPlace = list(page, "cbPlace");
    p.cbPlace->addItems(housingTypes());

    put(g, 0, 0, QStringLiteral("신 장"), p.edHeight, QStringLiteral("㎝"));
    put(g, 0, 1, QStringLiteral("체 중"), p.edWeight, QStringLiteral("㎏"));
    put(g, 1, 0, QStringLiteral("혈액형"), p.edBlood, QStringLiteral("형"));
    // put() takes one field with one unit, so the two eyes are laid out by hand in row 1, columns
    // 2 and 3, where put() with col 1 would place them.
    auto *eyes = new QHBoxLayout;
    eyes->addWidget(new QLabel(QStringLiteral("좌)")));
    eyes->addWidget(p.edEyeL);
    eyes->addWidget(new QLabel(QStringLiteral("우)")));
    eyes->addWidget(p.edEyeR);
    eyes->addStretch();
    g->addWidget(new QLabel(QStringLiteral("시 력")), 1, 2);
    g->addLayout(eyes, 1, 3);
    // The check box carries its own text, so it needs no caption and spans columns 1 to 3.
    g->addWidget(p.cbNonColor, 2, 1, 1, 3);
    put(g, 3, 0, QStringLiteral("질병 사항"), p.edIll, {}, 2);
    put(g, 4, 0, QStringLiteral("취 미"), p.edHabbit);
    put(g, 4, 1, QStringLiteral("특 기"), p.edGood);
    put(g, 5, 0, QStringLiteral("병 역"), p.cbArmy);
    put(g, 5, 1, QStringLiteral("입사 구분"), p.cbCom);
    put(g, 6, 0, QStringLiteral("자기의 장점"), p.edStrong, {}, 2);
    put(g, 7, 0, QStringLiteral("자기의 단점"), p.edWeak, {}, 2);
    put(g, 8, 0, QStringLiteral("특이 사항"), p.edBigo, {}, 2);
    put(g, 9, 0, QStringLiteral("주거 형태"), p.cbPlace);
    // There is no table to take up the height here; the stretch holds the fields at the top.
    static_cast<QVBoxLayout *>(page->layout())->addStretch();
    return p;
}

GuaranteePage buildGuaranteePage(QWidget *page)
{
    // Value-initialised because not every part gets every widget: the institution below has no
    // relation, resident number, post code, address or telephone field.
    GuaranteePage p{};
    auto *v = new QVBoxLayout(page);
    auto *kind = new QHBoxLayout;
    p.cbBoGubn = list(page, "cbBoGubn");
    kind->addWidget(new QLabel(QStringLiteral("보증 종류 선택")));
    kind->addWidget(p.cbBoGubn);
    kind->addStretch();
    v->addLayout(kind);

    auto *inst = named(new QGroupBox(QStringLiteral("보증 기관"), page), "gbInstitution");
    auto *gi = new QGridLayout(inst);
    // Part 0 is the institution and parts 1 and 2 are the guarantors. The amount belongs to the
    // page and not to a part, as only the institution has one.
    GuaranteePage::Part &i = p.parts[0];
    i.edName = line(inst, "edBoName1", 30);
    p.cedBoKeum = named(new CurrencyEdit(QStringLiteral("#,###"), inst), "cedBoKeum");
    i.dedStr = date(inst, "dedBoStr1");
    i.dedEnd = date(inst, "dedBoEnd1");
    i.edBigo = line(inst, "edBoBigo1", 30);
    put(gi, 0, 0, QStringLiteral("보증 기관"), i.edName);
    put(gi, 0, 1, QStringLiteral("보증 금액"), p.cedBoKeum);
    // Two dates share one cell, which put() cannot do, so the period is built as a row of its own
    // under a single caption.
    auto *period = new QHBoxLayout;
    period->addWidget(i.dedStr);
    period->addWidget(new QLabel(QStringLiteral("~")));
    period->addWidget(i.dedEnd);
    period->addStretch();
    gi->addWidget(new QLabel(QStringLiteral("보증 기간")), 1, 0);
    gi->addLayout(period, 1, 1);
    put(gi, 1, 1, QStringLiteral("비  고"), i.edBigo);
    gi->setColumnStretch(1, 1);
    gi->setColumnStretch(3, 1);
    v->addWidget(inst);

    // n is both the index into parts and the number shown in the box title, so it starts at 1
    // behind the institution.
    for (int n = 1; n <= 2; ++n) {
        auto *box = new QGroupBox(QStringLiteral("보증인 %1").arg(n), page);
        box->setObjectName(QStringLiteral("gbGuarantor%1").arg(n));
        auto *g = new QGridLayout(box);
        GuaranteePage::Part &pt = p.parts[n];
        // Widget names count the institution as 1: guarantor n = 1 gets the suffix "2", as in
        // edBoName2, although its box is named gbGuarantor1.
        const QString s = QString::number(n + 1);
        // The returned byte array lives until the end of the statement that calls it, and named()
        // makes its own string from the pointer before then. Keeping the constData() pointer for a
        // later statement would leave it dangling.
        auto name = [&](const char *stem) { return (QLatin1String(stem) + s).toLatin1(); };
        pt.edName = line(box, name("edBoName").constData(), 20);
        pt.cbReal = list(box, name("cbBoReal").constData());
        pt.medJumin = named(new MaskedEdit(QStringLiteral("999999-9999999;1; "), box),
                            name("medJumin").constData());
        pt.medPost = named(new MaskedEdit(QStringLiteral("999-999;1; "), box),
                           name("medPost").constData());
        pt.medPost->setFixedWidth(70);
        pt.edAddr = line(box, name("edAddr").constData(), 50);
        pt.edTel = line(box, name("edTel").constData(), 14);
        pt.dedStr = date(box, name("dedBoStr").constData());
        pt.dedEnd = date(box, name("dedBoEnd").constData());
        pt.edBigo = line(box, name("edBoBigo").constData(), 30);
        put(g, 0, 0, QStringLiteral("성 명"), pt.edName);
        put(g, 0, 1, QStringLiteral("관 계"), pt.cbReal);
        put(g, 1, 0, QStringLiteral("주민등록번호"), pt.medJumin);
        put(g, 1, 1, QStringLiteral("전화번호"), pt.edTel);
        auto *addr = new QHBoxLayout;
        addr->addWidget(pt.medPost);
        // The post code has a fixed width, so the stretch factor lets the address take the rest of
        // the row.
        addr->addWidget(pt.edAddr, 1);
        g->addWidget(new QLabel(QStringLiteral("우편번호")), 2, 0);
        g->addLayout(addr, 2, 1, 1, 3);
        auto *per = new QHBoxLayout;
        per->addWidget(pt.dedStr);
        per->addWidget(new QLabel(QStringLiteral("~")));
        per->addWidget(pt.dedEnd);
        per->addStretch();
        g->addWidget(new QLabel(QStringLiteral("보증기간")), 3, 0);
        g->addLayout(per, 3, 1);
        put(g, 3, 1, QStringLiteral("비 고"), pt.edBigo);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
        v->addWidget(box);
    }
    // Takes the spare height, so the three boxes stay together at the top.
    v->addStretch();
    return p;
}

SaInfoGridTab buildLicensePage(QWidget *page)
{
    SaInfoGridTab t;
    t.kind = &DetailKind::license();
    QGridLayout *g = fieldsOf(page);
    // Qt's default Tab order follows the order of creation, so moving one of these lines moves the
    // field's stop as well.
    auto *cb = list(page, "cbLicense");
    auto *no = line(page, "edLicNo", 20);
    auto *from = date(page, "dedLicStr");
    auto *office = line(page, "edOffice", 20);
    auto *until = date(page, "dedLicEnd");
    put(g, 0, 0, QStringLiteral("자격 면허"), cb);
    put(g, 0, 1, QStringLiteral("자격면허 번호"), no);
    put(g, 1, 0, QStringLiteral("취득 일자"), from);
    put(g, 1, 1, QStringLiteral("허가 기관"), office);
    put(g, 2, 0, QStringLiteral("유효 일자"), until);
    // The entries follow the order of kind->columns, not the layout on the page. The last member
    // is the code group the list is filled from and looked up in, and it stays empty for kinds
    // that use none.
    t.fields = {{"LICENSE", SaInfoField::Code, cb, "01"},
                {"NO", SaInfoField::Text, no, {}},
                {"STRDATE", SaInfoField::Date, from, {}},
                {"OFFICE", SaInfoField::Text, office, {}},
                {"ENDDATE", SaInfoField::Date, until, {}}};
    // Index 0 is the LICENSE entry above; reordering the fields means renumbering the checks.
    t.checks = {{0, QStringLiteral("자격/면허를 선택해 주세요.")}};
    // The titles come from the kind and the widths from here, so the widths must follow the order
    // of the titles. The last column stretches to the edge of the table.
    t.grid = gridOf(page, "dbGrid1", *t.kind, {150, 120, 90, 120});
    return t;
}

SaInfoGridTab buildFamilyPage(QWidget *page)
{
    SaInfoGridTab t;
    t.kind = &DetailKind::family();
    QGridLayout *g = fieldsOf(page);
    auto *rel = list(page, "cbRelation");
    auto *name = line(page, "edFamName", 10);
    auto *id = named(new MaskedEdit(QStringLiteral("999999-9999999;1; "), page), "medIdNo");
    auto *school = list(page, "cbFamSchool");
    auto *job = line(page, "edJob", 20);
    auto *inmate = named(new QCheckBox(QStringLiteral("동거 여부"), page), "cbInmate");
    put(g, 0, 0, QStringLiteral("관 계"), rel);
    put(g, 0, 1, QStringLiteral("성 명"), name);
    put(g, 1, 0, QStringLiteral("주민등록번호"), id);
    put(g, 1, 1, QStringLiteral("학 력"), school);
    put(g, 2, 0, QStringLiteral("직 업"), job);
    // With its own text the box needs no caption; column 3 lines it up with the fields of the
    // second pair.
    g->addWidget(inmate, 2, 3);
    // Two lists here draw on different groups, the relation on 02 and the schooling on 03. The
    // check box is stored as "1" or "0".
    t.fields = {{"RELATION", SaInfoField::Code, rel, "02"},
                {"NAME", SaInfoField::Text, name, {}},
                {"IDNO", SaInfoField::Masked, id, {}},
                {"SCHOOL", SaInfoField::Code, school, "03"},
                {"JOB", SaInfoField::Text, job, {}},
                {"INMATE", SaInfoField::Check, inmate, {}}};
    // Only relation and name must be filled. A check on the INMATE entry would never fire, since
    // fieldEmpty() reports a check box as not empty.
    t.checks = {{0, QStringLiteral("관계를 선택해 주세요.")},
                {1, QStringLiteral("이름을 입력해 주세요.")}};
    t.grid = gridOf(page, "dbGrid2", *t.kind, {70, 80, 120, 90, 100});
    return t;
}

SaInfoGridTab buildSchoolPage(QWidget *page)
{
    SaInfoGridTab t;
    t.kind = &DetailKind::school();
    QGridLayout *g = fieldsOf(page);
    auto *name = line(page, "edSchoolName", 20);
    auto *end = list(page, "cbEnd");
    end->addItems(graduationKinds());
    // addItems() on an empty combo box selects the first line. fillFieldList() does not touch a
    // Choice, so the reset has to happen here, or the graduation check would pass without a
    // choice.
    end->setCurrentIndex(-1);
    auto *from = date(page, "dedSchStr");
    auto *until = date(page, "dedSchEnd");
    auto *bigo = line(page, "edSchBigo", 30);
    put(g, 0, 0, QStringLiteral("학 교 명"), name);
    put(g, 0, 1, QStringLiteral("졸업구분"), end);
    put(g, 1, 0, QStringLiteral("입학년월일"), from);
    put(g, 1, 1, QStringLiteral("졸업년월일"), until);
    put(g, 2, 0, QStringLiteral("비   고"), bigo, {}, 2);
    // End and Gubn share one widget: choosing "졸업" stores that text in End and the code found for
    // it in group 13 in Gubn. Setting and clearing go through the Choice entry alone.
    t.fields = {{"SchoolName", SaInfoField::Text, name, {}},
                {"End", SaInfoField::Choice, end, {}},
                {"Gubn", SaInfoField::KindCode, end, "13"},
                {"StrDate", SaInfoField::Date, from, {}},
                {"EndDate", SaInfoField::Date, until, {}},
                {"Bigo", SaInfoField::Text, bigo, {}}};
    // The check on entry 1 covers Gubn too, whose code is derived from the same choice.
    t.checks = {{0, QStringLiteral("학교명을 입력해 주세요.")},
                {1, QStringLiteral("졸업구분을 선택해 주세요.")}};
    t.grid = gridOf(page, "dbGrid3", *t.kind, {150, 80, 90, 90});
    return t;
}

SaInfoGridTab buildPreWorkPage(QWidget *page)
{
    SaInfoGridTab t;
    t.kind = &DetailKind::preWork();
    QGridLayout *g = fieldsOf(page);
    auto *from = date(page, "dedWorkStr");
    auto *until = date(page, "dedWorkEnd");
    auto *place = line(page, "edWorkPlace", 20);
    auto *posi = line(page, "edWorkPosi", 20);
    auto *jikmu = line(page, "edWorkJikMu", 20);
    // Both dates sit in one cell under one caption but remain two entries in fields, each with its
    // own column.
    auto *period = new QHBoxLayout;
    period->addWidget(from);
    period->addWidget(new QLabel(QStringLiteral("~")));
    period->addWidget(until);
    period->addStretch();
    g->addWidget(new QLabel(QStringLiteral("근무 기간")), 0, 0);
    g->addLayout(period, 0, 1);
    put(g, 0, 1, QStringLiteral("근 무 처"), place);
    put(g, 1, 0, QStringLiteral("직 위"), posi);
    put(g, 1, 1, QStringLiteral("직 무"), jikmu);
    t.fields = {{"StrDate", SaInfoField::Date, from, {}},
                {"EndDate", SaInfoField::Date, until, {}},
                {"WorkPlace", SaInfoField::Text, place, {}},
                {"PosiName", SaInfoField::Text, posi, {}},
                {"JikMu", SaInfoField::Text, jikmu, {}}};
    // Start and end are tested separately and share a message because the page shows them as one
    // period. Index 2 is the workplace; position and duties may stay empty.
    t.checks = {{0, QStringLiteral("근무기간을 입력해 주세요.")},
                {1, QStringLiteral("근무기간을 입력해 주세요.")},
                {2, QStringLiteral("근무처를 입력해 주세요.")}};
    t.grid = gridOf(page, "dbGrid4", *t.kind, {180, 140, 100});
    return t;
}

SaInfoGridTab buildBalPage(QWidget *page)
{
    SaInfoGridTab t;
    t.kind = &DetailKind::bal();
    QGridLayout *g = fieldsOf(page);
    auto *when = date(page, "dedBalDate");
    auto *code = list(page, "cbBalCode");
    // Bound as Posi below: it is filled from the position list rather than from a code group, and
    // its line number is turned into the code through PosiCache.
    auto *posi = list(page, "cbBalPosi");
    auto *hobong = line(page, "edBalHobong", 10);
    auto *jikmu = line(page, "edBalJikMu", 20);
    auto *text = line(page, "edBalText", 50);
    put(g, 0, 0, QStringLiteral("발령 일자"), when);
    put(g, 0, 1, QStringLiteral("발령 구분"), code);
    put(g, 1, 0, QStringLiteral("발령 직책"), posi);
    put(g, 1, 1, QStringLiteral("호봉/직급"), hobong);
    put(g, 2, 0, QStringLiteral("직 무"), jikmu);
    put(g, 3, 0, QStringLiteral("발령 사항"), text, {}, 2);
    // Hobong is free text of up to 10 characters here, not a choice from a list, and is stored as
    // typed.
    t.fields = {{"BalDate", SaInfoField::Date, when, {}},
                {"BalCode", SaInfoField::Code, code, "07"},
                {"PosiNo", SaInfoField::Posi, posi, {}},
                {"Hobong", SaInfoField::Text, hobong, {}},
                {"JikMu", SaInfoField::Text, jikmu, {}},
                {"BalText", SaInfoField::Text, text, {}}};
    // Entries 0 and 1 are the date and the kind of order; the remaining fields may be saved empty.
    t.checks = {{0, QStringLiteral("발령일자를 입력해 주세요.")},
                {1, QStringLiteral("발령구분을 선택해 주세요.")}};
    t.grid = gridOf(page, "dbGrid5", *t.kind, {90, 90, 80, 80, 90});
    return t;
}

SaInfoGridTab buildSangPage(QWidget *page)
{
    SaInfoGridTab t;
    t.kind = &DetailKind::sang();
    QGridLayout *g = fieldsOf(page);
    auto *when = date(page, "dedSangDate");
    auto *kind = list(page, "cbSangGubn");
    auto *place = line(page, "edSangPlace", 12);
    auto *text = line(page, "edSangText", 50);
    put(g, 0, 0, QStringLiteral("상벌 일자"), when);
    put(g, 0, 1, QStringLiteral("상벌 구분"), kind);
    put(g, 1, 0, QStringLiteral("시행기관"), place);
    put(g, 2, 0, QStringLiteral("상벌 사유"), text, {}, 2);
    // The kind of entry is stored as its code in group 08, while the list shows the name.
    t.fields = {{"SangDate", SaInfoField::Date, when, {}},
                {"Gubn", SaInfoField::Code, kind, "08"},
                {"SangPlace", SaInfoField::Text, place, {}},
                {"SangText", SaInfoField::Text, text, {}}};
    // A date counts as missing when isEmptyDate() says so, since the masked field still holds its
    // separators when nothing was typed.
    t.checks = {{0, QStringLiteral("상벌일자를 입력해 주세요.")},
                {1, QStringLiteral("상벌구분을 선택해 주세요.")}};
    // Comes last because the table is appended below the field grid in the page's layout.
    t.grid = gridOf(page, "dbGrid6", *t.kind, {90, 100, 120});
    return t;
}
