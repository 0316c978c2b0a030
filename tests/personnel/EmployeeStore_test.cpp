/*
 * Saves, reads and deletes employee rows in a workplace database and checks what ends up in SaWon,
 * in the photo folder and in the transaction state. The fixture tests take an entry that passes,
 * change the fields under test and save it through a helper that answers the overwrite question
 * and records it. They then read the row back, as a rule with SQL of their own. The last two tests
 * need no database and cover the entry checks and the stored form of a date.
 */
#include "personnel/EmployeeStore.h"
#include "personnel/JobDefaults.h"

#include "data/DateRoutines.h"
#include "data/DbError.h"
#include "support/Workplace.h"

#include <QFile>
#include <QSqlRecord>
#include <gtest/gtest.h>

namespace {

Money won(std::int64_t w) { return Money::won(w); }

// A fresh workplace (job type 01, pay steps 00 to 30, the default items) and the store on it.
class EmployeeStoreTest : public ::testing::Test {
protected:
    Workplace w;
    // Initialised from w, so w has to stay declared above it: members are built in order of
    // declaration and destroyed in reverse.
    EmployeeStore store{*w.dm, w.dir.path()};
    QStringList asked;  // stored names the overwrite question was asked with

    // An entry that passes every check.
    static EmployeeSaveEntry entry(const QString &empNo, const QString &name)
    {
        EmployeeSaveEntry e;
        e.fields.EmpNo = empNo;
        e.fields.EmpName = name;
        e.fields.InDate = "2024-03-01";
        e.fields.OutDate = emptyMaskedDate();
        e.fields.JuminNo = "800101-1234567";
        e.fields.JikNo = "01";
        e.fields.Gibon = won(2000000);
        e.fields.GongFamNo = 1;
        return e;
    }
    // Gives the overwrite question a fixed reply and notes the name it was asked with, so a test
    // can tell whether and how often it came. The default yes lets a test save one number
    // repeatedly.
    EmployeeStore::SaveResult save(const EmployeeSaveEntry &e, bool answer = true)
    {
        return store.save(e, [&](const QString &storedName) {
            asked << storedName;
            return answer;
        });
    }
    QVariant column(const QString &empNo, const QString &name) const
    {
        return w.value(QStringLiteral("select %1 from SaWon where EmpNo = ?").arg(name), {empNo});
    }
    // The whole row as name=value pairs, so comparing it before and after a refused or failed save
    // shows a change in whichever column. An unknown number gives an empty string.
    QString row(const QString &empNo) const
    {
        QSqlQuery q(w.dm->ZezeConn());
        q.prepare("select * from SaWon where EmpNo = ?");
        q.addBindValue(empNo);
        q.exec();
        QStringList cells;
        if (q.next()) {
            for (int i = 0; i < q.record().count(); ++i)
                cells << q.record().fieldName(i) + "=" + q.value(i).toString();
        }
        return cells.join('|');
    }
};

TEST_F(EmployeeStoreTest, ANewNumberIsAppendedWithoutAQuestion)
{
    EmployeeSaveEntry e = entry("0012", "홍길동");
    e.fields.Addr1 = "서울특별시 중구";
    e.fields.LawKuk = won(90000);
    // Replaces the mask that entry() fills in, so the save itself has to turn the empty string
    // into the blank mask.
    e.fields.OutDate = "";
    EXPECT_EQ(save(e), EmployeeStore::SaveResult::Appended);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(column("0012", "EmpName").toString(), "홍길동");
    EXPECT_EQ(column("0012", "Addr1").toString(), "서울특별시 중구");
    EXPECT_EQ(Money::fromSql(column("0012", "LawKuk")), won(90000));
    EXPECT_EQ(Money::fromSql(column("0012", "Gibon")), won(2000000));
    // The empty leaving date is stored in the form every screen takes for "in service".
    EXPECT_EQ(column("0012", "OutDate").toString(), "    -  -  ");
    EXPECT_FALSE(w.dm->inTransaction());
}

TEST_F(EmployeeStoreTest, AStoredNumberIsAlwaysAskedAndNoChangesNothing)
{
    save(entry("0012", "홍길동"));
    const QString before = row("0012");

    EmployeeSaveEntry changed = entry("0012", "김철수");
    changed.fields.Gibon = won(3000000);
    EXPECT_EQ(save(changed, false), EmployeeStore::SaveResult::Refused);
    // The question carries the stored name, not the 김철수 of the entry being saved.
    EXPECT_EQ(asked, QStringList{"홍길동"});
    EXPECT_EQ(row("0012"), before);
    EXPECT_FALSE(w.dm->inTransaction());

    // Saving the very same values asks again.
    EXPECT_EQ(save(entry("0012", "홍길동"), true), EmployeeStore::SaveResult::Overwritten);
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(save(changed, true), EmployeeStore::SaveResult::Overwritten);
    EXPECT_EQ(column("0012", "EmpName").toString(), "김철수");
    EXPECT_EQ(w.count("select count(*) from SaWon where EmpNo = '0012'"), 1);
    EXPECT_EQ(overwriteQuestion("0012", "홍길동"),
              "사원코드 0012번에는 홍길동사원이 존재합니다.\r덮어쓰시겠습니까?");
}

TEST_F(EmployeeStoreTest, FamilyCountFromDependantsAndChildren)
{
    struct Case { int gong, child, fam; };
    // The family count is the dependants plus the children after the first: 3 and 2 give 3 + 1 =
    // 4, 1 and 4 give 1 + 3 = 4. One child adds nothing, and no child must not subtract one, so 3
    // and 0 stay 3.
    const Case cases[] = {{3, 2, 4}, {3, 1, 3}, {3, 0, 3}, {1, 4, 4}, {2, 2, 3}};
    for (const Case &c : cases) {
        EXPECT_EQ(famNo(c.gong, c.child), c.fam) << c.gong << "+" << c.child;
        EmployeeSaveEntry e = entry("0001", "가족");
        e.fields.GongFamNo = c.gong;
        e.fields.ChildFamNo = c.child;
        e.fields.FamNo = 99;  // what the screen showed is not what is stored
        // The number is reused, so from the second case on this is an overwrite and the new count
        // has to replace the one stored before.
        save(e);
        EXPECT_EQ(column("0001", "FamNo").toInt(), c.fam);
        EXPECT_EQ(column("0001", "ChildFamNo").toInt(), c.child);
    }
}

TEST_F(EmployeeStoreTest, PayStepLineAndCodeBothWays)
{
    struct Case { int line; const char *code; };
    for (const Case &c : {Case{0, "00"}, Case{9, "09"}, Case{12, "12"}, Case{7, "07"}}) {
        EXPECT_EQ(hobongCode(c.line), c.code);
        EXPECT_EQ(hobongLine(c.code), c.line);
        EmployeeSaveEntry e = entry("0003", "호봉");
        e.hobongLine = c.line;
        save(e);
        EXPECT_EQ(column("0003", "HobongNo").toString(), c.code);
    }
    EXPECT_EQ(hobongLine(""), -1);
    EXPECT_EQ(hobongLine("  "), -1);

    // Without a chosen line the stored step stays.
    save(entry("0003", "호봉"));
    EXPECT_EQ(column("0003", "HobongNo").toString(), "07");
}

TEST_F(EmployeeStoreTest, ItemFlagsOfListedItemsOnly)
{
    const auto &allowances = w.dm->caches().AllowanceCache;
    const auto &deductions = w.dm->caches().DeductionCache;
    ASSERT_GE(allowances.size(), 2);
    ASSERT_LT(deductions.size(), 10);  // G10 has no name and so no line
    save(entry("0005", "항목"));
    // G10 has no line through which a save could set it, so SQL does. Both flags start at 1 so
    // that a save clearing them would show.
    w.dm->qryExec("update SaWon set G10 = '1', " + allowances.codeAt(0) + " = '1' where EmpNo = '0005'");

    // Lists without lines (a cleared screen) leave every flag as it is.
    save(entry("0005", "항목"));
    EXPECT_EQ(column("0005", allowances.codeAt(0)).toString(), "1");

    EmployeeSaveEntry e = entry("0005", "항목");
    // The lists run parallel to the caches: flag i belongs to codeAt(i). Once a list has lines,
    // its false entries are written as 0, which is how the first allowance goes from 1 to 0.
    e.allowances = QList<bool>(allowances.size(), false);
    e.allowances[1] = true;
    e.deductions = QList<bool>(deductions.size(), false);
    e.deductions[0] = true;
    save(e);
    EXPECT_EQ(column("0005", allowances.codeAt(0)).toString(), "0");
    EXPECT_EQ(column("0005", allowances.codeAt(1)).toString(), "1");
    EXPECT_EQ(column("0005", allowances.codeAt(2)).toString(), "0");
    EXPECT_EQ(column("0005", deductions.codeAt(0)).toString(), "1");
    EXPECT_EQ(column("0005", "G10").toString(), "1");
}

TEST_F(EmployeeStoreTest, PhotoWrittenAsPicEmpNoOnlyWhenChanged)
{
    QString written;
    EmployeeSaveEntry e = entry("0012", "사진");
    e.picChanged = true;
    e.writePhoto = [&](const QString &file) {
        written = file;
        QFile f(file);
        // True only if the file opened and took the four bytes of "jpeg". QFile creates no
        // folders, so pic has to exist by the time the callback runs.
        return f.open(QIODevice::WriteOnly) && f.write("jpeg") == 4;
    };
    save(e);
    EXPECT_EQ(written, QDir(w.dir.path()).filePath("pic/0012.jpg"));
    EXPECT_TRUE(QFile::exists(written));
    EXPECT_EQ(column("0012", "Picture").toString(), "pic/0012.jpg");

    // Unchanged: Picture keeps whatever it holds, and no file is written.
    w.dm->qryExec("update SaWon set Picture = 'C:\\Zeze\\pic\\0012.jpg' where EmpNo = '0012'");
    written.clear();
    EmployeeSaveEntry unchanged = entry("0012", "사진");
    // The callback is supplied although nothing changed; without it, finding written empty would
    // prove nothing.
    unchanged.writePhoto = e.writePhoto;
    save(unchanged);
    EXPECT_TRUE(written.isEmpty());
    EXPECT_EQ(column("0012", "Picture").toString(), "C:\\Zeze\\pic\\0012.jpg");

    // Changed to no photo: Picture is emptied, the file stays.
    EmployeeSaveEntry removed = entry("0012", "사진");
    // A changed picture with no writePhoto callback is how an entry says that the photo was
    // removed.
    removed.picChanged = true;
    save(removed);
    EXPECT_EQ(column("0012", "Picture").toString(), "");
    EXPECT_TRUE(QFile::exists(QDir(w.dir.path()).filePath("pic/0012.jpg")));
}

TEST_F(EmployeeStoreTest, AFailedPhotoFailsTheWholeSave)
{
    save(entry("0012", "홍길동"));
    const QString before = row("0012");
    EmployeeSaveEntry e = entry("0012", "김철수");
    e.picChanged = true;
    // The callback reports failure by returning false, and the save turns that into a DbError. The
    // new name must not be stored either.
    e.writePhoto = [](const QString &) { return false; };
    EXPECT_THROW(save(e), DbError);
    EXPECT_EQ(row("0012"), before);
    EXPECT_FALSE(w.dm->inTransaction());
}

TEST_F(EmployeeStoreTest, JoinsAnOpenTransactionAndEndsIt)
{
    ASSERT_TRUE(w.dm->beginUnlessOpen());
    // This stands for unfinished work of a caller. The save commits it together with the employee,
    // so the caller cannot roll it back afterwards.
    w.dm->qryExec("insert into Dept (DeptNo, DeptName) values ('09', '영업')");
    save(entry("0012", "홍길동"));
    EXPECT_FALSE(w.dm->inTransaction());
    EXPECT_EQ(w.count("select count(*) from Dept where DeptNo = '09'"), 1);

    // A refusal rolls back what the caller had begun as well.
    ASSERT_TRUE(w.dm->beginUnlessOpen());
    w.dm->qryExec("insert into Dept (DeptNo, DeptName) values ('10', '연구')");
    // 0012 is stored by now, so the question comes up, and the no ends the transaction with a
    // rollback.
    save(entry("0012", "홍길동"), false);
    EXPECT_FALSE(w.dm->inTransaction());
    EXPECT_EQ(w.count("select count(*) from Dept where DeptNo = '10'"), 0);
}

TEST_F(EmployeeStoreTest, DeleteLeavesAttendancePayAndDetailRows)
{
    save(entry("0012", "홍길동"));
    save(entry("0013", "이순신"));
    w.dm->qryExec("insert into GunTae (GTDate, EmpNo, EmpName) values ('2025-03-04', '0012', '홍길동')");
    w.dm->qryExec("insert into Pay (PayMonth, EmpNo, Gibon) values ('2025-03', '0012', 2000000)");
    w.dm->qryExec("insert into FAMILY (EmpNo, NAME) values ('0012', '홍부')");
    // Rows of other tables that carry the number stay behind. The second employee shows that the
    // delete is limited to the number given.
    store.remove("0012");
    EXPECT_FALSE(store.exists("0012"));
    EXPECT_TRUE(store.exists("0013"));
    EXPECT_EQ(w.count("select count(*) from GunTae where EmpNo = '0012'"), 1);
    EXPECT_EQ(w.count("select count(*) from Pay where EmpNo = '0012'"), 1);
    EXPECT_EQ(w.count("select count(*) from FAMILY where EmpNo = '0012'"), 1);
}

TEST_F(EmployeeStoreTest, FindReadsTheRowBack)
{
    EmployeeSaveEntry e = entry("0012", "홍길동");
    e.fields.PostNo = "100-011";
    e.fields.Bonus = won(400);
    e.fields.mYearGub = won(2500000);
    e.fields.ChildFamNo = 2;
    e.fields.GongFamNo = 3;
    e.hobongLine = 4;
    save(e);
    const auto r = store.find("0012");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->EmpName, "홍길동");
    EXPECT_EQ(r->PostNo, "100-011");
    EXPECT_EQ(r->Bonus, won(400));
    EXPECT_EQ(r->mYearGub, won(2500000));
    EXPECT_EQ(r->FamNo, 4);
    EXPECT_EQ(r->HobongNo, "04");
    EXPECT_EQ(r->OutDate, emptyMaskedDate());
    EXPECT_FALSE(store.find("0099"));
}

TEST_F(EmployeeStoreTest, JobTypeAndPayStepDefaults)
{
    w.dm->qryExec("update JikJong set PayType = '03', Bonus = 300 where JikNo = '01'");
    w.dm->qryExec("update HoBong set Gibon = 1850000, Bonus = 400 where HoBongNo = '03'");
    EXPECT_EQ(store.payType("01"), "03");
    w.dm->qryExec("update JikJong set N02 = '1', N03 = '0', G01 = '1' where JikNo = '01'");
    const JobDefaults job = readJobDefaults(*w.dm, "01");
    EXPECT_EQ(job.bonus, won(300));
    // The flags come one per cached item in cache order, so the sizes must agree before an index
    // into one list is used on the other.
    ASSERT_EQ(job.allowances.size(), w.dm->caches().AllowanceCache.size());
    ASSERT_EQ(job.deductions.size(), w.dm->caches().DeductionCache.size());
    for (int i = 0; i < job.allowances.size(); ++i) {
        const QString code = w.dm->caches().AllowanceCache.codeAt(i);
        if (code == "N02" || code == "N03")
            EXPECT_EQ(job.allowances.at(i), code == "N02") << code.toStdString();
    }
    const auto step = store.stepPay(3);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->Gibon, won(1850000));
    EXPECT_EQ(step->Bonus, won(400));
    EXPECT_FALSE(store.stepPay(40));
}

TEST_F(EmployeeStoreTest, AJobTypeBonusThatIsTextIsRefusedNotReadAsZero)
{
    // The test needs an engine that lets text into the Bonus column. A server would reject the
    // update itself, before readJobDefaults ran.
    SKIP_ON_SERVER("the server's money column cannot hold text");
    w.dm->qryExec("update JikJong set Bonus = 'abc' where JikNo = '01'");
    EXPECT_THROW(readJobDefaults(*w.dm, "01"), DataValueError);
}

TEST(EmployeeEntryChecks, FirstFailingCheckInOrder)
{
    EmployeeSaveEntry ok;
    ok.fields.EmpName = "홍길동";
    ok.fields.EmpNo = "0012";
    ok.fields.InDate = "2024-03-01";
    ok.fields.JikNo = "01";
    struct Case {
        const char *what;
        std::function<void(EmployeeSaveEntry &)> change;
        const char *gibon, *fam;
        EntryCheck check;
    };
    // The four field cases leave both texts blank as well, so they pass only if the field is
    // checked before base pay and dependants. Base pay fails on a blank text but not on "0";
    // dependants fail on both, because the employee is counted too.
    const Case cases[] = {
        {"all given", [](EmployeeSaveEntry &) {}, "0", "1", EntryCheck::Ok},
        {"blank name", [](EmployeeSaveEntry &e) { e.fields.EmpName = "  "; }, "", "", EntryCheck::NoName},
        {"blank number", [](EmployeeSaveEntry &e) { e.fields.EmpNo = " "; }, "", "", EntryCheck::NoEmpNo},
        {"empty date", [](EmployeeSaveEntry &e) { e.fields.InDate = emptyMaskedDate(); }, "", "", EntryCheck::NoInDate},
        {"no job type", [](EmployeeSaveEntry &e) { e.fields.JikNo = ""; }, "", "", EntryCheck::NoJob},
        {"no base pay text", [](EmployeeSaveEntry &) {}, "", "1", EntryCheck::NoGibon},
        {"no dependants", [](EmployeeSaveEntry &) {}, "0", "", EntryCheck::NoFamily},
        {"dependants 0", [](EmployeeSaveEntry &) {}, "0", "0", EntryCheck::NoFamily},
    };
    for (const Case &c : cases) {
        EmployeeSaveEntry e = ok;
        c.change(e);
        EXPECT_EQ(checkEntry(e, c.gibon, c.fam), c.check) << c.what;
    }
    EXPECT_EQ(checkMessage(EntryCheck::NoFamily), "본인을 포함한 공제대상 가족수를 입력하세요.");
    EXPECT_EQ(checkMessage(EntryCheck::NoInDate), "입사일을 입력해 주세요.");
}

// A value already in the blank mask passes unchanged, as a real date does, so converting twice
// does no harm.
TEST(EmployeeDates, EmptyDatesTakeTheBlankMask)
{
    EXPECT_EQ(storedDate(""), "    -  -  ");
    EXPECT_EQ(storedDate("    -  -  "), "    -  -  ");
    EXPECT_EQ(storedDate("2025-03-31"), "2025-03-31");
}

}  // namespace
