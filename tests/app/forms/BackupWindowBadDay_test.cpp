// The backup window on the day the database is broken: the restore puts the backup in place and
// says where the broken file was kept; a backup folder that is the data folder is refused before
// the question.

#include "app/forms/TBackupFM.h"
#include "data/TdmZeze.h"
#include "datacare/CareMessages.h"
#include "support/TestEngine.h"
#include "support/ui/WindowTest.h"

#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

class BackupWindowBadDay : public WindowTest<> {
protected:
    QTemporaryDir backups;

    // Shows the window, presses its folder button so that the chooser supplies the given folder,
    // then selects the kind of backup.
    void prepare(TBackupFM &f, const QString &folder, bool archive)
    {
        // The folder is captured by value because the window keeps the chooser after this call
        // returns.
        f.setFolderChooser([folder](QWidget *, const QString &, const QString &) { return folder; });
        f.show();
        f.BtnBackupClick();
        (archive ? f.rbArchive : f.rbDisk)->setChecked(true);
    }
};

TEST_F(BackupWindowBadDay, RestoresOverADamagedDatabaseAndSaysWhereItWasKept)
{
    SKIP_ON_SERVER("the database file");
    w.exec("delete from Dept");
    w.exec("insert into Dept values ('01', '총무부')");
    TBackupFM f(ctx);
    prepare(f, backups.path(), true);
    prompter.answer(true);
    f.BitBtn1Click();
    ASSERT_EQ(prompter.messages(), QStringList{"데이터가 백업되었습니다."});

    // Damaged while the window has let go of it.
    const QString database = w.dm->dataFolder().databasePath;
    QFile file(database);
    // The file stays in place with spoilt content, so the restore has something to move aside.
    ASSERT_TRUE(file.resize(4096));
    // Taken after the damage, to be compared with the file that was kept. The inner f is a file
    // and hides the window f.
    const QByteArray damaged = [&] {
        QFile f(database);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    prompter.clear();
    prompter.answer(true);
    f.BitBtn2Click();
    EXPECT_EQ(prompter.questions(), QStringList{"정말로 자료를 복구 하시겠습니까?"});
    ASSERT_EQ(prompter.messages().size(), 1);
    const QString said = prompter.messages().first();
    // Captures the path of the kept file, whose name ends in eight and six digits, such as
    // ZEZE.MDB.손상-20260102-030405. The blank after the group ends the match. The path itself must
    // hold no blanks, or only its tail would be captured.
    const QRegularExpressionMatch kept =
        QRegularExpression(QStringLiteral("(\\S*ZEZE\\.MDB\\.손상-\\d{8}-\\d{6}) ")).match(said);
    ASSERT_TRUE(kept.hasMatch()) << said.toStdString();
    EXPECT_TRUE(said.startsWith(CareText::kArchiveRestoreDone + "\r" + CareText::movedAside(kept.captured(1))))
        << said.toStdString();
    QFile aside(kept.captured(1));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), damaged);

    // Leaving the window opens the database again; the department inserted before the backup shows
    // that the restored file is the one in use.
    f.BitBtn3Click();
    EXPECT_TRUE(f.fatalMessage().isEmpty()) << f.fatalMessage().toStdString();
    ASSERT_TRUE(w.dm->isOpen());
    EXPECT_EQ(w.dm->caches().DeptCache.names(), QStringList{"총무부"});
}

TEST_F(BackupWindowBadDay, TheDataFolderAsBackupFolderIsRefusedBeforeTheQuestion)
{
    const QString data = w.dm->dataFolder().folder;
    TBackupFM f(ctx);
    prepare(f, data, false);
    for (bool archive : {false, true}) {
        SCOPED_TRACE(archive);
        (archive ? f.rbArchive : f.rbDisk)->setChecked(true);
        prompter.clear();
        // A yes is waiting, so a question asked by mistake would let the restore go on and show up
        // in the checks below.
        prompter.answer(true);
        f.BitBtn2Click();
        EXPECT_TRUE(prompter.questions().isEmpty());
        // Both arguments are the same path here, because the chosen folder is the data folder
        // itself.
        EXPECT_EQ(prompter.messages(), QStringList{CareText::restoreFromDataFolder(data, data)});
    }
    f.BitBtn3Click();
    EXPECT_TRUE(w.dm->isOpen());
}

}  // namespace
