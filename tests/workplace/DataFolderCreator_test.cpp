/*
 * Checks a creator that fills a folder with a payroll program's settings files, title picture and
 * two SQLite databases, either bare or with a sample company in them. The tests run create() on a
 * folder inside a temporary directory, then open the resulting files themselves, reading the
 * databases through a small read-only helper and the settings through the ini reader. Refusal
 * tests take checksums of the folder before and after a run and compare them. The sample tests
 * share a fixture that has already created the folder with sample data, so their queries only need
 * to look at the result.
 */
#include "workplace/DataFolderCreator.h"
#include "workplace/SampleWorkplace.h"
#include "data/IniFile.h"
#include "data/Schema.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

// An open connection to one database file, under a name of its own.
class Db {
public:
    // Qt keeps connections in one global list by name, and a second one under the same name would
    // replace the first. A fresh UUID lets a test hold both databases open at once.
    explicit Db(const QString &path) : name_(QUuid::createUuid().toString())
    {
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db_.setDatabaseName(path);
        // Read-only mode also means that opening a missing file fails. SQLite would otherwise
        // create an empty database in its place and so add a file to the folder under test.
        db_.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db_.open();
    }
    ~Db()
    {
        db_.close();
        // removeDatabase() expects that no QSqlDatabase object still refers to the connection, so
        // the member is replaced by an empty one first. Without this Qt warns that the connection
        // is still in use.
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
    const QSqlDatabase &db() const { return db_; }
    QVariant scalar(const QString &sql) const
    {
        // Returns the first column of the first row. A failed query or an empty result gives an
        // invalid QVariant, which count() turns into 0 and toString() into empty text.
        QSqlQuery q(db_);
        if (!q.exec(sql) || !q.next())
            return {};
        return q.value(0);
    }
    qint64 count(const QString &sql) const { return scalar(sql).toLongLong(); }
    QStringList column(const QString &sql) const
    {
        // Rows come in the order the query gives them, so callers that compare whole lists use
        // "order by" where the order matters. A NULL is listed as an empty string, and a failed
        // query gives an empty list.
        QStringList out;
        QSqlQuery q(db_);
        if (q.exec(sql))
            while (q.next())
                out << q.value(0).toString();
        return out;
    }

private:
    QString name_;
    QSqlDatabase db_;
};

// Path -> checksum of every file under dir, to show that a refused run changed nothing.
QMap<QString, QByteArray> checksums(const QString &dir)
{
    // The map is ordered by path, so two snapshots compare equal whatever order the iterator
    // walked in. An added, removed or altered file makes them differ; an empty folder does not
    // show.
    QMap<QString, QByteArray> sums;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        sums[path] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    return sums;
}

// googletest builds a new fixture for each test, so each one has its own temporary directory,
// which is deleted with the fixture. No test sees files made by another.
class DataFolderTest : public ::testing::Test {
protected:
    QString path(const QString &rel) const { return tmp_.path() + QLatin1Char('/') + rel; }
    // The fixture does not make this subfolder, so a test that calls create() straight away also
    // shows that a missing program folder is made.
    QString dir() const { return path(QStringLiteral("prog")); }
    QString zeze() const { return dir() + QStringLiteral("/DATA/ZEZE.MDB"); }

    QTemporaryDir tmp_;
};

TEST_F(DataFolderTest, CreatesFolderWithTheDeliveredDatabase)
{
    DataFolderCreator creator(dir());
    ASSERT_TRUE(creator.create(false)) << creator.error().toStdString();

    const IniFile davol(dir() + QStringLiteral("/davol.ini"));
    EXPECT_EQ(davol.readStr("DAVOL", "DATAPATH", ""), QDir(dir()).absolutePath() + "/DATA/");
    // The bare folder has no telva.ini; the sample run does write one, which
    // SettingsLetTheMonthRun reads.
    EXPECT_FALSE(QFile::exists(dir() + QStringLiteral("/telva.ini")));
    QFile title(dir() + QStringLiteral("/NOMATITLE.gif"));  // the title picture
    EXPECT_TRUE(title.open(QIODevice::ReadOnly) && title.read(6).startsWith("GIF8"));
    // entryList sorts by name without regard to case, and the comparison depends on that order.
    // Any extra file in DATA fails it as well.
    EXPECT_EQ(QDir(dir() + "/DATA").entryList(QDir::Files),
              (QStringList{"Common.mdb", "ZEZE.MDB"}));  // no temporary file left

    Db z(zeze());
    EXPECT_TRUE(Schema::missingZezeTables(z.db()).isEmpty());
    for (const char *empty : {"ZezePass", "SaWon", "Dept", "Pay", "GunTae", "Force", "PayMonth"})
        EXPECT_EQ(z.count(QStringLiteral("select count(*) from %1").arg(empty)), 0) << empty;

    EXPECT_EQ(z.column("select PosiName from Posi order by PosiNo"),
              (QStringList{"대표", "이사", "전무", "상무", "부장", "공장장", "과장", "팀장", "대리",
                           "사원", "일용직"}));
    EXPECT_EQ(z.count("select count(*) from Posi where Gibon <> 0 or N04 <> 0 or vMoney <> 0"), 0);
    // In SQLite, joining text with a NULL gives NULL, so this also shows that none of the fields
    // is NULL. The second row, "02::01:00", has an empty name between its first two colons.
    EXPECT_EQ(z.column("select JikNo || ':' || JikName || ':' || PayType || ':' || N01 || G10 from JikJong"),
              (QStringList{"01:일반사무직:01:00", "02::01:00"}));
    EXPECT_EQ(z.column("select HoBongNo from HoBong order by HoBongNo").size(), 31);
    // The comparison is made inside SQL and yields 1 when it holds. SQLite's length() counts
    // characters of a text, not bytes, which matters for Korean names.
    EXPECT_EQ(z.count("select max(length(HoBongName)) <= 8 from HoBong"), 1);
    // A list with one empty string means that there is exactly one company row with no name yet.
    // An empty table would give an empty list and fail.
    EXPECT_EQ(z.column("select 상호 from Com"), QStringList{""});
    EXPECT_EQ(z.column("select name from INSACODE where gubn = '13' order by code"),
              (QStringList{"졸업", "재학", "수료", "중퇴", "편입후 졸업", "기타"}));
    for (const char *gubn : {"01", "02", "03", "04", "05", "06", "07", "08"})
        EXPECT_GT(z.count(QStringLiteral("select count(*) from INSACODE where gubn = '%1'").arg(gubn)), 1) << gubn;

    Db c(dir() + QStringLiteral("/DATA/Common.mdb"));
    EXPECT_GE(c.count("select count(*) from 우편번호"), 20);
    EXPECT_EQ(c.count("select count(*) from 우편번호 where 우편번호 not glob '[0-9][0-9][0-9]-[0-9][0-9][0-9]'"), 0);
    EXPECT_EQ(c.column("select 시도 || ' ' || 구분 || ' ' || 동 from 우편번호 where 우편번호 = '135-080'"),
              QStringList{"서울특별시 강남구 역삼동"});
}

// The 30 item slots: the built-in deductions, the default items and cleared slots.
TEST_F(DataFolderTest, ItemSlotsAreDeliveredWithTheirDefaults)
{
    ASSERT_TRUE(DataFolderCreator(dir()).create(false));
    Db z(zeze());
    EXPECT_EQ(z.count("select count(*) from SuDang"), 30);
    // Together with the count above, 30 distinct numbers in 30 rows mean that no slot number
    // occurs twice.
    EXPECT_EQ(z.count("select count(distinct SuGongNo) from SuDang"), 30);

    struct Case {
        const char *slot;
        const char *expected;  // name|Gubun|GuType|GuTax|Tong|TaxHando|Rate1|Bigo1|flags
    };
    // flags: WorkDay ynGoYong ynHour ExtTime NigTime HolTime HETime HNTime MinTime MinDay1-3
    const Case cases[] = {
        {"N01", "특근수당|1|1|1|0|0|100|[ ]|001100000000"},
        {"N02", "시간외수당|1|1|1|0|0|100|[ ]|001010000000"},
        {"N03", "휴일수당|1|1|1|0|0|100|[ ]|001001000000"},
        {"N04", "직책수당|1|4|1|0|0|100|[ ]|000000000000"},
        {"N06", "가족수당|1|1|1|0|0|100|[ ]|010000000000"},
        {"N08", "식대보조금|1|1|3|0|100000|100|[ ]|100000000000"},
        {"N10", "차량유지비|1|1|3|0|200000|100|[ ]|010000000000"},
        {"N11", "|1|1|1|0|0|100|[]|000000000000"},
        {"N20", "|1|1|1|0|0|100|[]|000000000000"},
        {"G01", "국민연금|2|0|1|0|0|100|[]|000000000000"},
        {"G03", "건강보험|2|0|1|0|0|100|[]|000000000000"},
        {"G04", "결근공제|2|1|1|0|0|100|[ ]|000000001000"},
        {"G10", "|2|1|1|0|0|100|[]|000000000000"},
    };
    for (const Case &c : cases) {
        // Packs a slot into one string so that a single comparison covers all its fields. The
        // brackets show whether Bigo1 is a blank, as in N01, or empty, as in N11, and the cast
        // prints a rate of 100.0 as 100. For N08 the tail "100000000000" means that WorkDay is 1
        // and the other eleven flags are 0. A slot with a nonzero vMoney or Money1 finds no row,
        // so the result is empty and the test fails.
        const QString got = z.scalar(QStringLiteral(
            "select SuGongName || '|' || Gubun || '|' || GuType || '|' || GuTax || '|' || Tong || '|' "
            "|| TaxHando || '|' || cast(Rate1 as integer) || '|[' || Bigo1 || ']|' || WorkDay || ynGoYong "
            "|| ynHour || ExtTime || NigTime || HolTime || HETime || HNTime || MinTime || MinDay1 "
            "|| MinDay2 || MinDay3 from SuDang where SuGongNo = '%1' and vMoney = 0 and Money1 = 0")
                                         .arg(c.slot)).toString();
        EXPECT_EQ(got, QString::fromUtf8(c.expected)) << c.slot;
    }
}

TEST_F(DataFolderTest, TaxTableHoldsEveryLineInWon)
{
    ASSERT_TRUE(DataFolderCreator(dir()).create(false));
    Db z(zeze());
    EXPECT_EQ(z.count("select count(*) from lawSo where ydate = '2026-02'"), 646);
    // Finds a line by its lower bound in won and returns "upper bound:p01,...,p11". A missing
    // line, or a NULL in any column, comes back as empty text and cannot match.
    const auto line = [&](qint64 above) {
        return z.scalar(QStringLiteral(
                            "select under || ':' || p01 || ',' || p02 || ',' || p03 || ',' || p04 || ',' "
                            "|| p05 || ',' || p06 || ',' || p07 || ',' || p08 || ',' || p09 || ',' || p10 "
                            "|| ',' || p11 from lawSo where above = %1")
                            .arg(above))
            .toString();
    };
    EXPECT_EQ(line(770000), "775000:0,0,0,0,0,0,0,0,0,0,0");
    // The amounts make a shifted column visible: p01 to p02 falls by 75,820 and p02 to p03 by
    // 229,520, while from p03 to p11 each step is 30,000.
    EXPECT_EQ(line(9980000), "10000000:1503990,1428170,1198650,1168650,1138650,1108650,1078650,"
                             "1048650,1018650,988650,958650");
    // The 4,000-4,020 thousand line: 10 dependants 28,320 won, 11 dependants 23,070 won.
    EXPECT_TRUE(line(4000000).startsWith("4020000:"));
    EXPECT_TRUE(line(4000000).endsWith(",28320,23070"));
    // The version in force for a pay month: greatest ydate not after the month, as text.
    EXPECT_EQ(z.scalar("select max(ydate) from lawSo where ydate <= '2026-02'").toString(), "2026-02");
}

TEST_F(DataFolderTest, RefusesAFolderInUseAndChangesNothing)
{
    // The first run includes the sample data, so the folder that must survive holds real rows and
    // a telva.ini as well.
    ASSERT_TRUE(DataFolderCreator(dir()).create(true));
    const auto before = checksums(dir());

    // Both kinds of run must be refused. The databases exist too, but the message names davol.ini,
    // and the checksums are compared only after both attempts.
    for (bool sample : {false, true}) {
        DataFolderCreator again(dir());
        EXPECT_FALSE(again.create(sample));
        EXPECT_EQ(again.error(), QDir(dir()).absolutePath()
                                     + "에 이미 davol.ini가 있습니다. 기존 데이터를 덮어쓰지 않습니다.");
    }
    EXPECT_EQ(checksums(dir()), before);
}

// The names of the program's files are matched without regard to case.
TEST_F(DataFolderTest, RefusesExistingFilesWhateverTheirCase)
{
    struct Case {
        const char *existing;
        const char *reported;
    };
    // The reported name is the file's own spelling on disk without its folder, so "data/ZEZE.MDB"
    // is reported as "ZEZE.MDB".
    const Case cases[] = {
        {"DAVOL.INI", "DAVOL.INI"},
        {"DATA/zeze.mdb", "zeze.mdb"},
        {"data/ZEZE.MDB", "ZEZE.MDB"},
    };
    for (const Case &c : cases) {
        // A directory for each case keeps the file of an earlier case from causing the refusal.
        QTemporaryDir t;
        const QString file = t.path() + QLatin1Char('/') + c.existing;
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
        f.close();
        const auto before = checksums(t.path());

        DataFolderCreator creator(t.path());
        EXPECT_FALSE(creator.create(false)) << c.existing;
        EXPECT_TRUE(creator.error().contains(QStringLiteral("이미 %1가").arg(c.reported)))
            << creator.error().toStdString();
        EXPECT_EQ(checksums(t.path()), before) << c.existing;
        // Checksums cover files only, so this looks for folders too: a new DATA beside an existing
        // "data", for example, would make two entries on a file system that tells case apart.
        EXPECT_EQ(QDir(t.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
    }
}

// The journal of an old workplace's database would be rolled into a new file of that name the
// first time it opens, bringing the old rows back: a folder holding one is refused, naming it.
TEST_F(DataFolderTest, RefusesLeftoverJournalsOfAnOldDatabase)
{
    // SQLite names these files after the database: "-journal" is the rollback journal, "-wal" the
    // write-ahead log and "-shm" its shared-memory index. The fourth case shows that case is
    // ignored, the last that Common.mdb is covered too.
    const char *const leftovers[] = {
        "DATA/ZEZE.MDB-journal", "DATA/ZEZE.MDB-wal", "DATA/ZEZE.MDB-shm",
        "DATA/zeze.mdb-JOURNAL", "DATA/Common.mdb-journal",
    };
    for (const char *leftover : leftovers) {
        QTemporaryDir t;
        const QString file = t.path() + QLatin1Char('/') + leftover;
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is not empty but holds only filler, so the refusal cannot depend on finding a
        // valid journal inside.
        f.write(QByteArray(512, '\x5a'));
        f.close();
        const auto before = checksums(t.path());

        DataFolderCreator creator(t.path());
        EXPECT_FALSE(creator.create(false)) << leftover;
        EXPECT_EQ(creator.error(),
                  QStringLiteral("%1/DATA에 이전 데이터베이스의 작업 화일 %2이(가) 남아 있습니다. "
                                 "새 데이터베이스를 만들지 않습니다.")
                      .arg(QDir(t.path()).absolutePath(), QFileInfo(file).fileName()))
            << leftover;
        EXPECT_EQ(checksums(t.path()), before) << leftover;
        EXPECT_EQ(QDir(t.path() + QStringLiteral("/DATA")).entryList(QDir::Files).size(), 1) << leftover;
    }
}

TEST_F(DataFolderTest, AFailedCreationLeavesNothingBehind)
{
    // A plain file where the data folder belongs: the folder cannot be made.
    QDir().mkpath(dir());
    // The name is taken by an ordinary file, which passes the checks for existing databases but
    // stops the folder from being made. The failure therefore comes from the creation itself.
    QFile blocker(dir() + QStringLiteral("/DATA"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    DataFolderCreator creator(dir());
    EXPECT_FALSE(creator.create(true));
    EXPECT_FALSE(creator.error().isEmpty());
    // Only the blocking file may remain. A davol.ini left here would make the next attempt refuse
    // the folder as already in use.
    EXPECT_EQ(QDir(dir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"DATA"});
}

TEST(SamplePremiums, FollowTheBoundsAndTruncations)
{
    struct Case {
        qint64 pay, kuk, go, gun;
    };
    // In the middle case the pension base is cut to 2,150,000, and 4.5 percent of it is 96,750.
    // For go, 0.9 percent of the full 2,150,555 is 19,354.995, cut to 19,350. The pension bounds
    // show in the other two: 18,000 is 4.5 percent of 400,000, and 286,650 is 4.5 percent of
    // 6,370,000.
    const Case cases[] = {
        {300000, 18000, 2700, 11220},       // pension and health on their lowest bases
        {2150555, 96750, 19350, 81590},     // thousand-won pension base, ten-won premiums
        {9000000, 286650, 81000, 346210},   // pension capped at its highest base
    };
    for (const Case &c : cases) {
        const auto p = SampleWorkplace::premiumsFor(Money::won(c.pay));
        EXPECT_EQ(p.kuk, Money::won(c.kuk)) << c.pay;
        EXPECT_EQ(p.go, Money::won(c.go)) << c.pay;
        EXPECT_EQ(p.gun, Money::won(c.gun)) << c.pay;
    }
}

// SetUp runs before each test body, once the temporary directory exists. A fatal failure in it
// keeps the body from running, so the queries never work on a half-made folder.
class SampleTest : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderCreator creator(dir());
        ASSERT_TRUE(creator.create(true)) << creator.error().toStdString();
    }
};

TEST_F(SampleTest, RowsReferToExistingCodesAndEmployees)
{
    Db z(zeze());
    // The queries below count faulty rows and would find none in an empty table, so a minimum
    // number of employees is required first.
    EXPECT_GE(z.count("select count(*) from SaWon"), 12);
    // Each query counts rows whose reference leads nowhere. A job type or item with a blank name
    // counts as undefined, since the delivered tables contain such cleared slots. Where a name is
    // stored beside its code, as in GunTae and SCHOOL, the name must agree too. "End" is quoted
    // because END is an SQL keyword.
    const char *orphans[] = {
        "select count(*) from SaWon s where not exists (select 1 from JikJong j where j.JikNo = s.JikNo and trim(j.JikName) <> '')",
        "select count(*) from SaWon s where not exists (select 1 from Dept d where d.DeptNo = s.DeptNo)",
        "select count(*) from SaWon s where not exists (select 1 from Posi p where p.PosiNo = s.PosiNo)",
        "select count(*) from GunTae g where not exists (select 1 from SaWon s where s.EmpNo = g.EmpNo and s.EmpName = g.EmpName)",
        "select count(*) from GunTae2 g where not exists (select 1 from SaWon s where s.EmpNo = g.EmpNo)",
        "select count(*) from GaBul g where not exists (select 1 from SaWon s where s.EmpNo = g.EmpNo)",
        "select count(*) from Force f where not exists (select 1 from SuDang d where d.SuGongNo = f.Code and trim(d.SuGongName) <> '')",
        "select count(*) from FAMILY f where not exists (select 1 from INSACODE c where c.gubn = '02' and c.code = f.RELATION)",
        "select count(*) from SCHOOL s where not exists (select 1 from INSACODE c where c.gubn = '13' and c.code = s.Gubn and c.name = s.\"End\")",
        // An item an employee receives is a defined item.
        "select count(*) from SaWon s join SuDang d on trim(d.SuGongName) = '' where "
        "(d.SuGongNo = 'N11' and s.N11 = '1') or (d.SuGongNo = 'G06' and s.G06 = '1')",
    };
    for (const char *sql : orphans)
        EXPECT_EQ(z.count(sql), 0) << sql;

    EXPECT_FALSE(z.scalar("select 상호 from Com").toString().isEmpty());
    // Each underscore in the pattern stands for exactly one character, so this matches any day of
    // October 2026. One employee left the month before the attendance month, and the next check
    // finds one who joins in the middle of it.
    EXPECT_EQ(z.count("select count(*) from SaWon where OutDate like '2026-10-__'"), 1);
    EXPECT_EQ(z.count("select count(*) from SaWon where InDate = '2026-11-16'"), 1);
    // An employee still in service has the blank date mask of spaces and hyphens in OutDate, not
    // an empty string. A query that tests for '' would take such employees for leavers.
    EXPECT_EQ(z.count("select count(*) from SaWon where OutDate not like '2026-10-__' and OutDate <> '    -  -  '"), 0);
    EXPECT_EQ(z.count("select count(*) from SaWon s join JikJong j on j.JikNo = s.JikNo where j.PayType = '06'"), 3);
    // Stored premiums for the regular employees only; the owner's pension is at its ceiling.
    EXPECT_EQ(z.count("select count(*) from SaWon where JikNo = '01' and (LawKuk <= 0 or LawGo <= 0 or LawGun <= 0)"), 0);
    EXPECT_EQ(z.count("select count(*) from SaWon where JikNo = '02' and LawKuk + LawGo + LawGun <> 0"), 0);
    // The same amount as SamplePremiums expects for a pay of 9,000,000, where the pension base is
    // capped.
    EXPECT_EQ(z.scalar("select max(LawKuk) from SaWon").toLongLong(), 286650);

    Db c(dir() + QStringLiteral("/DATA/Common.mdb"));
    // The postal codes are in the other database file, on a separate connection, so they are
    // matched here in code and not by an SQL join.
    const QStringList codes = c.column("select 우편번호 from 우편번호");
    for (const QString &post : z.column("select PostNo from SaWon union select 우편번호 from Com"))
        EXPECT_TRUE(codes.contains(post)) << post.toStdString();
}

// Dates are stored as yyyy-mm-dd text, so comparing them as text gives calendar order. The blank
// OutDate mask has to be excluded first, because it sorts before any real date and would make
// every attendance day look later than the leaving date.
TEST_F(SampleTest, AttendanceOfTheMonthIsInItsStoredForms)
{
    Db z(zeze());
    // Regular employees only, each day at most once, only while in service.
    EXPECT_EQ(z.count("select count(*) from GunTae g join SaWon s on s.EmpNo = g.EmpNo where s.JikNo <> '01' "
                      "or g.GTDate < s.InDate or (s.OutDate <> '    -  -  ' and g.GTDate > s.OutDate) "
                      "or g.GTDate not like '2026-11-__'"),
              0);
    // The sample must contain at least one row of each of these kinds, so that a month run on it
    // meets them.
    EXPECT_GT(z.count("select count(*) from GunTae where MinDay = 1"), 0);
    EXPECT_GT(z.count("select count(*) from GunTae where JiKak = 1"), 0);
    EXPECT_GT(z.count("select count(*) from GunTae where JoTe = 1"), 0);

    // Hours without leading zeros and "00" for an empty part, as the entry screen writes them.
    const QRegularExpression form(QStringLiteral("^(00|[1-9][0-9]?):(00|[0-9]|[1-5][0-9])$"));
    // "union" drops duplicates, so the list holds each distinct value of the six columns once. The
    // pattern accepts "3:30", "00:30" and "3:5", but not "03:30", "0:30" or "3:05".
    const QStringList times = z.column(
        "select MinTime from GunTae union select ExtTime from GunTae union select NigTime from GunTae "
        "union select HolTime from GunTae union select HETime from GunTae union select HNTime from GunTae");
    EXPECT_TRUE(times.contains("00:00"));
    EXPECT_TRUE(times.contains("3:30"));
    EXPECT_TRUE(times.contains("00:30"));
    for (const QString &t : times)
        EXPECT_TRUE(form.match(t).hasMatch()) << t.toStdString();

    // Daily workers: the total is the sum of the days; November has 30 days.
    QString sum = "p1";
    // Builds "p1 + p2 + ... + p31" for the query below. p31 stays in the sum although November has
    // no such day; it must be 0 there.
    for (int d = 2; d <= 31; ++d)
        sum += QStringLiteral(" + p%1").arg(d);
    EXPECT_EQ(z.count("select count(*) from GunTae2"), 3);
    // The tolerance of 0.001 allows for rounding when fractions of a day are added in floating
    // point.
    EXPECT_EQ(z.count("select count(*) from GunTae2 where PayMonth <> '2026-11' or MonthEnd <> 30 or p31 <> 0 "
                      "or abs(DayNum - (" + sum + ")) > 0.001 or DayNum <= 0"),
              0);
}

TEST_F(SampleTest, SettingsLetTheMonthRun)
{
    const IniFile telva(dir() + QStringLiteral("/telva.ini"));
    EXPECT_EQ(telva.readStr("SetCompany", "LawKuk", ""), "4.5");
    // The section is written in lower case on purpose: the reader must find it whatever its case.
    EXPECT_EQ(telva.readStr("setcompany", "LawGo", ""), "0.9");
    EXPECT_TRUE(telva.readBool("SetCompany", "ynLawKuk", false));
    EXPECT_TRUE(telva.readBool("SetCompany", "ynLawGun", false));
    EXPECT_TRUE(telva.readBool("SetCompany", "ynLawGo", false));
    // The fallback of -1 differs from each expected value, so a missing key fails. This matters
    // most for Line2Day, whose proper value is 0.
    EXPECT_EQ(telva.readInt("SetCompany", "Line1Month", -1), 1);
    EXPECT_EQ(telva.readInt("SetCompany", "Line2Day", -1), 0);
    EXPECT_EQ(telva.readInt("SetCompany", "MonDay", -1), 10);
    // The bounds must be plain digits: a thousands separator, a sign or a decimal point fails the
    // pattern.
    for (const char *bound : {"MinWonKuk", "MaxWonKuk", "MinWonGun", "MaxWonGun"}) {
        const QString v = telva.readStr("SetCompany", bound, "");
        EXPECT_TRUE(!v.isEmpty() && QRegularExpression("^[0-9]+$").match(v).hasMatch()) << bound;
    }
    // Only the presence of the key is required here; its value may be empty.
    EXPECT_TRUE(telva.hasKey("SetCompany", "BonusMonth"));
    for (const char *section : {"SetGunTae01", "SetGunTae02"}) {
        EXPECT_EQ(telva.readInt(section, "JiKak", -1), 3) << section;
        EXPECT_EQ(telva.readInt(section, "HNTime", -1), 100) << section;
    }
}

}  // namespace
