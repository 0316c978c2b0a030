/*
 * Checks the personnel record book from database rows to placed page elements. Most tests fill a
 * PersonnelReportWorkplace, read it with records(), build the report and look up fields by name to
 * see on which page and with which text they stand. They cover rows that overflow their blocks,
 * printed dates, personal data, the blank form and the photo, which is also checked on the
 * personnel card. Records are read anew after each change to the tables, since a report is built
 * from the records handed to it.
 */
#include "reports/RecordBookReport.h"
#include "reports/PersonnelCardReport.h"

#include "data/DataValueError.h"

#include "reports/PersonnelReportWorkplace.h"
#include "reports/ReportChecks.h"

#include <gtest/gtest.h>

namespace {

// Every text of the report, counted.
int occurrences(const Report &r, const QString &text)
{
    // Whole texts are counted, not parts of them, so "발령10" is not found in "발령100".
    int n = 0;
    for (const ReportPage &p : r.pages)
        n += int(p.texts().count(text));
    return n;
}

// No element of any page reaches past the paper.
void expectOnPaper(const Report &r)
{
    // An element that ends exactly on the paper's edge still counts as inside.
    for (int p = 0; p < r.pages.size(); ++p)
        for (const ReportElement &e : r.pages[p].elements)
            EXPECT_TRUE(QRectF(QPointF(), r.pages[p].size).contains(e.rect))
                << "page " << p + 1 << " " << e.name.toStdString();
}

TEST(RecordBook, RowsPastTheRuledOnesFollowOnAContinuationPage)
{
    PersonnelReportWorkplace w;
    ASSERT_TRUE(w.ready());
    // The counts are schools, employers, family members, licences, appointments and rewards.
    // Employee 0001 overflows every block, for example 25 appointments where the page rules 22;
    // 0002 has exactly 22 appointments and 5 rewards, the most that fit without a continuation.
    w.addDetails("0001", 5, 4, 6, 3, 25, 7);
    w.addDetails("0002", 1, 0, 0, 0, 22, 5);
    const Report r = buildRecordBookReport(w.records("0001", "0002"), issueDateLine("2026-11-30"));
    expectTextFits(r);
    expectOnPaper(r);
    EXPECT_EQ(r.title, "인사기록부 출력물");
    // 0001: front, appointments, continuation; 0002 fills its blocks exactly: no continuation.
    ASSERT_EQ(r.pages.size(), 5);

    // The 22 oldest appointments on the second page in date order, the rest after them.
    for (int i = 1; i <= 25; ++i) {
        const QString text = QString("발령%1").arg(i, 2, 10, QChar('0'));
        // Row numbers start again for each employee, so 0002 has fields of the same names; the
        // first hit belongs to 0001, whose pages come first.
        const auto at = fieldTextsByPage(r, QString("Bal%1_6").arg(i));
        ASSERT_FALSE(at.isEmpty()) << i;
        EXPECT_EQ(at.first(), std::pair(i <= 22 ? 2 : 3, text)) << i;
    }
    EXPECT_EQ(occurrences(r, "발령25"), 1);  // the newest, the current position
    // The appointments are a month apart from 2000-01-15, so the 23rd falls 22 months later, on
    // 2001-11-15.
    EXPECT_EQ(fieldText(r, "Bal23_1"), "2001.11.15");
    EXPECT_EQ(fieldTextsByPage(r, "Bal1_2").size(), 2);  // once per employee

    // Every other block continues the same way, on the same continuation page.
    struct Block { const char *field; const char *text; };
    // The row that overflows depends on each block's order. Schools and employers run newest
    // first, so their oldest, 2001, moves to the continuation page; rewards run by date and family
    // members by relation code, so there the highest numbers move.
    const Block more[] = {{"Sang6_3", "상벌06"}, {"Sang7_3", "상벌07"}, {"School5_2", "학교2001"},
                          {"License3_1", "운전면허 1종 보통"}, {"PreWork4_2", "회사2001"},
                          {"Family6_2", "가족06"}};
    for (const Block &b : more) {
        const auto at = fieldTextsByPage(r, b.field);
        ASSERT_EQ(at.size(), 1) << b.field;
        EXPECT_EQ(at.first(), std::pair(3, QString(b.text))) << b.field;
    }
    EXPECT_TRUE(fieldTextsByPage(r, "License3_3").isEmpty());  // the book prints kind and date only
    const QStringList page3 = r.pages[2].texts();
    EXPECT_TRUE(page3.contains("발   령   사   항 (계속)"));
    EXPECT_TRUE(page3.contains("가   족   사   항 (계속)"));
    // A continuation page names its employee, as its rows would otherwise not show whose they are.
    EXPECT_TRUE(r.pages[2].find("MoreWho")->text.contains("김민준 (0001)"));
    // The second employee's pages carry no continuation.
    EXPECT_EQ(r.pages[3].find("EmpName")->text, "이서연");
    // The last ruled row is in use, yet no continuation follows: a full block is not an overflow.
    EXPECT_EQ(r.pages[4].find("Bal22_6")->text, "발령22");
    EXPECT_EQ(r.pages[4].find("MoreWho"), nullptr);
}

TEST(RecordBook, ALongHistoryRunsOverAsManyPagesAsItNeeds)
{
    PersonnelReportWorkplace w;
    ASSERT_TRUE(w.ready());
    // With 22 appointments on the second page, 128 are left to spread over continuation pages,
    // next to the rewards.
    w.addDetails("0001", 0, 0, 0, 0, 150, 40);
    const Report r = buildRecordBookReport(w.records(), issueDateLine("2026-11-30"));
    expectTextFits(r);
    expectOnPaper(r);
    EXPECT_GT(r.pages.size(), 4);
    // Exactly one occurrence each shows that no row is lost or repeated where one page ends and
    // the next begins.
    for (int i = 1; i <= 150; ++i)
        EXPECT_EQ(occurrences(r, QString("발령%1").arg(i, 2, 10, QChar('0'))), 1) << i;
    for (int i = 1; i <= 40; ++i)
        EXPECT_EQ(occurrences(r, QString("상벌%1").arg(i, 2, 10, QChar('0'))), 1) << i;
    // In date order across the pages.
    int lastPage = 0;
    for (int i = 1; i <= 150; ++i) {
        // A field that is missing yields page 0, which falls below lastPage once a row has been
        // found, so a gap fails here too.
        const int page = fieldTextsByPage(r, QString("Bal%1_1").arg(i)).value(0).first;
        EXPECT_GE(page, lastPage) << i;
        lastPage = page;
    }
}

TEST(RecordBook, DatesAsTheyArePrinted)
{
    // The issue date pads month and day to two digits, while the entry date below is printed
    // without leading zeros: "03월 02일" against "3월 2일".
    EXPECT_EQ(issueDateLine("2005-03-02"), "2005년 03월 02일 발행");
    EXPECT_EQ(issueDateLine("2026-11-30"), "2026년 11월 30일 발행");

    PersonnelReportWorkplace w;
    ASSERT_TRUE(w.ready());
    struct Case { const char *inDate; const char *printed; };
    // The masked blank and the empty text both mean no date and print as an empty field.
    const Case cases[] = {{"2005-03-02", "2005년 3월 2일"}, {"2012-11-30", "2012년 11월 30일"},
                          {"    -  -  ", ""}, {"", ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.inDate);
        w.exec("update SaWon set InDate = ? where EmpNo = '0001'", {c.inDate});
        const Report r = buildRecordBookReport(w.records(), issueDateLine("2005-03-02"));
        expectTextFits(r);
        EXPECT_EQ(fieldText(r, "InDate"), c.printed);
        EXPECT_EQ(fieldText(r, "IssueDate"), "2005년 03월 02일 발행");
    }
    // A date that is none is refused with the reader's message, never printed blank.
    for (const char *bad : {"2005-02-30", "abc"}) {
        SCOPED_TRACE(bad);
        w.exec("update SaWon set InDate = ? where EmpNo = '0001'", {bad});
        try {
            w.records();
            ADD_FAILURE() << "read without refusal";
        } catch (const DataValueError &e) {
            // Only the end of the message is compared, so text may stand before the field name.
            EXPECT_TRUE(e.message().endsWith(QStringLiteral("입사일자 칸: '%1'은(는) 올바른 날짜가 아닙니다.").arg(bad)))
                << e.message().toStdString();
        }
    }
}

TEST(RecordBook, PersonalDataFromTheRecordOrNone)
{
    PersonnelReportWorkplace w;
    ASSERT_TRUE(w.ready());
    w.addPersonal("0001", "자가", 0.8, 174.5, 72);
    Report r = buildRecordBookReport(w.records(), {});
    expectTextFits(r);
    EXPECT_EQ(fieldText(r, "Height"), "174.5 cm");
    EXPECT_EQ(fieldText(r, "Weight"), "72 kg");
    // The left eye's 0.8 is printed without its leading zero, while the right eye's 1.0 keeps its
    // decimal.
    EXPECT_EQ(fieldText(r, "Eye"), "좌) .8  우) 1.0");
    EXPECT_EQ(fieldText(r, "Blood"), "A 형");
    EXPECT_EQ(fieldText(r, "NonColor"), "예");
    EXPECT_EQ(fieldText(r, "Army"), "군필");
    EXPECT_EQ(fieldText(r, "ComName"), "경력");
    EXPECT_EQ(fieldText(r, "Habbit"), "등산");

    // Without the record the cells stay empty (the table keeps one row per employee).
    w.exec("delete from Sawon2");
    r = buildRecordBookReport(w.records(), {});
    // fieldText gives "" for an empty field and for an absent one, so either passes; the name
    // checked afterwards shows that the report was still filled.
    for (const char *name : {"Height", "Weight", "Eye", "Blood", "NonColor", "Army", "ComName",
                             "Habbit", "Good"})
        EXPECT_EQ(fieldText(r, name), "") << name;
    EXPECT_EQ(fieldText(r, "EmpName"), "김민준");
}

TEST(RecordBook, TheBlankRecordIsOneRecordOfFixedTextsOnly)
{
    const Report blank = buildBlankRecordBookReport();
    expectTextFits(blank);
    ASSERT_EQ(blank.pages.size(), 2);
    for (const ReportPage &p : blank.pages) {
        // Fields filled from a record carry a name, so a blank form may hold none but the title.
        for (const ReportElement &e : p.elements)
            EXPECT_TRUE(e.name.isEmpty() || e.name == "Title") << e.name.toStdString();
        EXPECT_EQ(countKind(p, ReportElement::Kind::Picture), 0);
    }
    for (const QString &caption : {"인  사  기  록  부", "No.", "어  학  능  력", "입사시최종학력"})
        EXPECT_TRUE(blank.pages[0].texts().contains(caption)) << caption.toStdString();
    EXPECT_TRUE(blank.pages[1].texts().contains("발   령   사   항"));
    EXPECT_TRUE(blank.pages[1].texts().contains("상   벌   사   항"));
}

// The photo of both reports comes from pic/ only, and any failure prints none.
TEST(PersonnelPhoto, OnlyAReadablePictureInPicIsPrinted)
{
    PersonnelReportWorkplace w;
    ASSERT_TRUE(w.ready());
    w.savePhoto("pic/0001.jpg");
    w.savePhoto("pic/other.jpg");
    // A readable picture too, so that its refusal below can only come from where it lies.
    w.savePhoto("outside.jpg");
    // A folder with a picture's name: it exists but cannot be read as an image.
    QDir(w.programFolder()).mkpath("pic/folder.jpg");
    {
        // The file is closed at the end of this block, which writes the text out before the
        // reports look at it.
        QFile text(QDir(w.programFolder()).filePath("pic/text.jpg"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
    }
    QFile::link(QDir(w.programFolder()).filePath("pic/0001.jpg"),
                QDir(w.programFolder()).filePath("pic/link.jpg"));
    struct Case { const char *picture; bool photo; };
    // For the Windows path the employee's number decides, not the file name in the path: no
    // pic/0012.jpg exists here, yet a photo is expected.
    const Case cases[] = {
        {"pic/0001.jpg", true},       {"pic/other.jpg", true},
        {"C:\\Zeze\\pic\\0012.jpg", true},  // the old program's path: pic/0001.jpg
        {"pic/link.jpg", true},       // a link inside pic to a picture inside pic
        {"pic/../outside.jpg", false}, {"pic/../..", false},
        {"outside.jpg", false},       {"pic/missing.jpg", false},
        {"pic/text.jpg", false},      {"pic/folder.jpg", false},
        {"", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.picture);
        w.exec("update SaWon set Picture = ? where EmpNo = '0001'", {QString::fromUtf8(c.picture)});
        const QList<PersonnelRecords> records = w.records();
        ASSERT_EQ(records.size(), 1);
        EXPECT_EQ(!records[0].photo.isNull(), c.photo);
        const Report book = buildRecordBookReport(records, {});
        const Report card = buildPersonnelCardReport(records);
        expectTextFits(card);
        for (const Report *r : {&book, &card}) {
            const ReportElement *photo = r->pages[0].find("Photo");
            // Without a photo the element is absent altogether, not placed empty.
            ASSERT_EQ(photo != nullptr, c.photo);
            if (photo) {
                // Scaled into its box, proportions kept (300 x 400).
                EXPECT_LE(photo->rect.width(), kPersonnelPhotoBox.width() + 2.01);
                EXPECT_NEAR(photo->rect.width() / photo->rect.height(), 0.75, 0.01);
            }
        }
    }
    // No photo, Windows path: the employee's own file is missing, nothing printed.
    QFile::remove(QDir(w.programFolder()).filePath("pic/0001.jpg"));
    // The removal has to wait until the table above is done, as several rows need the file. Other
    // pictures are still in pic, and none of them is taken instead.
    w.exec("update SaWon set Picture = ? where EmpNo = '0001'", {"C:\\Zeze\\pic\\0001.jpg"});
    EXPECT_TRUE(w.records()[0].photo.isNull());
}

}  // namespace
