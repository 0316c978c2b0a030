/*
 * Prints the notice form through the command-line tool in its two shapes, blank without options
 * and filled in for one employee, and reads the PDF's text back. A third test feeds it bad options
 * and checks the exit code, the message and that no PDF appears. The workplace with its employees
 * comes from the base suite.
 */
#include "reports/PdfText.h"
#include "cli/SampleRunSuite.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Tests pass only the options that vary; notice() puts the folder in front and the output path
// behind them.
class NoticeCommand : public SampleRunSuite {
protected:
    QString pdf() const { return tmp->path() + "/notice.pdf"; }
    CtlRun notice(const QStringList &options) const
    {
        return runZezectl(QStringList{"notice", dir()} + options + QStringList{"--pdf", pdf()});
    }
};

TEST_F(NoticeCommand, WithoutOptionsTheBlankForm)
{
    const CtlRun run = notice({});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("빈 양식"))) << run.out.toStdString();
    const QString text = pdfText(pdf(), {"-raw"});
    expectSearchableTitle(text, QStringLiteral("근 태 계"));
    EXPECT_TRUE(text.contains(QStringLiteral("상기와 같이 근태계를 제출하오니 재가하여 주시기 바랍니다.")));
    EXPECT_TRUE(text.contains(QStringLiteral("( )일간")));
    // This is the name of employee 0001, printed by the next test, so a blank form must not carry
    // it.
    EXPECT_FALSE(text.contains(QStringLiteral("김민준")));
}

TEST_F(NoticeCommand, FilledFormOfASampleEmployee)
{
    const CtlRun run = notice({"--emp", "0001", "--kind", "년,월차", "--from", "2013-05-02",
                               "--to", "2013-05-04", "--written", "2013-04-30", "--place",
                               "부산 해운대 본가", "--tel", "010-1111-2222", "--deputy", "박지훈"});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("김민준, 년,월차"))) << run.out.toStdString();
    const QString text = pdfText(pdf(), {"-raw"});
    expectSearchableTitle(text, QStringLiteral("근 태 계"));
    // Whitespace is kept here, so the spacing has to match too. Department, name, position and the
    // 2012 date are not among the options and have to come from the record of employee 0001. Both
    // ends of the leave count: 2 to 4 May makes 3 days.
    for (const QString &s : {QStringLiteral("경영지원부 김민준 대표 2012년 3월 2일"),
                             QStringLiteral("2013년 5월 2일 부터"), QStringLiteral("3일간"),
                             QStringLiteral("부산 해운대 본가"), QStringLiteral("2013년 4월 30일"),
                             QStringLiteral("박지훈")})
        EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
}

TEST_F(NoticeCommand, RefusalsWriteNothing)
{
    // Code 1 stands for options that are well formed but do not fit, such as a reversed period or
    // an unknown employee, and 2 for wrong usage. The long telephone number has 21 characters, one
    // over the limit, and is refused for its length although --emp is missing as well.
    const struct {
        QStringList options;
        int code;
        const char *said;
    } cases[] = {
        {{"--emp", "0001", "--from", "2013-05-04", "--to", "2013-05-02"}, 1,
         "근태 기간의 마지막 날이 첫 날보다 앞섭니다."},
        {{"--emp", "9999"}, 1, "등록이 안된 사원 코드입니다. (9999)"},
        {{"--emp", "0001", "--kind", "휴가"}, 2, "근태 구분은"},
        {{"--emp", "0001", "--from", "2013-02-30"}, 2, "2013-02-30"},
        // Options a blank form would drop unseen.
        {{"--from", "2013-05-02"}, 2, "--emp 와 함께만"},
        {{"--deputy", "박지훈"}, 2, "--emp 와 함께만"},
        {{"--tel", "010-1111-2222-3333-44"}, 2, "--tel 은 20자까지"},
        {{"--place", "본가\n2층"}, 2, "--place 에는 줄바꿈이나 제어 문자를"},
        {{"--emp", "0001", "--deputy", "박\t지훈"}, 2, "--deputy 에는 줄바꿈이나 제어 문자를"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        // A PDF left by an earlier run would fail the existence check below even though this run
        // wrote nothing.
        QFile::remove(pdf());
        const CtlRun run = notice(c.options);
        EXPECT_EQ(run.code, c.code);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.said))) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(pdf()));
    }
}

}  // namespace
