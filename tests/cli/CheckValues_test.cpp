/*
 * Checks that `check --values` passes an untouched sample workplace and then reports cells changed
 * by direct SQL. The test and the command take turns on the database: the fixture's connection is
 * closed before each run and opened in between to make the changes. Each change that the engine
 * accepts adds one expected message, and the final count has to match them. On the server two of
 * the changes are refused on write, so fewer are expected there.
 */
#include "support/TestEngine.h"
#include "support/Workplace.h"
#include "support/Zezectl.h"

#include <gtest/gtest.h>

namespace {

// A sample workplace with cells changed as a hostile hand would: `check --values` lists each
// one as table, row, column and value, and says why; an untouched sample passes.
TEST(CheckValues, EveryBadStoredCellIsListedNamingTableRowColumnAndValue)
{
    Workplace w(Workplace::Sample);
    ASSERT_TRUE(w.ready());
    // The check takes the workplace for itself: the fixture's own connection lets go first.
    w.dm->close();
    const CtlRun clean = runZezectl({QStringLiteral("check"), w.programFolder(), QStringLiteral("--values")});
    // This run shows that what is listed later comes from the changes below and not from the
    // sample.
    EXPECT_EQ(clean.code, 0) << clean.err.toStdString();
    EXPECT_TRUE(clean.out.contains(QStringLiteral("저장된 값 검사 결과 이상이 없습니다."))) << clean.out.toStdString();

    const struct {
        const char *change;
        // Searched for as part of the output. The lawSo text stops after its opening words because
        // the rest depends on the sample's own row.
        const char *listed;
        bool textInNumber;  // the server's number columns refuse such a value on write
    } cases[] = {
        {"update SaWon set Gibon = '12a' where EmpNo = '0003'",
         "사원 자료 (사원번호 0003), 기본급 칸: '12a'은(는) 숫자가 아닙니다.", true},
        {"update SaWon set Gibon = -1 where EmpNo = '0004'",
         "사원 자료 (사원번호 0004), 기본급 칸: '-1'은(는) 0보다 작을 수 없습니다.", false},
        {"update SaWon set N01 = 'yes' where EmpNo = '0005'",
         "사원 자료 (사원번호 0005), 특근수당 칸: 'yes'은(는) 0 또는 1이어야 합니다.", false},
        {"update SaWon set InDate = '2026-11-31' where EmpNo = '0006'",
         "사원 자료 (사원번호 0006), 입사일자 칸: '2026-11-31'은(는) 올바른 날짜가 아닙니다.", false},
        {"insert into GunTae (GTDate, EmpNo, ExtTime) values ('2026-12-30', '0003', '3:99')",
         "근태 자료 (근태일자 2026-12-30, 사원번호 0003), 연장근로시간 칸: '3:99'은(는) 분이 59를 넘습니다.", false},
        {"insert into GunTae (GTDate, EmpNo, ExtTime) values ('2026-12-29', '0003', '999999:00')",
         "근태 자료 (근태일자 2026-12-29, 사원번호 0003), 연장근로시간 칸: '999999:00'은(는) 24:00을 넘는 시간입니다.", false},
        {"update lawSo set p02 = 'x' where above = (select min(above) from lawSo)",
         "간이세액표 자료 (적용일 ", true},
        {"insert into Force (EmpNo, Code, Keum) values ('0003', 'N02', -5)",
         "고정금액 자료 (사원번호 0003, 항목코드 N02), 금액 칸: '-5'은(는) 0보다 작을 수 없습니다.", false},
    };
    ASSERT_TRUE(w.dm->open().ok());
    QStringList expected;
    for (const auto &c : cases) {
        QSqlQuery q(w.dm->ZezeConn());
        const bool stored = q.exec(QString::fromUtf8(c.change));
        if (TestEngine::onServer() && c.textInNumber) {
            // The refusal is itself expected here; the value never reached the table, so the check
            // has nothing to list for it.
            EXPECT_FALSE(stored) << c.change;
            continue;
        }
        ASSERT_TRUE(stored) << c.change << ": " << q.lastError().text().toStdString();
        expected << QString::fromUtf8(c.listed);
    }
    // Closed again for the second run, for the same reason as before the first.
    w.dm->close();
    const CtlRun r = runZezectl({QStringLiteral("check"), w.programFolder(), QStringLiteral("--values")});
    EXPECT_EQ(r.code, 1);
    for (const QString &line : expected)
        EXPECT_TRUE(r.err.contains(line)) << line.toStdString() << "\nin:\n" << r.err.toStdString();
    // The total rules out extra findings: 8 on a database file, 6 on the server. A new case
    // therefore has to spoil exactly one cell.
    EXPECT_TRUE(r.err.contains(QStringLiteral("저장된 값 중 %1개가 그 칸에 맞지 않습니다.").arg(expected.size())))
        << r.err.toStdString();
}

}  // namespace
