#pragma once

#include <QString>

// The backup archive "ZezeBack.zip": one entry, "Zeze.mdb", without folder names.
namespace ZipArchive {

inline const QString kArchiveName = QStringLiteral("ZezeBack.zip");
inline const QString kEntryName = QStringLiteral("Zeze.mdb");

// Writes a new archive at zipPath (which must not exist) holding the file at databasePath as
// its entry. "" on success, else why not; a partial archive is removed.
QString write(const QString &zipPath, const QString &databasePath);

// A workplace's database stays far below this; an entry that says it is larger is no backup of
// ours, and unpacking it could fill the disk of the data folder.
inline constexpr qint64 kLargestEntry = qint64(2) << 30;

enum class ReadResult { Ok, NoEntry, Ambiguous, TooLarge, NoRoom, Failed };

// Extracts the one entry named "Zeze.mdb" (any case) to dest, which must not exist; nothing
// else is ever written. An entry with a folder part or ".." in its name is never taken, and
// two entries that both match make the archive Ambiguous. Before a byte is written the size
// the archive declares for the entry (*size) is checked: beyond kLargestEntry it is TooLarge,
// beyond room (the bytes free where dest goes; -1 when not known) NoRoom; and an entry that
// brings more bytes than it declared is stopped there (TooLarge). *why says what failed.
ReadResult extractDatabase(const QString &zipPath, const QString &dest, qint64 room, QString *why,
                           qint64 *size = nullptr);

}  // namespace ZipArchive
