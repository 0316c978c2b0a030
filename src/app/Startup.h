#pragma once

#include <QLockFile>
#include <QString>
#include <functional>

class TdmZeze;

// The steps of start-up that need no window: one running copy, the Korean locale, opening the
// workplace's database. The program's main strings them together with its windows.
namespace Startup {

// The folder the executable lives in, with a closing "/": davol.ini, telva.ini, pic/ and the
// title picture are found there.
QString programFolderOf(const QString &executablePath);

// The folder of the lock that lets only one copy run per user: the user's runtime folder
// (XDG_RUNTIME_DIR), or without one a folder of the user's own in the temporary folder, made
// for the purpose. Either must belong to the user and be closed to everyone else, so that no
// other user can put a file under the lock's name; problem says why one is refused.
struct LockFolder {
    QString path;
    QString problem;  // the message to show; empty when the folder may hold the lock
};
LockFolder instanceLockFolder();
// Why folder may not hold the lock (it must be a folder, not a link, owned by this user and
// open to nobody else); empty when it may.
QString privateFolderProblem(const QString &folder);

// Holds the single-instance lock from acquire() until it is destroyed.
class InstanceLock {
public:
    // The lock in instanceLockFolder().
    InstanceLock();
    explicit InstanceLock(const QString &path);
    // False when another running copy holds the lock, or when it cannot be taken (then
    // problem() says why).
    bool acquire();
    // Empty when acquire() succeeded or another copy holds the lock; else the message to show.
    QString problem() const { return problem_; }

private:
    InstanceLock(const LockFolder &folder);

    QString path_;
    QString problem_;
    QLockFile lock_;
};

using Inform = std::function<void(const QString &text)>;

// Opens the database named by davol.ini beside the program and loads the caches. A refusal
// is shown through inform and false returned (start-up ends); the notice of a database without
// a named job type is shown and start-up goes on.
bool openWorkplace(TdmZeze &dm, const Inform &inform);

// Whether users are registered, so start-up asks for a login.
bool hasUsers(TdmZeze &dm);

}  // namespace Startup
