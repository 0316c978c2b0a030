/*
 * Runs zezectl's card and recordbook commands against one sample workplace and judges each run by
 * its exit code, its messages and the text read back out of the PDF. The workplace is built once
 * and shared, so a change made by one test is seen by those after it; the last test does write to
 * the database, adding appointments and emptying a leaving date. Expected names come either from
 * the database itself or from fixed tables of cases.
 */
#include "data/DateRoutines.h"
#include "data/TdmZeze.h"
#include "reports/PdfText.h"
#include "reports/PersonnelRange.h"
#include "support/Zezectl.h"

#include <QDate>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// zezectl card and recordbook on the sample workplace, made once for the suite.
class PersonnelCommands : public ::testing::Test {
protected:
    static inline QTemporaryDir *tmp = nullptr;
    static QString dir() { return tmp->path() + "/work"; }
    static QString pdf(const QString &name) { return tmp->path() + "/" + name; }

    static void SetUpTestSuite()
    {
        // dir() dereferences tmp, so the folder has to exist before the init command is put
        // together.
        tmp = new QTemporaryDir;
        ASSERT_EQ(runZezectl({"init", dir(), "--sample"}).code, 0);
    }
    static void TearDownTestSuite()
    {
        delete tmp;
        tmp = nullptr;
    }

    // Name of each employee, and whether they are in service today.
    static QList<std::pair<QString, bool>> employees()
    {
        // EXPECT rather than ASSERT, as a function that returns a value cannot use ASSERT. The
        // query below is declared after dm and so is destroyed before it.
        TdmZeze dm(dir());
        EXPECT_TRUE(dm.open().ok());
        // Taken from the clock, so the expected set follows the day the test runs instead of a
        // fixed list.
        const QString today = QDate::currentDate().toString("yyyy-MM-dd");
        QSqlQuery q = dm.qryOpen("select EmpName, InDate, OutDate from SaWon order by EmpNo");
        QList<std::pair<QString, bool>> out;
        while (q.next())
            out << std::pair{q.value(0).toString(),
                             inService(q.value(1).toString(), q.value(2).toString(), today)};
        return out;
    }
};

TEST_F(PersonnelCommands, WithoutOptionsEveryEmployeeInServiceIsPrinted)
{
    struct Case { const char *command; const char *title; };
    for (const Case c : {Case{"card", "사 원 카 드"}, Case{"recordbook", "인 사 기 록 부"}}) {
        SCOPED_TRACE(c.command);
        const QString file = pdf(QString(c.command) + ".pdf");
        const CtlRun run = runZezectl({c.command, dir(), "--pdf", file});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        const QString text = pdfText(file);
        // An empty text would satisfy the checks below that a leaver's name is absent, so it stops
        // the test here.
        ASSERT_FALSE(text.isEmpty());
        expectSearchableTitle(text, c.title);
        int inService = 0;
        // The comparison works both ways: a name must be in the PDF when the employee is in
        // service and missing when not. Adding the bool counts those in service.
        for (const auto &[name, current] : employees()) {
            EXPECT_EQ(text.contains(name), current) << name.toStdString();
            inService += current;
        }
        // Without this a workplace with nobody in service would make the count check expect "0명,
        // 0쪽". Each person takes two pages, so 3 in service give "3명, 6쪽".
        ASSERT_GT(inService, 0);
        EXPECT_TRUE(run.out.contains(QString("%1명, %2쪽").arg(inService).arg(2 * inService)))
            << run.out.toStdString();
        // The address of the first employee as typed, its blanks real ones.
        EXPECT_TRUE(text.contains("강남구 역삼동")) << c.command;
    }
}

TEST_F(PersonnelCommands, Selections)
{
    struct Case { QStringList options; const char *said; QStringList names; };
    // The second case gives the range backwards, 0003 to 0001, and still expects all three
    // employees. The blank form has two pages and no names.
    const Case cases[] = {
        {{"--employee", "0001"}, "1명, 2쪽", {"김민준"}},
        {{"--from", "0003", "--to", "0001"}, "3명, 6쪽", {"김민준", "박지훈", "최수빈"}},
        {{"--from", "0010", "--to", "0010"}, "1명, 2쪽", {"임서준"}},  // a range prints the retired
        {{"--blank"}, "빈 양식, 2쪽", {}},
    };
    for (const char *command : {"card", "recordbook"}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(command) + " " + c.options.join(' ').toStdString());
            const QString file = pdf("selection.pdf");
            // mid() applies to the last list only: for card it starts at index 2, dropping
            // "--date" and its value and leaving "--pdf" and the file, because card refuses
            // --date. For recordbook it starts at 0 and keeps all four.
            const CtlRun run = runZezectl(QStringList{command, dir()} + c.options
                                          + QStringList{"--date", "2026-11-30", "--pdf", file}
                                                .mid(QString(command) == "card" ? 2 : 0));
            ASSERT_EQ(run.code, 0) << run.err.toStdString();
            EXPECT_TRUE(run.out.contains(c.said)) << run.out.toStdString();
            const QString text = pdfText(file);
            for (const QString &name : c.names)
                EXPECT_TRUE(text.contains(name)) << name.toStdString();
            EXPECT_FALSE(text.contains("서지우"));
            // The issue date is expected only on a recordbook made out for an employee; a card and
            // a blank form must not show it.
            EXPECT_EQ(text.contains("2026년 11월 30일 발행"),
                      QString(command) == "recordbook" && !c.names.isEmpty());
        }
    }
}

TEST_F(PersonnelCommands, Refusals)
{
    struct Case { const char *command; QStringList options; int code; QString said; };
    const QString dataFile = dir() + "/DATA/ZEZE.MDB";
    // Code 2 goes with options that are wrong in themselves, such as half a range, two selections
    // at once or a day that is not in the calendar. Code 1 goes with a well-formed selection that
    // matches no employee.
    const Case cases[] = {
        {"card", {"--from", "0001"}, 2, kRangeNoEnd},
        {"card", {"--to", "0001"}, 2, kRangeNoStart},
        {"recordbook", {"--employee", "0001", "--blank"}, 2, "하나만"},
        {"card", {"--employee", "0001", "--from", "0001", "--to", "0002"}, 2, "하나만"},
        {"card", {"--employee", " "}, 2, "사원 번호가 비어 있습니다."},
        {"card", {"--employee", "9999"}, 1, kRangeNoEmployee},
        {"recordbook", {"--from", "5000", "--to", "5999"}, 1, kRangeNoEmployee},
        {"recordbook", {"--date", "2026-02-30"}, 2, "2026-02-30"},
        {"card", {"--date", "2026-11-30"}, 2, "알 수 없는 옵션: --date"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.options.join(' ').toStdString());
        const QString file = pdf("refused.pdf");
        const CtlRun run = runZezectl(QStringList{c.command, dir()} + c.options
                                      + QStringList{"--pdf", file});
        EXPECT_EQ(run.code, c.code);
        EXPECT_TRUE(run.err.contains(c.said)) << run.err.toStdString();
        // All cases share this file name, so a PDF written by one of them would fail the later
        // ones too.
        EXPECT_FALSE(QFile::exists(file));
    }
    // Never into the workplace's own files, not even with --force.
    const QByteArray before = [&] { QFile f(dataFile); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    for (const char *command : {"card", "recordbook"}) {
        const CtlRun run = runZezectl({command, dir(), "--pdf", dataFile, "--force"});
        EXPECT_EQ(run.code, 1) << command;
        EXPECT_FALSE(run.err.isEmpty());
        EXPECT_EQ(runZezectl({command, dir()}).code, 2);  // no --pdf
    }
    QFile f(dataFile);
    // If neither read could open the file, both would be empty and compare equal; this assertion
    // rules that out.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

// A long history of appointments is printed whole, the newest on a continuation page; an
// employee whose leaving date is empty text rather than the masked blank is in service.
TEST_F(PersonnelCommands, NoAppointmentIsDroppedAndAnEmptyLeavingDateIsNone)
{
    {
        // The enclosing block destroys dm before zezectl opens the same workplace.
        TdmZeze dm(dir());
        ASSERT_TRUE(dm.open().ok());
        // Each appointment gets its own month, from 2013-06-01 for 1 to 2015-06-01 for 25.
        for (int i = 1; i <= 25; ++i)
            dm.qryExec("insert into Bal (EmpNo, BalDate, BalCode, PosiNo, Hobong, JikMu, BalText) "
                       "values ('0002', ?, '02', '01', '', '', ?)",
                       {QDate(2013, 5, 1).addMonths(i).toString("yyyy-MM-dd"),
                        QString("발령 순번 %1").arg(i)});
        dm.qryExec("update SaWon set OutDate = '' where EmpNo = '0011'");
    }
    const QString file = pdf("history.pdf");
    CtlRun run = runZezectl({"recordbook", dir(), "--employee", "0002", "--pdf", file});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("1명, 3쪽")) << run.out.toStdString();
    const QString text = pdfText(file);
    // The line break after the number matters: without it "발령 순번 1" would also be found in "발령 순번
    // 10".
    for (int i = 1; i <= 25; ++i)
        EXPECT_TRUE(text.contains(QString("발령 순번 %1\n").arg(i))) << i;
    EXPECT_TRUE(text.contains("(계속)"));

    // Writes over the PDF left by the recordbook run. That one was for 0002 alone, so finding 서지우
    // afterwards shows that the card run, given no selection, now includes 0011.
    run = runZezectl({"card", dir(), "--pdf", file, "--force"});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(pdfText(file).contains("서지우"));
}

}  // namespace
