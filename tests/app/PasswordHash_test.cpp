/*
 * Checks hashing and verification against the two kinds of stored entry. Text that begins with the
 * argon2id prefix counts as a hash, and other text is a plain entry that must equal what was
 * typed. One verify call serves both kinds, so the tests pin isHashed beside it to show which rule
 * an entry falls under.
 */
#include "app/PasswordHash.h"

#include <gtest/gtest.h>

namespace {

TEST(PasswordHash, HashIsSaltedArgon2idAndVerifiesOnlyTheSamePassword)
{
    const QString pw = QStringLiteral("관리자 1234");
    const QString a = PasswordHash::hash(pw);
    // The same password is hashed twice: the texts must differ yet both verify, so the salt has to
    // be recoverable from the stored text itself.
    const QString b = PasswordHash::hash(pw);
    ASSERT_TRUE(a.startsWith(QLatin1String("$argon2id$"))) << a.toStdString();
    EXPECT_TRUE(PasswordHash::isHashed(a));
    EXPECT_NE(a, b) << "each hash has its own salt";
    EXPECT_FALSE(a.contains(pw));

    EXPECT_TRUE(PasswordHash::verify(pw, a));
    EXPECT_TRUE(PasswordHash::verify(pw, b));
    // The typed text is not trimmed: blanks and case matter.
    for (const QString &wrong : {QStringLiteral("관리자 1234 "), QStringLiteral(" 관리자 1234"),
                                 QStringLiteral("관리자1234"), QString()})
        EXPECT_FALSE(PasswordHash::verify(wrong, a)) << wrong.toStdString();
}

TEST(PasswordHash, EmptyPasswordHashesAndVerifies)
{
    // A null QString stands for the empty password, and it still gets a real hash.
    const QString h = PasswordHash::hash(QString());
    ASSERT_TRUE(PasswordHash::isHashed(h));
    EXPECT_TRUE(PasswordHash::verify(QString(), h));
    EXPECT_FALSE(PasswordHash::verify(QStringLiteral(" "), h));
}

TEST(PasswordHash, PlainEntriesCompareExactly)
{
    struct Case {
        const char *typed;
        const char *stored;
        bool match;
    };
    const Case cases[] = {
        {"1234", "1234", true},
        {"암호", "암호", true},
        {"", "", true},
        {"1234 ", "1234", false},
        {"1234", "1234 ", false},
        {"abc", "ABC", false},
        {"123", "1234", false},
        {"", "1234", false},
    };
    for (const Case &c : cases) {
        const QString stored = QString::fromUtf8(c.stored);
        EXPECT_FALSE(PasswordHash::isHashed(stored));
        EXPECT_EQ(PasswordHash::verify(QString::fromUtf8(c.typed), stored), c.match)
            << c.typed << " vs " << c.stored;
    }
}

TEST(PasswordHash, OtherHashFormsAreNotOurs)
{
    // Only the argon2id prefix counts as a hash; anything else is a plain entry.
    EXPECT_FALSE(PasswordHash::isHashed(QStringLiteral("$argon2i$v=19$m=4096")));
    EXPECT_FALSE(PasswordHash::isHashed(QStringLiteral(" $argon2id$")));
    // A damaged hash never matches, not even its own text.
    const QString damaged = QStringLiteral("$argon2id$v=19$broken");
    // A plain comparison would return true here, so the prefix alone must rule that comparison
    // out.
    EXPECT_FALSE(PasswordHash::verify(damaged, damaged));
}

}  // namespace
