/*
 * Checks certificates from three sides: the pure rules of fillCertificate, the reading of
 * employees and issuer by CertificateStore, and issueCertificates, which applies both to a whole
 * request. The first tests need no database and pass employees built in memory. The
 * CertificateStoreTest fixture stores five employees whose dates lie around kIssued, with several
 * spellings of an empty leaving date. The batch test reuses one request and changes it step by
 * step, so each of its checks depends on the fields set before it.
 */
#include "reports/CertificateBatch.h"
#include "reports/CertificateData.h"

#include "data/DataValueError.h"
#include "personnel/PersonnelWorkplace.h"

#include <gtest/gtest.h>

namespace {

const CertificateIssuer kIssuer{QStringLiteral("한빛상사"), QStringLiteral("김대표")};
// The day the date cases turn on: a leaving date of 2026-05-15 has come, one of 2026-05-16 has
// not. The employees of the store fixture are placed around it too.
const QString kIssued = QStringLiteral("2026-05-15");

// Only the two dates vary, because they decide between a certificate and a refusal; the other
// fields are fixed so the tests can look for them in the content.
CertificateEmployee employee(const QString &inDate, const QString &outDate)
{
    return {QStringLiteral("0001"), QStringLiteral("홍길동"), QStringLiteral("800101-1234567"),
            QStringLiteral("과장"),  inDate, outDate, QStringLiteral("서울시 중구"),
            QStringLiteral("101호")};
}

TEST(Certificate, PeriodOfEachKindFollowsWhetherTheEmployeeHasLeftByTheIssueDate)
{
    // Each case sets either end or refusal and leaves the other null, and the loop branches on
    // refusal. The two empty-date cases and the 2026-05-16 cases give the same results, since a
    // leaving date still ahead counts as none.
    const struct {
        const char *outDate;
        CertificateKind kind;
        const char *end;      // the period's end, or
        const char *refusal;  // the message instead of a certificate
    } cases[] = {
        // Still employed: no leaving date.
        {"", CertificateKind::Career, "현재", nullptr},
        {"", CertificateKind::Employment, "현재", nullptr},
        {"", CertificateKind::Retirement, nullptr, "발행일자에 재직 중인 사원입니다.\r퇴직 증명서를 발급할 수 없습니다."},
        // Left before the issue date: every kind states the leaving date.
        {"2025-12-31", CertificateKind::Career, "2025년 12월 31일", nullptr},
        {"2025-12-31", CertificateKind::Employment, "2025년 12월 31일", nullptr},
        {"2025-12-31", CertificateKind::Retirement, "2025년 12월 31일", nullptr},
        // Leaves on the issue date: that day is his last and has come.
        {"2026-05-15", CertificateKind::Employment, "2026년 05월 15일", nullptr},
        {"2026-05-15", CertificateKind::Retirement, "2026년 05월 15일", nullptr},
        // A leaving date still ahead is not yet true: employed until today, no retirement.
        {"2026-05-16", CertificateKind::Career, "현재", nullptr},
        {"2026-05-16", CertificateKind::Employment, "현재", nullptr},
        {"2026-05-16", CertificateKind::Retirement, nullptr, "발행일자에 재직 중인 사원입니다.\r퇴직 증명서를 발급할 수 없습니다."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.outDate) + " " + std::to_string(int(c.kind)));
        const CertificateResult r = fillCertificate(
            c.kind, employee("2013-03-02", QString::fromUtf8(c.outDate)), "은행 제출용", kIssued,
            kIssuer);
        if (c.refusal) {
            EXPECT_EQ(r.message, QString::fromUtf8(c.refusal));
            // A refusal must not leave a half-filled period behind that could be printed by
            // mistake.
            EXPECT_TRUE(r.content.periodEnd.isEmpty());
            continue;
        }
        // The checks below read the content, which means something only when the certificate was
        // granted; the message is shown if it was not.
        ASSERT_TRUE(r.ok()) << r.message.toStdString();
        EXPECT_EQ(r.content.periodStart, "2013년 03월 02일");
        EXPECT_EQ(r.content.periodEnd, QString::fromUtf8(c.end));
        EXPECT_NE(r.content.periodEnd.trimmed(), "");
        EXPECT_EQ(r.content.word, certificateWord(c.kind));
        EXPECT_EQ(r.content.dateLine, "2026년 05월 15일");
        EXPECT_EQ(r.content.purpose, "은행 제출용");
        EXPECT_EQ(r.content.EmpName, "홍길동");
        EXPECT_EQ(r.content.PosiName, "과장");
        EXPECT_EQ(r.content.Addr2, "101호");
        EXPECT_EQ(r.content.issuer.representative, "김대표");
    }
}

TEST(Certificate, WhatCannotBeCertifiedIsRefused)
{
    // outDate stands last with a default, so only the first case has to give one: 2020-03-31, a
    // day before its joining date of 2020-04-01. The issue dates refused are a day that does not
    // exist, the empty date mask and a text with a letter in it.
    const struct {
        const char *inDate, *issued, *message;
        const char *outDate = "";
    } cases[] = {
        {"2020-04-01", "2026-05-15", "퇴사일이 입사일보다 앞섭니다.\r증명서를 발급할 수 없습니다.", "2020-03-31"},
        {"2026-05-16", "2026-05-15", "발행일자가 입사일보다 앞섭니다.\r증명서를 발급할 수 없습니다."},
        {"", "2026-05-15", "입사일이 입력되지 않은 사원입니다.\r증명서를 발급할 수 없습니다."},
        {"2013-03-02", "2026-02-30", "발행일자가 올바른 날짜가 아닙니다."},
        {"2013-03-02", "    -  -  ", "발행일자가 올바른 날짜가 아닙니다."},
        {"2013-03-02", "2026-5-1x", "발행일자가 올바른 날짜가 아닙니다."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.inDate) + " / " + c.issued);
        // Retirement is not run here: most of these cases have no leaving date, which for that
        // kind is a reason for refusal of its own.
        for (const CertificateKind kind :
             {CertificateKind::Career, CertificateKind::Employment}) {
            const CertificateResult r = fillCertificate(
                kind, employee(QString::fromUtf8(c.inDate), QString::fromUtf8(c.outDate)), {},
                QString::fromUtf8(c.issued), kIssuer);
            EXPECT_EQ(r.message, QString::fromUtf8(c.message));
        }
    }
}

TEST(Certificate, CaptionsWordsAndPrintedDates)
{
    EXPECT_EQ(certificateCaption(CertificateKind::Career), "경력 증명서 발급");
    EXPECT_EQ(certificateCaption(CertificateKind::Employment), "재직 증명서 발급");
    EXPECT_EQ(certificateCaption(CertificateKind::Retirement), "퇴직 증명서 발급");
    EXPECT_EQ(certificateWord(CertificateKind::Retirement), "퇴 직");
    // Month and day keep their leading zeros: 03 and 01, not 3 and 1.
    EXPECT_EQ(certificateDate("2005-03-01"), "2005년 03월 01일");
}

TEST(Certificate, BlankFormCarriesOnlyTheWordAndTheIssuer)
{
    const CertificateContent c = blankCertificate(CertificateKind::Retirement, kIssuer);
    EXPECT_EQ(c.word, "퇴 직");
    EXPECT_EQ(c.issuer.company, "한빛상사");
    // Empty texts rather than placeholders, including the date line, so a blank form states
    // nothing about a person or a day.
    for (const QString &field : {c.EmpName, c.JuminNo, c.PosiName, c.periodStart, c.periodEnd,
                                 c.Addr1, c.Addr2, c.purpose, c.dateLine})
        EXPECT_TRUE(field.isEmpty()) << field.toStdString();
}

// Holds one employee for each side of the issue date and for the empty leaving dates, which the
// tests share as their starting data. Tests that need a bad value overwrite a single row
// themselves.
class CertificateStoreTest : public ::testing::Test {
protected:
    PersonnelWorkplace w;

    void SetUp() override
    {
        ASSERT_TRUE(w.ready());
        // The blanks around the representative's name are there on purpose: issuer() has to give
        // it back trimmed.
        w.exec("update Com set 상호 = ?, 대표 = ?", {"한빛상사", "  김대표  "});
        w.exec("insert into Posi (PosiNo, PosiName) values ('77', '과장')");
        w.addEmployee("0001", "김철수", "2010-03-02", {}, "01", "77");
        w.addEmployee("0002", "이영희", "2011-01-01", "2026-05-15");  // leaves on the day
        w.addEmployee("0003", "최지훈", "2012-01-01", "2026-05-14");  // left the day before
        w.addEmployee("0004", "정수진", "2026-05-16");                // joins the day after
        w.addEmployee("0005", "한가람", "2012-01-01", "          ");  // blank, not the mask
        // Has to come after addEmployee, as it replaces the leaving date stored there for 0001.
        w.exec("update SaWon set OutDate = '' where EmpNo = '0001'");  // empty text, no mask
        // Position code 99 is not among those put in here, which gives 0002 a code that leads to
        // no name.
        w.exec("update SaWon set Addr1 = '서울시 중구', Addr2 = '101호', JuminNo = "
               "'800101-1234567', PosiNo = '99' where EmpNo = '0002'");
    }

    // Keeps the order of the list, so comparing the numbers checks the sorting along with the
    // choice.
    static QStringList numbers(const QList<CertificateEmployee> &list)
    {
        QStringList out;
        for (const CertificateEmployee &e : list)
            out << e.EmpNo;
        return out;
    }
};

TEST_F(CertificateStoreTest, ReadsTheRowWithItsPositionAndTheIssuer)
{
    // The number is given with blanks around it and must still find 0001.
    const auto e = CertificateStore::employee(*w.dm, QStringLiteral(" 0001 "));
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->EmpName, "김철수");
    EXPECT_EQ(e->PosiName, "과장");
    EXPECT_EQ(e->OutDate, "");
    const auto left = CertificateStore::employee(*w.dm, QStringLiteral("0002"));
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(left->PosiName, "");  // a code without a position row prints no position
    EXPECT_EQ(left->OutDate, "2026-05-15");
    EXPECT_EQ(left->Addr2, "101호");
    // An unknown number and an empty one both give no employee, not an error and not a blank
    // record.
    EXPECT_FALSE(CertificateStore::employee(*w.dm, QStringLiteral("0009")).has_value());
    EXPECT_FALSE(CertificateStore::employee(*w.dm, QString()).has_value());

    const CertificateIssuer issuer = CertificateStore::issuer(*w.dm);
    EXPECT_EQ(issuer.company, "한빛상사");
    EXPECT_EQ(issuer.representative, "김대표");
}

TEST_F(CertificateStoreTest, InServiceCountsEveryFormOfAnEmptyLeavingDate)
{
    // 0002 leaves on the issue date and so stands in both lists: still in service on his last day,
    // and already left by it. 0004 joins a day later and is in neither.
    EXPECT_EQ(numbers(CertificateStore::inService(*w.dm, kIssued)),
              (QStringList{"0001", "0002", "0005"}));
    EXPECT_EQ(numbers(CertificateStore::leftBy(*w.dm, kIssued)), (QStringList{"0002", "0003"}));
}

TEST_F(CertificateStoreTest, AStoredDateThatIsNoDateRefusesNamingTheRow)
{
    // Written straight into the table, since the point is how reading copes with a value that has
    // the form of a date but a month 13.
    w.exec("update SaWon set InDate = '2010-13-02' where EmpNo = '0001'");
    try {
        CertificateStore::employee(*w.dm, QStringLiteral("0001"));
        FAIL() << "read a month 13";
    } catch (const DataValueError &e) {
        // Start and end of the message are checked apart, which leaves the text between them open.
        EXPECT_TRUE(e.message().startsWith("사원 자료 (사원번호 0001, 성명 ")) << e.message().toStdString();
        EXPECT_TRUE(e.message().endsWith("입사일자 칸: '2010-13-02'은(는) 올바른 날짜가 아닙니다."))
            << e.message().toStdString();
    }
}

TEST_F(CertificateStoreTest, BatchIsEveryoneTheKindIsForOrNothing)
{
    // The kind is left at its default and empNo empty for the first run, which is then made for
    // the three employees inService lists.
    CertificateRequest request;
    request.issueDate = kIssued;
    request.purpose = QStringLiteral("제출용");

    CertificateBatch b = issueCertificates(*w.dm, request);
    ASSERT_TRUE(b.ok()) << b.message.toStdString();
    QStringList names;
    for (const CertificateContent &c : b.certificates)
        names << c.EmpName + "|" + c.periodEnd;
    // 0002 gets his leaving date as the end of the period although he is listed as in service,
    // because that date has come on the issue date.
    EXPECT_EQ(names, (QStringList{"김철수|현재", "이영희|2026년 05월 15일", "한가람|현재"}));

    request.kind = CertificateKind::Retirement;
    b = issueCertificates(*w.dm, request);
    ASSERT_TRUE(b.ok()) << b.message.toStdString();
    ASSERT_EQ(b.certificates.size(), 2);
    // The second of the two is 0003, who left the day before the issue date.
    EXPECT_EQ(b.certificates.at(1).periodEnd, "2026년 05월 14일");

    // One employee's refusal is the batch's, naming him; nothing is issued.
    request.empNo = QStringLiteral("0001");
    b = issueCertificates(*w.dm, request);
    EXPECT_EQ(b.message, "사원 0001 김철수: " + kCertificateNotRetired);
    EXPECT_TRUE(b.certificates.isEmpty());
    // Clearing the number turns the request back from one employee to everyone the kind is for.
    request.empNo.clear();
    request.kind = CertificateKind::Employment;
    // 0001 and 0002 could still get their certificates, but the missing joining date of 0005 stops
    // the whole batch.
    w.exec("update SaWon set InDate = '' where EmpNo = '0005'");
    b = issueCertificates(*w.dm, request);
    EXPECT_EQ(b.message, "사원 0005 한가람: " + kCertificateNoEntryDate);
    EXPECT_TRUE(b.certificates.isEmpty());
    // Put back so that the requests below do not meet this refusal again.
    w.exec("update SaWon set InDate = '2012-01-01' where EmpNo = '0005'");

    request.empNo = QStringLiteral("0009");
    EXPECT_EQ(issueCertificates(*w.dm, request).message, kCertificateUnknownEmployee);
    request.empNo.clear();
    // Earlier than the joining date of everyone stored, the first being 2010-03-02, so there is
    // nobody to certify.
    request.issueDate = QStringLiteral("1999-01-01");
    EXPECT_EQ(issueCertificates(*w.dm, request).message, kCertificateNobody);
    // Well formed, but 2026 is no leap year and has no 29 February.
    request.issueDate = QStringLiteral("2026-02-29");
    EXPECT_EQ(issueCertificates(*w.dm, request).message, kCertificateBadIssueDate);

    // The blank form needs no employee and no date.
    request.blank = true;
    // The request still carries the impossible 2026-02-29 that was refused just above, so this
    // also shows that the date is not looked at for a blank form.
    b = issueCertificates(*w.dm, request);
    ASSERT_TRUE(b.ok());
    ASSERT_EQ(b.certificates.size(), 1);
    EXPECT_TRUE(b.certificates.first().EmpName.isEmpty());
    EXPECT_EQ(b.certificates.first().issuer.company, "한빛상사");
}

}  // namespace
