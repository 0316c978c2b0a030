#include "app/PasswordHash.h"

#include <QByteArray>
#include <sodium.h>

namespace {

// The interactive limits: a login or a save waits a fraction of a second, not seconds.
constexpr unsigned long long kOpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr size_t kMemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;

bool sodiumReady()
{
    // sodium_init is safe to call again, but once is enough; -1 means no usable random source.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Holds the UTF-8 bytes of a password and wipes them when it goes out of scope.
class Utf8Secret {
public:
    explicit Utf8Secret(const QString &text) : bytes_(text.toUtf8()) {}
    ~Utf8Secret()
    {
        if (!bytes_.isEmpty())
            sodium_memzero(bytes_.data(), static_cast<size_t>(bytes_.size()));
    }
    Utf8Secret(const Utf8Secret &) = delete;
    Utf8Secret &operator=(const Utf8Secret &) = delete;

    const char *data() const { return bytes_.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(bytes_.size()); }
    const QByteArray &bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

}  // namespace

namespace PasswordHash {

bool isHashed(const QString &stored)
{
    return stored.startsWith(QLatin1String("$argon2id$"));
}

QString hash(const QString &password)
{
    if (!sodiumReady())
        return {};
    const Utf8Secret secret(password);
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, secret.data(), secret.size(), kOpsLimit, kMemLimit,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};
    return QString::fromLatin1(out);
}

bool verify(const QString &typed, const QString &stored)
{
    if (!isHashed(stored)) {
        // An entry from before hashing: the typed text must equal it exactly.
        const Utf8Secret a(typed);
        const Utf8Secret b(stored);
        return a.bytes().size() == b.bytes().size()
               && sodium_memcmp(a.data(), b.data(), static_cast<size_t>(a.size())) == 0;
    }
    if (!sodiumReady())
        return false;
    const QByteArray hashed = stored.toLatin1();  // NUL-terminated by QByteArray
    if (hashed.size() >= static_cast<qsizetype>(crypto_pwhash_STRBYTES))
        return false;
    const Utf8Secret secret(typed);
    return crypto_pwhash_str_verify(hashed.constData(), secret.data(), secret.size()) == 0;
}

}  // namespace PasswordHash
