/*
 * Builds one dialog holding the shared input controls, fills most of them with sample values,
 * shows it and checks what a user would see. The constructor of the dialog does all the setup, so
 * the test only has to install the font, show the window and let Qt lay it out. The checks then
 * compare the widths of labels, buttons and line edits with their own minimum hints, and the text
 * of a few fields with the expected formatting. The controls are reachable as members for that
 * purpose.
 */
#include "ui/CheckList.h"
#include "ui/CurrencyEdit.h"
#include "ui/DateEdit.h"
#include "ui/GridHelpers.h"
#include "ui/KoreanFont.h"
#include "ui/MaskedEdit.h"
#include "ui/Prompter.h"
#include "ui/ZezeDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// Every shared control in one window: Korean must render and nothing may be cut off.
class Gallery : public ZezeDialog {
public:
    // dedOutdate and cedBonus are added to the form without a value on purpose: the test reads
    // them back to see how an empty date and an empty amount look.
    Gallery()
    {
        setWindowTitle(QStringLiteral("공용 입력 항목"));
        auto *form = new QFormLayout;
        medJumin->setText(QStringLiteral("800101-1234567"));
        edPost->setText(QStringLiteral("135-080"));
        medMonth->setText(QStringLiteral("2026-11"));
        dedIndate->setText(QStringLiteral("2026-03-02"));
        cedGibon->setValue(Money::won(2150000));
        cbDept->addItems({QStringLiteral("관리부"), QStringLiteral("생산부")});
        clbSu->setItems({QStringLiteral("직책수당"), QStringLiteral("가족수당"),
                         QStringLiteral("식대"), QStringLiteral("연장근로수당")});
        // One state for each item above, in the same order: the first and third are ticked.
        clbSu->setCheckedStates({true, false, true, false});
        form->addRow(QStringLiteral("주 민 등 록 번 호"), medJumin);
        form->addRow(QStringLiteral("우 편 번 호"), edPost);
        form->addRow(QStringLiteral("급여 년월"), medMonth);
        form->addRow(QStringLiteral("입 사 년 월 일"), dedIndate);
        form->addRow(QStringLiteral("퇴 사 년 월 일"), dedOutdate);
        form->addRow(QStringLiteral("기본급"), cedGibon);
        form->addRow(QStringLiteral("상여금"), cedBonus);
        form->addRow(QStringLiteral("부 서"), cbDept);
        form->addRow(QStringLiteral("수당 항목"), clbSu);

        setupGrid(grid, {QStringLiteral("사원 이름"), QStringLiteral("지급총액"),
                         QStringLiteral("근무일수")},
                  {90, 110, 80});
        grid->setItemDelegateForColumn(1, new MoneyDelegate(QStringLiteral("#,###"), prompter, grid));
        grid->setItemDelegateForColumn(2, new NumberDelegate(QStringLiteral("0.0"), grid));
        // The rows must exist before the loop, because QTableWidget does not accept an item
        // outside its current row count.
        grid->setRowCount(2);
        const QList<std::tuple<QString, qint64, double>> rows = {
            {QStringLiteral("홍길동"), 2150000, 22.0}, {QStringLiteral("김철수"), 0, 0.5}};
        for (int r = 0; r < rows.size(); ++r) {
            grid->setItem(r, 0, new QTableWidgetItem(std::get<0>(rows[r])));
            auto *amount = new QTableWidgetItem;
            // Stored as a number, not as text, so that the column's delegate has a value to
            // format; the second row covers a zero amount.
            amount->setData(Qt::DisplayRole, std::get<1>(rows[r]));
            grid->setItem(r, 1, amount);
            auto *days = new QTableWidgetItem;
            days->setData(Qt::DisplayRole, std::get<2>(rows[r]));
            grid->setItem(r, 2, days);
        }
        grid->setMinimumSize(300, 100);

        auto *buttons = new QHBoxLayout;
        for (const char *caption : {"저장(F3)", "삭제(F5)", "닫기(F9)"})
            buttons->addWidget(new QPushButton(QString::fromUtf8(caption)));
        auto *layout = new QVBoxLayout(this);
        // The controls were created without a parent; adding the form to the dialog's own layout
        // makes them children of the dialog, which then owns them and lets findChildren reach
        // them.
        layout->addLayout(form);
        layout->addWidget(grid);
        layout->addLayout(buttons);
    }

    // Member initialisers run before the constructor body, so each control already exists when the
    // body fills it.
    MaskedEdit *medJumin = new MaskedEdit(QStringLiteral("999999-9999999"));
    MaskedEdit *edPost = new MaskedEdit(QStringLiteral("999-999"));
    MaskedEdit *medMonth = new MaskedEdit(QStringLiteral("9999-99"));
    DateEdit *dedIndate = new DateEdit;
    DateEdit *dedOutdate = new DateEdit;
    ScriptedPrompter prompter;
    CurrencyEdit *cedGibon = new CurrencyEdit(QStringLiteral("###,##0"));
    CurrencyEdit *cedBonus = new CurrencyEdit(QStringLiteral("#,###"));
    QComboBox *cbDept = new QComboBox;
    CheckList *clbSu = new CheckList;
    QTableWidget *grid = new QTableWidget;
};

TEST(WidgetGallery, KoreanRendersAndNothingIsCut)
{
    // Installed before the dialog is built, so the widths are measured with the Korean font;
    // without one the test stops here.
    const QString family = applyKoreanFont(*qApp);
    ASSERT_FALSE(family.isEmpty()) << "fonts-nanum is not installed";
    EXPECT_TRUE(QFontInfo(QApplication::font()).family().startsWith(QStringLiteral("Nanum")));

    Gallery g;
    g.show();
    // Delivers the pending show and layout events, so the widths read below are the laid-out ones.
    QApplication::processEvents();
    for (QWidget *w : g.findChildren<QWidget *>()) {
        if (qobject_cast<QLabel *>(w) || qobject_cast<QPushButton *>(w)
            || qobject_cast<QLineEdit *>(w)) {
            // Only widths are compared; the hint of a label or button follows its caption, so a
            // squeezed caption fails here.
            EXPECT_GE(w->width(), w->minimumSizeHint().width())
                << w->metaObject()->className() << " " << w->objectName().toStdString();
        }
    }
    EXPECT_EQ(g.cedGibon->text(), QStringLiteral("2,150,000"));
    EXPECT_EQ(g.cedBonus->text(), QString());
    // The unset date still shows its separators: four blanks, two blanks and two blanks around the
    // dashes.
    EXPECT_EQ(g.dedOutdate->text(), QStringLiteral("    -  -  "));
}

}  // namespace
