/*
 * Exercises a store holding one company record against a fresh workplace database. A record goes
 * in through save and comes back through read, while direct SQL on Com checks what the table
 * really holds. The fixture builds the workplace first because the store works on its data module.
 */
#include "codes/ComStore.h"

#include "support/Workplace.h"

#include <gtest/gtest.h>

namespace {

ComRecord sample()
{
    return {"(주)한빛상사", "123-45-67890", "110111-1234567", "김대표", "02-123-4567",
            "02-123-4568", "135-080",       "서울시 강남구 역삼동 1", "2층", "도소매",
            "사무용품", "211", "역삼세무서", "0123456"};
}

class ComStoreTest : public ::testing::Test {
protected:
    Workplace w;
    ComStore store{*w.dm};

    int rows() const { return w.count("select count(*) from Com"); }
};

TEST_F(ComStoreTest, AFreshWorkplaceHasOneEmptyRow)
{
    ASSERT_EQ(rows(), 1);
    const auto r = store.read();
    ASSERT_TRUE(r);
    // QString's == treats null and empty as equal, so this can't tell which of the two the columns
    // hold.
    EXPECT_EQ(*r, ComRecord::fromValues(QStringList(14, QString())));
}

TEST_F(ComStoreTest, AnEmptyTableGetsItsRowOnTheFirstSaveAndKeepsOnlyThatOne)
{
    w.dm->qryExec("delete from Com");
    EXPECT_FALSE(store.read());

    store.save(sample());
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(store.read(), sample());

    ComRecord changed = sample();
    changed.SangHo = "한빛";
    // Blanks around the dash must survive the round trip; a trimming save would fail here.
    changed.Zip = "   -   ";
    store.save(changed);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(store.read(), changed);
    EXPECT_EQ(w.value("select \"우편번호\" from Com").toString(), "   -   ");
}

TEST_F(ComStoreTest, SaveEditsTheFirstRowOnlyAndStoresEmptyTextsAsEmpty)
{
    // A second row makes it visible if save touches more than the first row by rowid.
    w.dm->qryExec("insert into Com (\"상호\") values ('둘째')");
    ComRecord r = sample();
    r.Fax = QString();  // a null text is stored as '' all the same
    store.save(r);
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(store.read(), r);
    EXPECT_EQ(w.count("select count(*) from Com where \"상호\" = '둘째'"), 1);
    EXPECT_EQ(w.value("select \"팩스\" from Com order by rowid limit 1").toString(), "");
    // Needed besides the text comparison, since a NULL column also reads back as "".
    EXPECT_FALSE(w.value("select \"팩스\" from Com order by rowid limit 1").isNull());
}

TEST_F(ComStoreTest, ColumnsFollowTheFields)
{
    const ComRecord r = sample();
    EXPECT_EQ(ComRecord::columns().size(), 14);
    EXPECT_EQ(ComRecord::fromValues(r.values()), r);
    store.save(r);
    // Ties column name i to value i, so swapping two names in columns() fails even though the
    // round trip still works.
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(w.value(QStringLiteral("select \"%1\" from Com").arg(ComRecord::columns().at(i)))
                      .toString(),
                  r.values().at(i))
            << ComRecord::columns().at(i).toStdString();
}

}  // namespace
