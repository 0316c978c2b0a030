/*
 * Tests the rule that a date field holds a real calendar date or nothing, and the two ways it is
 * enforced. A watched window reports a bad date when the focus leaves the field and brings the
 * focus back, while a check before saving goes through the fields in order and stops at the first
 * bad one. ScriptedPrompter collects the messages, so a test has to clear it before it can show
 * that a later step said nothing.
 */
#include "ui/DateGuard.h"

#include "ui/DateEdit.h"
#include "ui/Prompter.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// What a date field may hold: a whole calendar date or nothing at all.
TEST(DateGuard, AcceptsWholeCalendarDatesAndTheEmptyMaskOnly)
{
    const struct {
        const char *typed;
        bool acceptable;
    } cases[] = {
        {"2026-11-05", true},  {"2024-02-29", true},  {"", true},
        {"    -  -  ", true},  {"2026-13-45", false}, {"2026-1 -  ", false},
        {"2026-02-29", false}, {"2026-04-31", false}, {"2026-00-01", false},
        {"0000-00-00", false}, {"2026-11-  ", false}, {"    -11-05", false},
        {"20261105", true},    {"2026-11-5", false},
    };
    for (const auto &c : cases) {
        DateEdit field;
        field.setText(QString::fromLatin1(c.typed));
        // The verdict is on the text as the field holds it, not on the raw string, so "20261105"
        // passes without its dashes. 2024-02-29 passes and 2026-02-29 does not, since only 2024 is
        // a leap year.
        EXPECT_EQ(DateGuard::acceptable(&field), c.acceptable)
            << c.typed << " -> " << field.text().toStdString();
    }
}

struct DateWindow {
    DateWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(date);
        layout->addWidget(other);
        DateGuard::watch(prompter, &window);
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }
    void leaveDateWith(const QString &text)
    {
        // The date field gets the focus first, so that moving on to the other field is a real
        // departure for the guard to react to.
        date->setFocus(Qt::TabFocusReason);
        date->setText(text);
        other->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // Declared before window and so destroyed after it: the prompter given to the guard still
    // exists while the watched fields are torn down.
    ScriptedPrompter prompter;
    QWidget window;
    DateEdit *date = new DateEdit;
    QLineEdit *other = new QLineEdit;
};

TEST(DateGuard, LeavingABadDateSaysSoAndTheFocusComesBack)
{
    DateWindow w;
    w.leaveDateWith(QStringLiteral("2026-13-45"));
    EXPECT_EQ(w.prompter.messages(), QStringList{"올바른 날짜를 입력해 주세요."});
    EXPECT_EQ(QApplication::focusWidget(), w.date);
    EXPECT_EQ(w.date->text(), "2026-13-45");  // kept to be corrected, not emptied

    w.prompter.clear();
    w.leaveDateWith(QStringLiteral("2026-11-05"));
    EXPECT_TRUE(w.prompter.all().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), w.other);

    w.leaveDateWith(QString());
    EXPECT_TRUE(w.prompter.all().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), w.other);
}

TEST(DateGuard, ACheckBeforeASaveNamesTheFirstBadFieldOnly)
{
    ScriptedPrompter prompter;
    QWidget window;
    auto *first = new DateEdit(&window);
    auto *second = new DateEdit(&window);
    auto *third = new DateEdit(&window);
    first->setText(QStringLiteral("2026-11-05"));
    second->setText(QStringLiteral("2026-1 -  "));
    third->setText(QStringLiteral("2026-99-99"));
    window.show();
    // The first date is valid, the second unfinished and the third impossible; a single message
    // and the focus on the second show that the check stopped there.
    EXPECT_FALSE(DateGuard::check(prompter, &window, {first, second, third}));
    EXPECT_EQ(prompter.messages(), QStringList{"올바른 날짜를 입력해 주세요."});
    // The window is asked, not the application, because it was never activated and a window
    // remembers its focus widget even then.
    EXPECT_EQ(window.focusWidget(), second);

    second->clear();
    third->clear();
    prompter.clear();
    EXPECT_TRUE(DateGuard::checkAll(prompter, &window, &window));
    EXPECT_TRUE(prompter.all().isEmpty());
}

}  // namespace
