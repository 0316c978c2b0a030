#include "data/DataValueError.h"
#include "data/DbError.h"
#include "data/StoredCellNames.h"
#include "data/StoredRows.h"
#include "support/TestEngine.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <functional>

#include "data/ZezeFixture.h"

namespace {

// One stored cell, changed as a hostile hand would, read through the accessor of its column.
struct CellCase {
    const char *table;
    const char *keyColumn;
    const char *column;
    const char *stored;    // SQL literal
    const char *expected;  // the value read as text, or the refusal's reason
    bool refused;
    bool numberColumn;     // a text in it cannot be stored on the server (its type refuses)
};

const CellCase kCases[] = {
    // amounts: text, negatives where a column cannot hold them, a result table's negative
    {"SaWon", "EmpNo", "Gibon", "'12a'", "숫자가 아닙니다.", true, true},
    {"SaWon", "EmpNo", "Gibon", "-1", "0보다 작을 수 없습니다.", true, false},
    {"SaWon", "EmpNo", "Gibon", "2100000", "2100000", false, false},
    {"GaBul", "EmpNo", "GabulKeum", "-50000", "0보다 작을 수 없습니다.", true, false},
    {"Force", "EmpNo", "Keum", "-1", "0보다 작을 수 없습니다.", true, false},
    {"Pay", "EmpNo", "RealMoney", "-1200", "-1200", false, false},
    {"lawSo", "ydate", "p02", "'x'", "숫자가 아닙니다.", true, true},
    {"lawSo", "ydate", "p02", "329030", "329030", false, false},
    // times of a day, extra work included
    {"GunTae", "EmpNo", "ExtTime", "'999999:00'", "24:00을 넘는 시간입니다.", true, false},
    {"GunTae", "EmpNo", "ExtTime", "'3:99'", "분이 59를 넘습니다.", true, false},
    {"GunTae", "EmpNo", "MinTime", "'1:7x'", "시간(시:분)이 아닙니다.", true, false},
    {"GunTae", "EmpNo", "HNTime", "'24:01'", "24:00을 넘는 시간입니다.", true, false},
    {"GunTae", "EmpNo", "ExtTime", "'24:00'", "1440", false, false},
    {"GunTae", "EmpNo", "ExtTime", "' 8:5'", "485", false, false},
    {"GunTae", "EmpNo", "ExtTime", "'  :  '", "-1", false, false},
    // flags: numbers and texts other than 0 and 1
    {"GunTae", "EmpNo", "MinDay", "'x'", "0 또는 1이어야 합니다.", true, true},
    {"GunTae", "EmpNo", "MinDay", "2", "0 또는 1이어야 합니다.", true, false},
    {"GunTae", "EmpNo", "JoTe", "1", "1", false, false},
    {"SaWon", "EmpNo", "N01", "'yes'", "0 또는 1이어야 합니다.", true, false},
    {"SaWon", "EmpNo", "N01", "'TRUE'", "0 또는 1이어야 합니다.", true, false},
    {"SaWon", "EmpNo", "N01", "' 1'", "1", false, false},
    // dates that exist, the blank mask, the masked field's blanks before digits
    {"SaWon", "EmpNo", "InDate", "'2026-11-31'", "올바른 날짜가 아닙니다.", true, false},
    {"GaBul", "EmpNo", "GabulDate", "'2026-02-29'", "올바른 날짜가 아닙니다.", true, false},
    {"SaWon", "EmpNo", "OutDate", "'    -  -  '", "", false, false},
    {"SaWon", "EmpNo", "InDate", "'2005- 3- 1'", "2005-03-01", false, false},
    // counts and decimals
    {"SaWon", "EmpNo", "FamNo", "21", "0에서 20 사이여야 합니다.", true, false},
    {"SaWon", "EmpNo", "FamNo", "'two'", "숫자가 아닙니다.", true, true},
    {"SuDang", "SuGongNo", "Rate1", "'abc'", "숫자가 아닙니다.", true, true},
    {"SuDang", "SuGongNo", "Rate1", "33.5", "33.5", false, false},
    {"SuDang", "SuGongNo", "Rate1", "-10", "0보다 작을 수 없습니다.", true, false},
};

QString readAsText(StoredRows &rows, int c, CellKind kind)
{
    switch (kind) {
    case CellKind::Won: return rows.won(c).toString();
    case CellKind::Count: return QString::number(rows.count(c));
    case CellKind::Rate: return rows.rate(c).toString();
    case CellKind::Time: return QString::number(rows.minutes(c));
    case CellKind::Date: return rows.date(c);
    case CellKind::Flag: return rows.flag(c) ? QStringLiteral("1") : QStringLiteral("0");
    case CellKind::Text: return rows.text(c);
    }
    return {};
}

class StoredRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path_ = dir_.path() + QStringLiteral("/DATA/ZEZE.MDB");
        ZezeFolder::createDatabase(path_);
        name_ = QUuid::createUuid().toString();
        db_ = TestEngine::open(path_, name_);
        ASSERT_TRUE(db_.isOpen());
    }
    void TearDown() override
    {
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }

    QTemporaryDir dir_;
    QString path_, name_;
    QSqlDatabase db_;
};

TEST_F(StoredRowsTest, EveryCellIsReadAsItsColumnHoldsOrRefusedNamingTableRowColumnAndValue)
{
    for (const CellCase &c : kCases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column + " = " + c.stored);
        QSqlQuery q(db_);
        ASSERT_TRUE(q.exec(QStringLiteral("delete from %1").arg(QLatin1String(c.table))));
        const QString insert = QStringLiteral("insert into %1 (%2, %3) values ('0003', %4)")
                                   .arg(QLatin1String(c.table), QLatin1String(c.keyColumn),
                                        QLatin1String(c.column), QLatin1String(c.stored));
        // GunTae also needs its date, lawSo its bracket: the rest of the key.
        QString sql = insert;
        if (QLatin1String(c.table) == QLatin1String("GunTae"))
            sql = QStringLiteral("insert into GunTae (EmpNo, GTDate, %1) values ('0003', '2026-11-05', %2)")
                      .arg(QLatin1String(c.column), QLatin1String(c.stored));
        else if (QLatin1String(c.table) == QLatin1String("Force"))
            sql = QStringLiteral("insert into Force (EmpNo, Code, %1) values ('0003', 'N01', %2)")
                      .arg(QLatin1String(c.column), QLatin1String(c.stored));
        else if (QLatin1String(c.table) == QLatin1String("Pay"))
            sql = QStringLiteral("insert into Pay (EmpNo, PayMonth, %1) values ('0003', '2026-11', %2)")
                      .arg(QLatin1String(c.column), QLatin1String(c.stored));
        else if (QLatin1String(c.table) == QLatin1String("lawSo"))
            sql = QStringLiteral("insert into lawSo (ydate, above, under, %1) values ('0003', 1, 2, %2)")
                      .arg(QLatin1String(c.column), QLatin1String(c.stored));
        if (!q.exec(sql)) {
            // The server's typed columns refuse a text on write: such a cell cannot be stored.
            EXPECT_TRUE(TestEngine::onServer() && c.numberColumn) << q.lastError().text().toStdString();
            continue;
        }
        const ColumnRule *rule = ColumnRules::zeze().find(QLatin1String(c.table), QLatin1String(c.column));
        ASSERT_NE(rule, nullptr);
        StoredRows rows(db_, {QLatin1String(c.table)},
                        QStringLiteral("select %1, %2 from %3")
                            .arg(QLatin1String(c.keyColumn), QLatin1String(c.column), QLatin1String(c.table)),
                        {}, {QLatin1String(c.keyColumn)});
        ASSERT_TRUE(rows.next());
        if (!c.refused) {
            EXPECT_EQ(readAsText(rows, 1, rule->kind).toStdString(), c.expected);
            continue;
        }
        try {
            readAsText(rows, 1, rule->kind);
            ADD_FAILURE() << "read without refusal";
        } catch (const DataValueError &e) {
            const QString value = QString::fromUtf8(c.stored).remove(QLatin1Char('\''));
            // Named as StoredCellNames names the place (its own cases are below).
            const QString table = QLatin1String(c.table);
            EXPECT_EQ(e.message().toStdString(),
                      QStringLiteral("%1 (%2 0003), %3 칸: '%4'은(는) %5")
                          .arg(storedTableName(table), storedColumnName(table, QLatin1String(c.keyColumn)),
                               storedColumnName(db_, table, QLatin1String(c.column)), value,
                               QString::fromUtf8(c.expected))
                          .toStdString());
        }
    }
}

TEST_F(StoredRowsTest, AFailedQueryOrStepThrowsTheEnginesCause)
{
    // A statement the engine refuses before the first row, and one that fails while stepping.
    EXPECT_THROW(StoredRows(db_, {QStringLiteral("SaWon")}, QStringLiteral("select Nope from SaWon")),
                 DbError);
    try {
        StoredRows rows(db_, {}, QStringLiteral("select abs(-9223372036854775807 - 1)"));
        while (rows.next()) {
        }
        ADD_FAILURE() << "the overflow was not reported";
    } catch (const DbError &e) {
        EXPECT_FALSE(e.driverText().isEmpty());
    }
}

TEST_F(StoredRowsTest, AnAccessorOfAnotherKindIsAFaultOfTheProgram)
{
    QSqlQuery(db_).exec(QStringLiteral("insert into SaWon (EmpNo, Gibon) values ('0001', 5)"));
    StoredRows rows(db_, {QStringLiteral("SaWon")}, QStringLiteral("select Gibon, count(*) as n from SaWon group by Gibon"));
    ASSERT_TRUE(rows.next());
    EXPECT_THROW(rows.count(0), std::logic_error);
    EXPECT_EQ(rows.won(QStringLiteral("Gibon")).toString(), QStringLiteral("5"));
    EXPECT_EQ(rows.count(QStringLiteral("n")), 1);  // an expression takes the accessor's kind
    EXPECT_THROW(rows.column(QStringLiteral("EmpName")), std::logic_error);
}

// The words a refusal uses for its place: the schema's Korean names, an item slot by the name
// the workplace gave it, and the schema's own spelling where no name is written.
TEST_F(StoredRowsTest, ARefusalNamesThePlaceInTheWorkplacesKoreanWords)
{
    QSqlQuery q(db_);
    ASSERT_TRUE(q.exec(QStringLiteral("delete from SuDang")));
    ASSERT_TRUE(q.exec(QStringLiteral("insert into SuDang (SuGongNo, SuGongName) values "
                                      "('N03', '식대'), ('N07', ''), ('G04', '  ')")));
    const struct {
        const char *table, *column, *name;
    } names[] = {
        {"Pay", "RealMoney", "차감지급액"},
        {"Pay", "N03", "식대"},
        {"Pay", "N07", "지급항목 N07"},
        {"Pay", "G04", "공제항목 G04"},
        {"SaWon", "N03", "식대"},
        {"Payil", "p3", "p3"},       // no name written: as the schema spells it
        {"GunTae2", "p3", "3일"},
        {"NoSuchTable", "N03", "N03"},  // not a slot of ours: never looked up
    };
    for (const auto &n : names)
        EXPECT_EQ(storedColumnName(db_, QLatin1String(n.table), QLatin1String(n.column)).toStdString(), n.name)
            << n.table << "." << n.column;
    EXPECT_EQ(storedTableName(QStringLiteral("Pay")), QStringLiteral("급여 자료"));
    EXPECT_EQ(storedTableName(QStringLiteral("NoSuchTable")), QStringLiteral("NoSuchTable 표"));
    // Every table the schema makes has a Korean name: a new one without it would show its
    // internal name to the operator.
    for (const QString &table : ColumnRules::zeze().tables())
        EXPECT_FALSE(ColumnRules::zeze().label(table).isEmpty()) << table.toStdString();

    // A refusal while the rows are read: the item's name (read on the same connection, which a
    // server allows only once the reading has ended), the row by its Korean key names.
    for (const char *no : {"0003", "0004"})
        ASSERT_TRUE(q.exec(QStringLiteral("insert into SaWon (EmpNo, EmpName, N03) values ('%1', '김민준', 2)")
                               .arg(QLatin1String(no))));
    StoredRows rows(db_, {QStringLiteral("SaWon")},
                    QStringLiteral("select EmpNo, EmpName, N03 from SaWon order by EmpNo"), {},
                    {QStringLiteral("EmpNo"), QStringLiteral("EmpName")});
    ASSERT_TRUE(rows.next());
    try {
        rows.flag(2);
        ADD_FAILURE() << "read without refusal";
    } catch (const DataValueError &e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("사원 자료 (사원번호 0003, 성명 김민준), 식대 칸: '2'은(는) 0 또는 1이어야 합니다."));
    }
}

}  // namespace
