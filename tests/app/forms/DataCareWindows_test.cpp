/*
 * Drives the backup window and the compaction window through their buttons, against a real
 * workplace and a scripted prompter. The backup window closes the database while it is shown and
 * opens it again on leaving, so the tests open and close the file themselves in between. A second
 * data module on the same program folder plays the other program that holds the database. Where a
 * server engine behaves differently, the tests branch and check its own messages.
 */
#include "app/forms/TBackupFM.h"
#include "app/forms/TfrmPack.h"
#include "data/IniFile.h"
#include "data/TdmZeze.h"
#include "support/TestEngine.h"
#include "support/ui/WindowTest.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

class BackupWindowTest : public WindowTest<> {
protected:
    QTemporaryDir backups;

    // Shows the window with the backup folder chosen through its browser.
    void prepare(TBackupFM &f, bool archive)
    {
        // Takes the place of the folder browser and checks the title the window passes to it.
        f.setFolderChooser([this](QWidget *, const QString &title, const QString &) {
            EXPECT_EQ(title, QStringLiteral("백업 시킬 폴더 위치를  선택하세요?"));
            return backups.path();
        });
        f.show();
        f.BtnBackupClick();
        (archive ? f.rbArchive : f.rbDisk)->setChecked(true);
    }
};

TEST_F(BackupWindowTest, BackupAndRestoreThroughTheWindowKeepTheFolderAndReopen)
{
    // Both kinds of backup go through the same round trip; each pass resets Dept and builds a new
    // window, while the backup folder is shared.
    for (bool archive : {false, true}) {
        SCOPED_TRACE(archive);
        w.exec("delete from Dept");
        w.exec("insert into Dept values ('01', '총무부')");
        TBackupFM f(ctx);
        prepare(f, archive);
        EXPECT_FALSE(w.dm->isOpen());  // the file is let go while the window is open
        EXPECT_TRUE(f.rbArchive->isChecked() == archive);
        EXPECT_FALSE(f.DisplayPL->isVisible());

        prompter.clear();
        prompter.answer(true);
        f.BitBtn1Click();
        EXPECT_EQ(prompter.captions(), QStringList{"백업 확인"});
        EXPECT_EQ(prompter.messages(),
                  QStringList{archive ? "데이터가 백업되었습니다." : "성공적으로 백업을 시켰습니다."});
        // The chosen folder is written to the settings file by the time the backup is done, not
        // only when the window closes.
        EXPECT_EQ(IniFile(ctx.dm.settingsPath()).readStr("ZezePath", "BackupDir", {}), backups.path());
        EXPECT_FALSE(f.DisplayPL->isVisible());

        // The window has let go of the database, so the test opens it to empty Dept. It must close
        // it again before the restore, which refuses to run while the database is in use
        // elsewhere. With the department gone, only a real restore can bring it back.
        ASSERT_TRUE(w.dm->open().ok());
        w.exec("delete from Dept");
        w.dm->close();
        prompter.clear();
        prompter.answer(true);
        f.BitBtn2Click();
        EXPECT_EQ(prompter.captions(), QStringList{"복구 확인"});
        EXPECT_EQ(prompter.messages(),
                  QStringList{archive ? "데이터가 복구되었습니다." : "성공적으로 복구를 시켰습니다."});
        f.BitBtn3Click();
        EXPECT_TRUE(f.fatalMessage().isEmpty());
        ASSERT_TRUE(w.dm->isOpen());
        // The names come from the cache, so this also shows that the cache holds the restored data
        // after the reopening.
        EXPECT_EQ(w.dm->caches().DeptCache.names(), QStringList{"총무부"});
    }
}

TEST_F(BackupWindowTest, MissingBackupIsSaidAndNoAnswerDoesNothing)
{
    TBackupFM f(ctx);
    prepare(f, false);
    prompter.answer(true);
    f.BitBtn2Click();
    EXPECT_EQ(prompter.messages(),
              QStringList{"백업 폴더 안에 백업된 자료가 없어서 복구를 진행할 수 없습니다."});
    EXPECT_FALSE(f.DisplayPL->isVisible());

    prompter.clear();
    // The same empty folder gives another message for the archive, which is looked for as a single
    // zip file.
    f.rbArchive->setChecked(true);
    prompter.answer(true);
    f.BitBtn2Click();
    EXPECT_EQ(prompter.messages(),
              QStringList{"백업 폴더 안에 ZezeBack.zip 화일이 없어서 복구를 진행할 수 없습니다."});

    prompter.clear();
    prompter.answer(false);
    f.BitBtn1Click();
    EXPECT_EQ(prompter.questions(), QStringList{"정말로 자료를 백업 하시겠습니까?"});
    EXPECT_TRUE(prompter.messages().isEmpty());
    // Answering no ends the backup before anything is written to the folder.
    EXPECT_TRUE(QDir(backups.path()).isEmpty());
}

// On the server a backup reads its own snapshot and goes ahead; the restore is kept out on
// both engines.
TEST_F(BackupWindowTest, AnotherProgramKeepsBackupAndRestoreOut)
{
    TdmZeze other(w.programFolder());
    TBackupFM f(ctx);
    prepare(f, false);
    // Opened only after prepare, when the window has already released the database; from here on
    // the other module is what holds it.
    ASSERT_TRUE(other.open().ok());
    prompter.answer(true);
    f.BitBtn1Click();
    f.BitBtn2Click();
    const QString restoreRefused = "다른 사용자가 데이터베이스를 사용하고 있어 복구를 진행 할 수 없습니다. \r먼저 "
                                   "다른 사용자가 사용하는 프로그램을 종료후 다시 복구를 실행하세요";
    if (TestEngine::onServer()) {
        EXPECT_EQ(prompter.messages(), (QStringList{"성공적으로 백업을 시켰습니다.", restoreRefused}));
        // Only the backup got as far as its question; the restore was refused before asking.
        EXPECT_EQ(prompter.questions(), QStringList{"정말로 자료를 백업 하시겠습니까?"});
        return;
    }
    EXPECT_EQ(prompter.messages(),
              (QStringList{"다른 사용자가 데이터베이스를 사용하고 있어 백업을 진행 할 수 없습니다. \r먼저 "
                           "다른 사용자가 사용하는 프로그램을 종료후 다시 백업을 실행하세요",
                           restoreRefused}));
    // Both refusals come before the question, so the yes given above is never used.
    EXPECT_TRUE(prompter.questions().isEmpty());
}

using PackWindowTest = WindowTest<>;

TEST_F(PackWindowTest, RunsTwiceAndSaysWhenAnotherProgramHoldsTheFile)
{
    TfrmPack f(ctx);
    f.show();
    EXPECT_EQ(f.status(), QString());
    if (TestEngine::onServer()) {
        // Nothing to compact here: the window says the server does it, and the program works on.
        f.btnExeClick();
        EXPECT_TRUE(f.status().startsWith(QStringLiteral("이 사업장의 자료는 서버 ")));
        EXPECT_TRUE(f.status().contains(QStringLiteral("서버가 스스로 하므로 여기서는 하지 않았습니다.")));
        EXPECT_TRUE(w.dm->isOpen());
        return;
    }
    // The second run shows that the first left the database open and fit to be compacted again.
    for (int run = 0; run < 2; ++run) {
        f.btnExeClick();
        EXPECT_EQ(f.status(), QStringLiteral("데이터 검사 및 압축이 완료되었습니다."));
        EXPECT_TRUE(w.dm->isOpen());
    }
    TdmZeze other(w.programFolder());
    ASSERT_TRUE(other.open().ok());
    // The other module still holds the file, so the run is refused, and the program's own
    // connection must be open afterwards all the same.
    f.btnExeClick();
    EXPECT_EQ(f.status(), QStringLiteral("다른 사용자가 사용중이므로 실행할 수 없습니다."));
    EXPECT_TRUE(w.dm->isOpen());
    EXPECT_TRUE(prompter.messages().isEmpty());  // the status panel says it, no box
}

// "값 검사(F5)": every bad stored cell listed in the notes, the count in the status panel; a
// sound workplace says so. The program works on either way.
struct PackSample : Workplace {
    PackSample() : Workplace(Sample) {}
};
// Uses the sample data, because the check needs stored rows to look through and an employee whose
// cell can be spoilt.
class PackSampleWindowTest : public WindowTest<PackSample> {};

TEST_F(PackSampleWindowTest, ValueCheckListsEveryBadCellInTheNotes)
{
    TfrmPack f(ctx);
    f.show();
    f.btnValues->click();
    // The untouched sample must be sound, or the count of 2 further down would include cells this
    // test did not spoil.
    EXPECT_EQ(f.status(), QStringLiteral("저장된 값 검사 결과 이상이 없습니다."));
    // The subquery picks the lowest employee number, so exactly one cell goes bad without the test
    // having to know that number.
    w.exec(QStringLiteral("update SaWon set N01 = 'yes' where EmpNo = (select min(EmpNo) from SaWon)"));
    // The time has the right shape but 99 minutes, beyond the limit of 59, so it is the range that
    // gets reported.
    w.exec(QStringLiteral("insert into GunTae (GTDate, EmpNo, ExtTime) values ('2026-12-30', '0003', '3:99')"));
    f.btnValues->click();
    EXPECT_TRUE(f.Memo1->toPlainText().contains(QStringLiteral(
        "근태 자료 (근태일자 2026-12-30, 사원번호 0003), 연장근로시간 칸: '3:99'은(는) 분이 59를 넘습니다.")))
        << f.Memo1->toPlainText().toStdString();
    EXPECT_TRUE(f.Memo1->toPlainText().contains(QStringLiteral("특근수당 칸: 'yes'은(는) 0 또는 1이어야 합니다.")));
    // One bad cell from the update and one from the insert make 2; the other values of the new row
    // count as good.
    EXPECT_EQ(f.status(), QStringLiteral("저장된 값 중 2개가 그 칸에 맞지 않습니다. 해당 화면에서 고쳐 주세요."));
    EXPECT_TRUE(w.dm->isOpen());
    EXPECT_TRUE(prompter.messages().isEmpty());
}

}  // namespace
