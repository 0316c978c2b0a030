/*
 * Checks the stores behind the detail records of an employee against a real test database.
 * DetailRecordStore handles the tables of many rows, with a DetailKind telling it the table, how
 * cells are shown and how a row is named in the delete question. PersonalRecordStore keeps one row
 * per employee, and GuaranteeStore keeps three rows that are saved together. Values go in as the
 * forms deliver them, blank date masks included, and are read back through the stores or by plain
 * SQL.
 */
#include "personnel/DetailRecordGuarantee.h"
#include "personnel/DetailRecordPersonal.h"
#include "personnel/DetailRecordStore.h"

#include "PersonnelWorkplace.h"

class DetailRecordStoreTest : public ::testing::Test {
protected:
    PersonnelWorkplace w;

    // The code at position i, counted from 0, within one group of INSACODE. Tests take codes from
    // the table this way instead of relying on particular values being delivered.
    QString code(const QString &gubn, int i) const
    {
        return w.value("select code from INSACODE where gubn = ? order by code limit 1 offset ?",
                       {gubn, i})
            .toString();
    }
    QString name(const QString &gubn, const QString &c) const
    {
        return w.dm->getZezeName(gubn, c);
    }
};

TEST_F(DetailRecordStoreTest, RowIdOverwritesAndZeroAddsInEveryTable)
{
    // The value "    -  -  " is a date mask left blank. It is kept as entered, so the rows compare
    // equal after a round trip.
    const struct {
        const DetailKind &kind;
        QStringList first, second;
    } cases[] = {
        {DetailKind::license(), {"01", "A-1", "2020-01-01", "공단", "    -  -  "},
         {"02", "B-2", "2021-01-01", "협회", "2030-01-01"}},
        {DetailKind::school(), {"한국고", "졸업", "", "1990-03-02", "1993-02-10", "비고"},
         {"한국대", "중퇴", "", "1993-03-02", "    -  -  ", ""}},
        {DetailKind::preWork(), {"2001-01-01", "2002-01-01", "가나상사", "대리", "회계"},
         {"2003-01-01", "2004-01-01", "다라물산", "과장", "영업"}},
    };
    for (const auto &c : cases) {
        DetailRecordStore store(*w.dm, c.kind);
        const qint64 id = store.save("0001", 0, c.first);
        // A second employee with the same values serves as a control: overwriting by row id must
        // not touch this row.
        store.save("0002", 0, c.first);
        // The id has to be above 0, because 0 passed to save() means a new row.
        ASSERT_GT(id, 0) << c.kind.table.toStdString();
        EXPECT_EQ(store.rows("0001").size(), 1);

        store.save("0001", id, c.second);
        auto rows = store.rows("0001");
        ASSERT_EQ(rows.size(), 1) << c.kind.table.toStdString();
        EXPECT_EQ(rows[0].values, c.second);
        EXPECT_EQ(store.rows("0002")[0].values, c.first);

        store.save("0001", 0, c.first);
        EXPECT_EQ(store.rows("0001").size(), 2);
        // At this point the row with this id holds the second values and the added one the first,
        // so the values that remain tell which of the two was removed.
        store.remove(id);
        rows = store.rows("0001");
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].values, c.first);
    }
}

TEST_F(DetailRecordStoreTest, GridsShowCodesByTheirNamesInTheirOrder)
{
    DetailRecordStore family(*w.dm, DetailKind::family());
    // The code that sorts later is saved first, so the order of insertion would put 둘째 on top and
    // fail the check below.
    const QString later = code("02", 1), earlier = code("02", 0), school = code("03", 0);
    family.save("0001", 0, {later, "둘째", "900101-1234567", school, "학생", "0"});
    family.save("0001", 0, {earlier, "첫째", "600101-1234567", "", "농업", "1"});
    const auto rows = family.rows("0001");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].values[1], "첫째");  // RELATION order
    // The relation code becomes its name and the flag "1" becomes 동거, while an empty school code
    // stays an empty cell.
    EXPECT_EQ(DetailKind::family().cells(*w.dm, rows[0].values),
              QStringList({name("02", earlier), "첫째", "600101-1234567", "", "농업", "동거"}));
    EXPECT_EQ(DetailKind::family().cells(*w.dm, rows[1].values)[3], name("03", school));

    DetailRecordStore bal(*w.dm, DetailKind::bal());
    const QString kind = code("07", 0);
    // Saved newest first; the rows must come back by date, with 2020 ahead of 2024.
    bal.save("0001", 0, {"2024-03-01", kind, "01", "3호봉", "인사", "승진"});
    bal.save("0001", 0, {"2020-03-01", "99", "", "", "", "입사"});
    const auto bals = bal.rows("0001");
    EXPECT_EQ(bals[0].values[0], "2020-03-01");
    const QStringList cells = DetailKind::bal().cells(*w.dm, bals[1].values);
    EXPECT_EQ(cells[1], name("07", kind));
    // Guards the line before it, which would also pass if both the cell and the looked-up name
    // were empty.
    EXPECT_FALSE(cells[1].isEmpty());
    EXPECT_EQ(cells[2], w.value("select PosiName from Posi where PosiNo = '01'").toString());
    EXPECT_EQ(DetailKind::bal().cells(*w.dm, bals[0].values)[1], "");  // unknown code

    EXPECT_EQ(DetailKind::sang().cells(*w.dm, {"2024-01-01", code("08", 0), "본사", "공로"})[1],
              name("08", code("08", 0)));
    // In the grid a blank date mask is shown as an empty cell, although the store keeps it as
    // entered.
    EXPECT_EQ(DetailKind::preWork().cells(*w.dm, {"    -  -  ", "2001-01-01", "x", "", ""})[0], "");
}

TEST_F(DetailRecordStoreTest, DeleteQuestionsNameTheRow)
{
    const QString lic = code("01", 0);
    // Each kind names its row by another field: the licence, the person, the school, the company
    // or the date. The licence code 77 has no name in the table, so the question falls back to the
    // code itself.
    const struct {
        const DetailKind &kind;
        QStringList values;
        QString question;
    } cases[] = {
        {DetailKind::license(), {lic, "", "", "", ""}, name("01", lic) + " 항목을 삭제하시겠습니까?"},
        {DetailKind::license(), {"77", "", "", "", ""}, "77 항목을 삭제하시겠습니까?"},
        {DetailKind::family(), {"", "홍길순", "", "", "", ""}, "홍길순 항목을 삭제하시겠습니까?"},
        {DetailKind::school(), {"한국고", "", "", "", "", ""}, "한국고 항목을 삭제하시겠습니까?"},
        {DetailKind::preWork(), {"", "", "가나상사", "", ""}, "가나상사 항목을 삭제하시겠습니까?"},
        {DetailKind::bal(), {"2024-03-01", "", "", "", "", ""}, "2024-03-01일자 항목을 삭제하시겠습니까?"},
        {DetailKind::sang(), {"2023-05-05", "", "", ""}, "2023-05-05일자 항목을 삭제하시겠습니까?"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(detailDeleteQuestion(*w.dm, c.kind, c.values), c.question);
}

TEST_F(DetailRecordStoreTest, PersonalRowIsAddedOnceThenOverwritten)
{
    // No row yet gives an empty optional, which is how a caller tells a missing record from one
    // with blank fields.
    EXPECT_FALSE(PersonalRecordStore::load(*w.dm, "0001"));
    PersonalRecord r;
    r.sHeight = 172.5;
    r.sEyeL = 1.2;
    r.NonColor = true;
    r.sBlood = "AB";
    r.Army = "01";
    r.Place = "전세";
    PersonalRecordStore::save(*w.dm, "0001", r);
    r.Place = "자가";
    r.sIll = "없음";
    // The first save inserted the row, this one must find and update it; the count of 1 below
    // fails if it inserts again.
    PersonalRecordStore::save(*w.dm, "0001", r);
    EXPECT_EQ(w.count("select count(*) from Sawon2 where EmpNo = '0001'"), 1);
    const auto back = PersonalRecordStore::load(*w.dm, "0001");
    ASSERT_TRUE(back);
    EXPECT_DOUBLE_EQ(back->sHeight, 172.5);
    EXPECT_DOUBLE_EQ(back->sEyeL, 1.2);
    EXPECT_TRUE(back->NonColor);
    EXPECT_EQ(back->Place, "자가");
    EXPECT_EQ(back->sIll, "없음");
    EXPECT_EQ(back->Com, "");
    EXPECT_EQ(w.value("select Com from Sawon2").toString(), "");  // '' not NULL
    // Needed beside the line above, because a NULL converted to a string is empty as well.
    EXPECT_FALSE(w.value("select Com from Sawon2").isNull());
    // The result tells whether a row was there to remove, hence true and then false.
    EXPECT_TRUE(PersonalRecordStore::remove(*w.dm, "0001"));
    EXPECT_FALSE(PersonalRecordStore::remove(*w.dm, "0001"));
}

TEST_F(DetailRecordStoreTest, GuaranteesInsertThreeRowsThenUpdateThem)
{
    Guarantees g;
    g.Gubn = "01";
    // Filled in completely on purpose, though the first part is an institution. Its number,
    // address and telephone fields are dropped on saving, while the amount is kept without its
    // fraction: 1234567.89 is stored as 1234567, cut and not rounded.
    g.parts[0] = {"서울보증보험", "02", "999999-9999999", "135-080", "주소", "02-1", "2024-01-01",
                  "2026-12-31", "기관비고", Money::parse("1234567.89").value()};
    g.parts[1] = {"홍보증", "01", "700101-1234567", "135-080", "서울특별시 강남구 역삼동 1",
                  "010-1", "2024-01-01", "2026-12-31", "첫 보증인", Money::won(500)};
    g.parts[2].BoName = "";
    w.dm->beginUnlessOpen();  // left open by someone: committed first, not swallowed
    GuaranteeStore::save(*w.dm, "0001", g);
    EXPECT_FALSE(w.dm->inTransaction());

    EXPECT_EQ(w.count("select count(*) from BoJeung where EmpNo = '0001'"), 3);
    // The parts are numbered from 1, so parts[0] to parts[2] give 1 + 2 + 3 = 6. The part without
    // a name gets its row too.
    EXPECT_EQ(w.count("select sum(Num) from BoJeung where EmpNo = '0001'"), 6);
    EXPECT_EQ(w.value("select BoKeum from BoJeung where Num = 1").toLongLong(), 1234567);
    EXPECT_EQ(w.value("select JuminNo || PostNo || Addr || TelNo || BoReal from BoJeung "
                      "where Num = 1").toString(), "");
    // Only the first part carries an amount; the 500 entered for the second is stored as 0.
    EXPECT_EQ(w.value("select BoKeum from BoJeung where Num = 2").toLongLong(), 0);
    // The kind belongs to the whole guarantee and is repeated in each of the three rows.
    EXPECT_EQ(w.count("select count(*) from BoJeung where Gubn = '01'"), 3);

    g.Gubn = "02";
    g.parts[1].Bigo = "바뀐 비고";
    g.parts[2].BoName = "김보증";
    GuaranteeStore::save(*w.dm, "0001", g);
    // Counted over the whole table, so rows added by the second save would be seen under whatever
    // employee they were written.
    EXPECT_EQ(w.count("select count(*) from BoJeung"), 3);
    const auto back = GuaranteeStore::load(*w.dm, "0001");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Gubn, "02");
    EXPECT_EQ(back->parts[1].Bigo, "바뀐 비고");
    EXPECT_EQ(back->parts[2].BoName, "김보증");
    EXPECT_EQ(back->parts[0].BoKeum, Money::won(1234567));

    EXPECT_TRUE(GuaranteeStore::remove(*w.dm, "0001"));
    EXPECT_FALSE(GuaranteeStore::load(*w.dm, "0001"));
}

TEST(GuaranteeCheck, KindFirstThenSomeName)
{
    Guarantees g;
    // Neither a kind nor a name is set here, and the missing kind is reported first.
    EXPECT_EQ(GuaranteeStore::check(g), GuaranteeCheck::NoKind);
    g.Gubn = "01";
    // A name of blanks counts as no name.
    g.parts[1].BoName = "  ";
    EXPECT_EQ(GuaranteeStore::check(g), GuaranteeCheck::NoName);
    EXPECT_EQ(GuaranteeStore::checkMessage(GuaranteeCheck::NoName),
              "성명 또는 보증기관명을 입력해 주세요.");
    // A name in any one of the three parts is enough, whichever part it is.
    for (int i = 0; i < 3; ++i) {
        Guarantees one = g;
        one.parts[i].BoName = "이름";
        EXPECT_EQ(GuaranteeStore::check(one), GuaranteeCheck::Ok) << i;
    }
}
