#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// Every file of the workplace or of the program is opened through here. The open itself never
// waits (a FIFO without a writer, a device), the kind is asked of the descriptor just opened,
// and only a regular file is handed on, on that same descriptor, so nothing put in its place
// afterwards is read instead. Links are followed, as pathKind follows them: a data folder or a
// settings file reached through a link is an ordinary set-up.
enum class FileRefusal { None, Missing, NotAFile, TooLarge, Unreadable };

struct FileCheck {
    FileRefusal refusal = FileRefusal::None;
    QString detail;     // the system's reason, for Unreadable
    qint64 size = 0;    // the file's size when it was opened
    qint64 limit = -1;  // the bound it was held to, for TooLarge

    bool ok() const { return refusal == FileRefusal::None; }
};

// The most a settings or other text file the program reads whole may hold. A real telva.ini is
// a few KB; one of a gigabyte would take several times that in memory before anything is said.
inline constexpr qint64 kTextFileLimit = 1024 * 1024;

// Opens path for reading into file (closed, no name needed); maxSize < 0 sets no bound.
FileCheck openRegularFile(QFile &file, const QString &path, qint64 maxSize = -1);
// Reads the whole file into *bytes, never more than maxSize bytes (a file that grows while it is
// read is refused as too large too).
FileCheck readRegularFile(const QString &path, qint64 maxSize, QByteArray *bytes);
// The same check with nothing read, for a file that a library opens by its name afterwards (the
// database engine, QLockFile): what it then opens was a regular file a moment before.
FileCheck checkRegularFile(const QString &path, qint64 maxSize = -1);
// As checkRegularFile, but a missing file passes (a lock or journal that is not there yet).
FileCheck checkRegularIfPresent(const QString &path);

// The Korean sentence naming path for a refusal; "" when check is ok.
QString fileRefusalSentence(const FileCheck &check, const QString &path);
// The sentence, then closing (e.g. "\r프로그램을 종료합니다."), then the system's reason on a
// detail line of its own.
QString fileRefusalMessage(const FileCheck &check, const QString &path, const QString &closing = {});

// The database file and the engine's files beside it (its rollback journal and write-ahead
// log), each of which the engine opens and reads: the first that is not a regular file or
// cannot be opened, with its path in *which. A missing journal or log is fine.
FileCheck checkDatabaseFiles(const QString &databasePath, QString *which);
