/*
 * Runs `zezectl certificate` on one shared sample workplace and checks the text of the PDFs it
 * writes, its messages and its exit codes. The suite's setup gives the last employee fixed service
 * dates and then counts, from the stored rows, who is in service and who has left; the tests
 * expect that many certificates. The tests change no employee data afterwards, so they can run in
 * any order. Refused runs write to file names of their own, so a file under such a name shows that
 * a refusal wrote something.
 */
#include "data/DateRoutines.h"
#include "data/TdmZeze.h"
#include "reports/PdfText.h"
#include "support/Zezectl.h"

#include <QDate>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The sample workplace, made once, with its last employee in service from April 2020 to the
// end of June 2025.
class CertificateCommand : public ::testing::Test {
protected:
    static inline QTemporaryDir *tmp = nullptr;
    static inline QString leaver, leaverName, stayerName;
    // This member hides the function inService() inside the class, which is why the setup calls it
    // as ::inService().
    static inline int inService = 0, left = 0;

    static QString dir() { return tmp->path() + "/work"; }
    static QString pdf(const QString &name = "certificate")
    {
        return tmp->path() + "/" + name + ".pdf";
    }

    static void SetUpTestSuite()
    {
        tmp = new QTemporaryDir;
        ASSERT_EQ(runZezectl({"init", dir(), "--sample"}).code, 0);
        TdmZeze dm(dir());
        ASSERT_TRUE(dm.open().ok());
        QSqlQuery q = dm.qryOpen("select EmpNo, EmpName from SaWon order by EmpNo");
        while (q.next()) {
            // Only the first row sets this, so it is the name of the lowest number, which the
            // tests below address as "0001".
            stayerName = stayerName.isEmpty() ? q.value(1).toString() : stayerName;
            // Overwritten on each row, so that after the loop leaver and leaverName belong to the
            // highest number.
            leaver = q.value(0).toString();
            leaverName = q.value(1).toString();
        }
        // Must come before the counting below, which has to see the changed dates. Fixed dates
        // also let the tests expect the printed period as constant text.
        dm.qryExec("update SaWon set InDate = '2020-04-01', OutDate = '2025-06-30' where EmpNo = ?",
                   {leaver});
        const QString today = QDate::currentDate().toString("yyyy-MM-dd");
        QSqlQuery all = dm.qryOpen("select InDate, OutDate from SaWon");
        while (all.next()) {
            const QString out = all.value(1).toString();
            // The bool adds 1 or 0. Both counts are taken as of today, the day the command is
            // expected to use when no --date is given.
            inService += ::inService(all.value(0).toString(), out, today);
            // Dates written as yyyy-MM-dd sort as text in calendar order, so 2025-06-30 <= today
            // holds from that day on. An empty text would sort before any date, hence the
            // isEmptyDate() test first.
            left += !isEmptyDate(out) && out <= today;
        }
    }
    static void TearDownTestSuite()
    {
        delete tmp;
        tmp = nullptr;
    }
};

TEST_F(CertificateCommand, WithoutOptionsEveryEmployeeInServiceGetsAnEmploymentCertificate)
{
    const CtlRun run = runZezectl({"certificate", dir(), "--pdf", pdf()});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    // With a single person in service the run could not show that everyone gets a certificate.
    ASSERT_GT(inService, 1);
    EXPECT_TRUE(run.out.contains(QStringLiteral("재직 증명서 %1장").arg(inService)))
        << run.out.toStdString();
    const QString raw = pdfText(pdf(), {QStringLiteral("-raw")});
    expectSearchableTitle(raw, QStringLiteral("재 직 증 명 서"));
    // The sentence stands once on each certificate, so its count is the number of certificates in
    // the PDF itself, apart from the number the command reports.
    EXPECT_EQ(raw.count(QStringLiteral("상기 사실이 틀림없음을 증명함")), inService);
    EXPECT_TRUE(raw.contains(stayerName)) << stayerName.toStdString();
    EXPECT_FALSE(raw.contains(leaverName)) << leaverName.toStdString();
    EXPECT_TRUE(raw.contains(QStringLiteral("부터 현재 까지")));
    EXPECT_TRUE(raw.contains(QDate::currentDate().toString("yyyy년 MM월 dd일")));
}

TEST_F(CertificateCommand, EachKindForOneEmployee)
{
    const struct {
        const char *kind;
        // Chooses between the prepared leaver and employee 0001, who is still in service.
        bool leaver;
        const char *title, *period;
    } cases[] = {
        {"career", false, "경 력 증 명 서", " 부터 현재 까지"},
        {"career", true, "경 력 증 명 서", " 부터 2025년 06월 30일 까지"},
        {"employment", true, "재 직 증 명 서", " 부터 2025년 06월 30일 까지"},
        {"retirement", true, "퇴 직 증 명 서", " 부터 2025년 06월 30일 까지"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.leaver ? " leaver" : ""));
        // The two career cases share career.pdf: the second run replaces the PDF of the first
        // without needing --force.
        const QString file = pdf(QString::fromUtf8(c.kind));
        const CtlRun run = runZezectl({"certificate", dir(), "--kind", c.kind, "--employee",
                                       c.leaver ? leaver : "0001", "--purpose", "은행 제출용",
                                       "--date", "2026-01-05", "--pdf", file});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("1장"))) << run.out.toStdString();
        const QString raw = pdfText(file, {QStringLiteral("-raw")});
        expectSearchableTitle(raw, QString::fromUtf8(c.title));
        EXPECT_TRUE(raw.contains(QString::fromUtf8(c.period))) << raw.toStdString();
        EXPECT_TRUE(raw.contains(QStringLiteral("은행 제출용")));
        EXPECT_TRUE(raw.contains(QStringLiteral("2026년 01월 05일")));
        EXPECT_TRUE(raw.contains(c.leaver ? leaverName : stayerName));
        // Only the leaver's joining date was set by the setup; that of 0001 comes from the sample
        // and is not assumed here.
        if (c.leaver)
            EXPECT_TRUE(raw.contains(QStringLiteral("2020년 04월 01일") + QString::fromUtf8(c.period)));
    }

    // The retirement certificates of everyone who has left, and the blank form.
    CtlRun run = runZezectl({"certificate", dir(), "--kind", "retirement", "--pdf", pdf("left")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("퇴직 증명서 %1장").arg(left)))
        << run.out.toStdString();
    EXPECT_TRUE(pdfText(pdf("left"), {QStringLiteral("-raw")}).contains(leaverName));
    run = runZezectl({"certificate", dir(), "--kind", "career", "--blank", "--pdf", pdf("blank")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QString blank = pdfText(pdf("blank"), {QStringLiteral("-raw")});
    expectSearchableTitle(blank, QStringLiteral("경 력 증 명 서"));
    // No period, no date line, no name of the one who left.
    EXPECT_FALSE(blank.contains(QStringLiteral("현재")));
    // Dates are printed like "2026년 01월 05일", so "년 " with its space would betray any date left on
    // the blank form.
    EXPECT_FALSE(blank.contains(QStringLiteral("년 "))) << blank.toStdString();
    EXPECT_FALSE(blank.contains(leaverName));
}

TEST_F(CertificateCommand, RefusalsExitOneAndBadUsageTwo)
{
    const struct {
        QStringList args;
        // The date 2000-01-01 is refused in two ways: without --employee nobody is found to
        // certify, while with 0001 named the date is said to come before that person's joining.
        const char *says;
    } refused[] = {
        {{"--kind", "retirement", "--employee", "0001"}, "발행일자에 재직 중인 사원입니다.\n퇴직 증명서를 발급할 수 없습니다."},
        {{"--employee", "9999"}, "등록이 안된 사원 코드입니다."},
        {{"--date", "2000-01-01"}, "증명서를 발급할 사원이 없습니다."},
        {{"--employee", "0001", "--date", "2000-01-01"}, "발행일자가 입사일보다 앞섭니다."},
    };
    for (const auto &r : refused) {
        SCOPED_TRACE(r.args.join(' ').toStdString());
        const CtlRun run = runZezectl(QStringList{"certificate", dir()} + r.args
                                      + QStringList{"--pdf", pdf("refused")});
        EXPECT_EQ(run.code, 1);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(r.says))) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(pdf("refused")));
    }

    // Never over the workplace's own files.
    CtlRun run = runZezectl({"certificate", dir(), "--pdf", dir() + "/DATA/ZEZE.MDB", "--force"});
    EXPECT_EQ(run.code, 1);

    const struct {
        QStringList args;
        // The option or value at fault, which the message has to name. A lone space for --employee
        // is bad usage too, not the same as leaving the option out, which would print for
        // everyone.
        const char *says;
    } usage[] = {
        {{"--kind", "pension", "--pdf", pdf("usage")}, "pension"},
        {{"--employee", "0001", "--blank", "--pdf", pdf("usage")}, "--blank"},
        {{"--date", "2026-02-30", "--pdf", pdf("usage")}, "--date"},
        {{"--employee", " ", "--pdf", pdf("usage")}, "--employee"},
        {{"--kind", "career"}, "--pdf"},
        {{"--kind", "career", "--kind", "career", "--pdf", pdf("usage")}, "--kind"},
    };
    for (const auto &u : usage) {
        SCOPED_TRACE(u.args.join(' ').toStdString());
        run = runZezectl(QStringList{"certificate", dir()} + u.args);
        EXPECT_EQ(run.code, 2);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(u.says))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("zezectl certificate")) << run.err.toStdString();
    }
    // One look after the loop is enough, as the cases that give a file all give this one.
    EXPECT_FALSE(QFile::exists(pdf("usage")));
}

}  // namespace
