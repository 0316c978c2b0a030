#pragma once

#include <QString>

// File steps of the care of the data. Every file is written under a temporary name in its
// final folder, made durable, then renamed over the old one, so that a cut at any instant
// leaves either the old or the new file under the real name.
namespace CareFiles {

// The database file of a data folder, its name matched without regard to case; "" when none.
QString databaseIn(const QString &dataFolder);

// A name in folder that does not exist yet, for a file being written ("<base>.<random>.tmp").
QString tempNameIn(const QString &folder, const QString &base);
// Removes the work files a killed run left in folder: tempNameIn's, any base, with what the
// engine or the archive library made beside them ("-journal", their own temporary names).
void removeLeftovers(const QString &folder);

// A new file (path must not exist) written in pieces and made durable by finish(); gone again
// unless finished. A full disk is told apart from other failures, so that a message can name
// the disk instead of the file being read.
class NewFile {
public:
    explicit NewFile(const QString &path);
    ~NewFile();
    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;

    bool write(const char *data, qint64 size);
    // Writes the data to the disk and closes the file; false when the system refused.
    bool finish();
    // The system's reason for the last failure, and whether it was the disk being full.
    const QString &error() const { return error_; }
    bool full() const { return full_; }

private:
    bool fail();

    QString path_;
    int fd_ = -1;
    bool made_ = false;
    bool finished_ = false;
    bool full_ = false;
    QString error_;
};

// Copies the regular file from into the new file to (links followed; anything but a regular
// file is refused without being opened for reading). "" or why not; *full as NewFile's.
QString copyFile(const QString &from, const QString &to, bool *full = nullptr);

// Writes the file's and then its folder's data to the disk. False when the system refused.
bool syncFile(const QString &path);
bool syncFolder(const QString &folder);
// Renames from over to (same folder) and makes the rename durable.
bool replace(const QString &from, const QString &to);

// The bytes a new file may still take on the disk of folder; -1 when the system does not say.
qint64 freeSpace(const QString &folder);

// Whether two folders are the same place: canonical paths compared without regard to case.
bool sameFolder(const QString &a, const QString &b);

// Opens the database at path read-write, so that the engine resolves a journal a cut-off write
// left, and closes it again. "" on success, else the engine's reason.
QString resolveJournal(const QString &path);
// The full integrity check and the tables of this program; "" when the file at path is an intact
// database of ours, else why not.
QString problemOf(const QString &path);
// A consistent copy of the database at source, made by the engine (VACUUM INTO) at dest,
// which must not exist. "" on success, else why not; a partial dest is removed.
QString snapshot(const QString &source, const QString &dest);

}  // namespace CareFiles
