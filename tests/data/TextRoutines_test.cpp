/*
 * Checks the text helpers against fixed expected values: removing thousands commas, spelling
 * booleans, padding numbers with zeros, and measuring or cutting text by its CP949 byte count. The
 * cut test feeds its results back into cp949Width, so the two CP949 routines are also held to each
 * other.
 */
#include "data/Cp949.h"
#include "data/TextRoutines.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

TEST(TextRoutines, CommaBoolAndZeroPadding)
{
    QString s = QStringLiteral("2,150,000");
    CommaDel(s);
    EXPECT_EQ(s, QStringLiteral("2150000"));

    EXPECT_EQ(BoolToStr1(true), QStringLiteral("true"));
    EXPECT_EQ(BoolToStr1(false), QStringLiteral("false"));

    EXPECT_EQ(IntToZeroStr(3, 2), QStringLiteral("03"));
    EXPECT_EQ(IntToZeroStr(12, 2), QStringLiteral("12"));
    EXPECT_EQ(IntToZeroStr(7, 0), QStringLiteral("7"));
    // The width is a minimum: 123 at width 2 keeps its three digits.
    EXPECT_EQ(IntToZeroStr(123, 2), QStringLiteral("123"));
}

TEST(Cp949, WidthCountsHangulAsTwoBytes)
{
    EXPECT_EQ(cp949Width(QString()), 0);
    EXPECT_EQ(cp949Width(QStringLiteral("N01")), 3);
    EXPECT_EQ(cp949Width(QStringLiteral("기본급")), 6);
    // 1 for A, 2 for 급, 1 for the space and 4 for 수당 make 8.
    EXPECT_EQ(cp949Width(QStringLiteral("A급 수당")), 8);

    // The count agrees with the code page itself for the texts the caches hold.
    QStringEncoder cp949("CP949");
    ASSERT_TRUE(cp949.isValid());
    for (const QString &s : {QStringLiteral("연장근로수당(야간)"), QStringLiteral("호봉 1-A")}) {
        const QByteArray bytes = cp949.encode(s);
        EXPECT_EQ(cp949Width(s), bytes.size()) << s.toStdString();
    }
}

TEST(Cp949, CutNeverSplitsACharacter)
{
    const struct {
        const char *text;
        int bytes;
        const char *expected;
    } cases[] = {
        {"가나다라마바사아자차카", 20, "가나다라마바사아자차"}, // 10 syllables fill 20 bytes
        {"A가나다라마바사아자차", 20, "A가나다라마바사아자"},   // the tenth would straddle byte 20
        {"영업부", 12, "영업부"},
        {"abcdefghijklmn", 12, "abcdefghijkl"},
        {"가", 1, ""},
        {"", 8, ""},
    };
    for (const auto &c : cases) {
        const QString cut = cutToCp949Width(QString::fromUtf8(c.text), c.bytes);
        EXPECT_EQ(cut, QString::fromUtf8(c.expected)) << c.text;
        // Holds also when not even one character fits: 가 needs 2 bytes, so a limit of 1 gives
        // empty text of width 0.
        EXPECT_LE(cp949Width(cut), c.bytes);
    }
}

} // namespace
