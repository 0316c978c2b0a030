/*
 * Works through the tabs of the personal information window, where each tab keeps its own table
 * for the employee picked in dbGrid00. A test opens the window, shows a tab, fills its fields and
 * saves, then compares the table, the grid and the messages. On a grid tab the save adds a row
 * unless gridDblClick has loaded one, which loadedRowId remembers until a save, a clear or a
 * change of employee. SetUp only adds the employees, so each test can still change the tables
 * before it calls open().
 */
#include "personnel/forms/TfrmSaInfo.h"

#include "personnel/forms/PersonnelWindowFixture.h"
#include "support/ui/TextsWhole.h"
#include "ui/CurrencyEdit.h"
#include "ui/DateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

class TfrmSaInfoTest : public PersonnelWindowTest {
protected:
    std::unique_ptr<TfrmSaInfo> window;

    void SetUp() override
    {
        // Added out of number order, so the list of all employees is expected as 0002, 0001, 0003.
        // The third leaves on the very day that open() sets as today.
        w.addEmployee("0002", "김재직");
        w.addEmployee("0001", "이퇴직", "2001-01-01", "2002-12-31");
        w.addEmployee("0003", "박오늘", "2001-01-01", "2026-05-15");  // leaves today
    }
    void open()
    {
        window = std::make_unique<TfrmSaInfo>(ctx);
        // Fixes the day before the window is activated, so that who counts as in service does not
        // depend on the clock.
        window->setToday("2026-05-15");
        activate(*window);
    }

    template <typename T = QWidget>
    T *field(const QString &name) const
    {
        return child<T>(*window, name);
    }
    QTableWidget *grid(const char *name) const { return field<QTableWidget>(name); }
    // Chooses by the text shown and sets the index only; unlike a pick by the operator it does not
    // emit activated. A missing text ends this helper, not the test that called it.
    void choose(const char *combo, const QString &text) const
    {
        auto *c = field<QComboBox>(combo);
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << combo << " lacks " << text.toStdString();
        c->setCurrentIndex(i);
    }
    void pick(const char *gridName, int row) const
    {
        // Moving the current cell is enough to change the employee when the grid is dbGrid00; in a
        // detail grid it loads nothing.
        grid(gridName)->setCurrentCell(row, 0);
    }
    void doubleClick(TfrmSaInfo::Tab tab, const char *gridName, int row) const
    {
        pick(gridName, row);
        // Stands in for the mouse: the row has to be the current one before the slot is called.
        window->gridDblClick(tab);
    }
};

TEST_F(TfrmSaInfoTest, ListsInServiceEmployeesOrAllAndOpensOnThePersonalTab)
{
    open();
    EXPECT_EQ(window->windowTitle(), "인사 정보");
    // 0003 is still listed, since the leaving day itself counts as in service, while 0001 left in
    // 2002 and is missing.
    EXPECT_EQ(column(grid("dbGrid00"), 0), QStringList({"0002", "0003"}));
    EXPECT_EQ(window->CurEmpNo(), "0002");
    EXPECT_EQ(window->currentTab(), TfrmSaInfo::Personal);
    EXPECT_EQ(window->focusWidget(), field("edHeight"));
    EXPECT_EQ(field<QComboBox>("cbPlace")->currentText(), "자가");

    field<QRadioButton>("rbAll")->setChecked(true);
    EXPECT_EQ(column(grid("dbGrid00"), 0), QStringList({"0002", "0001", "0003"}));
    pick("dbGrid00", 1);
    EXPECT_EQ(window->CurEmpNo(), "0001");
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(TfrmSaInfoTest, NoEmployeeSendsTheOperatorToRegistration)
{
    // Done before open(), so the window meets the empty table as it starts.
    w.exec("delete from SaWon");
    open();
    EXPECT_EQ(prompter.messages(), QStringList({"사원 등록폼에서 사원을 먼저 등록하셔야 합니다."}));
    // With no employee the save must return without writing a row that belongs to nobody.
    window->btnSaveClick();
    EXPECT_EQ(w.count("select count(*) from Sawon2"), 0);
}

TEST_F(TfrmSaInfoTest, PersonalRowIsAddedThenOverwrittenWithCodesShownByName)
{
    open();
    field<QLineEdit>("edHeight")->setText("175.5");
    // Typed in small letters and stored as "AB".
    field<QLineEdit>("edBlood")->setText("ab");
    field<QLineEdit>("edEyeL")->setText("1.5");
    choose("cbArmy", "면제");
    choose("cbPlace", "기숙사");
    field<QComboBox>("cbPlace")->setFocus();
    pressKeyIn(window.get(), Qt::Key_Return);  // Enter in the last field saves
    EXPECT_EQ(prompter.messages(), QStringList({"저장하였습니다."}));
    // The army entry is stored as its code from group 04, while the housing below is stored as the
    // text itself.
    EXPECT_EQ(w.value("select Army from Sawon2 where EmpNo = '0002'").toString(),
              w.value("select code from INSACODE where gubn = '04' and name = '면제'").toString());
    // Joining with a NULL gives NULL, so this match also shows that the untouched Com was stored
    // as an empty string.
    EXPECT_EQ(w.value("select sBlood || '/' || Place || '/' || Com from Sawon2").toString(),
              "AB/기숙사/");

    pick("dbGrid00", 1);  // another employee: no row, fields cleared
    EXPECT_EQ(field<QLineEdit>("edHeight")->text(), "");
    EXPECT_EQ(field<QComboBox>("cbArmy")->currentIndex(), -1);
    pick("dbGrid00", 0);
    EXPECT_EQ(field<QLineEdit>("edHeight")->text(), "175.5");
    EXPECT_EQ(field<QLineEdit>("edEyeL")->text(), "1.5");
    EXPECT_EQ(field<QComboBox>("cbArmy")->currentText(), "면제");

    field<QLineEdit>("edIll")->setText("없음");
    window->btnSaveClick();
    // Coming back to 0002 loaded its row, so this save overwrites it and the count stays at one.
    EXPECT_EQ(w.count("select count(*) from Sawon2"), 1);
    EXPECT_EQ(w.value("select sIll from Sawon2").toString(), "없음");

    prompter.answer(false);
    window->btnDelClick();
    EXPECT_EQ(prompter.captions(), QStringList({"삭제여부 문의"}));
    EXPECT_EQ(w.count("select count(*) from Sawon2"), 1);
    prompter.answer(true);
    window->btnDelClick();
    EXPECT_EQ(w.count("select count(*) from Sawon2"), 0);
    EXPECT_EQ(field<QLineEdit>("edIll")->text(), "");
}

TEST_F(TfrmSaInfoTest, GridRowIsAddedUnlessDoubleClickedFirst)
{
    open();
    window->showTab(TfrmSaInfo::Bal);
    EXPECT_EQ(window->focusWidget(), field("dedBalDate"));
    // Leaves the position alone; it stays empty unless a test chooses it, because each save clears
    // the fields.
    auto fill = [&](const char *date, const char *kind, const char *text) {
        field<DateEdit>("dedBalDate")->setText(date);
        choose("cbBalCode", kind);
        field<QLineEdit>("edBalText")->setText(text);
    };
    // The later date is entered first, so that the order seen in the grid must come from sorting
    // and not from entry.
    fill("2024-03-01", "승진", "과장 승진");
    choose("cbBalPosi", "과장");
    window->btnSaveClick();
    fill("2020-01-02", "입사", "입사");
    window->btnSaveClick();
    EXPECT_EQ(w.count("select count(*) from Bal where EmpNo = '0002'"), 2);
    // Date order, codes by their names.
    EXPECT_EQ(column(grid("dbGrid5"), 0), QStringList({"2020-01-02", "2024-03-01"}));
    EXPECT_EQ(column(grid("dbGrid5"), 1), QStringList({"입사", "승진"}));
    EXPECT_EQ(column(grid("dbGrid5"), 2), QStringList({"", "과장"}));
    EXPECT_EQ(field<DateEdit>("dedBalDate")->text(), "    -  -  ");  // cleared after the save

    // A row under the cursor but not double-clicked: the save adds.
    pick("dbGrid5", 1);
    fill("2025-01-01", "전보", "전보");
    window->btnSaveClick();
    EXPECT_EQ(w.count("select count(*) from Bal"), 3);

    // Double-clicked: the fields show it and the save overwrites it.
    doubleClick(TfrmSaInfo::Bal, "dbGrid5", 1);
    EXPECT_NE(window->loadedRowId(TfrmSaInfo::Bal), 0);
    EXPECT_EQ(field<QComboBox>("cbBalCode")->currentText(), "승진");
    EXPECT_EQ(field<QComboBox>("cbBalPosi")->currentText(), "과장");
    field<QLineEdit>("edBalText")->setText("부장 승진");
    choose("cbBalPosi", "부장");
    field<QLineEdit>("edBalText")->setFocus();
    pressKeyIn(window.get(), Qt::Key_Return);
    EXPECT_EQ(w.count("select count(*) from Bal"), 3);
    // The position 부장 is stored as its code 05, and the date that was not edited still finds the
    // row.
    EXPECT_EQ(w.value("select BalText || '/' || PosiNo from Bal where BalDate = '2024-03-01'")
                  .toString(),
              "부장 승진/05");
    // The overwrite lets go of the row, so a following save would add again.
    EXPECT_EQ(window->loadedRowId(TfrmSaInfo::Bal), 0);

    // Loading then clearing forgets the row: the next save adds again.
    doubleClick(TfrmSaInfo::Bal, "dbGrid5", 0);
    window->btnClearClick();
    fill("2026-01-01", "휴직", "휴직");
    window->btnSaveClick();
    EXPECT_EQ(w.count("select count(*) from Bal"), 4);

    // Another employee forgets a loaded row too.
    doubleClick(TfrmSaInfo::Bal, "dbGrid5", 0);
    // Row 1 of the in-service list is 0003, who has no such records, so the grid empties as well.
    pick("dbGrid00", 1);
    EXPECT_EQ(window->loadedRowId(TfrmSaInfo::Bal), 0);
    EXPECT_EQ(grid("dbGrid5")->rowCount(), 0);
}

TEST_F(TfrmSaInfoTest, ChecksStopTheSaveWithTheirMessage)
{
    open();
    // Each case fills just enough to reach one check: a relation without a name, a school without
    // its kind of graduation, a start of work without an end, or nothing at all.
    const struct {
        TfrmSaInfo::Tab tab;
        std::function<void()> fill;
        const char *message;
        const char *focus;
        const char *table;
    } cases[] = {
        {TfrmSaInfo::License, [] {}, "자격/면허를 선택해 주세요.", "cbLicense", "LICENSE"},
        {TfrmSaInfo::Family, [this] { choose("cbRelation", "배우자"); }, "이름을 입력해 주세요.",
         "edFamName", "FAMILY"},
        {TfrmSaInfo::School, [this] { field<QLineEdit>("edSchoolName")->setText("한국고"); },
         "졸업구분을 선택해 주세요.", "cbEnd", "SCHOOL"},
        {TfrmSaInfo::PreWork, [this] { field<DateEdit>("dedWorkStr")->setText("2001-01-01"); },
         "근무기간을 입력해 주세요.", "dedWorkEnd", "PreWork"},
        {TfrmSaInfo::Sang, [] {}, "상벌일자를 입력해 주세요.", "dedSangDate", "Sang"},
    };
    for (const auto &c : cases) {
        prompter.clear();
        // btnSaveClick works on the tab that is showing, so the tab is chosen before the fields
        // are filled.
        window->showTab(c.tab);
        c.fill();
        window->btnSaveClick();
        EXPECT_EQ(prompter.messages(), QStringList({QString::fromUtf8(c.message)}));
        EXPECT_EQ(window->focusWidget(), field(c.focus)) << c.message;
        EXPECT_EQ(w.count(QStringLiteral("select count(*) from %1").arg(c.table)), 0);
    }
}

// Every date field of the detail records refuses an impossible or half-typed date at the save,
// before any other check and with nothing written.
TEST_F(TfrmSaInfoTest, BadDatesAreRefusedInEveryDetailRecordsDateFields)
{
    open();
    const struct {
        TfrmSaInfo::Tab tab;
        const char *field;
        const char *table;
    } fields[] = {
        {TfrmSaInfo::License, "dedLicStr", "LICENSE"},  {TfrmSaInfo::License, "dedLicEnd", "LICENSE"},
        {TfrmSaInfo::School, "dedSchStr", "SCHOOL"},    {TfrmSaInfo::School, "dedSchEnd", "SCHOOL"},
        {TfrmSaInfo::PreWork, "dedWorkStr", "PreWork"}, {TfrmSaInfo::PreWork, "dedWorkEnd", "PreWork"},
        {TfrmSaInfo::Bal, "dedBalDate", "Bal"},         {TfrmSaInfo::Sang, "dedSangDate", "Sang"},
        {TfrmSaInfo::Guarantee, "dedBoStr1", "BoJeung"}, {TfrmSaInfo::Guarantee, "dedBoEnd2", "BoJeung"},
    };
    // Besides the impossible month and the half-typed one, these are 29 February in a common year
    // and the 31st of a month with 30 days.
    const char *const bad[] = {"2026-13-45", "2026-1 -  ", "2025-02-29", "2026-04-31"};
    for (const auto &f : fields) {
        for (const char *date : bad) {
            prompter.clear();
            window->showTab(f.tab);
            field<DateEdit>(f.field)->setText(QString::fromLatin1(date));
            window->btnSaveClick();
            EXPECT_EQ(prompter.messages(), QStringList{"올바른 날짜를 입력해 주세요."})
                << f.field << " " << date;
            EXPECT_EQ(window->focusWidget(), field(f.field)) << f.field << " " << date;
            EXPECT_EQ(w.count(QStringLiteral("select count(*) from %1").arg(f.table)), 0)
                << f.field;
            // Otherwise the bad date would stay in the tab, and its message and focus would hide
            // the check of the tab's next field.
            field<DateEdit>(f.field)->clear();
        }
    }
}

TEST_F(TfrmSaInfoTest, FamilyAndSchoolRowsKeepCodesAndShowNames)
{
    open();
    window->showTab(TfrmSaInfo::Family);
    choose("cbRelation", "배우자");
    field<QLineEdit>("edFamName")->setText("최배우");
    choose("cbFamSchool", "대졸");
    field<QCheckBox>("cbInmate")->setChecked(true);
    window->btnSaveClick();
    EXPECT_EQ(column(grid("dbGrid2"), 0), QStringList({"배우자"}));
    EXPECT_EQ(column(grid("dbGrid2"), 3), QStringList({"대졸"}));
    // The tick is stored as "1" and the grid shows it as a word, just as the school level is shown
    // by name.
    EXPECT_EQ(column(grid("dbGrid2"), 5), QStringList({"동거"}));
    EXPECT_EQ(w.value("select INMATE from FAMILY").toString(), "1");

    // No row was double-clicked, so the delete does not need a loaded one; its question names the
    // person in the row.
    prompter.answer(true);
    window->btnDelClick();
    EXPECT_EQ(prompter.questions(), QStringList({"최배우 항목을 삭제하시겠습니까?"}));
    EXPECT_EQ(w.count("select count(*) from FAMILY"), 0);

    window->showTab(TfrmSaInfo::School);
    field<QLineEdit>("edSchoolName")->setText("한국대");
    choose("cbEnd", "편입후 졸업");
    window->btnSaveClick();
    // Gubn: the kind's code in group 13, empty when that group lacks it.
    EXPECT_EQ(w.value("select \"End\" || '|' || Gubn from SCHOOL").toString(),
              "편입후 졸업|" + w.dm->getZezeCode("13", "편입후 졸업"));
    EXPECT_EQ(column(grid("dbGrid3"), 1), QStringList({"편입후 졸업"}));
}

TEST_F(TfrmSaInfoTest, GuaranteesInsertThreeRowsThenUpdateThem)
{
    open();
    window->showTab(TfrmSaInfo::Guarantee);
    EXPECT_EQ(window->focusWidget(), field("cbBoGubn"));
    window->btnSaveClick();
    EXPECT_EQ(prompter.messages(), QStringList({"보증의 종류를 선택해 주세요."}));
    choose("cbBoGubn", "보증보험");
    window->btnSaveClick();
    EXPECT_EQ(prompter.messages().last(), "성명 또는 보증기관명을 입력해 주세요.");
    EXPECT_EQ(w.count("select count(*) from BoJeung"), 0);

    // The institution alone is enough; the amount keeps its whole won.
    field<QLineEdit>("edBoName1")->setText("서울보증보험");
    // The 0.75 is dropped, and 3000000 is what the table holds and what the field shows when
    // loaded again.
    field<CurrencyEdit>("cedBoKeum")->setValue(Money::parse("3000000.75").value());
    field<QLineEdit>("edBoBigo1")->setText("기관 비고");
    field<QLineEdit>("edBoBigo1")->setFocus();
    pressKeyIn(window.get(), Qt::Key_Return);
    EXPECT_EQ(prompter.messages().last(), "저장하였습니다.");
    // One save inserts the institution as Num 1 and the guarantors as Num 2 and 3, even where
    // their fields are empty. Later saves count on these rows being there.
    EXPECT_EQ(w.count("select count(*) from BoJeung where EmpNo = '0002'"), 3);
    EXPECT_EQ(w.rows("select Num from BoJeung order by Num"), QStringList({"1", "2", "3"}));
    EXPECT_EQ(w.value("select BoKeum from BoJeung where Num = 1").toString(), "3000000");

    // The fields ending in 2 belong to the row with Num 2. The save before left the screen filled,
    // so the kind need not be chosen again.
    field<QLineEdit>("edBoName2")->setText("홍보증");
    choose("cbBoReal2", "형제");
    field<QLineEdit>("edBoBigo2")->setText("첫 보증인");
    field<QLineEdit>("edBoBigo1")->setText("바뀐 비고");
    window->btnSaveClick();
    EXPECT_EQ(w.count("select count(*) from BoJeung"), 3);
    EXPECT_EQ(w.value("select Bigo from BoJeung where Num = 1").toString(), "바뀐 비고");
    // A guarantor has no amount of his own, and 0 is stored for him.
    EXPECT_EQ(w.value("select BoName || '/' || Bigo || '/' || BoKeum from BoJeung where Num = 2")
                  .toString(),
              "홍보증/첫 보증인/0");
    EXPECT_EQ(w.value("select BoReal from BoJeung where Num = 2").toString(),
              w.value("select code from INSACODE where gubn = '02' and name = '형제'").toString());

    // Loaded again after another employee: kind and relation by their names.
    pick("dbGrid00", 1);
    EXPECT_EQ(field<QLineEdit>("edBoName2")->text(), "");
    pick("dbGrid00", 0);
    EXPECT_EQ(field<QComboBox>("cbBoGubn")->currentText(), "보증보험");
    EXPECT_EQ(field<QComboBox>("cbBoReal2")->currentText(), "형제");
    EXPECT_EQ(field<QLineEdit>("edBoName1")->text(), "서울보증보험");
    EXPECT_EQ(field<CurrencyEdit>("cedBoKeum")->value(), Money::won(3000000));

    prompter.answer(true);
    window->btnDelClick();
    EXPECT_EQ(prompter.questions().last(), "삭제하시겠습니까?");
    // A single delete removes all three rows together.
    EXPECT_EQ(w.count("select count(*) from BoJeung"), 0);
}

TEST_F(TfrmSaInfoTest, EnterInAGuarantorsPostCodeLooksTheAddressUp)
{
    open();
    window->showTab(TfrmSaInfo::Guarantee);
    auto *post = field<MaskedEdit>("medPost3");
    post->setText("135-080");
    post->setFocus();
    pressKeyIn(window.get(), Qt::Key_Return);
    auto *addr = field<QLineEdit>("edAddr3");
    // The address ends in a blank and the cursor stands behind it, so the operator can type the
    // rest at once.
    EXPECT_EQ(addr->text(), "서울특별시 강남구 역삼동 ");
    EXPECT_EQ(window->focusWidget(), addr);
    EXPECT_EQ(addr->cursorPosition(), addr->text().size());
    // Just one row has this post code, so it is taken without a dialog.
    EXPECT_TRUE(modal.opened().isEmpty());

    // Several rows: the dialog opens; closed without a choice the address is emptied.
    w.addPostal("999-001", "서울특별시", "강남구", "역삼1동", "");
    w.addPostal("999-001", "서울특별시", "강남구", "역삼2동", "");
    post->setText("999-001");
    // The argument 2 goes with medPost3 and edAddr3. No choice is scripted for the dialog, so the
    // address found before is emptied while the post code stays.
    window->postNoEnter(2);
    EXPECT_EQ(modal.opened(), QStringList({"TfrmAddrSear"}));
    EXPECT_EQ(post->text(), "999-001");
    EXPECT_EQ(addr->text(), "");
}

TEST_F(TfrmSaInfoTest, EveryTabShowsItsTextsWhole)
{
    open();
    for (int i = 0; i < TfrmSaInfo::TabCount; ++i) {
        // Names the failing tab in the output, counted from 1.
        SCOPED_TRACE(i + 1);
        // The cast relies on the tabs being numbered from 0 without gaps, with TabCount behind the
        // last.
        window->showTab(TfrmSaInfo::Tab(i));
        // Lets the layout of the newly shown tab settle before its texts are measured.
        QApplication::processEvents();
        expectTextsWhole(*window);
    }
}
