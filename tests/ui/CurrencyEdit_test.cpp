/*
 * Checks the money field together with the formatter it shares its patterns with. A table of
 * patterns and amounts goes through both formatMoney and an unfocused field, which must give the
 * same text. The remaining tests use a window with two fields, because a field shows plain digits
 * while it has the focus and its format once it loses it. They type, paste or set amounts, move
 * the focus, and compare text() with value().
 */
#include "KeyPress.h"
#include "ui/CurrencyEdit.h"
#include "data/DisplayFormat.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>

namespace {

struct FormatCase {
    const char *format;
    std::int64_t units;  // ten-thousandths of a won
    const char *shown;
};

class DisplayFormats : public ::testing::TestWithParam<FormatCase> {};

// The field must hand back the exact amount even where the text is rounded: 12345 won plus 5000
// units shows as 12,346, yet value() is still 123455000 units.
TEST_P(DisplayFormats, AmountsShowInTheirFormat)
{
    const FormatCase c = GetParam();
    const Money m = Money::fromUnits(c.units);
    EXPECT_EQ(formatMoney(m, QString::fromLatin1(c.format)), QString::fromLatin1(c.shown));
    CurrencyEdit e(QString::fromLatin1(c.format));
    e.setValue(m);
    EXPECT_EQ(e.text(), QString::fromLatin1(c.shown));
    EXPECT_EQ(e.value(), m);
}

constexpr std::int64_t W = Money::kUnitsPerWon;

// A pattern ending in # shows zero as nothing and one ending in 0 shows "0". Rounding comes first:
// 4999 units is under half a won, becomes zero and so is blank under "#,###". A pattern without a
// comma does not group, hence "1500" under "##0".
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayFormats,
    ::testing::Values(FormatCase{"#,###", 0, ""},
                      FormatCase{"###,##0", 0, "0"},
                      FormatCase{"#,###,##0", 0, "0"},
                      FormatCase{"##", 0, ""},
                      FormatCase{"#0", 0, "0"},
                      FormatCase{"#,###", 2150000 * W, "2,150,000"},
                      FormatCase{"###,##0", 2150000 * W, "2,150,000"},
                      FormatCase{"#,###,##0", 1234567890 * W, "1,234,567,890"},
                      FormatCase{"#,###", 999 * W, "999"},
                      FormatCase{"#,###", 1000 * W, "1,000"},
                      FormatCase{"##0", 400 * W, "400"},
                      FormatCase{"##0", 1500 * W, "1500"},
                      FormatCase{"###,##0", -96750 * W, "-96,750"},
                      FormatCase{"#,###", -1000 * W, "-1,000"},
                      // Fractions of a won round half away from zero to the whole won shown.
                      FormatCase{"###,##0", 12345 * W + 5000, "12,346"},
                      FormatCase{"###,##0", 12345 * W + 4999, "12,345"},
                      FormatCase{"###,##0", -(12345 * W + 5000), "-12,346"},
                      FormatCase{"#,###", 4999, ""},
                      FormatCase{"#,##0.00", 12345 * W + 6789, "12,345.68"},
                      FormatCase{"0.0", 15 * W, "15.0"}));

TEST(DisplayFormat, NumbersWithDecimals)
{
    EXPECT_EQ(formatNumber(0.0, QStringLiteral("0.0")), QStringLiteral("0.0"));
    EXPECT_EQ(formatNumber(1.5, QStringLiteral("0.0")), QStringLiteral("1.5"));
    // 0.25 has an exact binary form, so this is a true tie: it goes away from zero to 0.3, where
    // rounding to the even digit would give 0.2.
    EXPECT_EQ(formatNumber(0.25, QStringLiteral("0.0")), QStringLiteral("0.3"));
    EXPECT_EQ(formatNumber(-0.25, QStringLiteral("0.0")), QStringLiteral("-0.3"));
    // An unused # decimal takes the point away with it, so the result is "12" and not "12.".
    EXPECT_EQ(formatNumber(12.0, QStringLiteral("0.#")), QStringLiteral("12"));
    EXPECT_EQ(formatNumber(1234.5, QStringLiteral("#,##0.0")), QStringLiteral("1,234.5"));
}

// Two amount fields in a window, so the focus can enter and leave them.
struct AmountWindow {
    AmountWindow()
    {
        // The layout makes both fields children of the window, which then deletes them. The window
        // is shown and activated before a test starts because widgets get the keyboard focus only
        // in an active window.
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }
    void focus(QWidget *w)
    {
        w->setFocus(Qt::TabFocusReason);
        // Lets anything the focus change has queued finish before the caller reads the fields.
        QApplication::processEvents();
    }
    QWidget window;
    CurrencyEdit *first = new CurrencyEdit(QStringLiteral("#,###"));
    CurrencyEdit *second = new CurrencyEdit(QStringLiteral("###,##0"));
};

TEST(CurrencyEdit, ShowsPlainDigitsWhileEditingAndItsFormatAfterwards)
{
    AmountWindow w;
    w.first->setValue(Money::won(2150000));
    w.focus(w.first);
    EXPECT_EQ(w.first->text(), QStringLiteral("2150000"));
    w.focus(w.second);
    EXPECT_EQ(w.first->text(), QStringLiteral("2,150,000"));
    // Zero: typed over as an empty field under "#,###", as "0" under "###,##0".
    EXPECT_EQ(w.second->text(), QStringLiteral("0"));
    w.focus(w.first);
    // The zero is set while the field has the focus, so this covers the editing text, which is
    // empty here and not "0".
    w.first->setValue(Money());
    EXPECT_EQ(w.first->text(), QString());
}

TEST(CurrencyEdit, TypingSetsTheValueAndOnlyDigitsAreTaken)
{
    AmountWindow w;
    QList<Money> changes;
    QObject::connect(w.first, &CurrencyEdit::valueChanged, [&](Money m) { changes << m; });
    w.focus(w.first);
    w.first->selectAll();
    // The letter and the minus are refused while the digits on either side of them are kept, which
    // leaves 1234.
    typeText(w.first, QStringLiteral("12a3-4"));
    EXPECT_EQ(w.first->text(), QStringLiteral("1234"));
    EXPECT_EQ(w.first->value(), Money::won(1234));
    // Only the last signal is compared, so the test does not fix how many are sent while the
    // digits come in.
    EXPECT_EQ(changes.last(), Money::won(1234));
    w.focus(w.second);
    EXPECT_EQ(w.first->text(), QStringLiteral("1,234"));
    EXPECT_EQ(w.first->value(), Money::won(1234));

    // Emptied by the operator: zero.
    w.focus(w.first);
    w.first->selectAll();
    pressKey(w.first, Qt::Key_Backspace);
    EXPECT_EQ(w.first->value(), Money());
    w.focus(w.second);
    EXPECT_EQ(w.first->text(), QString());
}

TEST(CurrencyEdit, NothingPastTheMaximumOrWhatTheMoneyTypeHoldsIsTaken)
{
    // With a maximum of 20 the second 9 would make 99 and is refused, which leaves "9". Without
    // one the 64-bit count of ten-thousandths is the limit: 922337203685477 won is
    // 9223372036854770000 units and fits below 9223372036854775807, while one won more is
    // 9223372036854780000 and does not, so its last digit is dropped.
    const struct {
        const char *typed;
        std::optional<qint64> maximum;
        const char *kept;  // what the field holds after the typing
    } cases[] = {
        {"99", 20, "9"},
        {"205", 20, "20"},
        {"0", 20, "0"},
        {"922337203685477", std::nullopt, "922337203685477"},
        {"922337203685478", std::nullopt, "92233720368547"},
        {"12345678901234567890", std::nullopt, "123456789012345"},
    };
    for (const auto &c : cases) {
        // A new window for each case keeps a maximum or leftover digits from reaching the next
        // one.
        AmountWindow w;
        if (c.maximum)
            w.first->setMaximum(*c.maximum);
        w.focus(w.first);
        typeText(w.first, QString::fromLatin1(c.typed));
        EXPECT_EQ(w.first->text(), QString::fromLatin1(c.kept)) << c.typed;
        // The parse result is dereferenced directly, so every kept text in the table has to be a
        // valid amount within range.
        EXPECT_EQ(w.first->value(), *Money::parse(QString::fromLatin1(c.kept))) << c.typed;
    }
    // Pasted text past the limit is refused whole: the field keeps its value, never 0.
    AmountWindow w;
    w.first->setValue(Money::won(2000000));
    w.focus(w.first);
    // With all the text selected the paste would replace the whole amount, so a field that cleared
    // first and checked afterwards would be caught here.
    w.first->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("99999999999999999999"));
    w.first->paste();
    EXPECT_EQ(w.first->value(), Money::won(2000000));
    // A minus between digits is no amount at all, and "-5" is refused because this field has not
    // been told to allow negatives.
    EXPECT_FALSE(w.first->typedValue(QStringLiteral("1-2")));
    EXPECT_FALSE(w.first->typedValue(QStringLiteral("-5")));
}

TEST(CurrencyEdit, ALeadingMinusOnlyWhereAllowed)
{
    AmountWindow w;
    w.focus(w.first);
    // The minus is dropped and the digits after it still count, so the value is plus 50.
    typeText(w.first, QStringLiteral("-50"));
    EXPECT_EQ(w.first->value(), Money::won(50));

    w.second->setAllowNegative(true);
    w.focus(w.second);
    w.second->selectAll();
    // Even where negatives are allowed only the leading minus is taken; the one between the digits
    // is refused, which leaves "-50".
    typeText(w.second, QStringLiteral("-5-0"));
    EXPECT_EQ(w.second->text(), QStringLiteral("-50"));
    EXPECT_EQ(w.second->value(), Money::won(-50));
    w.focus(w.first);
    EXPECT_EQ(w.second->text(), QStringLiteral("-50"));
}

}  // namespace
