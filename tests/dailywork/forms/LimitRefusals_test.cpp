#include "dailywork/forms/TfrmGunTaeIn2.h"

#include "attendance/GunTaeSettings.h"
#include "support/ui/WindowTest.h"
#include "ui/MaskedEdit.h"

#include <QStandardItemModel>
#include <functional>

namespace {

struct SampleWorkplace : Workplace {
    SampleWorkplace() : Workplace(Sample) {}
};

class LimitRefusalsTest : public WindowTest<SampleWorkplace> {};

// A refused number names the limit it broke, and the limit itself is taken: one row per
// number field refused at entry or at save.
TEST_F(LimitRefusalsTest, ARefusalNamesTheLimitAndTheLimitIsTaken)
{
    TfrmGunTaeIn2 daily(ctx);
    activate(daily);
    daily.medYear->setText(QStringLiteral("2026-11"));
    daily.btnSearchClick();
    ASSERT_FALSE(daily.rows().isEmpty());
    // A day cell of the daily workers' grid: what the window told about the typed text.
    auto dayCell = [&](int typed) {
        prompter.clear();
        daily.cells->item(0, 2 + 3)->setText(QString::number(typed));
        return prompter.messages().value(0);
    };
    // The job type's attendance settings, valid but for one count or rate.
    auto gunTae = [](std::function<void(GunTaeEntry &)> set) {
        GunTaeEntry e;
        e.jiKakOn = e.joTeOn = e.minDayOn = true;
        e.jiKak = e.joTe = e.minDay = 3;
        e.rates = {150, 150, 150, 200, 200};
        set(e);
        return checkGunTae(QStringLiteral("01"), e).message;
    };

    const struct {
        const char *field;
        int limit;
        std::function<QString(int)> refusalOf;  // "" when the value is taken
        const char *says;
    } cases[] = {
        {"일용 근무일수", 99, dayCell, "근무일수는 0부터 99까지의 수로 입력하세요"},
        {"지각 횟수", 31, [&](int v) { return gunTae([v](GunTaeEntry &e) { e.jiKak = v; }); },
         "지각 횟수는 31회까지"},
        {"조퇴 횟수", 31, [&](int v) { return gunTae([v](GunTaeEntry &e) { e.joTe = v; }); },
         "조퇴 횟수는 31회까지"},
        {"결근 일수", 30, [&](int v) { return gunTae([v](GunTaeEntry &e) { e.minDay = v; }); },
         "결근 일수는 30일까지"},
        {"근무 비율", 500, [&](int v) { return gunTae([v](GunTaeEntry &e) { e.rates[2] = v; }); },
         "비율은 500%까지"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(c.refusalOf(c.limit), QString()) << "the limit itself is taken";
        const QString refusal = c.refusalOf(c.limit + 1);
        EXPECT_TRUE(refusal.contains(QString::fromUtf8(c.says))) << refusal.toStdString();
    }
    EXPECT_EQ(daily.cells->item(0, 2 + 3)->text(), QStringLiteral("99.0")) << "the refused 100 left 99";
}

}  // namespace
