/*
 * Runs the initialisation on an open module and compares the tables and caches with what they held
 * before. The workplace is first given values that differ from the defaults, so a reset can be
 * told from a row that was right all along. One test lets the run finish and checks the result
 * table by table. The other throws from the progress callback at one step after another and
 * expects the tables and the department cache unchanged.
 */
#include "CareWorkplace.h"

#include "data/DbError.h"
#include "data/Schema.h"
#include "data/SqlEngine.h"
#include "datacare/CareMessages.h"
#include "datacare/DataInitialisation.h"

namespace {

// A workplace with something in every table the initialisation touches or must leave alone.
struct InitWorkplace : Workplace {
    // The updates need the rows G01 and N15 and the HoBong rows of the sample to exist. G01 must
    // keep its altered values through the run, while N15 and HoBong must lose theirs.
    InitWorkplace() : Workplace(Sample)
    {
        exec("insert into ZezePass (aId, aPass, aConfirm, Name) values ('boss', 'x', 'Y', '관리')");
        exec("insert into Dept values ('77', '추가부')");
        exec("update SuDang set SuGongName = '국민연금X', vMoney = 5 where SuGongNo = 'G01'");
        exec("update SuDang set SuGongName = '옛수당', Bigo1 = 'b', Rate1 = 50, ynHour = 1 where SuGongNo = 'N15'");
        exec("update HoBong set Gibon = 1000, N05 = 7");
        exec("insert into PayMonth values ('2026-10')");
        exec("insert into PayMonthil values ('2026-10')");
        // What the run stores of how a pay was worked out goes with the pay.
        exec("insert into PayCalc (PayMonth, EmpNo, Code, Method) values ('2026-10', '0001', 'N01', 'fixed')");
        exec("insert into PayCalcMonth (PayMonth, EmpNo, PayDate) values ('2026-10', '0001', '2026-10-10')");
    }

    // Every row of a table, in rowid order, as text: its own columns, not the server's row number.
    QStringList table(const QString &name) const
    {
        QStringList columns;
        for (const Schema::ColumnInfo &c : Schema::columnInfo(dm->ZezeConn(), name))
            columns << sqlName(c.name);
        // The fixed row order lets two snapshots be compared as plain lists, with the columns of a
        // row joined by a bar.
        return rows(QStringLiteral("select %1 from %2 order by rowid").arg(columns.join(QStringLiteral(", ")), name));
    }
};

// Holds the tables that are cleared, those that are reset and those left alone, because a rollback
// has to leave all three kinds as they were.
const QStringList kAll = {"SaWon", "Pay", "PayCalc", "PayCalcMonth", "Payil", "Payilm", "Dept", "Posi", "ZezePass", "Force", "Com",
                          "HoBong", "SuDang", "JikJong", "PayMonth", "PayMonthil", "GunTae", "GaBul",
                          "Sawon2", "FAMILY", "INSACODE", "lawSo"};

TEST(DataInitialisation, LeavesEachTableAsANewWorkplace)
{
    InitWorkplace w;
    ASSERT_TRUE(w.ready());
    // Without rows here beforehand, an empty SaWon or an unchanged GunTae after the run would
    // prove nothing.
    ASSERT_GT(w.count("select count(*) from SaWon"), 0);
    ASSERT_GT(w.count("select count(*) from GunTae"), 0);
    QMap<QString, QStringList> untouched;
    for (const QString &t : {"GunTae", "GaBul", "Sawon2", "FAMILY", "INSACODE", "lawSo"})
        untouched[t] = w.table(t);
    const QStringList g01 = w.rows("select * from SuDang where SuGongNo in ('G01','G02','G03') order by SuGongNo");

    const CareResult r = DataInitialisation::run(*w.dm);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.message, CareText::kInitDone);

    for (const QString &t : {"SaWon", "Pay", "PayCalc", "PayCalcMonth", "Payil", "Payilm", "Dept", "ZezePass",
                             "Force", "PayMonth", "PayMonthil"})
        EXPECT_EQ(w.count(QStringLiteral("select count(*) from ") + t), 0) << t.toStdString();
    // One sum covers three amounts: a NULL in one of them would make the sum NULL and leave the
    // text after the last bar empty, so the 0 also shows that they are filled.
    EXPECT_EQ(w.rows("select PosiNo, PosiName, Gibon + N01 + vMoney from Posi order by rowid"),
              (QStringList{"01|대표|0", "02|이사|0", "03|전무|0", "04|상무|0", "05|부장|0", "06|공장장|0",
                           "07|과장|0", "08|팀장|0", "09|대리|0", "10|사원|0", "11|일용직|0"}));
    // Thirteen bars separate fourteen empty values: one row remains and its columns are blank.
    EXPECT_EQ(w.table("Com"), QStringList{QString(13, QLatin1Char('|'))});
    // The rows stay with their names and lose only the amounts, here the 1000 and 7 set in the
    // constructor. The count after it keeps an emptied table from passing.
    EXPECT_EQ(w.count("select count(*) from HoBong where Gibon <> 0 or N05 <> 0 or HoBongName = ''"), 0);
    EXPECT_GT(w.count("select count(*) from HoBong"), 0);
    for (auto it = untouched.cbegin(); it != untouched.cend(); ++it)
        EXPECT_EQ(w.table(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(w.rows("select * from SuDang where SuGongNo in ('G01','G02','G03') order by SuGongNo"), g01);

    // A cleared slot, a default allowance and the absence deduction, column by column.
    const QString cols = "SuGongName, Gubun, GuType, GuTax, Tong, vMoney, Rate1, Bigo1, Bigo2, TaxHando, "
                         "WorkDay, ynGoYong, ynHour, ExtTime, NigTime, HolTime, MinTime";
    // The name is empty, and the 50, 'b' and 1 set in the constructor are back to 100, a single
    // space and 0.
    EXPECT_EQ(w.rows("select " + cols + " from SuDang where SuGongNo = 'N15'"),
              QStringList{"|1|1|1|0|0|100| | |0|0|0|0|0|0|0|0"});  // Gubun kept
    EXPECT_EQ(w.rows("select " + cols + " from SuDang where SuGongNo = 'N08'"),
              QStringList{"식대보조금|1|1|3|0|0|100| | |100000|1|0|0|0|0|0|0"});
    EXPECT_EQ(w.rows("select " + cols + " from SuDang where SuGongNo = 'G04'"),
              QStringList{"결근공제|2|1|1|0|0|100| | |0|0|0|0|0|0|0|1"});
    EXPECT_EQ(w.rows("select JikNo, JikName, PayType, Bonus, Bigo, N01 || N20 || G10, HoStart from JikJong order by JikNo"),
              (QStringList{"01|일반사무직|01|0|0|000|", "02||01|0|0|000|"}));

    // The caches were read again.
    EXPECT_TRUE(w.dm->caches().DeptCache.names().isEmpty());
    EXPECT_EQ(w.dm->caches().PosiCache.names().size(), 11);
    // Neither the cleared slot N15 nor the deduction G04 appears among the names.
    EXPECT_EQ(w.dm->caches().AllowanceCache.names(),
              (QStringList{"특근수당", "시간외수당", "휴일수당", "직책수당", "월차수당", "가족수당",
                           "생리수당", "식대보조금", "교통비", "차량유지비"}));
}

// A failure at any step undoes every step before it; the caches stay as they were.
TEST(DataInitialisation, FailureAtAnyStepChangesNothing)
{
    // The same workplace serves for every failing run, which works only while each failure
    // restores it fully.
    InitWorkplace w;
    ASSERT_TRUE(w.ready());
    QMap<QString, QStringList> before;
    for (const QString &t : kAll)
        before[t] = w.table(t);
    const QStringList depts = w.dm->caches().DeptCache.names();

    QStringList steps;
    // A complete run on a workplace of its own collects the step names, so the loop below follows
    // the steps without a list kept here.
    ASSERT_TRUE(DataInitialisation::run(*Workplace(Workplace::Sample).dm, [&](const QString &t) { steps << t; }).ok);
    ASSERT_GE(steps.size(), 12);
    for (int at = 0; at < steps.size(); ++at) {
        SCOPED_TRACE(steps.at(at).toStdString() + " #" + std::to_string(at));
        int step = 0;
        // With at = 2 the first two calls return and the third throws.
        const CareResult r = DataInitialisation::run(*w.dm, [&](const QString &) {
            if (step++ == at)
                throw DbError(QStringLiteral("disk I/O error"), QStringLiteral("injected"), QStringLiteral("10"));
        });
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.message.startsWith(CareText::kInitFailed + "\r"));
        EXPECT_FALSE(w.dm->inTransaction());
        for (const QString &t : kAll)
            EXPECT_EQ(w.table(t), before[t]) << t.toStdString();
        EXPECT_EQ(w.dm->caches().DeptCache.names(), depts);
    }
}

}  // namespace
