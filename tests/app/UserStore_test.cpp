/*
 * Runs UserStore against the ZezePass table of a workplace built anew for each test. Rows enter in
 * two ways: through save, which is handed a password its caller has already prepared, and through
 * insertRaw, which goes round the store to plant plain passwords, untrimmed ids and missing flags.
 * Results are read back mostly through the store, and by direct SQL where the stored text itself
 * matters. The store and the tests share one data module, so a transaction opened by a test is the
 * one the store meets.
 */
#include "app/UserStore.h"

#include "app/PasswordHash.h"
#include "data/DbError.h"
#include "support/Workplace.h"

#include <QSqlQuery>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A freshly created workplace: the delivered database holds no user.
class UserStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body, so no test goes on to use
        // the still empty store pointer.
        ASSERT_TRUE(w.ready());
        store = std::make_unique<UserStore>(*w.dm);
    }

    // A row as an older program wrote it: the password in plain text.
    void insertRaw(const QString &id, const QString &pass, const QVariant &confirm,
                   const QString &name)
    {
        // The values are bound rather than written into the statement, so a null QVariant can
        // stand for a row without aConfirm.
        w.dm->qryExec(QStringLiteral("insert into ZezePass (aId, aPass, aConfirm, Name) "
                                     "values (?, ?, ?, ?)"),
                      {id, pass, confirm, name});
    }

    Workplace w;
    // Declared after w because members are destroyed in reverse order: the store goes before the
    // data module it was built on.
    std::unique_ptr<UserStore> store;
};

TEST_F(UserStoreTest, DeliveredDatabaseHasNoUsers)
{
    EXPECT_EQ(store->count(), 0);
    EXPECT_FALSE(store->find(QStringLiteral("admin")).has_value());
    EXPECT_TRUE(store->ordinaryUsers().isEmpty());
}

TEST_F(UserStoreTest, SaveAddsOrChangesTheRowAndKeepsTheAdministrator)
{
    insertRaw(QStringLiteral("boss"), QStringLiteral("p"), QStringLiteral("Y"), QStringLiteral("사장"));
    insertRaw(QStringLiteral("kim"), QStringLiteral("p"), QStringLiteral("N"), QStringLiteral("김"));
    insertRaw(QStringLiteral("lee"), QStringLiteral("p"), QStringLiteral("N"), QStringLiteral("이"));

    struct Case {
        const char *id;
        bool asAdministrator;
        const char *confirm;  // aConfirm afterwards
    };
    // The cases run in this order on one table, and each is checked right after its own save.
    const Case cases[] = {
        {"boss", false, "Y"},  // an ordinary save over the administrator keeps "Y"
        {"kim", false, "N"},   // an ordinary user stays ordinary
        {"lee", true, "Y"},    // an administrator save makes the row the administrator's
        {"park", false, "N"},  // a new ordinary user
        {"choi", true, "Y"},   // a new administrator (first save into an empty table)
    };
    for (const Case &c : cases) {
        const QString id = QString::fromUtf8(c.id);
        store->save(id, QStringLiteral("hash-") + id, QStringLiteral("새 이름"), c.asAdministrator);
        const auto row = store->find(id);
        ASSERT_TRUE(row.has_value()) << c.id;
        EXPECT_EQ(row->aConfirm, QString::fromUtf8(c.confirm)) << c.id;
        // The password comes back exactly as given ("hash-kim" for kim), so save does no hashing;
        // that is left to the caller.
        EXPECT_EQ(row->aPass, QStringLiteral("hash-") + id) << c.id;
        EXPECT_EQ(row->Name, QStringLiteral("새 이름")) << c.id;
    }
    // Three planted rows plus park and choi; the saves for boss, kim and lee changed their rows
    // instead of adding new ones.
    EXPECT_EQ(store->count(), 5);
}

TEST_F(UserStoreTest, PlainEntryLogsInAndIsStoredHashed)
{
    insertRaw(QStringLiteral("kim"), QStringLiteral("1234"), QStringLiteral("N"), QStringLiteral("김"));

    // Unlike an id, a password is not trimmed: the one trailing blank is enough to fail the login.
    EXPECT_FALSE(store->authenticate(QStringLiteral("kim"), QStringLiteral("1234 ")).has_value());
    EXPECT_EQ(store->find(QStringLiteral("kim"))->aPass, QStringLiteral("1234"))
        << "a failed login leaves the entry as it was";
    // Ids are matched trimmed, as the login dialog trims what is typed.
    EXPECT_FALSE(store->authenticate(QStringLiteral(" kimm"), QStringLiteral("1234")).has_value());

    const auto row = store->authenticate(QStringLiteral("kim"), QStringLiteral("1234"));
    ASSERT_TRUE(row.has_value());
    EXPECT_FALSE(row->isAdministrator());
    // Read again from the table, because what matters is that the successful login replaced the
    // plain "1234" there.
    const QString stored = store->find(QStringLiteral("kim"))->aPass;
    EXPECT_TRUE(stored.startsWith(QLatin1String("$argon2id$"))) << stored.toStdString();
    // This second login is checked against the hash, where the first was checked against plain
    // text.
    EXPECT_TRUE(store->authenticate(QStringLiteral("kim"), QStringLiteral("1234")).has_value());
    // Comparing typed and stored text, as a plain entry allows, must stop once the entry is a
    // hash; otherwise the stored string would log in.
    EXPECT_FALSE(store->authenticate(QStringLiteral("kim"), stored).has_value())
        << "the hash itself is no password";
}

// Ids are kept trimmed, because the login trims what is typed; a row written with blanks
// before that rule is still found, logs in, and is stored trimmed at its next save.
TEST_F(UserStoreTest, IdsAreTrimmedAndOldUntrimmedIdsStillLogIn)
{
    store->save(QStringLiteral(" boss "), PasswordHash::hash(QStringLiteral("1234")),
                QStringLiteral("사장"), true);
    // Read by SQL, since a lookup that matches ids trimmed would also succeed if the blanks had
    // been stored.
    QSqlQuery q = w.dm->qryOpen(QStringLiteral("select aId from ZezePass"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("boss"));
    EXPECT_TRUE(store->authenticate(QStringLiteral("boss"), QStringLiteral("1234")).has_value());
    // An id of blanks only is empty once trimmed, and save refuses it by throwing.
    EXPECT_THROW(store->save(QStringLiteral("  "), QStringLiteral("x"), QString(), false), DbError);

    insertRaw(QStringLiteral("kim  "), QStringLiteral("abcd"), QStringLiteral("N"),
              QStringLiteral("김"));
    const auto kim = store->authenticate(QStringLiteral("kim"), QStringLiteral("abcd"));
    ASSERT_TRUE(kim.has_value());
    EXPECT_EQ(kim->Name, QStringLiteral("김"));
    store->save(QStringLiteral("kim"), kim->aPass, QStringLiteral("김영희"), false);
    EXPECT_EQ(store->count(), 2) << "the old row is changed, not joined by a second one";
    EXPECT_EQ(store->find(QStringLiteral("kim"))->aId, QStringLiteral("kim"));
}

TEST_F(UserStoreTest, HashedEntryIsVerified)
{
    store->save(QStringLiteral("boss"), PasswordHash::hash(QStringLiteral("비밀")),
                QStringLiteral("사장"), true);
    const auto row = store->authenticate(QStringLiteral("boss"), QStringLiteral("비밀"));
    ASSERT_TRUE(row.has_value());
    EXPECT_TRUE(row->isAdministrator());
    EXPECT_FALSE(store->authenticate(QStringLiteral("boss"), QStringLiteral("비밀x")).has_value());
    // An unknown id gives the same empty result as a wrong password, not an exception.
    EXPECT_FALSE(store->authenticate(QStringLiteral("nobody"), QStringLiteral("비밀")).has_value());
}

TEST_F(UserStoreTest, OrdinaryUsersLeaveOutOnlyTheAdministrator)
{
    insertRaw(QStringLiteral("lee"), QString(), QStringLiteral("N"), QStringLiteral("이"));
    insertRaw(QStringLiteral("boss"), QString(), QStringLiteral("Y"), QStringLiteral("사장"));
    // In SQL a comparison with NULL is not true, so a bare aConfirm <> 'Y' would lose this row; it
    // must count as an ordinary user.
    insertRaw(QStringLiteral("old"), QString(), QVariant(), QStringLiteral("옛"));  // no aConfirm
    insertRaw(QStringLiteral("kim"), QString(), QStringLiteral("N"), QStringLiteral("김"));

    QStringList ids;
    for (const UserRow &r : store->ordinaryUsers())
        ids << r.aId;
    // Sorting by id would give kim, lee, old instead.
    EXPECT_EQ(ids, (QStringList{"lee", "old", "kim"}));  // table order
}

TEST_F(UserStoreTest, RemoveAndClearWorkInTheirOwnTransaction)
{
    insertRaw(QStringLiteral("boss"), QString(), QStringLiteral("Y"), QString());
    insertRaw(QStringLiteral("kim"), QString(), QStringLiteral("N"), QString());

    // The result tells whether a row was removed; an unknown id is no error.
    EXPECT_FALSE(store->remove(QStringLiteral("nobody")));
    EXPECT_TRUE(store->remove(QStringLiteral("kim")));
    EXPECT_FALSE(w.dm->inTransaction());
    EXPECT_EQ(store->count(), 1);

    store->clearAll();
    EXPECT_FALSE(w.dm->inTransaction());
    EXPECT_EQ(store->count(), 0);
}

TEST_F(UserStoreTest, ClearJoinsAnOpenTransaction)
{
    insertRaw(QStringLiteral("boss"), QString(), QStringLiteral("Y"), QString());
    // True means that this call began the transaction, which makes the test the one who has to end
    // it.
    ASSERT_TRUE(w.dm->beginUnlessOpen());
    store->clearAll();
    EXPECT_TRUE(w.dm->inTransaction()) << "the one who began it commits";
    w.dm->rollback();
    // The row is back after the rollback, so clearAll deleted inside the open transaction and did
    // not commit it.
    EXPECT_EQ(store->count(), 1);
}

TEST_F(UserStoreTest, FailedClearRollsBackAndThrows)
{
    // Without its table the delete must fail, after clearAll has had the chance to begin a
    // transaction of its own.
    w.dm->qryExec(QStringLiteral("drop table ZezePass"));
    EXPECT_THROW(store->clearAll(), DbError);
    EXPECT_FALSE(w.dm->inTransaction());
}

}  // namespace
