/*
 * Keeps operator messages as inline constants, and as functions where a path has to be filled in.
 * Some texts are whole answers, while others are headlines or causes that callers join: Backup
 * puts kBackupFailed first, then "\r", then a cause such as noRoomToBackUp. A cause therefore has
 * to read as a sentence of its own. Nothing here tests a condition; the caller picks the text, so
 * a wording must stay true in each place that uses it.
 */
#pragma once

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QString>

// The texts of backup, restore, check and compaction, shared by the windows and zezectl.
namespace CareText {

// Backup.
inline const QString kNoSource = QStringLiteral("원본 폴더 안에 자료가 없어서 백업를 진행할 수 없습니다.");
inline const QString kBackupInUse = QStringLiteral(
    "다른 사용자가 데이터베이스를 사용하고 있어 백업을 진행 할 수 없습니다. \r먼저 다른 사용자가 "
    "사용하는 프로그램을 종료후 다시 백업을 실행하세요");
inline const QString kBackupDone = QStringLiteral("성공적으로 백업을 시켰습니다.");
inline const QString kBackupFailed = QStringLiteral("백업시 오류가 발생 하였습니다.");
inline const QString kArchiveBackupDone = QStringLiteral("데이터가 백업되었습니다.");
inline const QString kArchiveBackupFailed =
    QStringLiteral("백업도중에 에러가 발생하여...백업이 취소되었습니다.");
inline QString noRoomToBackUp(const QString &backupFolder)
{
    // Backup picks this only when the free space is known and below the size needed. A server
    // backup passes 1 byte as that size, so there it appears only at 0 bytes free; with 10 bytes
    // left, backupNotWritten is used instead.
    return QStringLiteral("백업 폴더(%1)가 있는 디스크에 빈 공간이 모자라 백업할 수 없습니다.")
        .arg(QDir::toNativeSeparators(backupFolder));
}
inline QString backupFolderNotMade(const QString &backupFolder)
{
    // A blank folder name also ends here, refused before mkpath is tried; the brackets then show
    // no name.
    return QStringLiteral("백업 폴더(%1)를 만들 수 없습니다.").arg(QDir::toNativeSeparators(backupFolder));
}
inline QString backupNotWritten(const QString &backupFolder)
{
    // Covers a failed snapshot, a failed archive and a failed rename alike, so it names the folder
    // and not the step.
    return QStringLiteral("백업 화일을 백업 폴더(%1)에 쓰지 못했습니다.")
        .arg(QDir::toNativeSeparators(backupFolder));
}
// Returned without kBackupFailed in front: the folders are compared before any backup file is
// written.
inline const QString kBackupIntoDataFolder = QStringLiteral(
    "백업 폴더가 원본 폴더와 같습니다. 원본 폴더가 아닌 다른 폴더를 선택하세요.");

// Restore.
inline const QString kRestoreInUse = QStringLiteral(
    "다른 사용자가 데이터베이스를 사용하고 있어 복구를 진행 할 수 없습니다. \r먼저 다른 사용자가 "
    "사용하는 프로그램을 종료후 다시 복구를 실행하세요");
inline const QString kNoBackup =
    QStringLiteral("백업 폴더 안에 백업된 자료가 없어서 복구를 진행할 수 없습니다.");
// The archive's name is spelled out in the text, so it has to be kept in step with the name Backup
// writes.
inline const QString kNoArchive =
    QStringLiteral("백업 폴더 안에 ZezeBack.zip 화일이 없어서 복구를 진행할 수 없습니다.");
inline const QString kArchiveWithoutDatabase =
    QStringLiteral("ZezeBack.zip 안에 Zeze.mdb 가 없어서 복구를 진행할 수 없습니다.");
inline const QString kRestoreDone = QStringLiteral("성공적으로 복구를 시켰습니다.");
inline const QString kRestoreFailed = QStringLiteral("복구시 오류가 발생 하였습니다.");
inline const QString kArchiveRestoreDone = QStringLiteral("데이터가 복구되었습니다.");
inline const QString kArchiveRestoreFailed =
    QStringLiteral("데이터 복구중에 에러가 발생하여..복구가 취소되었습니다.");
inline const QString kBackupNotOurs =
    QStringLiteral("백업된 자료가 손상되었거나 인사 데이터베이스가 아닙니다.");
// True only while the old database is still, or is again, under its real name.
inline const QString kOriginalKept = QStringLiteral("데이터베이스는 복구 전의 자료 그대로입니다.");

// A backup is never taken from where the database lives: it would be restored onto itself.
inline QString restoreFromDataFolder(const QString &from, const QString &dataFolder)
{
    // Both paths go into one arg() call, which fills the places in a single pass. With chained
    // calls, a first path containing "%2" would have the second path inserted into it.
    return QStringLiteral("복구할 백업(%1)이 사업장의 자료 폴더(%2) 안에 있습니다. "
                          "자료 폴더 밖에 있는 백업을 선택하세요.")
        .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(dataFolder));
}
// A folder holding both kinds of backup: the operator names the one meant.
inline QString bothBackupsIn(const QString &copy, const QString &archive)
{
    const auto stamp = [](const QString &file) {
        // A file that has vanished by now has no valid time, so it shows as its path followed by
        // "()".
        return QStringLiteral("%1 (%2)").arg(
            QDir::toNativeSeparators(file),
            QFileInfo(file).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    };
    return QStringLiteral("백업 폴더에 %1 와 %2 가 모두 있어 어느 것으로 복구할지 알 수 없습니다.\r"
                          "복구할 화일의 경로를 --from 에 주십시요.")
        .arg(stamp(copy), stamp(archive));
}
inline QString backupNotCopied(const QString &file)
{
    return QStringLiteral("백업 화일 %1 을(를) 자료 폴더로 복사하지 못했습니다.")
        .arg(QDir::toNativeSeparators(file));
}
inline QString archiveNotRead(const QString &archive)
{
    return QStringLiteral("%1 화일을 풀지 못했습니다.").arg(QDir::toNativeSeparators(archive));
}
inline QString archiveTwoEntries(const QString &archive)
{
    return QStringLiteral("%1 안에 Zeze.mdb 가 둘 있어 어느 것으로 복구할지 알 수 없습니다.")
        .arg(QDir::toNativeSeparators(archive));
}
inline QString archiveEntryTooLarge(const QString &archive)
{
    // Tells the operator that nothing was unpacked, so it fits only a refusal made before
    // extraction.
    return QStringLiteral("%1 안의 Zeze.mdb 가 인사 데이터베이스의 백업이라고 보기에는 너무 커서 "
                          "풀지 않았습니다.")
        .arg(QDir::toNativeSeparators(archive));
}
inline QString noRoomToRestore(const QString &dataFolder)
{
    return QStringLiteral("자료 폴더(%1)가 있는 디스크에 빈 공간이 모자라 복구할 수 없습니다. "
                          "디스크의 공간을 비운 뒤에 다시 복구하세요.")
        .arg(QDir::toNativeSeparators(dataFolder));
}
inline QString databaseNotKept(const QString &database)
{
    return QStringLiteral("복구 전의 데이터베이스 화일 %1 을(를) 따로 보관하지 못해 복구하지 않았습니다.")
        .arg(QDir::toNativeSeparators(database));
}
inline QString restoredNotPlaced(const QString &database)
{
    return QStringLiteral("복구한 자료를 %1 에 두지 못했습니다.").arg(QDir::toNativeSeparators(database));
}
// Where the database that could not be used was kept.
inline QString movedAside(const QString &aside)
{
    return QStringLiteral("복구 전의 데이터베이스 화일은 손상되었거나 쓸 수 없는 것이어서 지우지 않고 "
                          "%1 (으)로 옮겨 두었습니다.")
        .arg(QDir::toNativeSeparators(aside));
}

// Check and compaction (status panel texts).
inline const QString kPackRunning = QStringLiteral("데이터를 검사하고 압축하는 중입니다. 기다려 주세요.");
inline const QString kPackNoSource = QStringLiteral("데이터 원본을 찾을수가 없습니다.");
inline const QString kPackInUse = QStringLiteral("다른 사용자가 사용중이므로 실행할 수 없습니다.");
inline const QString kPackCopyFailed = QStringLiteral("원본파일 복사중에 에러발생");
// Compaction heads three refusals with this: the database could not be taken, the integrity check
// failed, or VACUUM failed.
inline const QString kPackFailed = QStringLiteral("검사 및 압축중에 에러발생");
inline const QString kPackDone = QStringLiteral("데이터 검사 및 압축이 완료되었습니다.");
inline const QString kCheckPassed = QStringLiteral("데이터 검사 결과 이상이 없습니다.");

// Initialisation.
inline const QString kInitDone = QStringLiteral("데이터가 초기화 되었습니다.");
inline const QString kInitFailed =
    QStringLiteral("데이터 초기화중에 에러가 발생하여 데이터 초기화를 취소합니다.");
inline const QString kCachesNotRead = QStringLiteral("코드 목록을 다시 읽지 못했습니다: ");

}  // namespace CareText
