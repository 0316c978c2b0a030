/*
 * Builds the program's tables in a fresh in-memory SQLite database and compares the result with a
 * list of tables and columns kept here by hand. Column names are read back from the database, so
 * the script is judged by what it creates. Further tests pin the defaults of a bare row, the
 * unique keys, the way a script is cut into statements and the undoing of a script that fails
 * halfway. A change to the schema therefore needs the matching change in expectedZeze, in the same
 * order.
 */
#include "data/Schema.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

// Counts from 1 and pads with zeros up to width: seq("N", 20, 2) gives N01 to N20. Padding does
// not cut longer numbers, so seq("p", 31, 1) gives p1 to p31.
QStringList seq(const QString &prefix, int count, int width)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << prefix + QString::number(i).rightJustified(width, QLatin1Char('0'));
    return out;
}

// Splits at every single blank, so a doubled blank would yield an empty column name. Where a list
// runs over several adjacent literals, the blank that closes one literal keeps its last name apart
// from the next.
QStringList cols(const char *list) { return QString::fromUtf8(list).split(QLatin1Char(' ')); }

// Every table of the database with its columns in order, written from the table descriptions
// (not from the schema file), so a misspelt or missing column shows up here.
const QList<QPair<QString, QStringList>> &expectedZeze()
{
    // Built once, on the first call, and kept for the life of the process, so the returned
    // reference stays valid.
    static const QList<QPair<QString, QStringList>> tables = [] {
        const QStringList n20 = seq("N", 20, 2), g10 = seq("G", 10, 2), p31 = seq("p", 31, 1);
        return QList<QPair<QString, QStringList>>{
            {"SaWon", cols("EmpNo EmpName JikNo DeptNo PosiNo HobongNo InDate OutDate Gibon Bonus "
                           "JuminNo LastEdu PostNo TelNo Addr1 Addr2 HandNo BankName BankNo FamNo "
                           "GongFamNo ChildFamNo Picture")
                          + n20 + g10 + cols("LawKuk LawGo LawGun mYearGub")},
            {"Sawon2", cols("EmpNo sHeight sWeight sEyeL sEyeR NonColor sIll sBlood Habbit Good Army "
                            "Com Strong Weak Bigo Place")},
            {"FAMILY", cols("id EmpNo RELATION NAME IDNO SCHOOL JOB INMATE")},
            {"SCHOOL", cols("EmpNo Gubn SchoolName StrDate EndDate End Bigo")},
            {"LICENSE", cols("id EmpNo LICENSE NO STRDATE OFFICE ENDDATE")},
            {"Bal", cols("id EmpNo BalDate BalCode PosiNo Hobong BalText JikMu")},
            {"Sang", cols("id EmpNo SangDate Gubn SangText SangPlace")},
            {"PreWork", cols("id EmpNo StrDate EndDate WorkPlace PosiName JikMu")},
            {"BoJeung", cols("EmpNo Num Gubn BoName BoReal JuminNo PostNo Addr TelNo StrDate EndDate "
                             "BoKeum Bigo")},
            {"Dept", cols("DeptNo DeptName")},
            {"Posi", cols("PosiNo PosiName Gibon Bonus") + n20 + cols("vMoney")},
            {"INSACODE", cols("gubn code name")},
            {"Com", cols("상호 사업자등록번호 법인번호 대표 전화 팩스 우편번호 주소1 주소2 업태 종목 "
                         "세무코드 세무서명 세무계좌번호")},
            {"ZezePass", cols("aId aPass aConfirm Name")},
            {"SuDang", cols("SuGongNo SuGongName Gubun GuType Tong vMoney MinTime WorkDay MinDay1 "
                            "MinDay2 MinDay3 ExtTime NigTime HolTime HETime HNTime Rate1 Money1 GuTax "
                            "TaxHando Bigo1 Bigo2 ynGoYong ynHour")},
            {"JikJong", cols("JikNo JikName PayType Bonus Bigo") + n20 + g10 + cols("HoStart HoEnd")},
            {"HoBong", cols("HoBongNo HoBongName Gibon Bonus vMoney") + n20},
            {"GunTae", cols("GTDate EmpNo EmpName MinDay JiKak JoTe MinTime ExtTime NigTime HolTime "
                            "HETime HNTime")},
            {"GunTae2", cols("EmpNo EmpName PayMonth DayNum") + p31 + cols("MonthEnd")},
            {"GaBul", cols("GabulDate EmpNo EmpName GabulKeum Bigo")},
            {"Force", cols("EmpNo Code Keum Bigo")},
            {"Pay", cols("PayMonth Gubun EmpNo EmpName PayType JikNo DeptName PosiName Hobong WorkDay "
                         "MinDay MinTime TimeGub DayGub Gibon Bonus DestTaxSo TaxSo PreTaxSo TaxJu Gabul")
                        + n20 + g10 + cols("N G RealMoney PreSo MonthNum")},
            {"Payilm", cols("PayMonth sDate eDate chkGongSa GongSa chkSoJang SoJang") + p31},
            {"Payil", cols("PayMonth EmpNo EmpName PartName PosiName JuminNo1 JuminNo2 Addr1 Addr2 "
                           "Danga")
                          + p31 + cols("DayNum N TaxSo TaxJu Gabul RealMoney")},
            {"PayCalc", cols("PayMonth EmpNo Code Name Method Unit UnitMoney Rate Rate2 Days OfDays "
                             "MinTime ExtTime NigTime HolTime HETime HNTime ExtRate NigRate HolRate "
                             "HERate HNRate Income PreTax MonthNum FamNo Amount")},
            {"PayCalcMonth", cols("PayMonth EmpNo PayDate ExtTime NigTime HolTime HETime HNTime")},
            {"PayMonth", cols("rMonth")},
            {"PayMonthil", cols("rMonth")},
            {"lawSo", cols("ydate above under") + seq("p", 11, 2)},
            {"ZezeVersion", cols("Version")},
        };
    }();
    return tables;
}

// Gives each test its own open, empty database; the tests create the tables they need themselves.
class SchemaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt keeps connections in one registry by name, and adding a name again replaces the
        // earlier connection, so a new UUID keeps the tests apart.
        name_ = QUuid::createUuid().toString();
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db_.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db_.open());
    }
    void TearDown() override
    {
        db_.close();
        // The member must let go of the connection before removeDatabase, or Qt warns that it is
        // still in use. Queries are local to the test bodies and are gone by now.
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
    QString name_;
    QSqlDatabase db_;
};

TEST_F(SchemaTest, ZezeHasEveryTableAndColumnByExactName)
{
    QString error;
    ASSERT_TRUE(Schema::createZeze(db_, &error)) << error.toStdString();

    QStringList expectedNames;
    for (const auto &[table, columns] : expectedZeze()) {
        expectedNames << table;
        // The lists are compared in order, so a moved column fails just as a misspelt one does.
        // The check does not stop the loop, so one run reports every table that differs.
        EXPECT_EQ(Schema::columnsOf(db_, table), columns) << table.toStdString();
    }
    // Order counts here too: a new table goes into expectedZeze at the position it has in
    // zezeTables.
    EXPECT_EQ(Schema::zezeTables(), expectedNames);
    EXPECT_TRUE(Schema::missingZezeTables(db_).isEmpty());
}

TEST_F(SchemaTest, CommonHoldsThePostalCodeTable)
{
    QString error;
    ASSERT_TRUE(Schema::createCommon(db_, &error)) << error.toStdString();
    EXPECT_EQ(Schema::commonTables(), QStringList{QStringLiteral("우편번호")});
    EXPECT_EQ(Schema::columnsOf(db_, QStringLiteral("우편번호")), cols("우편번호 시도 구분 동 번지"));
}

// Defaults the screens rely on when a row is added with only its key.
TEST_F(SchemaTest, DefaultsOfARowAddedByItsKey)
{
    ASSERT_TRUE(Schema::createZeze(db_, nullptr));
    QSqlQuery q(db_);
    ASSERT_TRUE(q.exec("insert into SaWon (EmpNo) values ('0001')"));
    ASSERT_TRUE(q.exec("select OutDate, N01, G10, EmpName, Gibon from SaWon"));
    ASSERT_TRUE(q.next());
    // An unset leaving date is not empty: it is ten characters, blanks with the two dashes in
    // place. Code that looks for employees in service has to compare with exactly this text.
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("    -  -  "));  // in service
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("0"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("0"));
    EXPECT_EQ(q.value(3).toString(), QString(""));
    EXPECT_EQ(q.value(4).toLongLong(), 0);
}

TEST_F(SchemaTest, UniqueKeysRejectASecondRow)
{
    ASSERT_TRUE(Schema::createZeze(db_, nullptr));
    // Each statement runs twice on the new tables. The first run must succeed, which also shows
    // that createZeze leaves these keys free, for example N01 in SuDang; the second must then fail
    // on the repeated key.
    const char *twice[] = {
        "insert into SaWon (EmpNo) values ('0001')",
        "insert into GunTae (GTDate, EmpNo) values ('2026-11-02', '0001')",
        "insert into Pay (PayMonth, Gubun, EmpNo) values ('2026-11', '0', '0001')",
        "insert into SuDang (SuGongNo) values ('N01')",
        "insert into INSACODE (gubn, code, name) values ('01', '01', 'x')",
    };
    for (const char *sql : twice) {
        QSqlQuery q(db_);
        EXPECT_TRUE(q.exec(sql)) << sql;
        EXPECT_FALSE(q.exec(sql)) << sql;
    }
}

TEST(SchemaScript, SplitsAtSemicolonLineEndsAndSkipsComments)
{
    // Holds the semicolons that could mislead the splitter: one inside a comment, one that ends
    // the comment line, and a quoted one that is followed by more text on its line. Two statements
    // must come out, without their closing semicolons but with their inner line breaks kept.
    const QString script = QStringLiteral(
        "-- a comment; with a semicolon;\n"
        "CREATE TABLE a (\n  x TEXT DEFAULT ';'\n);\n"
        "\n"
        "CREATE INDEX a_x ON a (x);\n");
    const QStringList stmts = Schema::statements(script);
    ASSERT_EQ(stmts.size(), 2);
    EXPECT_EQ(stmts[0], QStringLiteral("CREATE TABLE a (\n  x TEXT DEFAULT ';'\n)"));
    EXPECT_EQ(stmts[1], QStringLiteral("CREATE INDEX a_x ON a (x)"));
}

TEST_F(SchemaTest, FailingScriptLeavesNothingBehind)
{
    QString error;
    // The first statement is valid and the second fails because table a already exists. An empty
    // table list afterwards shows that the first was undone as well, which SQLite permits because
    // CREATE TABLE can be rolled back inside a transaction.
    EXPECT_FALSE(Schema::runScript(db_, "CREATE TABLE a (x TEXT);\nCREATE TABLE a (y TEXT);\n", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(db_.tables().isEmpty());
}

}  // namespace
