/*
 * Runs one set of tests over both the department and the position window, which share the
 * CodeListWindow interface. A Kind carries what differs: the factory, the table and column, the
 * messages, the focus after a double click and the cache to look in. Each test starts with the
 * rows 03 and 07, drives the window through its boxes, grid, buttons or keys, and then checks the
 * table, the grid, the focus and the scripted prompter. Names reach the data module's cache by the
 * time a modal run of the window has ended.
 */
#include "codes/forms/TDegreeFM.h"
#include "codes/forms/TPartFM.h"

#include "codes/forms/CodesWindowFixture.h"
#include "support/ui/TextsWhole.h"
#include "data/TdmZeze.h"

#include <QPushButton>
#include <memory>

namespace {

// What differs between the department and the position window.
struct Kind {
    const char *name;
    // Returns the common base type, so the tests never need the concrete window class.
    std::function<std::unique_ptr<CodeListWindow>(WindowContext &)> make;
    const char *className;
    const char *table;
    // Must end in "No", because the name column is derived from it.
    const char *codeColumn;
    const char *noCode;
    const char *noName;
    bool doubleClickFocusesName;
    // Takes the data module as an argument, since the table of kinds exists before any workplace
    // does.
    std::function<QStringList(const TdmZeze &)> cachedNames;
};

const Kind kKinds[] = {
    {"Dept", [](WindowContext &c) { return std::make_unique<TPartFM>(c); }, "TPartFM", "Dept",
     "DeptNo", "부서코드를 입력하세요.", "부서명을 입력하세요.", true,
     [](const TdmZeze &dm) { return dm.caches().DeptCache.names(); }},
    {"Posi", [](WindowContext &c) { return std::make_unique<TDegreeFM>(c); }, "TDegreeFM",
     "Posi", "PosiNo", "직급코드를 입력하세요.", "직급명을 입력하세요.", false,
     [](const TdmZeze &dm) { return dm.caches().PosiCache.names(); }},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Kind.
// Without it a failing test would print the raw bytes of the struct.
void PrintTo(const Kind &kind, std::ostream *os)
{
    *os << kind.name;
}

}  // namespace

class CodeListWindowTest : public CodesWindowTest, public ::testing::WithParamInterface<Kind> {
protected:
    const Kind &kind = GetParam();
    // Built before SetUp runs, so the window exists before the known rows do.
    std::unique_ptr<CodeListWindow> window = kind.make(ctx);

    void SetUp() override
    {
        // Start from a known list: two rows, codes 03 and 07.
        w.dm->qryExec(QStringLiteral("delete from %1").arg(kind.table));
        insert("03", "총무");
        insert("07", "생산");
        // Has to follow the inserts: the window lists the rows when it is shown.
        activate(*window);
    }

    // Table and column names can't be bound as parameters, so they are put into the text; the
    // values are bound.
    void insert(const QString &code, const QString &name)
    {
        w.dm->qryExec(QStringLiteral("insert into %1 (%2, %3) values (?, ?)")
                          .arg(kind.table, kind.codeColumn, nameColumn()),
                      {code, name});
    }
    // DeptNo gives DeptName, and PosiNo gives PosiName.
    QString nameColumn() const { return QString(kind.codeColumn).replace("No", "Name"); }
    int rowCount() const
    {
        return w.count(QStringLiteral("select count(*) from %1").arg(kind.table));
    }
    QString nameOf(const QString &code) const
    {
        return w.value(QStringLiteral("select %1 from %2 where %3 = ?")
                           .arg(nameColumn(), kind.table, kind.codeColumn),
                       {code})
            .toString();
    }
    void type(const QString &code, const QString &name)
    {
        window->codeEdit()->setText(code);
        window->nameEdit()->setText(name);
    }
};

TEST_P(CodeListWindowTest, ShowsTheControlsAndTheRowsByCode)
{
    // The QStringLiteral makes this a comparison of text; two plain char pointers would be
    // compared by address.
    EXPECT_EQ(window->windowTitle(), kind.className == QStringLiteral("TPartFM") ? "부서등록"
                                                                                : "직급등록");
    EXPECT_EQ(window->codeEdit()->maxLength(), 2);
    EXPECT_EQ(gridRows(window->grid()), QStringList({"03|총무", "07|생산"}));
    for (const char *b : {"btnSave", "btnDel", "btnClose"})
        EXPECT_NE(window->findChild<QPushButton *>(b), nullptr) << b;
    EXPECT_EQ(window->focusWidget(), window->codeEdit());
}

TEST_P(CodeListWindowTest, EmptyBoxesAreRefusedWithTheirMessage)
{
    // With both boxes blank the code's message wins, so the code is checked before the name.
    const struct {
        const char *code, *name;
        const char *message;
        bool focusName;
    } cases[] = {
        {"", "이름", kind.noCode, false},
        {"  ", "", kind.noCode, false},
        {"5", "   ", kind.noName, true},
    };
    for (const auto &c : cases) {
        prompter.clear();
        // Puts the focus where a refused code must not leave it, so finding it in the code box
        // proves that the refusal moved it.
        window->nameEdit()->setFocus();
        type(c.code, c.name);
        window->btnSaveClick();
        EXPECT_EQ(prompter.messages(), QStringList(c.message)) << c.code << "/" << c.name;
        EXPECT_EQ(window->focusWidget(),
                  c.focusName ? window->nameEdit() : window->codeEdit());
    }
    EXPECT_EQ(rowCount(), 2);
}

TEST_P(CodeListWindowTest, AOneCharacterCodeIsStoredWithALeadingZeroAndRenamedLater)
{
    // "1" is padded to "01" before it is stored, and the new row sorts ahead of 03.
    type("1", "영업");
    window->btnSaveClick();
    EXPECT_EQ(nameOf("01"), "영업");
    EXPECT_EQ(gridRows(window->grid()), QStringList({"01|영업", "03|총무", "07|생산"}));
    EXPECT_EQ(window->codeEdit()->text(), "");
    EXPECT_EQ(window->nameEdit()->text(), "");
    EXPECT_EQ(window->focusWidget(), window->codeEdit());

    // "01" and "1" name the same row, so both saves rename it and the count stays at three.
    type("01", "영업2");
    window->btnSaveClick();
    type("1", "영업3");
    window->btnSaveClick();
    EXPECT_EQ(rowCount(), 3);
    EXPECT_EQ(nameOf("01"), "영업3");
    EXPECT_TRUE(prompter.all().isEmpty());
}

TEST_P(CodeListWindowTest, DeleteAnsweredNoChangesNothing)
{
    window->grid()->setCurrentCell(1, 0);
    // The answer is queued before the click, because the question is asked during it.
    prompter.answer(false);
    window->btnDelClick();
    EXPECT_EQ(prompter.captions(), QStringList("삭제 여부"));
    EXPECT_EQ(prompter.questions(), QStringList("지금 선택한 항목을 삭제 하시겠습니까?"));
    EXPECT_EQ(rowCount(), 2);
}

TEST_P(CodeListWindowTest, DeleteRemovesTheGridRowWhateverTheBoxesShow)
{
    window->grid()->setCurrentCell(1, 0);
    // The boxes show 03 while the grid stands on 07; the row deleted must be the grid's.
    type("03", "총무");
    prompter.answer(true);
    window->btnDelClick();
    EXPECT_EQ(nameOf("03"), "총무");
    EXPECT_EQ(w.count(QStringLiteral("select count(*) from %1 where %2 = '07'")
                          .arg(kind.table, kind.codeColumn)),
              0);
    EXPECT_EQ(gridRows(window->grid()), QStringList("03|총무"));
    EXPECT_EQ(window->codeEdit()->text(), "");
    EXPECT_EQ(window->focusWidget(), window->codeEdit());
}

TEST_P(CodeListWindowTest, DeleteOnAnEmptyTableAsksThenSaysThereIsNothing)
{
    w.dm->qryExec(QStringLiteral("delete from %1").arg(kind.table));
    // Shows the list again after the rows were deleted behind the window's back.
    window->FormShow();
    prompter.answer(true);
    window->btnDelClick();
    // The question comes first even when there is nothing to delete; the message follows the Yes.
    EXPECT_EQ(prompter.all(), QStringList({"지금 선택한 항목을 삭제 하시겠습니까?",
                                           "등록된 항목이 없어서 자료를 삭제 할 수 없습니다."}));
    EXPECT_EQ(window->focusWidget(), window->codeEdit());
}

TEST_P(CodeListWindowTest, LeavingTheCodeBoxShowsTheNameOfAnExistingCode)
{
    // Finds 03 from "3", yet leaves the box as typed.
    window->codeEdit()->setText("3");
    press(*window, Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), window->nameEdit());
    EXPECT_EQ(window->nameEdit()->text(), "총무");
    EXPECT_EQ(window->codeEdit()->text(), "3");

    window->codeEdit()->setFocus();
    // No row 09 exists, so the name already typed must not be cleared.
    window->codeEdit()->setText("9");
    window->nameEdit()->setText("그대로");
    press(*window, Qt::Key_Return);
    EXPECT_EQ(window->nameEdit()->text(), "그대로");
}

TEST_P(CodeListWindowTest, DoubleClickTakesTheRowIntoTheBoxes)
{
    window->grid()->setCurrentCell(1, 0);
    window->DBGrid1DblClick();
    EXPECT_EQ(window->codeEdit()->text(), "07");
    EXPECT_EQ(window->nameEdit()->text(), "생산");
    EXPECT_EQ(window->focusWidget(),
              kind.doubleClickFocusesName ? window->nameEdit() : window->codeEdit());
}

TEST_P(CodeListWindowTest, KeysSaveDeleteMoveAndClose)
{
    window->codeEdit()->setText("2");
    press(*window, Qt::Key_Return);  // to the name box
    window->nameEdit()->setText("자재");
    press(*window, Qt::Key_Escape);  // back again
    EXPECT_EQ(window->focusWidget(), window->codeEdit());
    // Leaving the code box looks up 02, which isn't stored yet, so the name typed earlier stays
    // for the save.
    press(*window, Qt::Key_Return);
    press(*window, Qt::Key_Return);  // Enter in the name box saves
    EXPECT_EQ(nameOf("02"), "자재");

    type("8", "포장");
    press(*window, Qt::Key_F3);
    EXPECT_EQ(nameOf("08"), "포장");

    // Answered No, so that F5 shows its question without removing a row.
    prompter.answer(false);
    press(*window, Qt::Key_F5);
    EXPECT_EQ(prompter.questions().size(), 1);

    press(*window, Qt::Key_F9);
    EXPECT_FALSE(window->isVisible());
}

TEST_P(CodeListWindowTest, TheCacheHoldsTheNewNamesOnceTheWindowCloses)
{
    // The fixture's window is closed first, and a second one is run modally so the cache can be
    // looked at both during and after its run.
    window->close();
    auto opened = kind.make(ctx);
    // The script is only registered here; it runs inside modal.run below, while the window is
    // open.
    modal.script(kind.className, [&](QDialog &) {
        auto &win = static_cast<CodeListWindow &>(*opened);
        win.codeEdit()->setText("4");
        // At two bytes a syllable these eight syllables take 16 bytes, and the 12 that are kept
        // make the first six.
        win.nameEdit()->setText("품질관리부문담당");  // 16 bytes: the list shows 12
        win.btnSaveClick();
        // The save alone doesn't yet put the shortened name into the cache.
        EXPECT_FALSE(kind.cachedNames(*w.dm).contains("품질관리부문"));
        win.btnCloseClick();
        return QDialog::Rejected;
    });
    modal.run(*opened);
    // In code order: 03, the new 04, then 07.
    EXPECT_EQ(kind.cachedNames(*w.dm), QStringList({"총무", "품질관리부문", "생산"}));
}

TEST_P(CodeListWindowTest, KoreanTextsStandWhole)
{
    type("1", "연구개발");
    window->btnSaveClick();
    window->codeEdit()->setText("03");
    window->nameEdit()->setText("총무");
    // Lets pending layout and paint events finish before the texts are measured.
    QApplication::processEvents();
    expectTextsWhole(*window);
}

// The generated name ends each test's name with Dept or Posi instead of an index, so these names
// must stay unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(DeptAndPosi, CodeListWindowTest, ::testing::ValuesIn(kKinds),
                         [](const auto &info) { return std::string(info.param.name); });
