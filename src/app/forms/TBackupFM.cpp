/*
 * Runs the backup and restore window on a connection it keeps closed. Showing the dialog closes
 * the database and fills in the source and backup paths; the two action buttons then check first,
 * ask second, and copy last, with a busy panel around the copy. The radio buttons decide between
 * plain copy and archive for both directions, so a restore looks for the form that is selected at
 * that moment. Every ending goes through done(), which reopens the database, and a failure that
 * the program cannot survive is left in fatal_ for the caller to report.
 */
#include "app/forms/TBackupFM.h"

#include "data/TdmZeze.h"
#include "datacare/Backup.h"
#include "datacare/Restore.h"
#include "ui/EntryWindowParts.h"
#include "ui/Prompter.h"
#include "ui/SaveTarget.h"
#include "ui/WindowContext.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

const QString kSection = QStringLiteral("ZezePath");
const QString kKey = QStringLiteral("BackupDir");

// The keyboard cannot change these paths: the backup folder is set from the stored setting or by
// the folder chooser.
QLineEdit *readOnlyField(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    edit->setMinimumWidth(320);
    return edit;
}

}  // namespace

using EntryWindowParts::button;

TBackupFM::TBackupFM(WindowContext &ctx, QWidget *parent) : ZezeDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("BackupFM"));
    setWindowTitle(QStringLiteral("백업관리"));
    // This default stays in use until setFolderChooser replaces it; BtnBackupClick calls whatever
    // is stored here without testing it, so it must hold a callable.
    chooser_ = [](QWidget *p, const QString &title, const QString &start) {
        return QFileDialog::getExistingDirectory(p, title, start);
    };

    EdWonBon = readOnlyField(this, "EdWonBon");
    EdDirectory = readOnlyField(this, "EdDirectory");
    BtnBackup = button(this, "BtnBackup", QStringLiteral("백업 폴더"));

    auto *drive = new QGroupBox(QStringLiteral("저장/복구  경로"), this);
    drive->setObjectName(QStringLiteral("DriveBox"));
    rbArchive = new QRadioButton(QStringLiteral("압축 화일 (ZezeBack.zip)"), drive);
    rbArchive->setObjectName(QStringLiteral("rbArchive"));
    rbDisk = new QRadioButton(QStringLiteral("하드 디스크"), drive);
    rbDisk->setObjectName(QStringLiteral("rbDisk"));
    auto *driveLayout = new QVBoxLayout(drive);
    driveLayout->addWidget(rbArchive);
    driveLayout->addWidget(rbDisk);

    MessageLB = new QLabel(this);
    MessageLB->setObjectName(QStringLiteral("MessageLB"));
    MessageLB->setWordWrap(true);
    DisplayPL = new QLabel(QStringLiteral("자료를 처리 하는중."), this);
    DisplayPL->setObjectName(QStringLiteral("DisplayPL"));
    DisplayPL->setAlignment(Qt::AlignCenter);
    DisplayPL->setFrameShape(QFrame::Panel);
    DisplayPL->hide();

    BitBtn1 = button(this, "BitBtn1", QStringLiteral("자료 백업"));
    BitBtn2 = button(this, "BitBtn2", QStringLiteral("자료 복구"));
    BitBtn3 = button(this, "BitBtn3", QStringLiteral("종  료"));

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("원본 폴더"), this), 0, 0);
    grid->addWidget(EdWonBon, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("백업 폴더"), this), 1, 0);
    grid->addWidget(EdDirectory, 1, 1);
    grid->addWidget(BtnBackup, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(drive);
    layout->addWidget(MessageLB);
    layout->addWidget(DisplayPL);
    layout->addLayout(buttons);

    // In a QDialog push buttons are auto-default, and a stray Enter could then start a backup or
    // restore; these react only when pressed themselves.
    for (QPushButton *b : {BtnBackup, BitBtn1, BitBtn2, BitBtn3})
        b->setAutoDefault(false);
    connect(BtnBackup, &QPushButton::clicked, this, &TBackupFM::BtnBackupClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TBackupFM::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TBackupFM::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TBackupFM::BitBtn3Click);
}

TBackupFM::~TBackupFM() = default;

void TBackupFM::showEvent(QShowEvent *event)
{
    ZezeDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example after minimising. Running
    // FormShow then would throw away the folder and format chosen so far.
    if (!event->spontaneous())
        FormShow();
}

void TBackupFM::FormShow()
{
    // The file is copied and replaced while the window is open: this program lets go of it.
    ctx_.dm.close();
    const DataFolder &folder = ctx_.dm.dataFolder();
    EdWonBon->setText(folder.onServer ? folder.databaseName() : folder.dataPath.trimmed());
    // The default is joined without a separator, so programFolder has to end in one: "C:/Zeze/"
    // gives "C:/Zeze/ZezeBack/".
    EdDirectory->setText(ctx_.dm.iniReadStr(kSection, kKey,
                                            ctx_.programFolder + QStringLiteral("ZezeBack/")));
    MessageLB->setText(QStringLiteral("압축 화일을 선택하면 백업 폴더에 ZezeBack.zip 화일로 "
                                      "저장하고, 그 화일에서 복구합니다."));
    // The two radio buttons share a parent and exclude each other, so this also clears rbArchive;
    // each opening starts with the plain copy.
    rbDisk->setChecked(true);
}

const DataFolder &TBackupFM::dataFolder() const
{
    return ctx_.dm.dataFolder();
}

bool TBackupFM::archive() const
{
    return rbArchive->isChecked();
}

void TBackupFM::BtnBackupClick()
{
    const QString folder = chooser_(this, QStringLiteral("백업 시킬 폴더 위치를  선택하세요?"),
                                    EdDirectory->text());
    // A cancelled chooser returns an empty string, and the folder shown before stays.
    if (!folder.isEmpty())
        EdDirectory->setText(folder);
}

void TBackupFM::BitBtn1Click()
{
    if (const CareResult refused = Backup::precheck(dataFolder()); !refused.ok) {
        ctx_.prompter.inform(this, refused.message);
        return;
    }
    // One trimmed copy serves the check, the backup and the stored setting, so all three name the
    // same folder even though the field keeps its own text.
    const QString folder = EdDirectory->text().trimmed();
    // Refused before the question: the folder may not lie among the workplace's own files.
    if (!folder.isEmpty() && !saveTarget(ctx_, this, folder, OutputKind::BackupFolder))
        return;
    if (!ctx_.prompter.askDestructive(this, QStringLiteral("백업 확인"),
                                      QStringLiteral("정말로 자료를 백업 하시겠습니까?")))
        return;
    DisplayPL->show();
    QApplication::processEvents();  // the panel shows before the copy holds the window
    const CareResult r = Backup::run(dataFolder(), folder, archive());
    DisplayPL->hide();
    // The result is reported for success and failure alike. After that, a failed archive leaves
    // the stored folder as it was, while a plain copy stores it whether or not it succeeded.
    ctx_.prompter.inform(this, r.message);
    // The folder of an archive is kept only when the archive was made.
    if ((r.ok || !archive()) && !ctx_.dm.iniWriteStr(kSection, kKey, folder))
        ctx_.prompter.inform(this, ctx_.dm.settingsPath()
                                       + QStringLiteral(" 화일에 백업 폴더를 기록하지 못했습니다."));
}

void TBackupFM::BitBtn2Click()
{
    const Restore::Source source = archive() ? Restore::Source::Archive : Restore::Source::Folder;
    const QString from = EdDirectory->text().trimmed();
    // Refused before the question: another user, no backup there, a backup in the data folder.
    for (const CareResult &refused : {Restore::precheck(dataFolder()),
                                      Restore::checkSource(dataFolder(), from, source)}) {
        // Both checks have already run when the loop starts, since the list is built first; the
        // loop shows the first refusal and drops a second one.
        if (!refused.ok) {
            ctx_.prompter.inform(this, refused.message);
            return;
        }
    }
    if (!ctx_.prompter.askDestructive(this, QStringLiteral("복구 확인"),
                                      QStringLiteral("정말로 자료를 복구 하시겠습니까?")))
        return;
    DisplayPL->show();
    QApplication::processEvents();
    // The callback lets the restore open the database through this program's own data module, to
    // find out whether the file now in place can be used.
    const CareResult r = Restore::run(dataFolder(), from, source,
                                      [this] { return ctx_.dm.open(TdmZeze::Leftovers::Keep); });
    DisplayPL->hide();
    // Until the window closes the program keeps off the file, as before the restore.
    ctx_.dm.close();
    // The message is not shown here. It is kept for fatalMessage(), which the main window reads
    // once the dialog has ended, and a filled fatal_ also stops done() from trying to open the
    // database again.
    if (r.fatal) {
        fatal_ = r.message;
        close();
        return;
    }
    ctx_.prompter.inform(this, r.message);
}

void TBackupFM::BitBtn3Click()
{
    close();
}

// Reopening happens before the base class ends the dialog, so the caller finds the connection
// ready when the modal run returns. If opening fails the dialog still closes, and the reason
// travels out in fatal_.
void TBackupFM::done(int result)
{
    if (fatal_.isEmpty() && !ctx_.dm.isOpen()) {
        const OpenResult opened = ctx_.dm.open();
        if (!opened.ok())
            fatal_ = opened.message;
    }
    ZezeDialog::done(result);
}
