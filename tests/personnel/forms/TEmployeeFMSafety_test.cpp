// The employee window against a keyboard pressed once too often and counts the payroll could
// not read later.

#include "personnel/forms/TEmployeeFM.h"

#include "data/CheckedValues.h"
#include "data/DataValueError.h"
#include "personnel/EmployeeStore.h"
#include "support/ui/WindowTest.h"
#include "ui/CurrencyEdit.h"
#include "ui/DateEdit.h"
#include "ui/KeyPress.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace {

struct SampleWorkplace : Workplace {
    SampleWorkplace() : Workplace(Sample) {}
};

class TEmployeeFMSafetyTest : public WindowTest<SampleWorkplace> {
protected:
    std::unique_ptr<TEmployeeFM> window;

    void SetUp() override
    {
        window = std::make_unique<TEmployeeFM>(ctx);
        activate(*window);
    }
    template <typename T = QWidget>
    T *at(const char *name) const
    {
        return child<T>(*window, QString::fromLatin1(name));
    }
    int stored(const QString &empNo) const
    {
        return w.value("select count(*) from SaWon where EmpNo = ?", {empNo}).toInt();
    }
    QVariant column(const QString &empNo, const QString &name) const
    {
        return w.value(QStringLiteral("select %1 from SaWon where EmpNo = ?").arg(name), {empNo});
    }
    // A new employee with what a save needs and these counts.
    void fillNew(const QString &empNo, int dependants, int children)
    {
        at<QLineEdit>("edEmpName")->setText(QStringLiteral("한도시험"));
        at<QLineEdit>("edEmpNo")->setText(empNo);
        at<DateEdit>("dedIndate")->setText(QStringLiteral("2024-03-01"));
        at<QComboBox>("cbJik")->setCurrentIndex(0);
        emit at<QComboBox>("cbJik")->activated(0);
        at<CurrencyEdit>("cedGibon")->setValue(Money::won(2'100'000));
        at<CurrencyEdit>("cedGoFamNo")->setValue(Money::won(dependants));
        at<CurrencyEdit>("cedChildFamNo")->setValue(Money::won(children));
    }
};

// Enter on 저장 once moved on to 삭제, Enter pressed it and a third Enter took the question's
// default 예. Now Enter on 저장 saves where it stands, 삭제 is never reached by Enter, and
// every question on the way defaults to 아니오, whatever the operator answers.
TEST_F(TEmployeeFMSafetyTest, ThreeEntersFromSaveLeaveTheEmployeeInPlace)
{
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "예 to every question" : "the questions' defaults");
        prompter.clear();
        ASSERT_TRUE(window->loadEmployee(QStringLiteral("0001")));
        const QString name = column("0001", "EmpName").toString();
        QSignalSpy deleted(at<QPushButton>("btnDel"), &QPushButton::clicked);
        for (int i = 0; i < 3; ++i)
            prompter.answer(yes);
        at<QPushButton>("btnSave")->setFocus();
        for (int i = 0; i < 3; ++i)
            pressKeyIn(window.get(), Qt::Key_Return);

        EXPECT_EQ(deleted.count(), 0);
        EXPECT_EQ(stored("0001"), 1);
        EXPECT_EQ(column("0001", "EmpName").toString(), name);
        ASSERT_FALSE(prompter.questions().isEmpty());
        // The first Enter saved: the overwrite question of the loaded employee.
        EXPECT_EQ(prompter.captions().first(), kOverwriteCaption);
        EXPECT_FALSE(prompter.captions().contains(QStringLiteral("삭제 여부")));
        EXPECT_EQ(prompter.defaultNo(), QList<bool>(prompter.questions().size(), true));
        EXPECT_NE(window->focusWidget(), at<QPushButton>("btnDel"));
    }
}

TEST_F(TEmployeeFMSafetyTest, EnterOnSaveSavesANewEmployee)
{
    fillNew(QStringLiteral("0091"), 3, 2);
    at<QPushButton>("btnSave")->setFocus();
    pressKeyIn(window.get(), Qt::Key_Return);
    EXPECT_EQ(stored("0091"), 1);
    EXPECT_EQ(window->statusText(), QStringLiteral("저장되었습니다."));
    EXPECT_TRUE(prompter.all().isEmpty());
}

// The payroll reads a family count of at most kMaxCount (20) and stops the whole month's run
// at a row past it: the counts that would make one are refused at save, naming the limit.
TEST_F(TEmployeeFMSafetyTest, CountsThatMakeAFamilyPastWhatThePayrollReadsAreRefusedAtSave)
{
    struct Case {
        int dependants, children;
        int famNo;  // stored, or -1: refused
    };
    const Case cases[] = {
        {20, 20, -1}, {20, 2, -1}, {19, 3, -1},  // 39, 21, 21
        {20, 1, 20},  {19, 2, 20}, {1, 20, 20},  // the limit itself
        {3, 2, 4},
    };
    const QString refusal = QStringLiteral(
        "공제대상 가족수와 20세이하 자녀수로 계산한 가족수가 20명을 넘습니다.\r"
        "급여 계산에 쓰는 가족수는 20명까지입니다.");
    EXPECT_EQ(checkMessage(EntryCheck::FamilyTooLarge), refusal);
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.dependants << " + " << c.children);
        prompter.clear();
        const QString empNo = QStringLiteral("00%1").arg(80 + n++);
        fillNew(empNo, c.dependants, c.children);
        window->btnSaveClick();
        if (c.famNo < 0) {
            EXPECT_EQ(prompter.messages(), QStringList{refusal});
            EXPECT_EQ(stored(empNo), 0);
            EXPECT_EQ(window->focusWidget(), at<CurrencyEdit>("cedGoFamNo"));
            // Nothing typed is lost: the screen keeps the entry for a correction.
            EXPECT_EQ(at<QLineEdit>("edEmpNo")->text(), empNo);
        } else {
            EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join(" / ").toStdString();
            EXPECT_EQ(column(empNo, "FamNo").toInt(), c.famNo);
        }
    }
    // The store refuses it too, whoever calls it, and writes nothing.
    EmployeeSaveEntry entry;
    entry.fields.EmpNo = QStringLiteral("0099");
    entry.fields.EmpName = QStringLiteral("한도시험");
    entry.fields.GongFamNo = kMaxCount;
    entry.fields.ChildFamNo = kMaxCount;
    EmployeeStore store(*w.dm, w.programFolder());
    EXPECT_THROW(store.save(entry, [](const QString &) { return true; }), DataValueError);
    EXPECT_EQ(stored("0099"), 0);
    EXPECT_FALSE(w.dm->inTransaction());
}

}  // namespace
