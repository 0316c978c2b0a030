// What is typed into an entry window and not yet left (a cell editor still open, the focus
// still in the field) is stored, or asked about, by every way out of the window: never
// silently lost.

#include "attendance/forms/TfrmGunTae.h"
#include "attendance/forms/TfrmGunTaeIn.h"
#include "codes/forms/TPartFM.h"
#include "codes/forms/TfrmCom.h"
#include "codes/forms/TfrmSaCode.h"
#include "codes/forms/TfrmUser.h"
#include "dailywork/forms/TfrmGunTaeIn2.h"
#include "payroll/forms/TPayExpFM.h"
#include "payroll/forms/TPay_itemFM.h"
#include "payroll/forms/TfrmForceSudang.h"
#include "payroll/forms/TfrmGabul.h"
#include "payroll/forms/TfrmHobong.h"
#include "payroll/forms/TfrmJikJong.h"
#include "payroll/forms/TfrmPosiGibon.h"
#include "personnel/forms/TEmployeeFM.h"
#include "personnel/forms/TfrmSaInfo.h"

#include "data/IniFile.h"
#include "data/Money.h"
#include "data/TdmZeze.h"
#include "payroll/AmountTableModel.h"
#include "support/ui/WindowTest.h"
#include "ui/CurrencyEdit.h"
#include "ui/DateEdit.h"
#include "ui/FrozenColumnsView.h"
#include "ui/KeyPress.h"
#include "ui/MaskedEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>

namespace {

struct SampleWorkplace : Workplace {
    SampleWorkplace() : Workplace(Sample) {}
};

// The ways out of a window while something is typed.
enum class Way {
    Save,         // F3
    Close,        // F9
    TitleClose,   // the title bar's close button
    Reject,       // the dialog's reject (what Esc does in a plain dialog)
    OtherMonth,   // another month searched
    SearchAgain,  // the same month searched again with F2
};

const char *wayName(Way way)
{
    switch (way) {
    case Way::Save:
        return "F3";
    case Way::Close:
        return "F9";
    case Way::TitleClose:
        return "TitleClose";
    case Way::Reject:
        return "Reject";
    case Way::OtherMonth:
        return "OtherMonth";
    case Way::SearchAgain:
        return "SearchAgain";
    }
    return "?";
}

class TypedValuesFixture;

// One entry window: opens it, types a value without leaving where it is typed, reads back
// what is stored of that value.
struct Entry {
    const char *name;
    std::function<std::unique_ptr<QDialog>(TypedValuesFixture &)> open;
    std::function<void(TypedValuesFixture &, QDialog &)> type;  // types the value
    std::function<QString(TypedValuesFixture &)> stored;        // what is stored of it
    QString typed;                                           // as stored() reads it
    QList<Way> ways;
};

struct Case {
    const Entry *entry;
    Way way;
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.entry->name << "/" << wayName(c.way);
}

class TypedValuesFixture : public WindowTest<SampleWorkplace> {
public:
    // An employee of the sample workplace (not a daily worker), its number and name.
    QString empNo, empName;

    void SetUp() override
    {
        const QStringList first = w.rows(
            "select EmpNo, EmpName from SaWon where EmpNo not in (select EmpNo from GunTae2) "
            "order by EmpNo");
        ASSERT_FALSE(first.isEmpty());
        empNo = first.first().section('|', 0, 0);
        empName = first.first().section('|', 1, 1);
    }

    QVariant value(const QString &sql, const QVariantList &binds = {}) const
    {
        return w.value(sql, binds);
    }

    // A value of the settings file as it is stored now.
    QString setting(const QString &section, const QString &key) const
    {
        return IniFile(w.dm->settingsPath()).value(section, key).value_or(QStringLiteral("<none>"));
    }

    // The employee chosen as the operator does: the name typed, Enter.
    void choose(QDialog &window)
    {
        auto *name = child<QLineEdit>(window, "edEmpName");
        name->setFocus();
        name->setText(empName);
        pressKey(name, Qt::Key_Return);
    }

    // Keys typed into the field that has the focus, which is left open.
    static void typeHere(QWidget *field, const QString &text)
    {
        field->setFocus();
        typeText(field, text);
    }

    // The same over what the field showed: its text selected first, as a click-and-drag would.
    static void typeOver(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        typeText(field, text);
    }

    // Opens the editor of cell and types text into it, leaving it open.
    static void typeIntoCell(QTableView *grid, const QModelIndex &cell, const QString &text)
    {
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        QApplication::processEvents();
        auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(cell));
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        ASSERT_NE(grid->indexWidget(cell), nullptr);  // still being typed
    }

    template <typename T>
    std::unique_ptr<QDialog> shown()
    {
        auto window = std::make_unique<T>(ctx);
        activate(*window);
        return window;
    }
};

QString dayUnitsOf(const QVariant &v)
{
    return v.isValid() ? QString::number(v.toDouble()) : QStringLiteral("<none>");
}

QString wonOf(const QVariant &v)
{
    return v.isValid() ? QString::number(Money::fromSql(v).wholeWon()) : QStringLiteral("<none>");
}

const QString kDay = QStringLiteral("2026-11-05");

// The first daily worker's 2nd of November, and the base pay of the first pay step / position.
const Entry kEntries[] = {
    {"daily attendance",
     [](TypedValuesFixture &t) {
         auto window = t.shown<TfrmGunTaeIn2>();
         auto &f = static_cast<TfrmGunTaeIn2 &>(*window);
         f.medYear->setText(QStringLiteral("2026-11"));
         f.btnSearchClick();
         return window;
     },
     [](TypedValuesFixture &, QDialog &window) {
         auto &f = static_cast<TfrmGunTaeIn2 &>(window);
         ASSERT_FALSE(f.rows().isEmpty());
         TypedValuesFixture::typeIntoCell(f.dbGrid1, f.cells->index(0, 2 + 2), QStringLiteral("0.25"));
     },
     [](TypedValuesFixture &t) {
         return dayUnitsOf(t.value("select p2 from GunTae2 where PayMonth = '2026-11' "
                                     "order by EmpNo limit 1"));
     },
     QStringLiteral("0.25"),
     {Way::Save, Way::Close, Way::TitleClose, Way::Reject, Way::OtherMonth, Way::SearchAgain}},
    {"attendance",
     [](TypedValuesFixture &t) { return t.shown<TfrmGunTaeIn>(); },
     [](TypedValuesFixture &t, QDialog &window) {
         window.findChild<DateEdit *>("dedGunTae")->setText(kDay);
         t.choose(window);
         TypedValuesFixture::typeHere(window.findChild<QLineEdit *>("edExtTimeH"), "7");
     },
     [](TypedValuesFixture &t) {
         const QVariant v = t.value("select ExtTime from GunTae where GTDate = ? and EmpNo = ?",
                                      {kDay, t.empNo});
         return v.isValid() ? v.toString() : QStringLiteral("<none>");
     },
     QStringLiteral("7:00"),
     {Way::Save, Way::Close, Way::TitleClose, Way::Reject}},
    {"advances",
     [](TypedValuesFixture &t) { return t.shown<TfrmGabul>(); },
     [](TypedValuesFixture &t, QDialog &window) {
         window.findChild<DateEdit *>("dedGabulDate")->setText(kDay);
         t.choose(window);
         TypedValuesFixture::typeHere(window.findChild<CurrencyEdit *>("cedGabulKeum"), "70000");
     },
     [](TypedValuesFixture &t) {
         return wonOf(t.value("select GabulKeum from GaBul where GabulDate = ? and EmpNo = ?",
                                {kDay, t.empNo}));
     },
     QStringLiteral("70000"),
     {Way::Save, Way::Close, Way::TitleClose, Way::Reject}},
    {"forced amounts",
     [](TypedValuesFixture &t) { return t.shown<TfrmForceSudang>(); },
     [](TypedValuesFixture &t, QDialog &window) {
         t.choose(window);
         window.findChild<QComboBox *>("cBoxSudang")->setCurrentIndex(0);
         TypedValuesFixture::typeHere(window.findChild<CurrencyEdit *>("cedKeum"), "70000");
     },
     [](TypedValuesFixture &t) {
         return wonOf(t.value("select Keum from Force where EmpNo = ?", {t.empNo}));
     },
     QStringLiteral("70000"),
     {Way::Save, Way::Close, Way::TitleClose, Way::Reject}},
    {"pay steps",
     [](TypedValuesFixture &t) { return t.shown<TfrmHobong>(); },
     [](TypedValuesFixture &, QDialog &window) {
         auto &f = static_cast<TfrmHobong &>(window);
         TypedValuesFixture::typeIntoCell(f.grid(), f.model()->index(0, 2), QStringLiteral("2345678"));
     },
     [](TypedValuesFixture &t) {
         return wonOf(t.value("select Gibon from HoBong order by HoBongNo limit 1"));
     },
     QStringLiteral("2345678"),
     {Way::Close, Way::TitleClose, Way::Reject}},
    {"positions",
     [](TypedValuesFixture &t) { return t.shown<TfrmPosiGibon>(); },
     [](TypedValuesFixture &, QDialog &window) {
         auto &f = static_cast<TfrmPosiGibon &>(window);
         TypedValuesFixture::typeIntoCell(f.grid(), f.model()->index(0, 2), QStringLiteral("2345678"));
     },
     [](TypedValuesFixture &t) {
         return wonOf(t.value("select Gibon from Posi order by PosiNo limit 1"));
     },
     QStringLiteral("2345678"),
     {Way::Close, Way::TitleClose, Way::Reject}},
    {"departments",
     [](TypedValuesFixture &t) { return t.shown<TPartFM>(); },
     [](TypedValuesFixture &, QDialog &window) {
         TypedValuesFixture::typeHere(window.findChild<QLineEdit *>("PartCode_Edit"), "77");
         TypedValuesFixture::typeHere(window.findChild<QLineEdit *>("PartName_Edit"),
                                   QStringLiteral("시험부"));
     },
     [](TypedValuesFixture &t) {
         const QVariant v = t.value("select DeptName from Dept where DeptNo = '77'");
         return v.isValid() ? v.toString() : QStringLiteral("<none>");
     },
     QStringLiteral("시험부"),
     {Way::Save, Way::Close, Way::TitleClose, Way::Reject}},
    {"personnel codes",
     [](TypedValuesFixture &t) { return t.shown<TfrmSaCode>(); },
     [](TypedValuesFixture &, QDialog &window) {
         TypedValuesFixture::typeHere(window.findChild<QLineEdit *>("edNo01"), "77");
         TypedValuesFixture::typeHere(window.findChild<QLineEdit *>("edName01"),
                                   QStringLiteral("시험코드"));
     },
     [](TypedValuesFixture &t) {
         const QVariant v = t.value("select name from INSACODE where gubn = '01' and code = '77'");
         return v.isValid() ? v.toString() : QStringLiteral("<none>");
     },
     QStringLiteral("시험코드"),
     {Way::Save, Way::Close, Way::TitleClose, Way::Reject}},
};

// What a query finds of text: text itself when a row holds it, else "<none>".
QString found(const QVariant &v)
{
    return v.isValid() ? v.toString() : QStringLiteral("<none>");
}

const QList<Way> kFieldWays = {Way::Save, Way::Close, Way::TitleClose, Way::Reject};

// The field windows: a stored record shown, one of its fields typed over.
const Entry kFieldEntries[] = {
    {"employee",
     [](TypedValuesFixture &t) {
         auto window = t.shown<TEmployeeFM>();
         static_cast<TEmployeeFM &>(*window).loadEmployee(t.empNo);
         return window;
     },
     [](TypedValuesFixture &, QDialog &window) {
         TypedValuesFixture::typeOver(window.findChild<QLineEdit *>("edAddr2"),
                                   QStringLiteral("시험동 7번지"));
     },
     [](TypedValuesFixture &t) {
         return found(t.value("select Addr2 from SaWon where EmpNo = ?", {t.empNo}));
     },
     QStringLiteral("시험동 7번지"),
     kFieldWays},
    {"job types",
     [](TypedValuesFixture &t) { return t.shown<TfrmJikJong>(); },
     [](TypedValuesFixture &, QDialog &window) {
         TypedValuesFixture::typeOver(window.findChild<QLineEdit *>("edJikName"),
                                   QStringLiteral("시험직종"));
     },
     [](TypedValuesFixture &t) {
         return found(t.value("select JikName from JikJong where JikName = '시험직종'"));
     },
     QStringLiteral("시험직종"),
     kFieldWays},
    {"allowance items",
     [](TypedValuesFixture &t) {
         auto window = t.shown<TPay_itemFM>();
         static_cast<TPay_itemFM &>(*window).ExDBGrid1DblClick();  // the first item shown
         return window;
     },
     [](TypedValuesFixture &, QDialog &window) {
         TypedValuesFixture::typeOver(window.findChild<QLineEdit *>("edSuName"),
                                   QStringLiteral("시험수당"));
     },
     [](TypedValuesFixture &t) {
         return found(t.value("select SuGongName from SuDang where SuGongName = '시험수당'"));
     },
     QStringLiteral("시험수당"),
     kFieldWays},
    {"deduction items",
     [](TypedValuesFixture &t) {
         auto window = t.shown<TPayExpFM>();
         // The fourth item: the first three are the premiums, which are not edited here.
         window->findChild<QTableWidget *>()->setCurrentCell(3, 0);
         static_cast<TPayExpFM &>(*window).ExDBGrid1DblClick();
         return window;
     },
     [](TypedValuesFixture &, QDialog &window) {
         TypedValuesFixture::typeOver(window.findChild<QLineEdit *>("edGongName"),
                                   QStringLiteral("시험공제"));
     },
     [](TypedValuesFixture &t) {
         return found(t.value("select SuGongName from SuDang where SuGongName = '시험공제'"));
     },
     QStringLiteral("시험공제"),
     kFieldWays},
    {"workplace settings",
     [](TypedValuesFixture &t) { return t.shown<TfrmCom>(); },
     [](TypedValuesFixture &, QDialog &window) {
         TypedValuesFixture::typeOver(window.findChild<QLineEdit *>("cedKuk"), "4.7");
     },
     [](TypedValuesFixture &t) { return t.setting("SetCompany", "LawKuk"); },
     QStringLiteral("4.7"),
     kFieldWays},
    {"workplace",
     [](TypedValuesFixture &t) { return t.shown<TfrmUser>(); },
     [](TypedValuesFixture &, QDialog &window) {
         TypedValuesFixture::typeOver(window.findChild<QLineEdit *>("SangHoEdit"),
                                   QStringLiteral("시험상사"));
     },
     [](TypedValuesFixture &t) {
         return found(t.value("select \"상호\" from Com where \"상호\" = '시험상사'"));
     },
     QStringLiteral("시험상사"),
     kFieldWays},
    {"detail records",
     [](TypedValuesFixture &t) {
         auto window = t.shown<TfrmSaInfo>();
         static_cast<TfrmSaInfo &>(*window).showTab(TfrmSaInfo::License);
         return window;
     },
     [](TypedValuesFixture &, QDialog &window) {
         auto *licence = window.findChild<QComboBox *>("cbLicense");
         ASSERT_GT(licence->count(), 0);
         licence->setCurrentIndex(0);
         TypedValuesFixture::typeHere(window.findChild<QLineEdit *>("edLicNo"), "77-1234");
     },
     [](TypedValuesFixture &t) {
         return found(t.value("select \"NO\" from LICENSE where \"NO\" = '77-1234'"));
     },
     QStringLiteral("77-1234"),
     kFieldWays},
    {"attendance settings",
     [](TypedValuesFixture &t) { return t.shown<TfrmGunTae>(); },
     [](TypedValuesFixture &, QDialog &window) {
         TypedValuesFixture::typeOver(window.findChild<QLineEdit *>("cedExtTime"), "175");
     },
     [](TypedValuesFixture &t) {
         return t.setting("SetGunTae" + t.value("select min(JikNo) from JikJong").toString(),
                          "ExtTime");
     },
     QStringLiteral("175"),
     kFieldWays},
};

// Every way out of every window; withSave false leaves out the saves, which ask nothing.
std::vector<Case> allCases(bool withSave = true)
{
    std::vector<Case> cases;
    for (const auto *table : {&kEntries, &kFieldEntries})
        for (const Entry &e : *table)
            for (Way way : e.ways)
                if (withSave || way != Way::Save)
                    cases.push_back({&e, way});
    return cases;
}

std::string caseName(const ::testing::TestParamInfo<Case> &info)
{
    std::string name = info.param.entry->name;
    for (char &c : name)
        if (c == ' ')
            c = '_';
    return name + "_" + wayName(info.param.way);
}

void leave(QDialog &window, Way way)
{
    switch (way) {
    case Way::Save:
        pressKeyIn(&window, Qt::Key_F3);
        break;
    case Way::Close:
        pressKeyIn(&window, Qt::Key_F9);
        break;
    case Way::TitleClose:
        window.close();
        break;
    case Way::Reject:
        window.reject();
        break;
    case Way::OtherMonth:
    case Way::SearchAgain: {
        // Searched without the cell being left: its editor stays open.
        auto &f = static_cast<TfrmGunTaeIn2 &>(window);
        if (way == Way::OtherMonth) {
            f.medYear->setText(QStringLiteral("2026-10"));
            f.btnSearchClick();
        } else {
            pressKeyIn(&window, Qt::Key_F2);  // from inside the cell being typed
        }
        break;
    }
    }
    QApplication::processEvents();
}

// One way out of one window.
class TypedValuesTest : public TypedValuesFixture, public ::testing::WithParamInterface<Case> {};

}  // namespace

// Yes to every question: the typed value ends stored; any way out but a save asks first.
TEST_P(TypedValuesTest, TheTypedValueIsStoredOrAskedAboutNeverSilentlyLost)
{
    const Entry &entry = *GetParam().entry;
    const Way way = GetParam().way;
    std::unique_ptr<QDialog> window = entry.open(*this);
    ASSERT_NE(entry.stored(*this), entry.typed);
    entry.type(*this, *window);
    if (HasFatalFailure())
        return;
    prompter.clear();
    for (int i = 0; i < 4; ++i)
        prompter.answer(true);

    leave(*window, way);

    EXPECT_EQ(entry.stored(*this), entry.typed) << prompter.all().join(" / ").toStdString();
    if (way != Way::Save)
        EXPECT_FALSE(prompter.questions().isEmpty()) << "nothing was asked";
    // Only questions: no refusal or failure was reported on the way.
    EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join(" / ").toStdString();
}

// No to the question: the window goes on (closes, or reads the other month) and what was typed
// is not stored; nothing else is written in its place.
class TypedValuesNoTest : public TypedValuesTest {};

TEST_P(TypedValuesNoTest, NoToTheQuestionDiscardsOnlyByTheOperatorsWord)
{
    const Entry &entry = *GetParam().entry;
    const Way way = GetParam().way;
    std::unique_ptr<QDialog> window = entry.open(*this);
    const QString before = entry.stored(*this);
    entry.type(*this, *window);
    if (HasFatalFailure())
        return;
    prompter.clear();
    prompter.answer(false);

    leave(*window, way);

    // The window's save question first (an empty month then offers its rows).
    ASSERT_FALSE(prompter.questions().isEmpty());
    EXPECT_TRUE(prompter.questions().first().contains(QStringLiteral("저장하시겠습니까")))
        << prompter.all().join(" / ").toStdString();
    EXPECT_EQ(entry.stored(*this), before);
    if (way == Way::OtherMonth || way == Way::SearchAgain)
        EXPECT_TRUE(window->isVisible());
    else
        EXPECT_FALSE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(EntryWindows, TypedValuesTest, ::testing::ValuesIn(allCases()), caseName);
INSTANTIATE_TEST_SUITE_P(EntryWindows, TypedValuesNoTest, ::testing::ValuesIn(allCases(false)),
                         caseName);

// The entry windows over the same sample workplace, for the rules every entry shares.
class EntryRulesTest : public TypedValuesFixture {};

// The name stored beside an employee number is the personnel record's, whatever the name
// field was left showing; a number the record does not know is refused, naming it.
TEST_F(EntryRulesTest, TheStoredNameIsThePersonnelRecordsNotTheNameField)
{
    {
        auto window = shown<TfrmGabul>();
        window->findChild<DateEdit *>("dedGabulDate")->setText(kDay);
        choose(*window);
        auto *name = window->findChild<QLineEdit *>("edEmpName");
        name->setText(QStringLiteral("다른사람"));
        typeHere(window->findChild<CurrencyEdit *>("cedGabulKeum"), "50000");
        pressKeyIn(window.get(), Qt::Key_F3);
        EXPECT_EQ(w.value("select EmpName from GaBul where EmpNo = ?", {empNo}).toString(),
                  empName);
    }
    {
        auto window = shown<TfrmGunTaeIn>();
        window->findChild<DateEdit *>("dedGunTae")->setText(kDay);
        choose(*window);
        window->findChild<QLineEdit *>("edEmpName")->setText(QStringLiteral("다른사람"));
        pressKeyIn(window.get(), Qt::Key_F3);
        EXPECT_EQ(w.value("select EmpName from GunTae where EmpNo = ?", {empNo}).toString(),
                  empName);
    }
    EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join(" / ").toStdString();

    // A number nobody in the personnel record has: refused, nothing stored.
    auto window = shown<TfrmGabul>();
    window->findChild<DateEdit *>("dedGabulDate")->setText(kDay);
    window->findChild<QLineEdit *>("edEmpName")->setText(QStringLiteral("유령"));
    window->findChild<QLineEdit *>("edEmpNo")->setText(QStringLiteral("9999"));
    typeHere(window->findChild<CurrencyEdit *>("cedGabulKeum"), "50000");
    pressKeyIn(window.get(), Qt::Key_F3);
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_TRUE(prompter.messages().first().contains(
        QStringLiteral("사원번호 9999인 사원이 인사기록에 없습니다.")))
        << prompter.messages().first().toStdString();
    EXPECT_EQ(w.count("select count(*) from GaBul where EmpNo = '9999'"), 0);
}

// A field the program puts the focus in has its text selected: typing replaces the value.
TEST_F(EntryRulesTest, TypingOverAnAmountTheProgramLoadedReplacesIt)
{
    w.exec("insert into GaBul (GabulDate, EmpNo, EmpName, GabulKeum, Bigo) values (?, ?, ?, 50000, '')",
           {kDay, empNo, empName});
    auto window = shown<TfrmGabul>();
    window->findChild<DateEdit *>("dedGabulDate")->setText(kDay);
    // The picker fills the name and moves on to the amount; leaving the name loads the stored
    // advance of that date into the fields.
    choose(*window);
    auto *amount = window->findChild<CurrencyEdit *>("cedGabulKeum");
    ASSERT_EQ(window->focusWidget(), amount);
    EXPECT_EQ(amount->value(), Money::won(50000));
    QTest::keyClicks(amount, "70000");
    pressKeyIn(window.get(), Qt::Key_F3);
    EXPECT_EQ(wonOf(w.value("select GabulKeum from GaBul where GabulDate = ? and EmpNo = ?",
                            {kDay, empNo})),
              "70000");

    // The same in a plain field: the program's focus selects, the operator's click does not.
    auto *reason = window->findChild<QLineEdit *>("edBigo");
    reason->setText(QStringLiteral("생활자금"));
    window->findChild<QLineEdit *>("edEmpName")->setFocus();
    reason->setFocus();
    EXPECT_EQ(reason->selectedText(), QStringLiteral("생활자금"));
    window->findChild<QLineEdit *>("edEmpName")->setFocus();
    reason->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(reason->selectedText().isEmpty());
}

namespace {

// Another record, tab or job type asked for while a field window holds typing.
struct Switch {
    const char *name;
    const Entry *entry;                                       // opens and types
    std::function<void(TypedValuesFixture &, QDialog &)> to;     // asks for the other one
    std::function<bool(TypedValuesFixture &, QDialog &)> shown;  // the other one is shown
};

const Switch kSwitches[] = {
    {"employee",
     &kFieldEntries[0],
     [](TypedValuesFixture &t, QDialog &window) {
         auto *name = window.findChild<QLineEdit *>("edEmpName");
         name->setText(t.value("select EmpName from SaWon where EmpNo > ? order by EmpNo limit 1",
                               {t.empNo})
                           .toString());
         static_cast<TEmployeeFM &>(window).btnEmpNameClick();
     },
     [](TypedValuesFixture &t, QDialog &window) {
         return window.findChild<QLineEdit *>("edEmpNo")->text()
                == t.value("select min(EmpNo) from SaWon where EmpNo > ?", {t.empNo}).toString();
     }},
    {"job types",
     &kFieldEntries[1],
     [](TypedValuesFixture &, QDialog &window) {
         window.findChild<QTableWidget *>("dgJik")->setCurrentCell(1, 0);
     },
     [](TypedValuesFixture &, QDialog &window) {
         return window.findChild<QTableWidget *>("dgJik")->currentRow() == 1
                && window.findChild<QComboBox *>("cbJikCode")->currentText() == "02";
     }},
    {"detail records tab",
     &kFieldEntries[6],
     [](TypedValuesFixture &, QDialog &window) {
         static_cast<TfrmSaInfo &>(window).showTab(TfrmSaInfo::Family);
     },
     [](TypedValuesFixture &, QDialog &window) {
         return static_cast<TfrmSaInfo &>(window).currentTab() == TfrmSaInfo::Family;
     }},
    {"attendance job type",
     &kFieldEntries[7],
     [](TypedValuesFixture &, QDialog &window) {
         window.findChild<QComboBox *>("cbJikCode")->setCurrentIndex(1);
     },
     [](TypedValuesFixture &, QDialog &window) {
         return window.findChild<QComboBox *>("cbJikCode")->currentIndex() == 1;
     }},
};

struct SwitchCase {
    const Switch *change;
    bool yes;
};

void PrintTo(const SwitchCase &c, std::ostream *os)
{
    *os << c.change->name << (c.yes ? "/Yes" : "/No");
}

std::vector<SwitchCase> allSwitches()
{
    std::vector<SwitchCase> cases;
    for (const Switch &s : kSwitches)
        for (bool yes : {true, false})
            cases.push_back({&s, yes});
    return cases;
}

std::string switchName(const ::testing::TestParamInfo<SwitchCase> &info)
{
    std::string name = info.param.change->name;
    for (char &c : name)
        if (c == ' ')
            c = '_';
    return name + (info.param.yes ? "_Yes" : "_No");
}

}  // namespace

class TypedValuesSwitchTest : public TypedValuesFixture,
                              public ::testing::WithParamInterface<SwitchCase> {};

// The typing is asked about before the other one replaces it: Yes stores it under the record it
// was typed for, No lets it go; either way the other one is then shown.
TEST_P(TypedValuesSwitchTest, AnotherRecordAsksAboutTheTypingFirst)
{
    const Switch &change = *GetParam().change;
    const Entry &entry = *change.entry;
    std::unique_ptr<QDialog> window = entry.open(*this);
    const QString before = entry.stored(*this);
    entry.type(*this, *window);
    if (HasFatalFailure())
        return;
    prompter.clear();
    for (int i = 0; i < 4; ++i)
        prompter.answer(GetParam().yes);

    change.to(*this, *window);
    QApplication::processEvents();

    ASSERT_FALSE(prompter.questions().isEmpty()) << "nothing was asked";
    EXPECT_TRUE(prompter.questions().first().contains(QStringLiteral("저장하시겠습니까")))
        << prompter.all().join(" / ").toStdString();
    EXPECT_EQ(entry.stored(*this), GetParam().yes ? entry.typed : before);
    EXPECT_TRUE(change.shown(*this, *window));
    EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join(" / ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(FieldWindows, TypedValuesSwitchTest, ::testing::ValuesIn(allSwitches()),
                         switchName);
