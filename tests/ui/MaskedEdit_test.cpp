/*
 * Checks that a masked field gives its whole form as text, with blanks where digits are missing,
 * and that a date field accepts complete calendar dates alone. Two tables of cases drive the
 * parameterized tests, one for the text forms and one for date validity; separate tests cover
 * typing key by key, the empty form and setting a date from code. The two parts meet in partly
 * filled forms, which are kept as text but are no valid dates.
 */
#include "KeyPress.h"
#include "ui/DateEdit.h"
#include "ui/MaskedEdit.h"

#include <gtest/gtest.h>

namespace {

struct MaskCase {
    const char *mask;
    const char *set;       // given to setText
    const char *expected;  // text() afterwards
};

class MaskedEditForms : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskedEditForms, TextIsTheWholeMaskedFormWithBlanks)
{
    const MaskCase c = GetParam();
    MaskedEdit e(QString::fromLatin1(c.mask));
    e.setText(QString::fromLatin1(c.set));
    EXPECT_EQ(e.text(), QString::fromLatin1(c.expected));
    // What text() gives is taken back unchanged.
    MaskedEdit again(QString::fromLatin1(c.mask));
    again.setText(e.text());
    EXPECT_EQ(again.text(), e.text());
    // The static format() has to agree with what an actual field shows for the same mask and text.
    EXPECT_EQ(MaskedEdit::format(QString::fromLatin1(c.mask), QString::fromLatin1(c.set)),
              QString::fromLatin1(c.expected));
}

// In "2005-3-1" the 3 takes the first month position, the early separator leaves the second blank,
// and the 1 takes the first day position, giving "2005-3 -1 ". Text that already has its blanks,
// "2005- 3- 1", keeps them in front. A mask ending in ";1; " gives the same form as one without
// that tail.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaskedEditForms,
    ::testing::Values(
        // Empty forms.
        MaskCase{"9999-99-99", "", "    -  -  "},
        MaskCase{"9999-99", "", "    -  "},
        MaskCase{"999-999", "", "   -   "},
        MaskCase{"999999-9999999", "", "      -       "},
        MaskCase{"9999-99-99", "    -  -  ", "    -  -  "},
        // Whole forms, as stored.
        MaskCase{"9999-99-99", "2026-11-25", "2026-11-25"},
        MaskCase{"9999-99", "2026-11", "2026-11"},
        MaskCase{"999-999", "135-080", "135-080"},
        MaskCase{"999999-9999999", "800101-1234567", "800101-1234567"},
        MaskCase{"999999-9999999;1; ", "800101-1234567", "800101-1234567"},
        // Forms with blank digits keep them where they stand.
        MaskCase{"9999-99-99", "2005- 3- 1", "2005- 3- 1"},
        MaskCase{"9999-99", "2005- 7", "2005- 7"},
        // Partial forms fill from the left.
        MaskCase{"9999-99-99", "2024-05", "2024-05-  "},
        MaskCase{"9999-99-99", "2024", "2024-  -  "},
        MaskCase{"999-999", "135", "135-   "},
        // Digits alone skip the separators; a separator typed early ends its part.
        MaskCase{"9999-99-99", "20240501", "2024-05-01"},
        MaskCase{"999999-9999999", "8001011234567", "800101-1234567"},
        MaskCase{"9999-99-99", "2005-3-1", "2005-3 -1 "},
        // Other characters are dropped, what does not fit is cut.
        MaskCase{"9999-99-99", "2024/05/01", "2024-05-01"},
        MaskCase{"999-999", "135-0801", "135-080"},
        MaskCase{"9999-99", "abc", "    -  "}));

TEST(MaskedEdit, TypedDigitsFillTheBlanksAndLettersAreRefused)
{
    MaskedEdit e(QStringLiteral("9999-99-99"));
    QStringList changes;
    QObject::connect(&e, &MaskedEdit::maskedTextChanged, [&](const QString &t) { changes << t; });
    e.setFocus();
    e.setCursorPosition(0);
    // The x is refused and takes no position, so 2, 0 and 2 fill three. The next four digits
    // complete the year with 6, pass over the separator, fill the month with 11 and put 0 in the
    // first day position.
    typeText(&e, QStringLiteral("2x02"));
    EXPECT_EQ(e.text(), QStringLiteral("202 -  -  "));
    EXPECT_EQ(changes.last(), e.text());
    typeText(&e, QStringLiteral("6110"));
    EXPECT_EQ(e.text(), QStringLiteral("2026-11-0 "));
    // One digit is enough to make the form not blank; the separators alone do not count.
    EXPECT_FALSE(e.isBlank());
    e.clear();
    EXPECT_EQ(e.text(), QStringLiteral("    -  -  "));
    EXPECT_TRUE(e.isBlank());
}

TEST(MaskedEdit, EmptyFormOfAMask)
{
    EXPECT_EQ(MaskedEdit::emptyForm(QStringLiteral("9999-99-99")), QStringLiteral("    -  -  "));
    EXPECT_EQ(MaskedEdit::emptyForm(QStringLiteral("999-999;1; ")), QStringLiteral("   -   "));
    EXPECT_EQ(QString::fromLatin1(DateEdit::kEmpty), QStringLiteral("    -  -  "));
}

struct DateCase {
    const char *text;
    bool valid;
};

class DateValidity : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateValidity, OnlyWholeCalendarDatesAreValid)
{
    DateEdit d;
    d.setText(QString::fromLatin1(GetParam().text));
    EXPECT_EQ(d.isValidDate(), GetParam().valid) << GetParam().text;
    EXPECT_EQ(d.date().isValid(), GetParam().valid);
}

// The year 2100 divides by 100 but not by 400 and has no 29 February, while 2000 divides by 400
// and has one. QDate knows no year 0. The blank-padded "2024- 3- 1" is refused although a field
// keeps such text.
INSTANTIATE_TEST_SUITE_P(Cases, DateValidity,
                         ::testing::Values(DateCase{"2024-02-29", true},
                                           DateCase{"2026-02-29", false},
                                           DateCase{"2100-02-29", false},
                                           DateCase{"2000-02-29", true},
                                           DateCase{"2026-12-31", true},
                                           DateCase{"2026-13-01", false},
                                           DateCase{"2026-04-31", false},
                                           DateCase{"2026-00-10", false},
                                           DateCase{"0000-01-01", false},
                                           DateCase{"2024- 3- 1", false},
                                           DateCase{"2024-05", false},
                                           DateCase{"", false}));

TEST(DateEdit, ReadsAndWritesTheStoredForm)
{
    DateEdit d;
    EXPECT_EQ(d.text(), QStringLiteral("    -  -  "));
    d.setDate(QDate(2026, 3, 1));
    EXPECT_EQ(d.text(), QStringLiteral("2026-03-01"));
    EXPECT_EQ(d.date(), QDate(2026, 3, 1));
    // An invalid date empties the field, so the date set before does not linger.
    d.setDate(QDate());
    EXPECT_EQ(d.text(), QStringLiteral("    -  -  "));
    EXPECT_TRUE(d.isBlank());
}

}  // namespace
