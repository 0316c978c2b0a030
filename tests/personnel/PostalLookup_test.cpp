/*
 * Checks the post code look-up against the delivered codes plus two added rows, then its list
 * searches on rows made in memory, and last how it reports a file that is missing or is no
 * database. Queries need no explicit open() first, and a failure shows as an empty result with a
 * text in error().
 */
#include "personnel/PostalLookup.h"

#include "PersonnelWorkplace.h"

#include <QFile>

namespace {

QStringList dongs(const QList<PostalEntry> &rows)
{
    QStringList out;
    for (const PostalEntry &e : rows)
        out << e.dong;
    return out;
}

}  // namespace

TEST(PostalLookup, ReadsThePostCodesOfTheDataFolder)
{
    PersonnelWorkplace w;
    w.addPostal("999-001", "서울특별시", "강남구", "역삼1동", "600-1번지");
    w.addPostal("999-001", "서울특별시", "강남구", "역삼2동", "700번지");
    PostalLookup lookup(w.commonPath());

    const auto one = lookup.byPostNo("135-080");
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].address(), "서울특별시 강남구 역삼동");
    EXPECT_EQ(lookup.byPostNo("999-001").size(), 2);
    EXPECT_TRUE(lookup.byPostNo("   -   ").isEmpty());

    // Spaces around the text are dropped, and the rest may stand anywhere in the name. 역삼1동 sorts
    // before 역삼동 because digits come before Hangul.
    EXPECT_EQ(dongs(lookup.byDong(" 역삼 ")), QStringList({"역삼1동", "역삼2동", "역삼동"}));
    EXPECT_EQ(dongs(lookup.byDong("삼")), QStringList({"삼성동", "역삼1동", "역삼2동", "역삼동"}));
    EXPECT_TRUE(lookup.byDong("%").isEmpty());  // a plain character, not a wildcard
    EXPECT_TRUE(lookup.byDong("  ").isEmpty());

    const auto two = lookup.byPostNo("999-001");
    EXPECT_EQ(two[0].bunji, "600-1번지");
    EXPECT_EQ(two[0].address(), "서울특별시 강남구 역삼1동");
    EXPECT_TRUE(lookup.error().isEmpty());
}

TEST(PostalLookup, FindsTheExactAndTheBeginningOfADong)
{
    const QList<PostalEntry> rows{{"1", "", "", "역삼1동", ""}, {"2", "", "", "역삼동", ""}};
    EXPECT_EQ(PostalLookup::findDong(rows, "역삼동"), 1);
    EXPECT_EQ(PostalLookup::findDong(rows, "역삼"), -1);
    // The first row beginning with the text wins: 역삼 gives row 0, while 역삼동 passes over 역삼1동 and
    // gives row 1. Empty text begins any name, so it is ruled out with -1.
    EXPECT_EQ(PostalLookup::findDongPrefix(rows, "역삼"), 0);
    EXPECT_EQ(PostalLookup::findDongPrefix(rows, "역삼동"), 1);
    EXPECT_EQ(PostalLookup::findDongPrefix(rows, ""), -1);
}

TEST(PostalLookup, MissingOrForeignFileGivesAMessageAndNothingElse)
{
    PersonnelWorkplace w;
    const QString path = w.commonPath();

    ASSERT_TRUE(QFile::remove(path));
    {
        PostalLookup lookup(path);
        EXPECT_TRUE(lookup.byPostNo("135-080").isEmpty());
        EXPECT_FALSE(lookup.isOpen());
        EXPECT_EQ(lookup.error(), PostalLookup::missingMessage());
    }
    EXPECT_FALSE(QFile::exists(path)) << "the look-up must not create the file";

    QFile junk(path);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("this is no database at all, just text that happens to sit there");
    junk.close();
    PostalLookup lookup(path);
    // SQLite does not read a file's header until the first access, so open() has to touch the
    // content to notice the junk.
    EXPECT_FALSE(lookup.open());
    EXPECT_EQ(lookup.error(), PostalLookup::unreadableMessage());
    EXPECT_TRUE(lookup.byDong("역삼").isEmpty());
}
