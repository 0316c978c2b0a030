#pragma once

#include <QList>
#include <QString>
#include <optional>

class TdmZeze;

// One row of ZezePass. aPass holds a hash (or, in an entry written before hashing, the
// password itself); it never leaves the store except to be verified or kept as it is.
struct UserRow {
    QString aId;
    QString aPass;
    QString aConfirm;  // "Y" administrator, "N" ordinary user
    QString Name;

    bool isAdministrator() const { return aConfirm.trimmed().toUpper() == QLatin1String("Y"); }
};

// The users of the program, table ZezePass, on the data module's connection. Ids are stored
// and looked up trimmed; a row written with blanks around its id is still found (an exact
// match first). Statements that fail throw DbError.
class UserStore {
public:
    explicit UserStore(TdmZeze &dm) : dm_(dm) {}

    int count() const;
    std::optional<UserRow> find(const QString &aId) const;
    // Everyone but the administrator (aConfirm not "Y"), in table order.
    QList<UserRow> ordinaryUsers() const;

    // The login check: the user whose aId equals id, when typed (as typed) matches the stored
    // password. A plain-text entry that matches is replaced by its hash on the way.
    std::optional<UserRow> authenticate(const QString &id, const QString &typed);

    // Writes the row with this aId (trimmed; empty throws DbError): changed when it exists,
    // its id then stored trimmed, else added. aPass is stored as given (a hash). aConfirm becomes "Y" for an administrator; otherwise "N", except that
    // a row that already holds "Y" keeps it.
    void save(const QString &aId, const QString &aPass, const QString &name,
              bool asAdministrator);
    // Replaces the stored password of aId (a plain entry upgraded to its hash).
    void storePassword(const QString &aId, const QString &aPass);

    // Deletes one user in a transaction (begun unless one is open). False when no row matched.
    bool remove(const QString &aId);
    // "Delete From ZezePass" in a transaction (begun unless one is open).
    void clearAll();

private:
    TdmZeze &dm_;
};
