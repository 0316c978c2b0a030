/*
 * Runs a list of employee names and numbers through one SheetNames object and compares the sheet
 * names it hands out. The object remembers what it has given, so the cases depend on their order:
 * a repeated name gets its suffix only because an earlier case took the plain one.
 */
#include "reports/SheetNames.h"

#include <gtest/gtest.h>

namespace {

// The names one workbook hands out in turn, as a spreadsheet program will accept them.
TEST(SheetNames, ValidAndUniqueWhateverTheName)
{
    const QString longName = QString(40, QChar(0xAC00));  // 40 × "가"
    // "𠀀" (U+20000) is two UTF-16 units, counted as two and never cut in half.
    const QString surrogates = QString(12, QLatin1Char('a')) + QString::fromUcs4(U"\U00020000") +
                               QString(20, QLatin1Char('b'));
    // The number in brackets is kept whole and the name is cut to make room: 25 units + 6 for
    // "(0008)" = 31. In the "surrogate cut off" case the pair would take units 25 and 26, so it is
    // dropped entirely and the result has 30.
    const struct {
        const char *what;
        QString name, number, expected;
    } cases[] = {
        {"plain", "홍길동", "0001", "홍길동(0001)"},
        {"same name", "홍길동", "0002", "홍길동(0002)"},
        {"empty", "", "0003", "(0003)"},
        {"blank", "   ", "0004", "(0004)"},
        {"forbidden characters", "a[b]c:d*e?f/g\\h", "0005", "a_b_c_d_e_f_g_h(0005)"},
        {"control character", "탭\t이름", "0006", "탭_이름(0006)"},
        {"apostrophe first", "'인용", "0007", "_인용(0007)"},
        {"too long", longName, "0008", QString(25, QChar(0xAC00)) + "(0008)"},
        {"surrogate at the cut", surrogates, "0009", QString(12, QLatin1Char('a')) +
                                                         QString::fromUcs4(U"\U00020000") +
                                                         QString(11, QLatin1Char('b')) + "(0009)"},
        {"surrogate cut off", QString(24, QLatin1Char('c')) + QString::fromUcs4(U"\U00020000"),
         "0010", QString(24, QLatin1Char('c')) + "(0010)"},
        {"same name and number again", "홍길동", "0001", "홍길동(0001) 2"},
        {"differs only in case", "kim", "0011", "kim(0011)"},
        {"same but for case", "KIM", "0011", "KIM(0011) 2"},
    };
    SheetNames names;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = names.take(c.name, c.number);
        EXPECT_EQ(name, c.expected);
        // QString::size counts UTF-16 units, so a surrogate pair weighs two here as well.
        EXPECT_LE(name.size(), SheetNames::kMaxLength);
    }
}

}  // namespace
