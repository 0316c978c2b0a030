#pragma once

#include <QString>

// Every program that has the database open registers by holding a shared lock on the file
// "Zeze.users" beside it; care of the data (backup, restore, compaction) needs the exclusive
// lock and so sees every other user, not only the first one that made Zeze.ldb. The kernel
// drops a killed program's lock, so a crash never leaves a registration behind.
class DatabaseUsers {
public:
    enum class Result { Taken, Busy, Failed };

    DatabaseUsers() = default;
    ~DatabaseUsers();
    DatabaseUsers(const DatabaseUsers &) = delete;
    DatabaseUsers &operator=(const DatabaseUsers &) = delete;

    // Registers as one user of the database in dataFolder; Busy while care of the data runs.
    Result share(const QString &dataFolder);
    // Takes the database for care of the data; Busy while any other connection is registered.
    Result exclusive(const QString &dataFolder);
    void release();
    bool held() const { return fd_ >= 0; }
    // Why the last Failed happened: a Korean sentence naming the file at fault, then the
    // system's reason on a detail line.
    QString problem() const;
    // The same in two parts, for a caller that adds its own closing sentence before the detail.
    const QString &problemSentence() const { return problem_; }
    const QString &problemDetail() const { return detail_; }
    // Gives up what was taken, failing with the reason a caller found in a file beside it.
    void refuse(const QString &sentence, const QString &detail = {});

    static QString fileIn(const QString &dataFolder);

private:
    Result take(const QString &dataFolder, bool exclusive);

    int fd_ = -1;
    QString problem_;
    QString detail_;
};
