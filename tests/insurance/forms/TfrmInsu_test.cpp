/*
 * Drives the premium window as a user would, from choosing months and loading averages to
 * calculating and answering whether to use the result. The window is given an employee, an
 * insurance and three amount boxes of the caller; a Yes writes the premium into the box of that
 * insurance and closes the window. Loading has to come before calculating, and a refusal is told
 * through the recorded prompter or the window's state text, with the boxes left as they were. The
 * tests share the pay rows, bounds and box amounts set in SetUp.
 */
#include "insurance/forms/TfrmInsu.h"

#include "codes/forms/CodesWindowFixture.h"
#include "insurance/forms/ScrollingNotice.h"
#include "ui/CurrencyEdit.h"
#include "ui/KeyPress.h"
#include "ui/MaskedEdit.h"

#include <QLabel>
#include <QTableWidget>
#include <QTest>

namespace {

Money won(std::int64_t w) { return Money::won(w); }

// Employee 0001: base pay 1,200,000 with a bonus of 100% (1,200,000 a year) and the meal
// allowance N05, taxable above 100,000. His pay of January and February 2025 averages
// 1,234,567 of base pay and 150,000 of the allowance; December 2024 lies outside the period.
class TfrmInsuTest : public CodesWindowTest {
protected:
    // Declared before the window, which is handed their addresses, so that they are destroyed
    // after it.
    CurrencyEdit cedKuk, cedGo, cedGun;
    std::unique_ptr<TfrmInsu> window;

    void SetUp() override
    {
        w.dm->qryExec("update SuDang set SuGongName = '식대', GuTax = '3', TaxHando = 100000 "
                      "where SuGongNo = 'N05'");
        w.dm->qryExec("insert into SaWon (EmpNo, EmpName, Gibon, Bonus, N05) "
                      "values ('0001', '김일', 1200000, 100, '1')");
        // January and February add up to 2,469,134, so their average 1,234,567 shows as 1,234,560
        // once cut to 10 won. December is far higher, so a period that wrongly took it in would
        // stand out.
        const struct { const char *month; qint64 gibon, n05; } pay[] = {
            {"2024-12", 3000000, 900000}, {"2025-01", 1234560, 140000}, {"2025-02", 1234574, 160000}};
        for (const auto &p : pay)
            w.dm->qryExec("insert into Pay (PayMonth, EmpNo, Gibon, N05) values (?, '0001', ?, ?)",
                          {p.month, p.gibon, p.n05});
        // Without bounds in the workplace file calculating is refused, so the tests need these
        // four. The rates are left to their defaults.
        for (const auto &[key, value] : {std::pair{"MinWonKuk", "250000"}, {"MaxWonKuk", "3980000"},
                                         {"MinWonGun", "280000"}, {"MaxWonGun", "78100000"}})
            w.dm->iniWriteStr("SetCompany", key, value);
        // Three different amounts, so that a test can tell which box was written. The first two
        // also serve as the deductions of the health insurance.
        cedKuk.setValue(won(55000));
        cedGo.setValue(won(8000));
        cedGun.setValue(won(1));
    }

    // Employee, insurance and boxes are set before the window is activated. Opening again replaces
    // the former window, which is destroyed once the new one has been built.
    void open(InsuKind kind, const QString &empNo = "0001")
    {
        window = std::make_unique<TfrmInsu>(ctx);
        window->setEmployee(empNo, kind);
        window->setPremiumBoxes(&cedKuk, &cedGo, &cedGun);
        activate(*window);
    }
    void period(const QString &from, const QString &to)
    {
        window->firstMonth()->setText(from);
        window->lastMonth()->setText(to);
    }
    QStringList rows() const
    {
        QStringList out;
        for (const InsuItem &i : window->items())
            out << i.code + ":" + i.name + ":" + i.keum.toString();
        return out;
    }
};

TEST_F(TfrmInsuTest, TheWorkedExampleGivesItsPremiumIntoTheCallersBox)
{
    open(InsuKind::Kuk);
    EXPECT_EQ(window->windowTitle(), "국민연금 보험료 재갱신");
    EXPECT_EQ(window->findChild<QLabel *>("lblEmpNo")->text(), "0001");
    EXPECT_EQ(window->findChild<QLabel *>("lbl1")->text(), "1");
    EXPECT_EQ(rows(), (QStringList{"Gibon:기본급:0", "N05:식대:0"}));

    period("2025-01", "2025-02");
    window->btnGetAvgClick();
    EXPECT_EQ(window->payCount(), 2);
    // The box shows the bonus of a whole year, 100% of 1,200,000; the calculation takes a twelfth
    // of it, 100,000.
    EXPECT_EQ(window->bonusBox()->value(), won(1200000));
    EXPECT_EQ(rows(), (QStringList{"Gibon:기본급:1234560", "N05:식대:150000"}));

    // The answer has to be ready beforehand, since btnCalcClick() asks and acts on the reply
    // before it returns.
    prompter.answer(true);
    window->btnCalcClick();
    EXPECT_EQ(prompter.captions(), QStringList{"국민연금 보험료"});
    // 100,000 + 1,234,560 + 50,000 = 1,384,560, cut to 1,384,000 for the pension; 4.5% of that is
    // 62,280.
    EXPECT_EQ(prompter.questions(), QStringList{"국민연금 보험료: 62,280\r이 금액을 사용하시겠습니까?"});
    EXPECT_EQ(cedKuk.value(), won(62280));
    EXPECT_EQ(cedGo.value(), won(8000));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(TfrmInsuTest, AveragesOverThePeriodOrOverEveryMonth)
{
    open(InsuKind::Go);
    struct Case { const char *from, *to; int count; const char *gibon, *n05; };
    const Case cases[] = {
        {"2025-01", "2025-02", 2, "1234560", "150000"},
        {"", "", 3, "1823040", "400000"},    // 5,469,134 / 3 = 1,823,044.67
        {"2025-02", "", 1, "1234570", "160000"},
        {"", "2024-12", 1, "3000000", "900000"},
    };
    // The same window goes through all the periods, so each load must replace the amounts of the
    // one before.
    for (const Case &c : cases) {
        period(c.from, c.to);
        window->btnGetAvgClick();
        EXPECT_EQ(window->payCount(), c.count) << c.from << "~" << c.to;
        EXPECT_EQ(rows(), (QStringList{QStringLiteral("Gibon:기본급:") + c.gibon,
                                       QStringLiteral("N05:식대:") + c.n05}))
            << c.from << "~" << c.to;
    }

    EXPECT_TRUE(prompter.all().isEmpty());
    EXPECT_EQ(window->stateText(), "");

    // A period without pay leaves the amounts and forgets the count; the window says why and
    // calculating says so again instead of doing nothing.
    period("2026-01", "2026-12");
    window->btnGetAvgClick();
    EXPECT_EQ(window->payCount(), 0);
    // 3,000,000 is left from the last period of the table, December alone.
    EXPECT_EQ(rows().first(), "Gibon:기본급:3000000");
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_TRUE(prompter.messages().first().startsWith("선택한 기간에 이 사원에게 지급된 급여가 없어"));
    EXPECT_TRUE(prompter.messages().first().contains("소득월액"));
    EXPECT_TRUE(window->stateText().contains("보험료를 직접 입력할 수 있습니다."));
    window->btnCalcClick();
    EXPECT_EQ(prompter.messages().size(), 2);
    EXPECT_EQ(prompter.messages().last(), prompter.messages().first());
    EXPECT_TRUE(prompter.questions().isEmpty());

    // Pay found again: the explanation goes.
    period("2025-01", "2025-02");
    window->btnGetAvgClick();
    EXPECT_EQ(window->stateText(), "");
}

TEST_F(TfrmInsuTest, CalculatingBeforeLoadingAsksForTheLoadFirst)
{
    open(InsuKind::Kuk);
    // F4 calculates. With nothing loaded yet the reply is a hint about F1, unlike after a load
    // that found no pay, which gets an explanation of its own.
    pressKeyIn(window.get(), Qt::Key_F4);
    EXPECT_EQ(prompter.messages(),
              QStringList{"먼저 평균금액을 불러오세요(F1).\r보험료는 불러온 급여의 월 평균금액으로 "
                          "계산합니다."});
    EXPECT_TRUE(prompter.questions().isEmpty());
    EXPECT_EQ(cedKuk.value(), won(55000));
}

TEST_F(TfrmInsuTest, NoKeepsTheWindowOpenForAnotherTry)
{
    open(InsuKind::Kuk);
    period("2025-01", "2025-02");
    window->btnGetAvgClick();
    prompter.answer(false);
    window->btnCalcClick();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(cedKuk.value(), won(55000));
    EXPECT_EQ(rows(), (QStringList{"Gibon:기본급:1234560", "N05:식대:150000"}));

    // An amount edited in the grid counts at the next try.
    window->grid()->item(0, 1)->setData(Qt::EditRole, 2000000);
    prompter.answer(true);
    window->btnCalcClick();
    EXPECT_EQ(prompter.questions().last(), "국민연금 보험료: 96,750\r이 금액을 사용하시겠습니까?");
    EXPECT_EQ(cedKuk.value(), won(96750));
}

TEST_F(TfrmInsuTest, HealthTakesTheCallersPremiumsOffItsBase)
{
    open(InsuKind::Gun);
    EXPECT_EQ(window->windowTitle(), "건강보험 보험료 재갱신");
    period("2025-01", "2025-02");
    window->btnGetAvgClick();
    EXPECT_EQ(rows(), (QStringList{"Gibon:기본급:1234560", "N05:식대:150000", "G01:국민연금:55000",
                                   "G02:고용보험:8000"}));
    // 100,000 + 1,234,560 + 50,000 - 55,000 - 8,000 = 1,321,560; 39,580 + care 2,590.
    prompter.answer(true);
    // Care is worked out from the health premium already cut: 39,580 x 6.55% = 2,592.49, cut to
    // 2,590. The base itself is not cut to 1,000 as the pension's is.
    window->btnCalcClick();
    EXPECT_EQ(prompter.questions().last(), "건강보험 보험료: 42,170\r이 금액을 사용하시겠습니까?");
    EXPECT_EQ(cedGun.value(), won(42170));
    EXPECT_EQ(cedKuk.value(), won(55000));
}

TEST_F(TfrmInsuTest, DeletedRowsNoLongerCount)
{
    open(InsuKind::Gun);
    period("2025-01", "2025-02");
    window->btnGetAvgClick();
    window->grid()->setFocus();
    // Row 3 goes before row 2, since removing G01 first would move G02 up into its place.
    window->grid()->setCurrentCell(3, 0);
    pressKey(window->grid(), Qt::Key_Delete, Qt::ControlModifier);
    window->grid()->setCurrentCell(2, 0);
    pressKey(window->grid(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(window->grid()->rowCount(), 2);
    prompter.answer(false);
    window->btnCalcClick();
    // 1,384,560 x 2.995% = 41,467.57 -> 41,460; care 2,715.63 -> 2,710.
    EXPECT_EQ(prompter.questions().last(), "건강보험 보험료: 44,170\r이 금액을 사용하시겠습니까?");
}

// A half-typed or impossible month is refused with the focus on it, before anything is read;
// compared as text, "2025- 2" would sort before "2025-01" and average the wrong months.
TEST_F(TfrmInsuTest, AHalfTypedOrImpossibleMonthIsRefused)
{
    open(InsuKind::Go);
    // A good load comes first, so that the count of 2 can show that a refused month leaves it
    // alone.
    period("2025-01", "2025-02");
    window->btnGetAvgClick();
    ASSERT_EQ(window->payCount(), 2);
    // firstFocused tells which month is at fault. In the last two cases the first month is blank
    // or valid, so the focus has to land on the second.
    const struct { const char *from, *to; bool firstFocused; } cases[] = {
        {"2025- 2", "", true},
        {"2025-13", "", true},
        {"2025-00", "", true},
        {"", "2025- 1", false},
        {"2025-01", "20 5-02", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.from) + "~" + c.to);
        prompter.clear();
        period(c.from, c.to);
        // hasFocus() is true just for a widget in the active window, so the window is activated
        // anew for each period.
        activate(*window);
        window->btnGetAvgClick();
        EXPECT_EQ(prompter.messages(), QStringList{"올바른 년월을 입력해 주세요. (예: 2026-03)"});
        EXPECT_EQ(window->payCount(), 2) << "the earlier load stays";
        EXPECT_TRUE((c.firstFocused ? window->firstMonth() : window->lastMonth())->hasFocus());
    }
}

TEST_F(TfrmInsuTest, BoundsNotWrittenAsPlainDigitsAreRefused)
{
    // With its commas the bound reads as zero. It belongs to health, yet the employment premium is
    // refused too, because both pairs are checked for each insurance. The two clicks below bring
    // one message between them.
    w.dm->iniWriteStr("SetCompany", "MaxWonGun", "78,100,000");
    open(InsuKind::Go);
    window->btnGetAvgClick();
    window->btnCalcClick();
    EXPECT_EQ(prompter.messages(),
              QStringList{"기초정보->급여관련 사업장설정 메뉴에서 건강보험 보수월액의 최저 및 최고 "
                          "금액을 바르게 입력하세요"});
    EXPECT_TRUE(prompter.questions().isEmpty());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(TfrmInsuTest, AnEmployeeNotYetSavedGetsAnEmptyListThatSaysWhy)
{
    const QString notSaved = "이 사원은 아직 저장되지 않아 보험료를 계산할 급여 항목이 없습니다.\r"
                             "인사 기록 화면에서 사원을 먼저 저장(F3)한 뒤 보험료 갱신 버튼을 다시 "
                             "누르세요.";
    open(InsuKind::Gun, "0099");
    EXPECT_EQ(window->grid()->rowCount(), 0);
    // The same words reach the window with \n where the prompter's text has \r.
    EXPECT_EQ(window->stateText(), QString(notSaved).replace('\r', '\n'));
    EXPECT_TRUE(prompter.all().isEmpty()) << "said in the window, not in a box on opening";
    // The keys say the same instead of doing nothing.
    pressKeyIn(window.get(), Qt::Key_F1);
    pressKeyIn(window.get(), Qt::Key_F4);
    EXPECT_EQ(prompter.messages(), (QStringList{notSaved, notSaved}));
    EXPECT_EQ(window->payCount(), 0);
    EXPECT_EQ(cedGun.value(), won(1));
}

TEST_F(TfrmInsuTest, EnterInTheLastMonthLoadsTheAverages)
{
    open(InsuKind::Kuk);
    period("2025-01", "2025-02");
    window->firstMonth()->setFocus();
    // Enter in the first month moves on and Escape goes back. The last two presses are thus one
    // step to the second month and one load.
    pressKeyIn(window.get(), Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), window->lastMonth());
    pressKeyIn(window.get(), Qt::Key_Escape);
    EXPECT_EQ(window->focusWidget(), window->firstMonth());
    pressKeyIn(window.get(), Qt::Key_Return);
    pressKeyIn(window.get(), Qt::Key_Return);
    EXPECT_EQ(window->payCount(), 2);
}

TEST_F(TfrmInsuTest, TheNoticePausesAndResumesOnAClick)
{
    open(InsuKind::Go);
    ScrollingNotice *notice = window->notice();
    EXPECT_EQ(notice->objectName(), "spl1");
    EXPECT_EQ(notice->lines().first(), "  1. 계산하기 전에 먼저 수당설정이 되어 있어야 합니다.");
    EXPECT_EQ(notice->lines().last(), "     기간을 설정해 주세요.");
    EXPECT_EQ(notice->lines().size(), 13);  // six items in eight lines, a blank between items

    notice->step();
    const int moved = notice->offset();
    EXPECT_GT(moved, 0);
    QTest::mouseClick(notice, Qt::LeftButton);
    EXPECT_TRUE(notice->isPaused());
    notice->step();
    EXPECT_EQ(notice->offset(), moved);
    QTest::mouseClick(notice, Qt::LeftButton);
    EXPECT_FALSE(notice->isPaused());
    notice->step();
    // The text goes on from where it stopped, not from the top.
    EXPECT_EQ(notice->offset(), moved + 1);
}

}  // namespace

// A table that cannot be read is never taken as "no data": the window says what it could not
// read and offers no premium. (Without the item table the meal allowance would count whole,
// and without the employee's row only the floor would be left.)
TEST_F(TfrmInsuTest, AFailedReadIsReportedAndOffersNoPremium)
{
    struct Case {
        const char *name;
        const char *table;     // renamed so it cannot be read
        bool beforeOpening;    // else after the averages were loaded
        const char *message;   // the first line shown
    };
    // The item table goes missing after the loading, so the failure falls on the read that
    // calculating makes for the limits. The other two are already unreadable when the window
    // opens.
    const Case cases[] = {
        {"employee list", "SaWon", true,
         "사원의 급여항목을 읽을 수 없어 보험료를 계산할 수 없습니다."},
        {"pay rows", "Pay", true, "평균금액을 읽을 수 없어 보험료를 계산할 수 없습니다."},
        {"item table", "SuDang", false,
         "급여항목의 비과세 한도를 읽을 수 없어 보험료를 계산하지 않습니다."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prompter.clear();
        // Renaming keeps the rows, so the table can be put back at the end of the loop for the
        // next case.
        const QString rename = QStringLiteral("alter table %1 rename to Unreadable").arg(c.table);
        if (c.beforeOpening)
            w.dm->qryExec(rename);
        open(InsuKind::Kuk);
        period("2025-01", "2025-02");
        window->btnGetAvgClick();
        if (!c.beforeOpening)
            w.dm->qryExec(rename);
        // A Yes is ready so that a question asked by mistake would be accepted and show up as a
        // changed box.
        prompter.answer(true);
        window->btnCalcClick();

        // Opening, loading and calculating together bring one message, not one for each step.
        ASSERT_EQ(prompter.messages().size(), 1) << prompter.all().join(" / ").toStdString();
        const QStringList lines = prompter.messages().first().split('\r');
        EXPECT_EQ(lines.first(), QString::fromUtf8(c.message));
        // The cause follows in Korean, the engine's own words on a detail line.
        EXPECT_TRUE(lines.size() == 3 && lines.at(1) == QStringLiteral("데이터베이스 오류가 발생했습니다.")
                    && lines.last().startsWith(QStringLiteral("자세한 내용: "))
                    && lines.last().contains(QLatin1String(c.table)))
            << prompter.messages().first().toStdString();
        EXPECT_TRUE(prompter.questions().isEmpty());
        EXPECT_EQ(cedKuk.value(), won(55000));
        EXPECT_TRUE(window->isVisible());
        w.dm->qryExec(QStringLiteral("alter table Unreadable rename to %1").arg(c.table));
    }
}
