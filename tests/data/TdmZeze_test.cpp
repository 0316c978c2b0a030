/*
 * Exercises TdmZeze on databases that ZezeFolder builds for the purpose. Each fixture test starts
 * with a freshly seeded folder and a module opened on it, calls the module, and mostly reads the
 * tables back through that same module to see what was stored. The tests go from bound queries and
 * transactions through look-ups and slot resets to the settings file. The last one does without
 * the fixture and keeps two modules open side by side.
 */
#include "ZezeFixture.h"

#include "data/DbError.h"

namespace {

class TdmZezeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The update has no where clause, so both slots start with values a reset must change:
        // Rate1 is 150 and ends at 100, GuTax is 3 and ends at 1. Group 02 carries 자녀 under two
        // codes, which CodeLookUps needs for its ambiguous name.
        folder.standard({
            suDangRow(QStringLiteral("N07"), QStringLiteral("가족수당"), QStringLiteral("1")),
            suDangRow(QStringLiteral("G07"), QStringLiteral("조합비"), QStringLiteral("2")),
            QStringLiteral("update SuDang set GuType = '3', Tong = '1', vMoney = 50000, WorkDay = 1,"
                           " MinDay1 = 1, MinDay2 = 1, MinDay3 = 1, MinTime = 1, ExtTime = 1,"
                           " NigTime = 1, HolTime = 1, HETime = 1, HNTime = 1, Rate1 = 150,"
                           " Money1 = 7, GuTax = '3', TaxHando = 100000"),
            QStringLiteral("insert into Force (EmpNo, Code, Keum) values ('0001', 'N07', 123450)"),
            QStringLiteral("insert into Force (EmpNo, Code, Keum) values ('0001', 'G07', '1234.5')"),
            QStringLiteral("insert into INSACODE values ('02', '01', '배우자')"),
            QStringLiteral("insert into INSACODE values ('02', '02', '자녀')"),
            QStringLiteral("insert into INSACODE values ('02', '03', '자녀')"),
            QStringLiteral("insert into INSACODE values ('03', '01', '자녀')"),
            QStringLiteral("insert into JikJong (JikNo, JikName, PayType) values ('01', '사무직', '03')"),
            QStringLiteral("insert into HoBong (HoBongNo, HoBongName) values ('05', '5호봉')"),
            QStringLiteral("insert into Com (\"상호\") values ('(주)한빛상사')"),
        });
        // Opened only once the rows are in, so whatever the module reads on opening includes them.
        dm = folder.openModule();
    }

    // Gives the first column of the first row as a number, so it serves for single values as well
    // as counts. No row at all gives -1, which keeps a missing row apart from a stored 0.
    int count(const QString &sql)
    {
        QSqlQuery q = dm->qryOpen(sql);
        return q.next() ? q.value(0).toInt() : -1;
    }

    // Declared before dm, so that the module is destroyed first, while its folder still exists.
    ZezeFolder folder;
    std::unique_ptr<TdmZeze> dm;
};

TEST_F(TdmZezeTest, ScratchQueriesBindValuesAndRaiseDbError)
{
    // Spliced into the statement, the quote would end the literal and the rest would run as a
    // drop. Bound, it must come back character for character.
    const QString hostile = QStringLiteral("x'); drop table SaWon; --");
    EXPECT_EQ(dm->qryExec(QStringLiteral("insert into Dept (DeptNo, DeptName) values (?, ?)"),
                          {QStringLiteral("01"), hostile}),
              1);
    QSqlQuery q = dm->qryOpen(QStringLiteral("select DeptName from Dept where DeptNo = ?"),
                              {QStringLiteral("01")});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), hostile);
    EXPECT_EQ(count(QStringLiteral("select count(*) from SaWon")), 0);  // still there

    // Caught by hand rather than with EXPECT_THROW because the error's contents matter: the
    // driver's own text and the exact statement that failed.
    try {
        dm->qryOpen(QStringLiteral("select * from NoSuchTable"));
        FAIL() << "no error raised";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.driverText().contains(QStringLiteral("NoSuchTable"))) << e.what();
        EXPECT_EQ(e.sql(), QStringLiteral("select * from NoSuchTable"));
    }
    EXPECT_THROW(dm->qryExec(QStringLiteral("update Dept set Nope = 1")), DbError);
}

TEST_F(TdmZezeTest, TransactionsBeginOnlyWhenNoneIsOpen)
{
    EXPECT_FALSE(dm->inTransaction());
    EXPECT_TRUE(dm->beginUnlessOpen());
    EXPECT_FALSE(dm->beginUnlessOpen());  // nested: joins the open one
    dm->qryExec(QStringLiteral("insert into Dept (DeptNo, DeptName) values ('01', '총무부')"));
    // One rollback ends the transaction although beginUnlessOpen was called twice: calls are not
    // counted, and only the one that returned true opened anything.
    dm->rollback();
    EXPECT_FALSE(dm->inTransaction());
    EXPECT_EQ(count(QStringLiteral("select count(*) from Dept")), 0);

    EXPECT_TRUE(dm->beginUnlessOpen());
    dm->qryExec(QStringLiteral("insert into Dept (DeptNo, DeptName) values ('02', '영업부')"));
    dm->commit();
    EXPECT_FALSE(dm->inTransaction());
    dm->rollback();  // nothing open: nothing happens
    EXPECT_EQ(count(QStringLiteral("select count(*) from Dept")), 1);
}

TEST_F(TdmZezeTest, GuardRollsBackWhatItBeganUnlessCommitted)
{
    try {
        // The second insert throws, so commit is never reached. Leaving the block destroys the
        // guard, which takes the first insert back too, and Dept is empty again.
        TransactionGuard tx(*dm);
        EXPECT_TRUE(tx.began());
        dm->qryExec(QStringLiteral("insert into Dept (DeptNo, DeptName) values ('01', '총무부')"));
        dm->qryExec(QStringLiteral("insert into Nowhere values (1)"));
        tx.commit();
    } catch (const DbError &) {
    }
    EXPECT_FALSE(dm->inTransaction());
    EXPECT_EQ(count(QStringLiteral("select count(*) from Dept")), 0);

    // Inside an outer transaction the guard leaves the decision to the outer one.
    dm->beginUnlessOpen();
    {
        // This guard is never committed, yet its row survives: having begun nothing, it rolls
        // nothing back when destroyed.
        TransactionGuard inner(*dm);
        EXPECT_FALSE(inner.began());
        dm->qryExec(QStringLiteral("insert into Dept (DeptNo, DeptName) values ('02', '영업부')"));
    }
    EXPECT_TRUE(dm->inTransaction());
    dm->commit();
    {
        TransactionGuard tx(*dm);
        dm->qryExec(QStringLiteral("insert into Dept (DeptNo, DeptName) values ('03', '생산부')"));
        tx.commit();
    }
    // Row 02 came from the outer commit and row 03 from the guard's own.
    EXPECT_EQ(count(QStringLiteral("select count(*) from Dept")), 2);
}

TEST_F(TdmZezeTest, CloseRollsBackAnOpenTransaction)
{
    dm->beginUnlessOpen();
    dm->qryExec(QStringLiteral("insert into Dept (DeptNo, DeptName) values ('01', '총무부')"));
    // Reset before reopening: a plain assignment would open the new module while the old one still
    // held its transaction.
    dm.reset();
    dm = folder.openModule();
    EXPECT_EQ(count(QStringLiteral("select count(*) from Dept")), 0);
}

TEST_F(TdmZezeTest, ForceSu)
{
    // Amounts are exact to four decimals: 1234.5 won is 12345000 units, 10000 to the won. A code
    // or an employee without a Force row gives zero, not an error.
    EXPECT_EQ(dm->forceSu(QStringLiteral("0001"), QStringLiteral("N07")), Money::won(123450));
    EXPECT_EQ(dm->forceSu(QStringLiteral("0001"), QStringLiteral("G07")),
              Money::fromUnits(12345000));
    EXPECT_EQ(dm->forceSu(QStringLiteral("0001"), QStringLiteral("N01")), Money());
    EXPECT_EQ(dm->forceSu(QStringLiteral("0002"), QStringLiteral("N07")), Money());
}

TEST_F(TdmZezeTest, CodeLookUps)
{
    // A name is searched within its group only, and must be unique there: 자녀 is ambiguous in 02
    // but gives 01 in 03.
    const struct {
        const char *gubn, *name, *code;
    } byName[] = {
        {"02", "배우자", "01"},
        {"02", "자녀", ""},  // two codes carry that name
        {"03", "자녀", "01"},
        {"02", "없음", ""},
    };
    for (const auto &c : byName)
        EXPECT_EQ(dm->getZezeCode(QString::fromUtf8(c.gubn), QString::fromUtf8(c.name)),
                  QString::fromUtf8(c.code))
            << c.gubn << " " << c.name;

    // From code to name there is no ambiguity, so 02/02 gives 자녀 even though 01 to 03 share the
    // group. An unknown code or group gives an empty string.
    EXPECT_EQ(dm->getZezeName(QStringLiteral("02"), QStringLiteral("02")), QStringLiteral("자녀"));
    EXPECT_EQ(dm->getZezeName(QStringLiteral("02"), QStringLiteral("09")), QString());
    EXPECT_EQ(dm->getZezeName(QStringLiteral("04"), QStringLiteral("01")), QString());

    EXPECT_EQ(dm->JikNoToPayType(QStringLiteral("01")), QStringLiteral("03"));
    EXPECT_EQ(dm->JikNoToPayType(QStringLiteral("1")), QString());  // exact match only
    EXPECT_EQ(dm->getHobongName(QStringLiteral("05")), QStringLiteral("5호봉"));
    EXPECT_EQ(dm->getHobongName(QStringLiteral("06")), QString());
    EXPECT_EQ(dm->codeToName(QStringLiteral("SuDang"), QStringLiteral("SuGongNo"),
                             QStringLiteral("G07"), QStringLiteral("SuGongName")),
              QStringLiteral("조합비"));

    EXPECT_EQ(dm->getComName(QStringLiteral("상호")), QStringLiteral("(주)한빛상사"));
    // With no row left in Com the name is empty; no DbError is raised.
    dm->qryExec(QStringLiteral("delete from Com"));
    EXPECT_EQ(dm->getComName(QStringLiteral("상호")), QString());
}

TEST_F(TdmZezeTest, ReturnNamesReportsTheTableOnFailure)
{
    // The old entry shows that the list is replaced, not appended to. The months are inserted in
    // reverse, so their order in the result comes from the last argument.
    QStringList list{QStringLiteral("old")};
    dm->qryExec(QStringLiteral("insert into PayMonth values ('2005-02'), ('2005-01')"));
    EXPECT_EQ(dm->ReturnNames(QStringLiteral("PayMonth"), QStringLiteral("rMonth"), list,
                              QStringLiteral("rMonth")),
              QString());
    EXPECT_EQ(list, (QStringList{QStringLiteral("2005-01"), QStringLiteral("2005-02")}));

    // Here the failure comes back as a message instead of a DbError, and the list is emptied so
    // that the earlier months cannot pass for a result.
    EXPECT_EQ(dm->ReturnNames(QStringLiteral("PayMonthX"), QStringLiteral("rMonth"), list,
                              QStringLiteral("rMonth")),
              QStringLiteral("PayMonthX 사용중 에러발생"));
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(TdmZezeTest, InitTblSuGongResetsTheSlotAndChoosesGubun)
{
    const struct {
        const char *slot;
        const char *gubun;
    } cases[] = {{"G07", "2"}, {"N07", "1"}, {"g07", "2"}};
    for (const auto &c : cases) {
        // Renames the slot to the spelling under test, so the third case turns G07 into g07. Gubun
        // becomes 9, which no case expects, so the right value can only come from initTblSuGong.
        dm->qryExec(QStringLiteral("update SuDang set SuGongNo = ?, Gubun = '9' where upper(SuGongNo) = upper(?)"),
                    {QString::fromUtf8(c.slot), QString::fromUtf8(c.slot)});
        dm->initTblSuGong(QString::fromUtf8(c.slot));
        QSqlQuery q = dm->qryOpen(
            QStringLiteral("select SuGongName, Gubun, GuType, Tong, vMoney, WorkDay, MinDay1, MinDay2,"
                           " MinDay3, MinTime, ExtTime, NigTime, HolTime, HETime, HNTime, Rate1,"
                           " Money1, GuTax, TaxHando from SuDang where SuGongNo = ?"),
            {QString::fromUtf8(c.slot)});
        ASSERT_TRUE(q.next()) << c.slot;
        EXPECT_FALSE(q.value(0).isNull()) << c.slot;  // an empty name, not NULL
        EXPECT_EQ(q.value(0).toString(), QString()) << c.slot;
        EXPECT_EQ(q.value(1).toString(), QString::fromUtf8(c.gubun)) << c.slot;
        EXPECT_EQ(q.value(2).toString(), QStringLiteral("1"));
        EXPECT_EQ(q.value(3).toString(), QStringLiteral("0"));
        EXPECT_EQ(q.value(4).toInt(), 0);
        // Columns 5 to 14 of the select are the flags from WorkDay to HNTime; changing the select
        // list means changing these positions.
        for (int i = 5; i <= 14; ++i)
            EXPECT_EQ(q.value(i).toInt(), 0) << c.slot << " column " << i;
        EXPECT_EQ(q.value(15).toDouble(), 100.0);
        EXPECT_EQ(q.value(16).toInt(), 0);
        EXPECT_EQ(q.value(17).toString(), QStringLiteral("1"));
        EXPECT_EQ(q.value(18).toInt(), 0);
    }
    // Another slot is left alone, and a reset slot leaves the item lists.
    EXPECT_EQ(count(QStringLiteral("select count(*) from SuDang where trim(SuGongName) <> ''")), 0);
    // The cache is examined after a reload, when both slots have lost their names.
    dm->ReGetSuGong();
    EXPECT_TRUE(dm->caches().AllowanceCache.isEmpty());
}

TEST_F(TdmZezeTest, InitTblSuGongSetsEveryYesNoColumnToNo)
{
    // Taken from the table itself, so a yes/no column added later is covered as well.
    QStringList yesNo;
    // Each engine describes its columns in its own catalogue. The server folds unquoted names to
    // lower case, hence 'sudang' here and the case-insensitive checks below.
    QSqlQuery info = dm->qryOpen(
        engineOf(dm->ZezeConn()) == SqlEngine::File
            ? QStringLiteral("select name from pragma_table_info('SuDang') where type = 'INTEGER'")
            : QStringLiteral("select column_name from information_schema.columns where table_schema = "
                             "current_schema() and table_name = 'sudang' and data_type = 'bigint' "
                             "and column_name <> 'rowid'"));  // the server's row number is no yes/no
    while (info.next())
        yesNo << info.value(0).toString();
    // Without these checks an empty list would let both loops pass having tested nothing.
    ASSERT_TRUE(yesNo.contains(QStringLiteral("ynGoYong"), Qt::CaseInsensitive));
    ASSERT_TRUE(yesNo.contains(QStringLiteral("ynHour"), Qt::CaseInsensitive));
    // A column name cannot be bound as a value, so it is put into the text; it comes from the
    // catalogue. Starting every flag at 1 makes the later 0 the work of the reset.
    for (const QString &column : yesNo)
        dm->qryExec(QStringLiteral("update SuDang set %1 = 1 where SuGongNo = 'N07'").arg(column));

    dm->initTblSuGong(QStringLiteral("N07"));
    for (const QString &column : yesNo)
        EXPECT_EQ(count(QStringLiteral("select %1 from SuDang where SuGongNo = 'N07'").arg(column)), 0)
            << column.toStdString();
}

TEST_F(TdmZezeTest, UpdateBooleanAndInitField0)
{
    dm->qryExec(QStringLiteral("update SuDang set MinDay1 = 0, MinDay2 = 0, MinDay3 = 0"));
    // The number picks the column: 2 means MinDay2, so the sum below is 0 * 100 + 1 * 10 + 0 = 10.
    // Only 1 to 3 have a column, and 4 throws.
    dm->UpdateBoolean(QStringLiteral("N07"), 2, true);
    EXPECT_EQ(count(QStringLiteral("select MinDay1 * 100 + MinDay2 * 10 + MinDay3 from SuDang where SuGongNo = 'N07'")), 10);
    EXPECT_EQ(count(QStringLiteral("select MinDay2 from SuDang where SuGongNo = 'G07'")), 0);
    dm->UpdateBoolean(QStringLiteral("N07"), 2, false);
    EXPECT_EQ(count(QStringLiteral("select MinDay2 from SuDang where SuGongNo = 'N07'")), 0);
    EXPECT_THROW(dm->UpdateBoolean(QStringLiteral("N07"), 4, true), std::out_of_range);

    dm->qryExec(QStringLiteral("update JikJong set N05 = '1'"));
    dm->qryExec(QStringLiteral("insert into JikJong (JikNo, JikName, N05) values ('02', '생산직', '1')"));
    // Clears the column in every row: 01 from SetUp and 02 from the line above, hence 2.
    dm->InitField0(QStringLiteral("JikJong"), QStringLiteral("N05"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from JikJong where N05 = '0'")), 2);
}

TEST_F(TdmZezeTest, SettingsFileBesideTheProgram)
{
    // Nothing has been written yet, so the caller's default comes back.
    EXPECT_EQ(dm->iniReadStr(QStringLiteral("SetCompany"), QStringLiteral("LawKuk"), QStringLiteral("4.5")),
              QStringLiteral("4.5"));
    EXPECT_TRUE(dm->iniWriteStr(QStringLiteral("SetCompany"), QStringLiteral("MonDay"), QStringLiteral("25")));
    EXPECT_TRUE(dm->iniWriteStr(QStringLiteral("SetCompany"), QStringLiteral("ynLawGo"), QStringLiteral("1")));
    EXPECT_TRUE(QFile::exists(folder.program() + QStringLiteral("telva.ini")));
    // Section and key are found whatever their letter case; a miss would give the default 5
    // instead of 25.
    EXPECT_EQ(dm->iniReadInt(QStringLiteral("setcompany"), QStringLiteral("monday"), 5), 25);
    EXPECT_TRUE(dm->iniReadBool(QStringLiteral("SetCompany"), QStringLiteral("ynLawGo"), false));
    EXPECT_FALSE(dm->iniReadBool(QStringLiteral("SetCompany"), QStringLiteral("ynLawKuk"), false));
}

TEST(TdmZezeInstances, SeveralModulesLiveInOneProcess)
{
    ZezeFolder a, b;
    a.standard({QStringLiteral("insert into Dept values ('01', '총무부')")});
    b.standard();
    auto first = a.openModule();
    auto second = b.openModule();
    // Qt keeps connections in one registry for the whole process, keyed by name, so two modules
    // sharing a name would disturb each other.
    EXPECT_NE(first->ZezeConn().connectionName(), second->ZezeConn().connectionName());
    EXPECT_EQ(first->caches().DeptCache.size(), 1);
    EXPECT_EQ(second->caches().DeptCache.size(), 0);
    // Closing one module must leave the other's connection open.
    first.reset();
    EXPECT_TRUE(second->isOpen());
}

} // namespace
