#include "data/TdmZeze.h"
#include "reports/PdfText.h"
#include "cli/SampleRunSuite.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class InsuranceCommand : public SampleRunSuite {
protected:
    static QString pdf(const QString &name = "statement") { return tmp->path() + "/" + name + ".pdf"; }
};

TEST_F(InsuranceCommand, EachStatementIsSearchableAndHoldsItsPremiums)
{
    TdmZeze dm(dir());
    ASSERT_TRUE(dm.open().ok());
    const struct {
        const char *kind, *title, *column;
    } cases[] = {
        {"pension", "국민연금 보험료 납입내역", "G01"},
        {"employment", "고용보험 보험료 납입내역", "G02"},
        {"health", "건강보험 보험료 납입내역", "G03"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        const QString file = pdf(c.kind);
        const CtlRun run = runZezectl({"insurance", dir(), "--year", "2026", "--kind", c.kind,
                                       "--pdf", file});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        const QString raw = pdfText(file, {QStringLiteral("-raw")});
        expectSearchableTitle(raw, QString::fromUtf8(c.title));
        EXPECT_TRUE(raw.contains(QStringLiteral("기간 : 2026년 1월 ~ 2026년 12월")));
        const QString t = QString(raw).remove(QRegularExpression(QStringLiteral("\\s")));
        QSqlQuery q = dm.qryOpen(QStringLiteral("select EmpName, %1 from Pay where PayMonth = "
                                                "'2026-11' order by EmpNo").arg(c.column));
        int rows = 0;
        Money total;
        while (q.next()) {
            ++rows;
            EXPECT_TRUE(t.contains(q.value(0).toString())) << q.value(0).toString().toStdString();
            EXPECT_TRUE(t.contains(Money::fromSql(q.value(1)).toGrouped()));
            total += Money::fromSql(q.value(1));
        }
        EXPECT_GT(rows, 0);
        EXPECT_TRUE(t.contains(QStringLiteral("합계")));
        EXPECT_TRUE(t.contains(total.toGrouped())) << total.toGrouped().toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("%1명").arg(rows))) << run.out.toStdString();
    }
}

TEST_F(InsuranceCommand, RefusalsExitOneAndBadUsageTwo)
{
    // A year without payroll is refused and leaves no file.
    CtlRun run = runZezectl({"insurance", dir(), "--year", "2025", "--kind", "health", "--pdf",
                             pdf("none")});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("해당하는 사원이 없으므로 출력을 종료합니다.")))
        << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf("none")));

    // Never over the workplace's own files, nor over a file it did not write without --force.
    run = runZezectl({"insurance", dir(), "--year", "2026", "--kind", "health", "--pdf",
                      dir() + "/DATA/ZEZE.MDB", "--force"});
    EXPECT_EQ(run.code, 1);
    const QString foreign = tmp->path() + "/notes.pdf";
    {
        QFile f(foreign);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("mine");
    }
    run = runZezectl({"insurance", dir(), "--year", "2026", "--kind", "health", "--pdf", foreign});
    EXPECT_EQ(run.code, 1);
    QFile kept(foreign);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "mine");

    const struct {
        QStringList args;
        const char *says;
    } usage[] = {
        {{"--year", "201", "--kind", "health", "--pdf", pdf()}, "올바른 연도가 아닙니다."},
        {{"--year", "20a6", "--kind", "health", "--pdf", pdf()}, "올바른 연도가 아닙니다."},
        {{"--year", "3000", "--kind", "health", "--pdf", pdf()}, "올바른 연도가 아닙니다."},
        {{"--year", "2026", "--kind", "dental", "--pdf", pdf()}, "dental"},
        {{"--year", "2026", "--pdf", pdf()}, "--kind"},
        {{"--kind", "health", "--pdf", pdf()}, "--year"},
        {{"--year", "2026", "--kind", "health"}, "--pdf"},
        {{"--year", "2026", "--year", "2025", "--kind", "health", "--pdf", pdf()}, "--year"},
    };
    for (const auto &u : usage) {
        SCOPED_TRACE(u.args.join(' ').toStdString());
        run = runZezectl(QStringList{"insurance", dir()} + u.args);
        EXPECT_EQ(run.code, 2);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(u.says))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("zezectl insurance")) << run.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(pdf()));
}

}  // namespace
