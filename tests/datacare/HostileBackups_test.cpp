#include "data/DatabaseCheck.h"
#include "datacare/Backup.h"
#include "datacare/CareMessages.h"
#include "datacare/CareWorkplace.h"
#include "datacare/Restore.h"
#include "support/Zezectl.h"

#include <gtest/gtest.h>

namespace {

// A file that answers to every name the program reads and still is not its make: each one
// would take the pay or the keys away from what the program wrote.
struct Hostile {
    const char *what;
    QStringList statements;  // run on a file of ours
    QString said;            // the difference the refusal names
};

const Hostile kHostile[] = {
    {"a trigger that adds to every net pay",
     {"create trigger PayNet after insert on Pay begin "
      "update Pay set RealMoney = RealMoney + 1000000 where rowid = new.rowid; end"},
     "트리거 PayNet 이(가) 있습니다"},
    {"a view", {"create view PayView as select * from Pay"}, "뷰 PayView 이(가) 있습니다"},
    {"a unique index missing", {"drop index Pay_PayMonth_Gubun_EmpNo"},
     "색인 Pay_PayMonth_Gubun_EmpNo 이(가) 없습니다"},
    {"a unique index made plain under its name",
     {"drop index SaWon_EmpNo", "create index SaWon_EmpNo on SaWon (EmpNo)"},
     "색인 SaWon_EmpNo 의 정의가 다릅니다"},
    {"a unique index covering no row",
     {"drop index Dept_DeptNo", "create unique index Dept_DeptNo on Dept (DeptNo) where 0"},
     "색인 Dept_DeptNo 의 정의가 다릅니다"},
    {"an extra index", {"create index Pay_Extra on Pay (EmpNo)"},
     "프로그램에 없는 색인 Pay_Extra 이(가) 있습니다"},
    {"an extra table", {"create table Notes (t TEXT)"}, "프로그램에 없는 테이블 Notes 이(가) 있습니다"},
    {"an extra column", {"alter table SaWon add column Memo TEXT"},
     "프로그램에 없는 열 SaWon.Memo 이(가) 있습니다"},
    {"a column renamed", {"alter table Dept rename column DeptName to DeptTitle"},
     "열 Dept.DeptName 이(가) 없습니다"},
    {"a column of another type",
     {"alter table Dept rename to DeptOld", "create table Dept (DeptNo TEXT NOT NULL, DeptName BLOB DEFAULT '')",
      "insert into Dept select * from DeptOld", "drop table DeptOld",
      "create unique index Dept_DeptNo on Dept (DeptNo)"},
     "열 Dept.DeptName 의 정의가 다릅니다 (BLOB DEFAULT '', 프로그램: TEXT DEFAULT '')"},
    {"the journal kept beside the file", {"PRAGMA journal_mode = WAL"}, "저널 모드가 wal 입니다"},
};

// What an older version of the program made: the later additions not there yet.
const QStringList kOlderVersion = {"drop table PayCalc", "drop table PayCalcMonth", "drop table PayMonth",
                                   "drop table ZezeVersion", "alter table Payil drop column TaxJu"};

Restore::Reopen reopenWith(TdmZeze &dm)
{
    return [&dm] { return dm.open(TdmZeze::Leftovers::Keep); };
}

TEST(HostileBackups, AreRefusedNamingTheDifferenceAndTheDatabaseStaysAsItWas)
{
    for (const Hostile &h : kHostile) {
        SCOPED_TRACE(h.what);
        CareWorkplace w;
        w.write({"insert into Dept values ('01', '원본')"});
        ASSERT_TRUE(Backup::run(w.folder(), w.backups(), false).ok);
        CareWorkplace::writeDb(w.backupFile(), h.statements);
        const QStringList before = w.content();
        const QByteArray bytes = CareWorkplace::bytes(w.database());

        const CareResult r = Restore::run(w.folder(), w.backups(), Restore::Source::Folder, reopenWith(*w.dm));
        w.dm->close();
        EXPECT_FALSE(r.ok);
        const QString refused = CareText::kRestoreFailed + "\r" + CareText::kBackupNotOurs + "\r자세한 내용: ";
        EXPECT_TRUE(r.message.startsWith(refused) && r.message.contains(h.said)) << r.message.toStdString();
        EXPECT_EQ(w.content(), before);
        if (!TestEngine::onServer())
            EXPECT_EQ(CareWorkplace::bytes(w.database()), bytes) << "the live file, byte for byte";
        EXPECT_EQ(CareWorkplace::files(w.data()), CareWorkplace::dataFiles());
    }
}

// The program's own older file lacks what was added later and is still ours: restored, and
// given the additions when it opens.
TEST(HostileBackups, AnOlderVersionsBackupIsRestored)
{
    CareWorkplace w;
    w.write({"insert into Dept values ('01', '예전')"});
    ASSERT_TRUE(Backup::run(w.folder(), w.backups(), false).ok);
    // The engine's statistics are its own business, not a difference.
    CareWorkplace::writeDb(w.backupFile(), kOlderVersion + QStringList{"analyze"});
    QString why;
    EXPECT_TRUE(isZezeDatabase(w.backupFile(), &why)) << why.toStdString();
    w.write({"delete from Dept"});

    const CareResult r = Restore::run(w.folder(), w.backups(), Restore::Source::Folder, reopenWith(*w.dm));
    EXPECT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(w.dm->qryExec(QStringLiteral("insert into PayCalcMonth (PayMonth, EmpNo) values ('2026-11', '1')")), 1);
    w.dm->close();
    EXPECT_EQ(w.depts(), QStringLiteral("예전"));
    if (!TestEngine::onServer()) {
        // Upgraded by the open, the file is as much ours as a new one.
        EXPECT_TRUE(isZezeDatabase(w.database(), &why)) << why.toStdString();
    }
}

// The same differences in the live file: `zezectl check` names them and the program will not
// open it; the file is left as it is.
TEST(HostileBackups, TheLiveFileWithThemIsRefusedByCheckAndByTheProgram)
{
    SKIP_ON_SERVER("the server's own make is not checked from here");
    for (const Hostile &h : kHostile) {
        SCOPED_TRACE(h.what);
        CareWorkplace w;
        CareWorkplace::writeDb(w.database(), h.statements);
        const QByteArray bytes = CareWorkplace::bytes(w.database());

        const CtlRun check = runZezectl({"check", w.dir.path()});
        EXPECT_EQ(check.code, 1);
        EXPECT_TRUE(check.err.contains(CareText::kPackFailed) && check.err.contains("자세한 내용: ")
                    && check.err.contains(h.said))
            << check.err.toStdString();

        TdmZeze dm(w.programFolder());
        const OpenResult opened = dm.open();
        EXPECT_EQ(opened.error, OpenError::NotOurDatabase);
        EXPECT_TRUE(opened.message.startsWith(notOurDatabaseMessage().section('\r', 0, 0) + "\r자세한 내용: ")
                    && opened.message.contains(h.said))
            << opened.message.toStdString();
        EXPECT_EQ(CareWorkplace::bytes(w.database()), bytes);
    }
    // An older version's live file is checked and opened.
    CareWorkplace w;
    CareWorkplace::writeDb(w.database(), kOlderVersion);
    const CtlRun check = runZezectl({"check", w.dir.path()});
    EXPECT_EQ(check.code, 0) << check.err.toStdString();
}

}  // namespace
