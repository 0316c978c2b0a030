#pragma once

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
inline const QString kBackupIntoDataFolder = QStringLiteral(
    "백업 폴더가 원본 폴더와 같습니다. 원본 폴더가 아닌 다른 폴더를 선택하세요.");

// Restore.
inline const QString kRestoreInUse = QStringLiteral(
    "다른 사용자가 데이터베이스를 사용하고 있어 복구를 진행 할 수 없습니다. \r먼저 다른 사용자가 "
    "사용하는 프로그램을 종료후 다시 복구를 실행하세요");
inline const QString kNoBackup =
    QStringLiteral("백업 폴더 안에 백업된 자료가 없어서 복구를 진행할 수 없습니다.");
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
inline const QString kOriginalKept = QStringLiteral("데이터베이스는 복구 전의 자료 그대로입니다.");

// Check and compaction (status panel texts).
inline const QString kPackRunning = QStringLiteral("데이터를 검사하고 압축하는 중입니다. 기다려 주세요.");
inline const QString kPackNoSource = QStringLiteral("데이터 원본을 찾을수가 없습니다.");
inline const QString kPackInUse = QStringLiteral("다른 사용자가 사용중이므로 실행할 수 없습니다.");
inline const QString kPackCopyFailed = QStringLiteral("원본파일 복사중에 에러발생");
inline const QString kPackFailed = QStringLiteral("검사 및 압축중에 에러발생");
inline const QString kPackDone = QStringLiteral("데이터 검사 및 압축이 완료되었습니다.");
inline const QString kCheckPassed = QStringLiteral("데이터 검사 결과 이상이 없습니다.");

// Initialisation.
inline const QString kInitDone = QStringLiteral("데이터가 초기화 되었습니다.");
inline const QString kInitFailed =
    QStringLiteral("데이터 초기화중에 에러가 발생하여 데이터 초기화를 취소합니다.");
inline const QString kCachesNotRead = QStringLiteral("코드 목록을 다시 읽지 못했습니다: ");

}  // namespace CareText
