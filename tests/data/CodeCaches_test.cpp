/*
 * Checks the code lists a module keeps in memory: allowances, deductions, job types, departments,
 * positions and pay steps. The tests write their rows first and then open the module, whose caches
 * are filled by the time openModule returns; a test that changes a table later has to call a
 * reload. An index into a cache is a place in the list and not a code number, because blank-named
 * entries are mostly left out, and chkReadJik returns its flags in those same places. A reload
 * that fails must leave the old entries alone.
 */
#include "ZezeFixture.h"

#include "data/Cp949.h"
#include "data/DbError.h"

#include <functional>

namespace {

QString longName(int syllables)
{
    // A Hangul syllable takes two bytes in CP949, so n syllables are 2n bytes wide. The byte
    // limits in the tests are reached with half as many characters.
    return QString(syllables, QChar(0xAC00));  // 가가가...
}

// Item slots inserted out of code order, some blank, plus rows beyond the 20 allowance slots.
QStringList itemRows()
{
    QStringList rows;
    for (int n = 22; n >= 1; --n)
        rows << suDangRow(QStringLiteral("N%1").arg(n, 2, 10, QLatin1Char('0')),
                          n == 3 ? QStringLiteral("  ") : QStringLiteral("수당%1").arg(n),
                          QStringLiteral("1"));
    // G02 goes in before G01 to show that the deductions are sorted too. G03 has no name and X01
    // is of kind 3, so neither may appear among the deductions.
    rows << suDangRow(QStringLiteral("G02"), QStringLiteral("고용보험"), QStringLiteral("2"))
         << suDangRow(QStringLiteral("G01"), QStringLiteral("국민연금"), QStringLiteral("2"))
         << suDangRow(QStringLiteral("G03"), QString(), QStringLiteral("2"))
         << suDangRow(QStringLiteral("X01"), QStringLiteral("기타"), QStringLiteral("3"))
         << QStringLiteral("update SuDang set SuGongName = '%1' where SuGongNo = 'N01'").arg(longName(11))
         << QStringLiteral("update SuDang set vMoney = 150000, Rate1 = 33.5, ExtTime = 1, ynGoYong = 1,"
                           " GuType = '2', Tong = '1', GuTax = '3', TaxHando = 100000"
                           " where SuGongNo = 'N02'")
         << QStringLiteral("update SuDang set MinTime = 1, vMoney = '1234.5', Rate1 = 100"
                           " where SuGongNo = 'G02'");
    return rows;
}

TEST(CodeCaches, ItemsInCodeOrderCutAndCapped)
{
    ZezeFolder f;
    f.standard(itemRows());
    auto dm = f.openModule();
    const auto &allowances = dm->caches().AllowanceCache;
    const auto &deductions = dm->caches().DeductionCache;

    ASSERT_EQ(allowances.size(), 20);  // N03 is blank; N01..N21 fill 20 places, N22 dropped
    EXPECT_EQ(allowances.codeAt(0), QStringLiteral("N01"));
    EXPECT_EQ(allowances.codeAt(1), QStringLiteral("N02"));
    EXPECT_EQ(allowances.codeAt(2), QStringLiteral("N04"));
    EXPECT_EQ(allowances.codeAt(19), QStringLiteral("N21"));
    // An index past the end gives an empty code, and a dropped code is found at -1; neither is an
    // error.
    EXPECT_EQ(allowances.codeAt(20), QString());
    EXPECT_EQ(allowances.indexOf(QStringLiteral("N22")), -1);
    // The stored name has 11 syllables, 22 bytes, so the cut takes off exactly one.
    EXPECT_EQ(allowances.at(0).SuGongName, longName(10));  // 20 bytes
    EXPECT_EQ(allowances.names().at(2), QStringLiteral("수당4"));

    const AllowanceEntry &n02 = allowances.at(1);
    EXPECT_EQ(n02.vMoney, Money::won(150000));
    EXPECT_EQ(n02.Rate1.toString(), QStringLiteral("33.5"));
    EXPECT_TRUE(n02.ExtTime);
    EXPECT_TRUE(n02.ynGoyong);
    EXPECT_FALSE(n02.NigTime);
    EXPECT_EQ(n02.GuType, QStringLiteral("2"));
    EXPECT_EQ(n02.Tong, QStringLiteral("1"));
    EXPECT_EQ(n02.GuTax, QStringLiteral("3"));
    EXPECT_EQ(n02.TaxHando, Money::won(100000));

    EXPECT_EQ(deductions.names(), (QStringList{QStringLiteral("국민연금"), QStringLiteral("고용보험")}));
    // Money counts in ten-thousandths: the stored 1234.5 is 12,345,000 units.
    EXPECT_EQ(deductions.at(1).vMoney, Money::fromUnits(12345000));
    EXPECT_TRUE(deductions.at(1).MinTime);
    EXPECT_EQ(deductions.at(1).Rate1.toString(), QStringLiteral("100"));
}

// The code lists: blank names left out (pay steps keep every row), names cut to their byte
// width, rows beyond the capacity dropped.
TEST(CodeCaches, CodeListsFollowTheirTables)
{
    // For each list, capacity is the number of rows it holds at most and bytes the CP949 width its
    // names are cut to. The two functions hide which cache is meant, so the loop below is the same
    // for all.
    struct Case {
        const char *table, *codeColumn, *nameColumn;
        int capacity, bytes;
        bool keepsBlank;
        std::function<QStringList(const TdmZeze &)> names;
        std::function<QString(const TdmZeze &, int)> codeAt;
    };
    const Case cases[] = {
        {"JikJong", "JikNo", "JikName", 2, 12, false,
         [](const TdmZeze &d) { return d.caches().JobCache.names(); },
         [](const TdmZeze &d, int i) { return d.caches().JobCache.codeAt(i); }},
        {"Dept", "DeptNo", "DeptName", 10, 12, false,
         [](const TdmZeze &d) { return d.caches().DeptCache.names(); },
         [](const TdmZeze &d, int i) { return d.caches().DeptCache.codeAt(i); }},
        {"Posi", "PosiNo", "PosiName", 20, 12, false,
         [](const TdmZeze &d) { return d.caches().PosiCache.names(); },
         [](const TdmZeze &d, int i) { return d.caches().PosiCache.codeAt(i); }},
        {"HoBong", "HoBongNo", "HoBongName", 31, 8, true,
         [](const TdmZeze &d) { return d.caches().HobongCache.names(); },
         [](const TdmZeze &d, int i) { return d.caches().HobongCache.codeAt(i); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table);
        // Codes 40 down to 01; code 02 has a blank name, code 01 a name too long to keep whole.
        QStringList rows;
        // Forty rows are more than the largest capacity, 31, so each list fills up and has to drop
        // rows even after skipping the blank one.
        for (int n = 40; n >= 1; --n) {
            const QString name = n == 2 ? QStringLiteral(" ") : n == 1 ? longName(7) + QStringLiteral("X")
                                                                       : QStringLiteral("이름%1").arg(n);
            // Each arg call fills the lowest markers left: the first call takes %1 to %3, then the
            // code takes %4 and the name %5. Changing the order of the calls would put values in
            // the wrong places.
            rows << QStringLiteral("insert into %1 (%2, %3) values ('%4', '%5')")
                        .arg(QLatin1String(c.table), QLatin1String(c.codeColumn),
                             QLatin1String(c.nameColumn))
                        .arg(n, 2, 10, QLatin1Char('0'))
                        .arg(name);
        }
        ZezeFolder f;
        f.standard(rows);
        auto dm = f.openModule();
        const QStringList names = c.names(*dm);
        ASSERT_EQ(names.size(), c.capacity);
        // The stored name is seven syllables and an X, 15 bytes. A width of 12 keeps six syllables
        // and a width of 8 keeps four, so the X is cut off either way and can be left out of the
        // expected value.
        EXPECT_EQ(names.at(0), cutToCp949Width(longName(7), c.bytes));
        EXPECT_EQ(c.codeAt(*dm, 0), QStringLiteral("01"));
        // Position 1: code 02 where its blank name is kept, else code 03.
        EXPECT_EQ(c.codeAt(*dm, 1), c.keepsBlank ? QStringLiteral("02") : QStringLiteral("03"));
        EXPECT_EQ(names.at(1), c.keepsBlank ? QStringLiteral(" ") : QStringLiteral("이름3"));
        // The capacity is also the first index past the end, since the list is full.
        EXPECT_EQ(c.codeAt(*dm, c.capacity), QString());
    }
}

TEST(CodeCaches, ReloadAllRefreshesAndReportsMissingJobTypes)
{
    ZezeFolder f;
    f.standard({QStringLiteral("insert into JikJong (JikNo, JikName) values ('01', '사무직')")});
    auto dm = f.openModule();
    EXPECT_EQ(dm->caches().JobCache.names(), QStringList{QStringLiteral("사무직")});

    // Blanking the only name leaves the job type row in the table but takes it off the list, which
    // is enough for reloadAll to report that no job type exists. The report is a returned text and
    // not an exception.
    dm->qryExec(QStringLiteral("update JikJong set JikName = ''"));
    dm->qryExec(QStringLiteral("insert into Dept values ('01', '총무부')"));
    EXPECT_EQ(dm->reloadAll(), QStringLiteral("직종테이블에 등록된 항목이 없습니다.\r최소한 1개의 "
                                              "직종이 존재해야 합니다."));
    EXPECT_TRUE(dm->caches().JobCache.isEmpty());
    EXPECT_EQ(dm->caches().DeptCache.size(), 1);  // the later caches still load
}

// A reload that cannot read its table throws and keeps the entries the windows work with, so
// a payroll after it still pays and deducts the items (an emptied cache would pay none).
TEST(CodeCaches, FailedReloadKeepsTheEntriesItHad)
{
    ZezeFolder f;
    f.standard({QStringLiteral("insert into JikJong (JikNo, JikName) values ('01', '사무직')"),
                QStringLiteral("insert into Dept values ('01', '총무부')"),
                QStringLiteral("insert into Posi (PosiNo, PosiName) values ('01', '과장')"),
                QStringLiteral("insert into HoBong (HoBongNo, HoBongName) values ('01', '1호봉')"),
                suDangRow(QStringLiteral("N01"), QStringLiteral("직책수당"), QStringLiteral("1")),
                suDangRow(QStringLiteral("G01"), QStringLiteral("국민연금"), QStringLiteral("2"))});
    auto dm = f.openModule();
    // Pairs a table with the reload that reads it and with the names that must outlive a failure
    // of that reload.
    struct Reload {
        const char *table;
        std::function<void(TdmZeze &)> reload;
        std::function<QStringList(const CodeCaches &)> names;
    };
    const Reload reloads[] = {
        {"SuDang", [](TdmZeze &d) { d.ReGetSuGong(); },
         [](const CodeCaches &c) { return c.AllowanceCache.names() + c.DeductionCache.names(); }},
        {"JikJong", [](TdmZeze &d) { d.ReGetJik(); },
         [](const CodeCaches &c) { return c.JobCache.names(); }},
        {"Dept", [](TdmZeze &d) { d.ReGetDept(); },
         [](const CodeCaches &c) { return c.DeptCache.names(); }},
        {"Posi", [](TdmZeze &d) { d.ReGetPosi(); },
         [](const CodeCaches &c) { return c.PosiCache.names(); }},
        {"HoBong", [](TdmZeze &d) { d.ReGetHobong(); },
         [](const CodeCaches &c) { return c.HobongCache.names(); }},
    };
    for (const Reload &r : reloads) {
        SCOPED_TRACE(r.table);
        const QStringList before = r.names(dm->caches());
        // With an empty list the comparisons below would pass even if the failed reload had
        // cleared the cache.
        ASSERT_FALSE(before.isEmpty());
        const QString table = QLatin1String(r.table);
        // Renaming makes the reload's query fail without touching the rows, so renaming back is
        // enough for the reload to work again.
        dm->qryExec(QStringLiteral("alter table %1 rename to Unreadable").arg(table));
        EXPECT_THROW(r.reload(*dm), DbError);
        // The full reload must pass the failure on as well, and the names are compared only after
        // both attempts.
        EXPECT_THROW(dm->reloadAll(), DbError);
        EXPECT_EQ(r.names(dm->caches()), before);
        // The old name has to be back before the next case: that case uses the name Unreadable
        // again, and its reloadAll would otherwise fail on this table instead of its own.
        dm->qryExec(QStringLiteral("alter table Unreadable rename to %1").arg(table));
        r.reload(*dm);
        EXPECT_EQ(r.names(dm->caches()), before);
    }
}

TEST(CodeCaches, ChkReadJikAlignsWithTheCache)
{
    ZezeFolder f;
    // With N02 blank, the cached allowances are N01 and N03. The job type's flags for N01 to N03
    // are 1, 1, 0, so taking the first two without skipping N02 would give true, true instead of
    // true, false.
    f.standard({
        suDangRow(QStringLiteral("N01"), QStringLiteral("기본수당"), QStringLiteral("1")),
        suDangRow(QStringLiteral("N02"), QStringLiteral(" "), QStringLiteral("1")),
        suDangRow(QStringLiteral("N03"), QStringLiteral("식대"), QStringLiteral("1")),
        suDangRow(QStringLiteral("G01"), QStringLiteral("국민연금"), QStringLiteral("2")),
        suDangRow(QStringLiteral("G02"), QStringLiteral("고용보험"), QStringLiteral("2")),
        QStringLiteral("insert into JikJong (JikNo, JikName, N01, N02, N03, G02)"
                       " values ('01', '사무직', '1', '1', '0', '1')"),
        QStringLiteral("insert into SaWon (EmpNo, EmpName, N01, N02, N03, G01, G02)"
                       " values ('0001', '홍길동', '0', '1', '1', '1', '0')"),
    });
    auto dm = f.openModule();
    using Checks = QList<bool>;
    // Source '1' reads the job type row and '2' the employee row; kind '1' asks for allowances and
    // '2' for deductions. For these kinds the answer has one flag per cached item, all false when
    // the row is not found or the source is unknown. An unknown kind gives an empty list. G01 is
    // not set for the job type and must read as false.
    const struct {
        char source, kind;
        const char *key;
        Checks expected;
    } cases[] = {
        // N02 is blank, so item 1 of the list is N03: its flag, not N02's, decides.
        {'1', '1', "01", Checks{true, false}},
        {'1', '2', "01", Checks{false, true}},
        {'2', '1', "0001", Checks{false, true}},
        {'2', '2', "0001", Checks{true, false}},
        {'2', '1', "9999", Checks{false, false}},  // no such employee
        {'1', '2', "02", Checks{false, false}},
        {'3', '1', "01", Checks{false, false}},
        {'1', '3', "01", Checks{}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dm->chkReadJik(c.source, c.kind, QString::fromUtf8(c.key)), c.expected)
            << c.source << c.kind << " " << c.key;
}

} // namespace
