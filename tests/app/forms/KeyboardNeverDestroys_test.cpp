// The keyboard never destroys, in every window of the gallery: a destructive question defaults
// to 아니오, Enter never walks onto a destructive button, and Enter on a save button saves
// where it stands.

#include "app/forms/PasswordCommands.h"
#include "app/forms/TZeze_PayFM.h"
#include "gallery/WindowGallery.h"
#include "payroll/forms/TfrmCalcPay.h"
#include "personnel/forms/TEmployeeFM.h"
#include "dailywork/forms/TfrmGunTaeIn2.h"
#include "app/forms/TBackupFM.h"
#include "support/ui/WindowTest.h"
#include "ui/ButtonRoles.h"
#include "ui/KeyNavigator.h"
#include "ui/FrozenColumnsView.h"
#include "ui/KeyPress.h"
#include "ui/ZezeDialog.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace {

struct SampleWorkplace : Workplace {
    SampleWorkplace() : Workplace(Sample) {}
};

class EveryWindowTest : public WindowTest<SampleWorkplace> {
protected:
    // The gallery's window of that name, shown and brought into the state its picture shows
    // (an employee loaded, a month run, a row chosen).
    std::unique_ptr<QWidget> open(const QString &name)
    {
        for (const GalleryWindow &entry : galleryWindows()) {
            if (entry.className == name)
                return open(entry);
        }
        ADD_FAILURE() << "no window " << name.toStdString();
        return nullptr;
    }
    std::unique_ptr<QWidget> open(const GalleryWindow &entry)
    {
        std::unique_ptr<QWidget> window(entry.create(ctx));
        activate(*window);
        if (entry.prepare) {
            entry.prepare(*window);
            QApplication::processEvents();
        }
        return window;
    }

    static QList<QAbstractButton *> buttons(const QWidget &window,
                                           const std::function<bool(const QWidget *)> &kind)
    {
        QList<QAbstractButton *> out;
        for (QAbstractButton *b : window.findChildren<QAbstractButton *>()) {
            if (kind(b) && b->isVisibleTo(&window))
                out << b;
        }
        return out;
    }
    // The controls Tab reaches: visible, enabled, taking the focus by Tab.
    static QList<QWidget *> tabStops(const QWidget &window)
    {
        QList<QWidget *> out;
        for (QWidget *w : window.findChildren<QWidget *>()) {
            if (w->isVisibleTo(&window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
                && !w->focusProxy())
                out << w;
        }
        return out;
    }
    static QString described(const QWidget *w)
    {
        if (!w)
            return QStringLiteral("(nothing)");
        const auto *b = qobject_cast<const QAbstractButton *>(w);
        return w->objectName() + (b ? QStringLiteral(" \"") + b->text() + QLatin1Char('"') : QString());
    }

    // The windows whose keys are not a ZezeDialog's: the main window is a frame of menus.
    static bool walked(const GalleryWindow &entry)
    {
        return entry.className != QLatin1String("TZeze_PayFM");
    }
};

TEST_F(EveryWindowTest, EnterAndEscNeverWalkOntoADestructiveButton)
{
    int destructiveSeen = 0;
    for (const GalleryWindow &entry : galleryWindows()) {
        if (!walked(entry))
            continue;
        SCOPED_TRACE(entry.className.toStdString());
        const std::unique_ptr<QWidget> window = open(entry);
        auto *dialog = qobject_cast<ZezeDialog *>(window.get());
        ASSERT_NE(dialog, nullptr);
        destructiveSeen += int(buttons(*window, isDestructiveButton).size());
        // From every control, one step either way: the real tab chains of every window.
        for (QWidget *from : tabStops(*window)) {
            if (isDestructiveButton(from))
                continue;
            for (bool next : {true, false}) {
                from->setFocus(Qt::OtherFocusReason);
                next ? dialog->keys().focusNext() : dialog->keys().focusPrevious();
                EXPECT_FALSE(isDestructiveButton(window->focusWidget()))
                    << (next ? "Enter" : "Esc") << " from " << described(from).toStdString()
                    << " reached " << described(window->focusWidget()).toStdString();
            }
        }
        window->close();
    }
    // The rule was held over the buttons it is about, not over windows without them.
    EXPECT_GE(destructiveSeen, 12);
}

TEST_F(EveryWindowTest, EnterOnASaveButtonSavesAndRepeatedEnterNeverReachesADestructiveButton)
{
    int saveButtons = 0;
    for (const GalleryWindow &entry : galleryWindows()) {
        if (!walked(entry))
            continue;
        SCOPED_TRACE(entry.className.toStdString());
        const std::unique_ptr<QWidget> window = open(entry);
        for (QAbstractButton *save : buttons(*window, isSaveButton)) {
            if (!save->isEnabled() || !window->isVisible())
                continue;
            ++saveButtons;
            SCOPED_TRACE(described(save).toStdString());
            QList<std::shared_ptr<QSignalSpy>> destroyed;
            for (QAbstractButton *d : buttons(*window, isDestructiveButton))
                destroyed << std::make_shared<QSignalSpy>(d, &QAbstractButton::clicked);
            QSignalSpy saved(save, &QAbstractButton::clicked);

            save->setFocus(Qt::OtherFocusReason);
            pressKey(save, Qt::Key_Return);
            EXPECT_EQ(saved.count(), 1) << "Enter on the save button did not save";
            // Every Enter after it, on whatever the save left the focus on.
            const QPointer<QWidget> alive(window.get());
            for (int i = 0; i < 12 && alive && window->isVisible(); ++i) {
                QWidget *focus = window->focusWidget() ? window->focusWidget() : window.get();
                EXPECT_FALSE(isDestructiveButton(focus)) << "Enter " << i + 2 << " reached "
                                                          << described(focus).toStdString();
                pressKey(focus, Qt::Key_Return);
            }
            for (const auto &spy : destroyed)
                EXPECT_EQ(spy->count(), 0) << "Enter pressed a destructive button";
        }
        if (window->isVisible())
            window->close();
    }
    EXPECT_GE(saveButtons, 10);
}

// Every destructive question of the windows: each destructive button pressed once where the
// gallery leaves the window, and the questions that stand behind other actions asked too. The
// prompter answers 아니오 (its empty queue), as Enter on the question's default would.
TEST_F(EveryWindowTest, EveryDestructiveQuestionDefaultsToNo)
{
    struct Case {
        const char *window;
        QStringList captions;  // the destructive questions expected, in order
        std::function<void(QWidget &, WindowContext &)> more;
    };
    const Case cases[] = {
        {"TEmployeeFM", {"삭제 여부", "덮어쓰기여부 문의"},
         [](QWidget &w, WindowContext &) { static_cast<TEmployeeFM &>(w).btnSaveClick(); }},
        {"TfrmGunTaeIn", {"근태사항 삭제여부 질의"}, {}},
        {"TPartFM", {"삭제 여부"}, {}},
        {"TDegreeFM", {"삭제 여부"}, {}},
        {"TfrmSaCode", {"항목 삭제 여부 문의"}, {}},
        {"TPay_itemFM", {"질문"}, {}},
        {"TfrmJikJong", {"삭제 여부"}, {}},
        {"TfrmGunTaeIn2", {"삭제 확인"},
         [](QWidget &w, WindowContext &) {
             auto &f = static_cast<TfrmGunTaeIn2 &>(w);
             f.dbGrid1->setCurrentIndex(f.cells->index(0, 0));
             f.deleteCurrentRow();
         }},
        {"TfrmCalcPay-review", {"재계산 확인", "삭제 확인"},
         [](QWidget &w, WindowContext &) {
             auto &f = static_cast<TfrmCalcPay &>(w);
             f.btnCalcClick();  // the month has its pay already
             f.chooseReviewMonth(2026, 11);
             f.btnSearClick();
             auto *grid = f.findChild<QTableView *>(QStringLiteral("dbGrid1"));
             grid->setCurrentIndex(grid->model()->index(0, 4));
             f.deleteCurrentRow();
         }},
        {"TBackupFM", {"복구 확인", "백업 확인"},
         [](QWidget &w, WindowContext &) {
             auto &backup = static_cast<TBackupFM &>(w);
             backup.BitBtn1Click();
             // The restore asks only once there is a backup to restore from (No, the default,
             // leaves it unread).
             static QTemporaryDir from;
             QFile backupFile(from.filePath(QStringLiteral("Zeze.mdb")));
             backupFile.open(QIODevice::WriteOnly);
             backupFile.close();
             backup.EdDirectory->setText(from.path());
             backup.BitBtn2Click();
         }},
        {"TZeze_PayFM", {"질문", "데이터 초기화"},
         [](QWidget &w, WindowContext &ctx) {
             runClearPasswords(ctx, &w);
             ctx.session.loginMode = LoginMode::Administrator;
             static_cast<TZeze_PayFM &>(w).mnInitClick();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        prompter.clear();
        const std::unique_ptr<QWidget> window = open(QString::fromLatin1(c.window));
        prompter.clear();  // what the gallery's preparation asked is not this test's
        for (QAbstractButton *b : buttons(*window, isDestructiveButton)) {
            if (b->isEnabled() && window->isVisible())
                b->click();
        }
        if (c.more)
            c.more(*window, ctx);
        for (const QString &caption : c.captions)
            EXPECT_TRUE(prompter.captions().contains(caption))
                << caption.toStdString() << " not asked; asked: "
                << prompter.captions().join(" / ").toStdString() << "; told: "
                << prompter.messages().join(" / ").toStdString();
        for (int i = 0; i < prompter.defaultNo().size(); ++i)
            EXPECT_TRUE(prompter.defaultNo().at(i))
                << prompter.captions().at(i).toStdString() << ": "
                << prompter.questions().at(i).toStdString();
        if (window->isVisible())
            window->close();
    }
}

}  // namespace
