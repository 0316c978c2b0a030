#pragma once

#include <QString>

// The backup archive "ZezeBack.zip": one entry, "Zeze.mdb", without folder names.
namespace ZipArchive {

inline const QString kArchiveName = QStringLiteral("ZezeBack.zip");
inline const QString kEntryName = QStringLiteral("Zeze.mdb");

// Writes a new archive at zipPath (which must not exist) holding the file at databasePath as
// its entry. "" on success, else why not; a partial archive is removed.
QString write(const QString &zipPath, const QString &databasePath);

enum class ReadResult { Ok, NoEntry, Failed };

// Extracts the one entry named "Zeze.mdb" (any case) to dest, which must not exist; nothing
// else is ever written. An entry with a folder part or ".." in its name is never taken, and
// two entries that both match make the archive ambiguous (Failed). *why says what failed.
ReadResult extractDatabase(const QString &zipPath, const QString &dest, QString *why);

}  // namespace ZipArchive
