#pragma once

#include <QString>

// Passwords of ZezePass are stored as Argon2id strings ("$argon2id$..."), each with its own
// random salt. An entry written before hashing holds the password as plain text; it is still
// accepted (compared as typed) and replaced by its hash after a successful login.
// No routine here logs or returns a password; the UTF-8 copies made for hashing are wiped.
namespace PasswordHash {

// Whether a stored aPass is a hash of ours (and not a plain-text entry).
bool isHashed(const QString &stored);

// A fresh salted hash of the password as typed (no trimming). Empty when hashing fails
// (the only cause is memory exhaustion).
QString hash(const QString &password);

// Whether the typed password matches the stored aPass: hashes are verified, anything else is
// compared as plain text.
bool verify(const QString &typed, const QString &stored);

}  // namespace PasswordHash
