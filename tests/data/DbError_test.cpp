#include "ZezeFixture.h"

#include "data/DbError.h"

#include <future>
#include <thread>

namespace {

// A second connection to the same file, as another program would hold it. It does not wait
// for a lock: its refusals come at once.
class OtherClient {
public:
    OtherClient(const QString &path, const QString &options = {})
        : name_(QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0;") + options);
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    }
    ~OtherClient()
    {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    // The error of a statement that must fail.
    QSqlError fail(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        EXPECT_FALSE(q.exec(sql)) << sql.toStdString();
        return q.lastError();
    }
    bool exec(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        return q.exec(sql);
    }

private:
    QString name_;
};

class DbFailureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.standard();
        dm = folder.openModule();
    }
    QString db() const { return folder.data() + QStringLiteral("ZEZE.MDB"); }

    ZezeFolder folder;
    std::unique_ptr<TdmZeze> dm;
};

// Each cause is produced by the engine itself; the legacy form of DbError, which kept only
// the driver's text, names the same cause.
TEST_F(DbFailureTest, CausesOfRealRefusalsAreNamedInKorean)
{
    SKIP_ON_SERVER("the refusals of the database file itself: busy, read-only, full, damaged file");
    QByteArray garbage(8192, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 131 + 7) % 253);
    folder.writeFile(folder.data() + QStringLiteral("garbage.mdb"), garbage);

    const auto inUse = [&] {
        dm->beginUnlessOpen();  // holds the write lock from its start
        OtherClient other(db());
        const QSqlError e = other.fail(QStringLiteral("BEGIN IMMEDIATE"));
        dm->rollback();
        return e;
    };
    const auto readOnly = [&] {
        OtherClient other(db(), QStringLiteral("QSQLITE_OPEN_READONLY"));
        return other.fail(QStringLiteral("insert into Dept (DeptNo) values ('99')"));
    };
    const auto diskFull = [&] {
        OtherClient other(db());
        other.exec(QStringLiteral("PRAGMA max_page_count = 1"));  // no room to grow
        return other.fail(QStringLiteral(
            "insert into Dept (DeptNo, DeptName) values ('99', zeroblob(100000))"));
    };
    const auto damaged = [&] {
        OtherClient other(folder.data() + QStringLiteral("garbage.mdb"));
        return other.fail(QStringLiteral("select count(*) from sqlite_master"));
    };
    const auto other = [&] {
        OtherClient client(db());
        return client.fail(QStringLiteral("select * from NoSuchTable"));
    };

    const struct {
        const char *what;
        std::function<QSqlError()> make;
        DbFailure kind;
        const char *cause;  // empty: a Korean sentence, then the driver's text on a detail line
    } cases[] = {
        {"another writer", inUse, DbFailure::InUse, "다른 프로그램이 데이터베이스 화일을 사용하고 있습니다."},
        {"read-only", readOnly, DbFailure::ReadOnly,
         "데이터베이스 화일이나 그 폴더가 읽기 전용이어서 쓸 수 없습니다."},
        {"disk full", diskFull, DbFailure::DiskFull, "디스크가 가득 차서 데이터베이스 화일에 쓸 수 없습니다."},
        {"damaged", damaged, DbFailure::Damaged, "데이터베이스 화일이 손상되었습니다."},
        {"other", other, DbFailure::Other, ""},
    };
    for (const auto &c : cases) {
        const QSqlError e = c.make();
        const QString expected = *c.cause ? QString::fromUtf8(c.cause)
                                          : QStringLiteral("데이터베이스 오류가 발생했습니다.\r자세한 내용: ")
                                                + e.text().trimmed();
        EXPECT_FALSE(e.nativeErrorCode().isEmpty()) << c.what;
        EXPECT_EQ(dbFailureCause(e), expected) << c.what << ": " << e.text().toStdString();
        const DbError withCode(e, QStringLiteral("sql"));
        EXPECT_EQ(withCode.failure(), c.kind) << c.what;
        EXPECT_EQ(dbFailureCause(withCode), expected) << c.what;
        const DbError textOnly(e.text(), QStringLiteral("sql"));
        EXPECT_EQ(textOnly.failure(), c.kind) << c.what << ": " << e.text().toStdString();
    }
}

// The write lock is taken when the transaction begins, so another writer is kept out before
// anything is deleted, and one that holds the file for a moment is waited for.
TEST_F(DbFailureTest, TransactionTakesTheWriteLockAtItsStartAndWaitsForAnother)
{
    SKIP_ON_SERVER("the file's one write lock; the server locks rows, and runs by month");
    {
        ASSERT_TRUE(dm->beginUnlessOpen());
        OtherClient other(db());
        EXPECT_FALSE(other.exec(QStringLiteral("insert into Dept (DeptNo) values ('77')")));
        dm->rollback();
        EXPECT_TRUE(other.exec(QStringLiteral("insert into Dept (DeptNo) values ('77')")));
    }

    std::promise<void> locked;
    std::thread holder([&] {
        OtherClient other(db());
        other.exec(QStringLiteral("BEGIN IMMEDIATE"));
        other.exec(QStringLiteral("insert into Dept (DeptNo) values ('88')"));
        locked.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        other.exec(QStringLiteral("COMMIT"));
    });
    locked.get_future().wait();
    bool began = false;
    EXPECT_NO_THROW(began = dm->beginUnlessOpen());
    holder.join();
    EXPECT_TRUE(began);
    if (began) {
        dm->qryExec(QStringLiteral("insert into Dept (DeptNo) values ('99')"));
        dm->commit();
    }
    QSqlQuery q = dm->qryOpen(QStringLiteral("select group_concat(DeptNo) from (select DeptNo from Dept order by DeptNo)"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("77,88,99"));
}

} // namespace
