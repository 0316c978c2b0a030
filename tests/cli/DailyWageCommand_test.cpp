#include "data/IniFile.h"
#include "data/TdmZeze.h"
#include "support/Zezectl.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// zezectl dailywage on the sample workplace: the month's daily workers paid, exit 0 only when
// done, and a refusal said with exit 1 and nothing written.
TEST(DailyWageCommand, PaysTheSampleMonthAndRefusesWhatItCannotDo)
{
    QTemporaryDir tmp;
    const QString dir = tmp.path() + "/work";
    ASSERT_EQ(runZezectl({"init", dir, "--sample"}).code, 0);

    const CtlRun done = runZezectl({"dailywage", dir, "--month", "2026-11"});
    ASSERT_EQ(done.code, 0) << done.err.toStdString();
    EXPECT_TRUE(done.out.contains(QStringLiteral("2026-11월분 일용 노무비를 계산했습니다 "
                                                 "(2026-11-01 ~ 2026-11-30, 3명).")))
        << done.out.toStdString();
    {
        TdmZeze dm(dir);
        ASSERT_TRUE(dm.open().ok());
        QSqlQuery q = dm.qryOpen("select count(*), sum(N) from Payil where PayMonth = '2026-11'");
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 3);
        EXPECT_GT(q.value(1).toLongLong(), 0);
    }

    const struct {
        QStringList args;
        int code;
        QString err;
    } refusals[] = {
        {{"dailywage", dir, "--month", "2026-10"}, 1,
         QStringLiteral("계산할 사원의 근태정보를 먼저 입력해 주세요.")},
        {{"dailywage", dir}, 2, QStringLiteral("프로그램 폴더와 대상 년월(--month)이 필요합니다.")},
        {{"dailywage", dir, "--month", "2026-13"}, 2, QString()},
        {{"dailywage", tmp.path() + "/none", "--month", "2026-11"}, 1, QString()},
    };
    for (const auto &r : refusals) {
        const CtlRun run = runZezectl(r.args);
        EXPECT_EQ(run.code, r.code) << r.args.join(' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty()) << r.args.join(' ').toStdString();
        if (!r.err.isEmpty())
            EXPECT_TRUE(run.err.contains(r.err)) << run.err.toStdString();
    }

    // A period day that is not a number is refused, naming the key, and the paid rows stay.
    {
        IniFile telva(TdmZeze(dir).settingsPath());
        ASSERT_TRUE(telva.writeStr(QStringLiteral("SetCompany"), QStringLiteral("Line1Day"),
                                   QStringLiteral("abc")));
    }
    const CtlRun bad = runZezectl({"dailywage", dir, "--month", "2026-11"});
    EXPECT_EQ(bad.code, 1);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("Line1Day"))) << bad.err.toStdString();
    TdmZeze dm(dir);
    ASSERT_TRUE(dm.open().ok());
    QSqlQuery q = dm.qryOpen("select count(*) from Payil where PayMonth = '2026-11'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 3);
}
