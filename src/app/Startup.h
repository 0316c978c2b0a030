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

// The lock that lets only one copy run per user: a file in the temporary folder named for the
// program and the user's id, so that one user's copy never shuts out another user and each
// user can take over the file a killed copy left.
QString instanceLockPath();

// Holds the single-instance lock from acquire() until it is destroyed.
class InstanceLock {
public:
    explicit InstanceLock(const QString &path = instanceLockPath());
    // False when another running copy holds the lock, or when it cannot be made (then
    // problem() says why).
    bool acquire();
    // Empty when acquire() succeeded or another copy holds the lock; else the message to show.
    QString problem() const;

private:
    QString path_;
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
