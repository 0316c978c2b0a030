/*
 * Checks that a button's role is read from its caption and that the keys respect that role. The
 * first test puts captions straight to the two role functions. The others send keys to a small
 * shown window and judge by where its focus stands and how often the save and delete buttons were
 * clicked.
 */
#include "ui/ButtonRoles.h"

#include "ui/KeyNavigator.h"
#include "ui/KeyPress.h"
#include "ui/ZezeDialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(ButtonRoles, TheCaptionSaysWhatAButtonDoes)
{
    struct Case {
        const char *caption;
        bool destructive, save;
    };
    // The captions vary by a space inside the word, a trailing space, a key in brackets and an "&"
    // mnemonic. "자료 백업" shares its first word with the destructive "자료 복구" yet has neither role.
    const Case cases[] = {
        {"삭제(F5)", true, false},  {"삭 제(F5)", true, false}, {"삭제", true, false},
        {"자료 복구", true, false}, {"완결처리 ", true, false}, {"초기화(F8)", true, false},
        {"저장(F3)", false, true},  {"저 장(F3)", false, true}, {"&저장", false, true},
        {"닫기(F9)", false, false}, {"내용 지우기", false, false}, {"자료 백업", false, false},
        {"조회(F2)", false, false},
    };
    for (const Case &c : cases) {
        QPushButton b(QString::fromUtf8(c.caption));
        EXPECT_EQ(isDestructiveButton(&b), c.destructive) << c.caption;
        EXPECT_EQ(isSaveButton(&b), c.save) << c.caption;
    }
    QLineEdit field(QStringLiteral("삭제"));  // a field's text is no caption
    EXPECT_FALSE(isDestructiveButton(&field));
    EXPECT_FALSE(isSaveButton(&field));
}

// A window laid out as the employee window: a field, then 저장, 삭제 and 닫기.
class EnterWalkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The layout makes the four widgets children of window, which then deletes them. The order
        // they are added in is also their Tab order, which the walks below rely on.
        auto *row = new QHBoxLayout(&window);
        for (QWidget *w : QList<QWidget *>{field, save, del, close})
            row->addWidget(w);
        QObject::connect(save, &QPushButton::clicked, [this] { ++saved; });
        QObject::connect(del, &QPushButton::clicked, [this] { ++deleted; });
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }
    // Asks the window for its own focus widget, not the application.
    QWidget *focus() const { return window.focusWidget(); }

    ZezeDialog window;
    QLineEdit *field = new QLineEdit;
    QPushButton *save = new QPushButton(QStringLiteral("저장(F3)"));
    QPushButton *del = new QPushButton(QStringLiteral("삭제(F5)"));
    QPushButton *close = new QPushButton(QStringLiteral("닫기(F9)"));
    int saved = 0, deleted = 0;
};

TEST_F(EnterWalkTest, EnterSavesOnTheSaveButtonAndNeverWalksOntoTheDeleteButton)
{
    field->setFocus();
    pressKey(field, Qt::Key_Return);
    EXPECT_EQ(focus(), save);
    // Pressed three times to show that Enter clicks each time and does not move on: saved goes 1,
    // 2, 3.
    for (int i = 1; i <= 3; ++i) {
        pressKey(focus(), Qt::Key_Return);
        EXPECT_EQ(saved, i);
        EXPECT_EQ(focus(), save);  // saved where it stands
    }
    // Walking on by the keys the windows use passes over 삭제 both ways.
    window.keys().focusNext();
    // The delete button stands between save and close, so landing here means it was skipped;
    // Escape then skips it on the way back.
    EXPECT_EQ(focus(), close);
    pressKey(close, Qt::Key_Escape);
    EXPECT_EQ(focus(), save);
    EXPECT_EQ(deleted, 0);
    // Tab still reaches it, for the operator who means it.
    save->setFocus();
    pressKey(save, Qt::Key_Tab);
    EXPECT_EQ(focus(), del);
}

TEST_F(EnterWalkTest, ADisabledSaveButtonIsNotPressedByEnter)
{
    // A disabled button cannot take the focus, which leaves the delete button next in the row.
    // Where the focus goes instead is left open.
    save->setEnabled(false);
    field->setFocus();
    pressKey(field, Qt::Key_Return);
    EXPECT_EQ(saved, 0);
    EXPECT_NE(focus(), del);
}

}  // namespace
