#include "ui/GuardedApplication.h"

#include "data/DataValueError.h"
#include "data/DbError.h"
#include "data/Money.h"
#include "ui/KeyPress.h"
#include "ui/Prompter.h"

#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

GuardedApplication &guard()
{
    auto *app = qobject_cast<GuardedApplication *>(qApp);
    if (!app)
        throw std::logic_error("the window tests run without the program's guard");
    return *app;
}

// The guard tells this test's prompter while the test runs, and the suite's again after.
class GuardedApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kept_ = guard().prompter();
        guard().setPrompter(&prompter);
        window.setLayout(new QVBoxLayout);
        for (QPushButton *b : {failing, next})
            window.layout()->addWidget(b);
        QObject::connect(next, &QPushButton::clicked, [this] { ++nextPressed; });
        window.show();
    }
    void TearDown() override { guard().setPrompter(kept_); }

    // The button pressed as the operator presses it: a key event through the application.
    static void press(QPushButton *b)
    {
        b->setFocus();
        pressKey(b, Qt::Key_Space);
    }

    ScriptedPrompter prompter;
    QWidget window;
    QPushButton *failing = new QPushButton(QStringLiteral("계산"));
    QPushButton *next = new QPushButton(QStringLiteral("다음"));
    int nextPressed = 0;

private:
    Prompter *kept_ = nullptr;
};

TEST_F(GuardedApplicationTest, AnExceptionFromASlotIsToldInKoreanAndTheProgramGoesOn)
{
    struct Case {
        const char *name;
        std::function<void()> fail;
        QString told;  // what the message names
    };
    const Case cases[] = {
        {"money past its range", [] { throw MoneyOverflow(); },
         QStringLiteral("금액이 계산할 수 있는 범위를 넘었습니다.")},
        {"a value that cannot be used",
         [] { throw DataValueError(QStringLiteral("사원 0003: 기본급 'abc'은(는) 숫자가 아닙니다.")); },
         QStringLiteral("사원 0003: 기본급 'abc'은(는) 숫자가 아닙니다.")},
        {"a refused statement", [] { throw DbError(QStringLiteral("disk I/O error"), QString()); },
         DbError(QStringLiteral("disk I/O error"), QString()).cause()},
        {"a library's exception", [] { throw std::out_of_range("index 7"); },
         QStringLiteral("프로그램 내부 오류\r자세한 내용: index 7")},
        {"anything else", [] { throw 42; }, QStringLiteral("알 수 없는 오류")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prompter.clear();
        nextPressed = 0;
        const int before = guard().caught();
        const QMetaObject::Connection slot =
            QObject::connect(failing, &QPushButton::clicked, c.fail);

        press(failing);
        EXPECT_EQ(prompter.messages(), QStringList{GuardedApplication::failureText(c.told)});
        // Korean first; an engine's or a library's words only on the last line, after "자세한 내용".
        const QStringList lines = prompter.messages().value(0).split(QLatin1Char('\r'));
        EXPECT_TRUE(lines.last().startsWith(QStringLiteral("자세한 내용: "))
                    || !c.told.contains(QStringLiteral("자세한 내용")))
            << prompter.messages().value(0).toStdString();
        EXPECT_EQ(guard().caught(), before + 1);
        // The window is still there and the next event is handled as usual.
        EXPECT_TRUE(window.isVisible());
        press(next);
        EXPECT_EQ(nextPressed, 1);
        QObject::disconnect(slot);
    }
    EXPECT_EQ(GuardedApplication::failureText(QStringLiteral("X")),
              QStringLiteral("처리 중 오류가 발생하였습니다: X\r작업은 취소되었고 프로그램은 계속됩니다."));
}

TEST_F(GuardedApplicationTest, AFailureWhileTheMessageIsShownIsNotToldTwiceNorFatal)
{
    // The message box runs its own event loop: an event failing in it arrives while the first
    // failure is still being told. Then the message itself fails.
    class NestingPrompter : public ScriptedPrompter {
    public:
        std::function<void()> whileShown;
        void inform(QWidget *parent, const QString &text) override
        {
            ScriptedPrompter::inform(parent, text);
            if (whileShown)
                whileShown();
        }
    };
    NestingPrompter nesting;
    guard().setPrompter(&nesting);
    QObject::connect(failing, &QPushButton::clicked, [] { throw MoneyOverflow(); });
    nesting.whileShown = [this] {
        press(failing);  // fails again inside the message's loop
        throw std::runtime_error("the message box could not be shown");
    };
    const int before = guard().caught();

    press(failing);
    EXPECT_EQ(nesting.messages().size(), 1);  // one message, not a cascade
    EXPECT_EQ(guard().caught(), before + 2);

    // Later failures are told again, and the program still handles what comes next.
    nesting.whileShown = nullptr;
    press(failing);
    EXPECT_EQ(nesting.messages().size(), 2);
    bool timerRan = false;
    QTimer::singleShot(0, [&] { timerRan = true; });
    QCoreApplication::processEvents();
    EXPECT_TRUE(timerRan);
    guard().setPrompter(&prompter);
}

}  // namespace
