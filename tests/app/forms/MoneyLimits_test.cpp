// No typed amount can end the program: every editor of money refuses what the money type (and
// so the stored column) cannot hold, says the limit, and keeps what it had.

#include "data/MoneyLimit.h"
#include "gallery/WindowGallery.h"
#include "payroll/forms/TfrmCalcPay.h"
#include "support/ui/WindowTest.h"
#include "ui/CurrencyEdit.h"
#include "ui/GridHelpers.h"
#include "ui/KeyPress.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QToolTip>
#include <memory>

namespace {

struct SampleWorkplace : Workplace {
    SampleWorkplace() : Workplace(Sample) {}
};

const QString kMax = QStringLiteral("922337203685477");

class MoneyLimitsTest : public WindowTest<SampleWorkplace> {
protected:
    std::unique_ptr<QWidget> open(const QString &name)
    {
        for (const GalleryWindow &entry : galleryWindows()) {
            if (entry.className != name)
                continue;
            std::unique_ptr<QWidget> window(entry.create(ctx));
            activate(*window);
            if (entry.prepare)
                entry.prepare(*window);
            QApplication::processEvents();
            return window;
        }
        ADD_FAILURE() << name.toStdString();
        return nullptr;
    }
};

TEST_F(MoneyLimitsTest, TheLimitIsWhatTheMoneyTypeHolds)
{
    EXPECT_EQ(kMaxMoneyWon, 922'337'203'685'477);
    EXPECT_EQ(moneyLimitRefusal(),
              QStringLiteral("입력할 수 있는 금액의 한도는 922,337,203,685,477원입니다."));
    EXPECT_THROW(Money::won(kMaxMoneyWon + 1), MoneyOverflow);
}

// The amount fields of the advances, the forced amounts and the employee's pay basis: typed
// digit by digit, the digit past the limit is refused and said; pasted whole, the number is
// refused and the field keeps its value.
TEST_F(MoneyLimitsTest, AmountFieldsRefuseWhatTheMoneyTypeCannotHold)
{
    struct Case {
        const char *window;
        const char *field;
    };
    const Case cases[] = {
        {"TfrmGabul", "cedGabulKeum"},   {"TfrmForceSudang", "cedKeum"},
        {"TEmployeeFM", "cedGibon"},     {"TEmployeeFM", "cedmYearGub"},
        {"TEmployeeFM", "cedKuk"},       {"TfrmInsu", "cedBonus"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.field);
        const std::unique_ptr<QWidget> window = open(QString::fromLatin1(c.window));
        auto *field = child<CurrencyEdit>(*window, QString::fromLatin1(c.field));
        ASSERT_NE(field, nullptr);
        QSignalSpy refused(field, &CurrencyEdit::refused);
        const Money before = field->value();

        // Pasted at once: nothing of it is taken.
        field->setFocus();
        field->selectAll();
        field->insert(QStringLiteral("999999999999999"));
        EXPECT_EQ(field->value(), before);

        // Typed: fifteen nines go past the limit at the last one.
        field->selectAll();
        typeText(field, QStringLiteral("999999999999999"));
        EXPECT_EQ(field->value(), Money::won(99'999'999'999'999));
        ASSERT_GE(refused.count(), 1);
        EXPECT_EQ(refused.last().at(0).toString(), moneyLimitRefusal());
        EXPECT_EQ(QToolTip::text(), moneyLimitRefusal());

        // The limit itself is taken; a digit more is not.
        field->selectAll();
        typeText(field, kMax + QStringLiteral("0"));
        EXPECT_EQ(field->value(), Money::won(kMaxMoneyWon));
        EXPECT_EQ(refused.last().at(0).toString(), moneyLimitRefusal());
        window->close();
    }
}

// The review grid took 999999999999999 into a cell and ended the program: the cell now refuses
// it with the limit, keeps its amount, and nothing of it is stored.
TEST_F(MoneyLimitsTest, AReviewCellRefusesWhatTheMoneyTypeCannotHoldAndNothingIsStored)
{
    const std::unique_ptr<QWidget> window = open(QStringLiteral("TfrmCalcPay-review"));
    auto &pay = static_cast<TfrmCalcPay &>(*window);
    auto *grid = child<QTableView>(*window, QStringLiteral("dbGrid1"));
    ASSERT_TRUE(pay.reviewOpen());
    QAbstractItemModel *model = grid->model();
    int gibon = -1;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (model->headerData(c, Qt::Horizontal).toString() == QStringLiteral("기본급"))
            gibon = c;
    }
    ASSERT_GE(gibon, 0);
    const QModelIndex at = model->index(0, gibon);
    const QString empNo = model->index(0, 1).data().toString();
    const QVariant storedBefore =
        w.value("select Gibon from Pay where PayMonth = '2026-11' and EmpNo = ?", {empNo});
    const QString shownBefore = at.data().toString();

    struct Case {
        QString typed;
        QString told;
    };
    const Case cases[] = {
        {QStringLiteral("999999999999999"), moneyLimitRefusal()},
        {QStringLiteral("-999999999999999"), moneyLimitRefusal()},
        {QStringLiteral("99999999999999999999"), moneyLimitRefusal()},
        {QStringLiteral("922,337,203,685,478"), moneyLimitRefusal()},
        {QStringLiteral("12a"), QStringLiteral("금액을 숫자로만 바르게 입력하세요.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        prompter.clear();
        grid->setCurrentIndex(at);
        grid->edit(at);
        auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(at));
        ASSERT_NE(editor, nullptr);
        editor->setText(c.typed);
        pressKey(editor, Qt::Key_Return);  // the cell is committed as when it is left
        EXPECT_EQ(prompter.messages(), QStringList{c.told});
        EXPECT_EQ(at.data().toString(), shownBefore);
    }
    // The largest amount is taken into the cell; the row's totals then go past the type, and
    // leaving the row says so and takes the row back. The program goes on.
    prompter.clear();
    model->setData(at, kMax, Qt::EditRole);
    pay.DBGrid1ColExit(0);
    EXPECT_EQ(prompter.messages(), QStringList{QStringLiteral("금액이 계산할 수 있는 범위를 넘었습니다.")});
    EXPECT_EQ(at.data().toString(), shownBefore);

    prompter.clear();
    pay.btnSaveClick();
    EXPECT_EQ(w.value("select Gibon from Pay where PayMonth = '2026-11' and EmpNo = ?", {empNo}),
              storedBefore);
    window->close();
}

}  // namespace
