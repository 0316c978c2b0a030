/*
 * Tests how grid cells show and edit amounts and numbers, and the helpers that give a grid its
 * columns and titles. The delegates are called directly, without a view: displayText for showing,
 * then createEditor, setEditorData and setModelData in the order an edit runs through them. Text
 * can be refused in two places, by the editor's validator during typing and by setModelData on
 * storing, and each has its own test. A ScriptedPrompter records the messages, so a refusal can be
 * counted.
 */
#include "ui/GridHelpers.h"

#include "ui/Prompter.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QValidator>
#include <gtest/gtest.h>

namespace {

QString shown(const QStyledItemDelegate &d, const QVariant &v)
{
    // Takes the base class, so money and number delegates both go through the virtual displayText
    // that a view would call.
    return d.displayText(v, QLocale());
}

TEST(MoneyDelegate, ShowsWhatTheDatabaseHoldsInTheColumnsFormat)
{
    // Declared before the delegates that are given it, so it is destroyed after them.
    ScriptedPrompter prompter;
    MoneyDelegate hashes(QStringLiteral("#,###"), prompter);
    MoneyDelegate zeros(QStringLiteral("#,###,##0"), prompter);
    EXPECT_EQ(shown(hashes, QVariant(qint64(2150000))), QStringLiteral("2,150,000"));
    // A value may arrive as an integer, as text or as a floating point number, and each is
    // formatted alike; 12345.5 rounds up to 12,346.
    EXPECT_EQ(shown(hashes, QVariant(QStringLiteral("96750"))), QStringLiteral("96,750"));
    EXPECT_EQ(shown(hashes, QVariant(12345.5)), QStringLiteral("12,346"));
    EXPECT_EQ(shown(hashes, QVariant(0)), QString());
    EXPECT_EQ(shown(zeros, QVariant(0)), QStringLiteral("0"));
    EXPECT_EQ(shown(zeros, QVariant(-1000)), QStringLiteral("-1,000"));
    // No value at all shows nothing, whatever the format.
    EXPECT_EQ(shown(zeros, QVariant()), QString());
    // An empty string counts as no value, unlike 0, which this same format shows as "0".
    EXPECT_EQ(shown(zeros, QVariant(QString())), QString());
}

TEST(MoneyDelegate, RightAlignedAndEditedAsPlainDigits)
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), qint64(2150000));
    ScriptedPrompter prompter;
    MoneyDelegate d(QStringLiteral("###,##0"), prompter);

    QStyleOptionViewItem option;
    // initStyleOption is protected in the delegate, so this subclass makes it public for the test
    // to call; it inherits the constructors to be built the same way.
    struct Probe : MoneyDelegate {
        using MoneyDelegate::MoneyDelegate;
        using MoneyDelegate::initStyleOption;
    } probe(QStringLiteral("###,##0"), prompter);
    probe.initStyleOption(&option, model.index(0, 0));
    EXPECT_EQ(option.displayAlignment, Qt::AlignRight | Qt::AlignVCenter);

    QWidget parent;
    // The editor becomes a child of parent, which deletes it when the test ends.
    QWidget *editor = d.createEditor(&parent, option, model.index(0, 0));
    auto *line = qobject_cast<QLineEdit *>(editor);
    ASSERT_NE(line, nullptr);
    d.setEditorData(editor, model.index(0, 0));
    EXPECT_EQ(line->text(), QStringLiteral("2150000"));
    line->setText(QStringLiteral("1234500"));
    d.setModelData(editor, &model, model.index(0, 0));
    EXPECT_EQ(model.data(model.index(0, 0)).toLongLong(), 1234500);
    // An emptied editor is an entry of zero, not a refusal: 0 is stored and no message appears.
    line->setText(QString());
    d.setModelData(editor, &model, model.index(0, 0));
    EXPECT_EQ(model.data(model.index(0, 0)).toLongLong(), 0);
    EXPECT_TRUE(prompter.messages().isEmpty());
}

// What a cell would have stored as 0 (or as a negative amount) is refused with a message and
// the cell keeps the amount it had; a percent column takes decimals, an amount column does not.
TEST(MoneyDelegate, TextThatIsNotAnAmountIsRefusedAndTheCellKeepsItsValue)
{
    // The limit is 922337203685477 won, the most that fits as ten-thousandths in 64 bits, so
    // fifteen nines are refused and fourteen are stored. "1.23456" has five decimals, one more
    // than ten-thousandths can hold. Spaces around a number are dropped.
    const struct {
        const char *typed;
        bool percent;
        const char *stored;  // nullptr: refused
    } cases[] = {
        {"-", false, nullptr},
        {"-5", false, nullptr},
        {"1,000", false, nullptr},
        {"12345678901234567890", false, nullptr},  // past what the money type holds
        {"999999999999999", false, nullptr},
        {"99999999999999", false, "99999999999999"},
        {"abc", false, nullptr},
        {"1.5", false, nullptr},
        {" 300 ", false, "300"},
        {"1.5", true, "1.5"},
        {"0.25", true, "0.25"},
        {"1.23456", true, nullptr},
        {".", true, nullptr},
        {"1.2.3", true, nullptr},
        {"-1.5", true, nullptr},
    };
    for (const auto &c : cases) {
        QStandardItemModel model(1, 1);
        // No case stores 2000000, so finding it afterwards means that nothing was written.
        model.setData(model.index(0, 0), qint64(2000000));
        ScriptedPrompter prompter;
        MoneyDelegate d(QStringLiteral("#,###,##0"), prompter);
        d.setFraction(c.percent);
        QWidget parent;
        QWidget *editor = d.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0));
        // setText is not held back by the line edit's validator, so the text reaches setModelData,
        // whose own check is what this test is about.
        static_cast<QLineEdit *>(editor)->setText(QString::fromLatin1(c.typed));
        d.setModelData(editor, &model, model.index(0, 0));
        const QVariant held = model.data(model.index(0, 0));
        if (c.stored) {
            // Both sides are turned into Money, so the test does not depend on the type in which
            // the delegate stores the amount.
            EXPECT_EQ(Money::fromSql(held), *Money::parse(QString::fromLatin1(c.stored))) << c.typed;
            EXPECT_TRUE(prompter.messages().isEmpty()) << c.typed;
        } else {
            EXPECT_EQ(held.toLongLong(), 2000000) << c.typed;
            // Exactly one message for each refusal: none would leave the operator guessing, and
            // two would repeat it.
            EXPECT_EQ(prompter.messages().size(), 1) << c.typed;
        }
    }
}

TEST(MoneyDelegate, TheCellEditorTakesNoMinusNoCommaAndADecimalPointOnlyInAPercentColumn)
{
    ScriptedPrompter prompter;
    MoneyDelegate amount(QStringLiteral("#,##0"), prompter);
    MoneyDelegate percent(QStringLiteral("#,##0"), prompter);
    percent.setFraction(true);
    QWidget parent;
    const auto accepts = [&](const MoneyDelegate &d, const char *text) {
        auto *line = static_cast<QLineEdit *>(
            d.createEditor(&parent, QStyleOptionViewItem(), QModelIndex()));
        QString t = QString::fromLatin1(text);
        int pos = 0;
        // Intermediate counts as accepted, because a line edit blocks only input that is Invalid.
        // The text and position are local variables since validate takes both by reference and may
        // change them.
        return line->validator()->validate(t, pos) != QValidator::Invalid;
    };
    EXPECT_TRUE(accepts(amount, "2000000"));
    EXPECT_FALSE(accepts(amount, "-1"));
    EXPECT_FALSE(accepts(amount, "1,000"));
    EXPECT_FALSE(accepts(amount, "1.5"));
    EXPECT_TRUE(accepts(percent, "1.5"));
    EXPECT_FALSE(accepts(percent, "-1.5"));
}

TEST(NumberDelegate, DaysShowWithOneDecimal)
{
    NumberDelegate d(QStringLiteral("0.0"));
    EXPECT_EQ(shown(d, QVariant(1.0)), QStringLiteral("1.0"));
    EXPECT_EQ(shown(d, QVariant(0.5)), QStringLiteral("0.5"));
    // Zero days is a value and shows as "0.0"; only a missing value leaves the cell blank.
    EXPECT_EQ(shown(d, QVariant(0)), QStringLiteral("0.0"));
    EXPECT_EQ(shown(d, QVariant()), QString());
}

TEST(SetupGrid, TitlesWidthsAndWholeRowSelection)
{
    QTableWidget t;
    setupGrid(&t, {QStringLiteral("코드"), QStringLiteral("부서명")}, {60, -1});
    // The number of columns follows from the titles. It is asserted because the header items read
    // next would be null if the columns were missing.
    ASSERT_EQ(t.columnCount(), 2);
    EXPECT_EQ(t.horizontalHeaderItem(0)->text(), QStringLiteral("코드"));
    EXPECT_EQ(t.horizontalHeaderItem(1)->text(), QStringLiteral("부서명"));
    EXPECT_EQ(t.columnWidth(0), 60);
    EXPECT_EQ(t.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(t.selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_FALSE(t.verticalHeader()->isVisible());

    // Three columns but only two titles: a shorter list is accepted, and titles go to the columns
    // by position from the first.
    QStandardItemModel model(0, 3);
    setColumnTitles(&model, {QStringLiteral("사원 번호"), QStringLiteral("사원 이름")});
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("사원 이름"));
}

}  // namespace
