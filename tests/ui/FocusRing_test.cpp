/*
 * Checks the ring drawn around whichever control has the focus, in a window holding many kinds of
 * control. The tests move the focus or hide a control, let the events run so that the ring can
 * follow, and then read its target and geometry. One test also grabs the window and compares
 * pixels, since a ring with the right geometry could still be covered or drawn wrongly.
 */
#include "ui/CheckList.h"
#include "ui/CurrencyEdit.h"
#include "ui/DateEdit.h"
#include "ui/FocusRing.h"
#include "ui/ZezeDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// One control of every kind the windows use, some inside a group box as the windows have them.
class EveryKindWindow : public ZezeDialog {
public:
    EveryKindWindow()
    {
        auto *layout = new QVBoxLayout(this);
        auto *group = new QGroupBox(QStringLiteral("옵 션"), this);
        auto *inGroup = new QVBoxLayout(group);
        editable->setEditable(true);
        list->addItems({QStringLiteral("사무직"), QStringLiteral("생산직")});
        editable->addItems({QStringLiteral("부장"), QStringLiteral("과장")});
        checks->setItems({QStringLiteral("식대"), QStringLiteral("교통비")});
        grid->setColumnCount(2);
        grid->setRowCount(2);
        for (QWidget *w : std::initializer_list<QWidget *>{edit, date, amount, list, editable})
            layout->addWidget(w);
        // These three sit inside the group box, so their own positions are not relative to the
        // window; the tests convert them with mapTo.
        for (QWidget *w : std::initializer_list<QWidget *>{check, radio, checks})
            inGroup->addWidget(w);
        layout->addWidget(group);
        for (QWidget *w : std::initializer_list<QWidget *>{grid, button})
            layout->addWidget(w);
        resize(360, 640);
        show();
        activateWindow();
        QApplication::processEvents();
    }

    // Nothing in this class creates the ring. It is looked up by type among the window's children,
    // and null means there is none.
    FocusRing *ring() const { return findChild<FocusRing *>(); }

    QLineEdit *edit = new QLineEdit;
    DateEdit *date = new DateEdit;
    CurrencyEdit *amount = new CurrencyEdit(QStringLiteral("#,###"));
    QComboBox *list = new QComboBox;
    QComboBox *editable = new QComboBox;
    QCheckBox *check = new QCheckBox(QStringLiteral("지각"));
    QRadioButton *radio = new QRadioButton(QStringLiteral("과세"));
    CheckList *checks = new CheckList;
    QTableWidget *grid = new QTableWidget;
    QPushButton *button = new QPushButton(QStringLiteral("저장(F3)"));
};

TEST(FocusRing, EveryKindOfControlShowsTheRingAroundIt)
{
    EveryKindWindow w;
    ASSERT_NE(w.ring(), nullptr);
    // Taken from the ring's own palette, so the comparison follows the theme in use and not a
    // fixed colour.
    const QColor ringColour = w.ring()->palette().color(QPalette::Active, QPalette::Highlight);
    const QList<QWidget *> controls = {w.edit,  w.date,   w.amount, w.list, w.editable,
                                       w.check, w.radio, w.checks, w.grid, w.button};
    for (QWidget *control : controls) {
        control->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const char *kind = control->metaObject()->className();
        EXPECT_EQ(w.ring()->target(), control) << kind;
        ASSERT_TRUE(w.ring()->isVisible()) << kind;
        // The control's rectangle in window coordinates. Comparing it with the ring's geometry
        // holds as long as the ring is a direct child of the window, as geometry() is relative to
        // the parent.
        const QRect around(control->mapTo(&w, QPoint(0, 0)), control->size());
        EXPECT_TRUE(w.ring()->geometry().contains(around)) << kind;
        // What the operator sees: the ring's colour on the line just outside the control, on
        // all four sides.
        const QImage shot = w.grab().toImage();
        // One pixel further out on each side: a control covering x 10 to 109 is probed at 9 and
        // 110. The probes are at the middle of each side, away from the corners, and match the
        // image's pixels at a device pixel ratio of 1.
        const QRect outer = around.adjusted(-1, -1, 1, 1);
        const QPoint sides[] = {{outer.center().x(), outer.top()},
                                {outer.center().x(), outer.bottom()},
                                {outer.left(), outer.center().y()},
                                {outer.right(), outer.center().y()}};
        for (const QPoint &at : sides)
            EXPECT_EQ(shot.pixelColor(at), ringColour) << kind << " at " << at.x() << "," << at.y();
    }
}

TEST(FocusRing, FollowsACellEditorAndLeavesAHiddenControl)
{
    EveryKindWindow w;
    // A table cell starts without an item, and editItem needs one to open an editor on.
    w.grid->setItem(0, 1, new QTableWidgetItem(QStringLiteral("1")));
    w.grid->setFocus();
    w.grid->setCurrentCell(0, 1);
    w.grid->editItem(w.grid->item(0, 1));
    QApplication::processEvents();
    QWidget *editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    // Without this the test could pass with the ring merely around the grid, when no editor had
    // opened.
    ASSERT_NE(editor, w.grid);
    EXPECT_EQ(w.ring()->target(), editor);
    EXPECT_TRUE(w.ring()->isVisible());

    // The focused control goes out of sight (another tab page, a hidden field): the ring does
    // not stay behind where it stood, it goes along with the focus.
    w.edit->setFocus();
    QApplication::processEvents();
    w.edit->hide();
    // Hiding the focused control makes Qt pass the focus on, and the layout closes the gap; both
    // have to be done before the ring is compared.
    QApplication::processEvents();
    QWidget *now = QApplication::focusWidget();
    EXPECT_NE(w.ring()->target(), w.edit);
    // Compared with whatever has the focus now, so the test does not depend on which control Qt
    // picks.
    EXPECT_EQ(w.ring()->target(), now);
    // Where the layout moved that control to, after the hidden one left its place.
    EXPECT_TRUE(w.ring()->geometry().contains(QRect(now->mapTo(&w, QPoint(0, 0)), now->size())));
}

TEST(FocusRing, NeverTakesTheFocusOrTheMouse)
{
    EveryKindWindow w;
    w.edit->setFocus();
    QApplication::processEvents();
    // A ring that accepted the focus would take it from the very control it marks.
    EXPECT_EQ(w.ring()->focusPolicy(), Qt::NoFocus);
    // The ring's rectangle covers the whole control, so clicks have to pass through it to reach
    // the control beneath.
    EXPECT_TRUE(w.ring()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

}  // namespace
