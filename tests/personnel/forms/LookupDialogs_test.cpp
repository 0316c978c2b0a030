/*
 * Drives the employee picker and the address search the way a window calls them, through
 * SearchSawon and SearchAddr. When the given text or code settles the answer, the call returns
 * without a dialog. Otherwise a scripted callback plays the user on the opened dialog, and the
 * test checks the list, the cursor and the focus inside it and the returned result after it. Both
 * fixtures add rows whose names or codes collide, because those collisions force the dialog open.
 */
#include "personnel/forms/Search.h"
#include "personnel/forms/TfrmAddrSear.h"
#include "personnel/forms/TfrmEmp.h"

#include "personnel/forms/PersonnelWindowFixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

class TfrmEmpTest : public PersonnelWindowTest {
protected:
    void SetUp() override
    {
        w.addEmployee("0012", "홍길동");
        w.addEmployee("0010", "김철수");
        w.addEmployee("0013", "김철수");
        w.addEmployee("0005", "이퇴직", "2001-01-01", "2002-12-31");  // long gone
        w.addEmployee("0009", "박무기", "2001-01-01", "2999-12-31");  // leaves some day
        // Two blanks are not an empty string, so addEmployee stores them as they are instead of
        // the mask. The in-service filter thus meets a second form of no leaving date.
        w.addEmployee("0011", "최공백", "2001-01-01", "  ");           // blanks: no leaving date
    }

    // Runs the picker; inside, `inside` acts on the shown dialog.
    EmployeeSearchResult pick(const QString &text, std::function<void(TfrmEmp &)> inside)
    {
        // The script has to be set before SearchSawon runs, because that call opens the dialog and
        // returns after it has closed. The callback hands back the dialog's own result, so the key
        // or click made inside decides the outcome.
        modal.script("TfrmEmp", [inside](QDialog &d) {
            activate(d);
            inside(static_cast<TfrmEmp &>(d));
            return d.result();
        });
        return SearchSawon(ctx, nullptr, text);
    }
    static QTableWidget *grid(const TfrmEmp &d) { return child<QTableWidget>(d, "dbGrid1"); }
    static QLineEdit *edEmp(const TfrmEmp &d) { return child<QLineEdit>(d, "edEmp"); }
};

TEST_F(TfrmEmpTest, UniqueNameReturnsAtOnceWithoutShowing)
{
    const EmployeeSearchResult r = SearchSawon(ctx, nullptr, "홍길동");
    EXPECT_TRUE(modal.opened().isEmpty());
    EXPECT_EQ(r.FindEmpNo, "0012");
    EXPECT_EQ(r.FindEmpName, "홍길동");
    EXPECT_TRUE(r.chosen());
}

TEST_F(TfrmEmpTest, SharedNameOpensOnTheFirstNamesakeAndEnterChoosesIt)
{
    const EmployeeSearchResult r = pick("김철수", [](TfrmEmp &d) {
        EXPECT_EQ(d.windowTitle(), "사원 찾기");
        EXPECT_EQ(edEmp(d)->text(), "김철수");
        // 0005 has left and is filtered out, so 0009 is row 0 and the first 김철수 is row 1.
        EXPECT_EQ(grid(d)->currentRow(), 1);  // number order: 0009, 0010, 0012, 0013
        EXPECT_EQ(grid(d)->item(grid(d)->currentRow(), 0)->text(), "0010");
        EXPECT_EQ(d.focusWidget(), grid(d));
        pressKeyIn(&d, Qt::Key_Return);
    });
    EXPECT_EQ(modal.opened(), QStringList({"TfrmEmp"}));
    EXPECT_EQ(r.FindEmpNo, "0010");
    EXPECT_EQ(r.FindEmpName, "김철수");
}

TEST_F(TfrmEmpTest, InServiceFilterTakesTheEmptyLeavingDateAndUntickingListsTheRetired)
{
    pick("", [](TfrmEmp &d) {
        EXPECT_EQ(column(grid(d), 0), QStringList({"0009", "0010", "0011", "0012", "0013"}));
        EXPECT_EQ(d.focusWidget(), edEmp(d));
        child<QCheckBox>(d, "cbCurrent")->setChecked(false);
        EXPECT_EQ(column(grid(d), 0),
                  QStringList({"0005", "0009", "0010", "0011", "0012", "0013"}));

        child<QRadioButton>(d, "rbName")->setChecked(true);
        EXPECT_EQ(child<QLabel>(d, "lblEmp")->text(), "사원 이름");
        // The in-service filter is still off, so 이퇴직 appears in the name order too.
        EXPECT_EQ(column(grid(d), 1),
                  QStringList({"김철수", "김철수", "박무기", "이퇴직", "최공백", "홍길동"}));
        d.btnCloseClick();
    });
}

TEST_F(TfrmEmpTest, TypingFindsByNumberOrByTheWholeName)
{
    const EmployeeSearchResult r = pick("없는사람", [](TfrmEmp &d) {
        EXPECT_EQ(edEmp(d)->text(), "없는사람");
        EXPECT_EQ(grid(d)->rowCount(), 5);  // the whole list, nothing found
        EXPECT_EQ(grid(d)->currentRow(), 0);
        EXPECT_EQ(d.focusWidget(), edEmp(d));

        // The cases share one cursor, so their order matters. 김철 is just part of a name and finds
        // nothing, which leaves the cursor on 0012 from the case before; the whole name then moves
        // it to 0010.
        const struct {
            const char *text;
            const char *row;  // EmpNo under the cursor afterwards
        } cases[] = {{"0012", "0012"}, {"김철", "0012"}, {"김철수", "0010"}, {"001", "0010"}};
        for (const auto &c : cases) {
            edEmp(d)->setFocus();
            edEmp(d)->setText(QString::fromUtf8(c.text));
            EXPECT_EQ(grid(d)->item(grid(d)->currentRow(), 0)->text(), c.row) << c.text;
        }
        // chooseRow takes the row under the cursor, so typing the number first moves it from 0010
        // to 0012.
        edEmp(d)->setText("0012");
        d.chooseRow();
    });
    EXPECT_EQ(r.FindEmpNo, "0012");
    EXPECT_EQ(r.FindEmpName, "홍길동");
}

TEST_F(TfrmEmpTest, EscapeInTheSearchBoxReturnsNothing)
{
    const EmployeeSearchResult r = pick("김철수", [](TfrmEmp &d) {
        edEmp(d)->setFocus();
        pressKeyIn(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    // Cancelling does not return the name the search started with, unlike the address search,
    // which hands the given post code back.
    EXPECT_EQ(r.FindEmpNo, "");
    EXPECT_EQ(r.FindEmpName, "");
    EXPECT_FALSE(r.chosen());
}

TEST_F(TfrmEmpTest, DownArrowEntersTheGridAndF9Closes)
{
    pick("", [](TfrmEmp &d) {
        // With no text given the focus starts in the search box, so Down is pressed there and F9
        // afterwards in the grid.
        pressKeyIn(&d, Qt::Key_Down);
        EXPECT_EQ(d.focusWidget(), grid(d));
        pressKeyIn(&d, Qt::Key_F9);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(modal.opened().size(), 1);
}

class TfrmAddrSearTest : public PersonnelWindowTest {
protected:
    void SetUp() override
    {
        w.addPostal("999-001", "서울특별시", "강남구", "역삼1동", "600-1번지");
        w.addPostal("999-001", "서울특별시", "강남구", "역삼2동", "700번지");
        // 가중동 contains 중동 and sorts before it, which puts the exact match on row 1 and tells it
        // apart from the first row.
        w.addPostal("999-003", "경기도", "부천시 원미구", "가중동", "");
    }
    AddressSearchResult search(const QString &postNo, std::function<void(TfrmAddrSear &)> inside)
    {
        modal.script("TfrmAddrSear", [inside](QDialog &d) {
            activate(d);
            inside(static_cast<TfrmAddrSear &>(d));
            return d.result();
        });
        return SearchAddr(ctx, nullptr, postNo);
    }
    static QTableWidget *grid(const TfrmAddrSear &d) { return child<QTableWidget>(d, "dbGrid1"); }
    static QLineEdit *edName(const TfrmAddrSear &d) { return child<QLineEdit>(d, "edName"); }
};

TEST_F(TfrmAddrSearTest, UniquePostCodeReturnsItsAddressAtOnce)
{
    const AddressSearchResult r = SearchAddr(ctx, nullptr, "135-080");
    EXPECT_TRUE(modal.opened().isEmpty());
    EXPECT_EQ(r.FindPostNo, "135-080");
    EXPECT_EQ(r.FindAddr, "서울특별시 강남구 역삼동");
}

TEST_F(TfrmAddrSearTest, EmptyPostCodeNeitherSearchesNorOpens)
{
    // An empty string ends the search at once, whereas the blank mask "   -   " of the next test
    // does open the dialog.
    const AddressSearchResult r = SearchAddr(ctx, nullptr, "");
    EXPECT_TRUE(modal.opened().isEmpty());
    EXPECT_EQ(r.FindPostNo, "");
    EXPECT_EQ(r.FindAddr, "");
}

TEST_F(TfrmAddrSearTest, SearchByPartOfTheDongReturnsTheAddressWithoutLotNumbers)
{
    const AddressSearchResult r = search("   -   ", [](TfrmAddrSear &d) {
        EXPECT_EQ(d.windowTitle(), "주소 찾기");
        EXPECT_EQ(d.focusWidget(), edName(d));
        // The exact 동 wins over the first listed.
        edName(d)->setText("중동");
        d.btnFindClick();
        EXPECT_EQ(column(grid(d), 3), QStringList({"가중동", "중동"}));
        EXPECT_EQ(grid(d)->currentRow(), 1);

        edName(d)->setFocus();
        edName(d)->setText(" 역삼 ");
        pressKeyIn(&d, Qt::Key_Return);
        EXPECT_EQ(column(grid(d), 3), QStringList({"역삼1동", "역삼2동", "역삼동"}));
        EXPECT_EQ(column(grid(d), 4)[0], "600-1번지");
        // No row is named exactly 역삼, so the cursor is on the first one, and the focus moves to
        // the grid for choosing with Enter.
        EXPECT_EQ(grid(d)->currentRow(), 0);
        EXPECT_EQ(d.focusWidget(), grid(d));

        // A key moves by the text as it stood before the key.
        edName(d)->setFocus();
        edName(d)->setText("역삼2");
        // At the key press the box still holds 역삼2, the beginning of row 1. With the x added, 역삼2x
        // would begin no listed name.
        pressKey(edName(d), Qt::Key_A, Qt::NoModifier, "x");
        EXPECT_EQ(grid(d)->currentRow(), 1);

        grid(d)->setFocus();
        // Enter takes row 1, whose address ends with the 동 and leaves out its 700번지.
        pressKeyIn(&d, Qt::Key_Return);
    });
    EXPECT_EQ(r.FindPostNo, "999-001");
    EXPECT_EQ(r.FindAddr, "서울특별시 강남구 역삼2동");
}

TEST_F(TfrmAddrSearTest, SeveralRowsOfOneCodeOpenAndEscapeKeepsTheCode)
{
    // Two rows carry 999-001, so the code alone does not settle the address and the dialog opens.
    const AddressSearchResult r = search("999-001", [](TfrmAddrSear &d) {
        edName(d)->setText("없는동");
        d.btnFindClick();
        EXPECT_EQ(grid(d)->rowCount(), 0);
        EXPECT_EQ(d.focusWidget(), edName(d));
        pressKeyIn(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(modal.opened(), QStringList({"TfrmAddrSear"}));
    EXPECT_EQ(r.FindPostNo, "999-001");
    EXPECT_EQ(r.FindAddr, "");
}

TEST_F(TfrmAddrSearTest, MissingCommonDatabaseIsToldAndNothingOpens)
{
    ASSERT_TRUE(QFile::remove(w.commonPath()));
    const AddressSearchResult r = SearchAddr(ctx, nullptr, "135-080");
    EXPECT_TRUE(modal.opened().isEmpty());
    EXPECT_EQ(prompter.messages(),
              QStringList({"우편번호 화일(Common.mdb)이 존재하지 않아 주소를 찾을 수 없습니다."}));
    // The caller gets its code back with an empty address, so a failed look-up does not wipe what
    // was entered.
    EXPECT_EQ(r.FindPostNo, "135-080");
    EXPECT_EQ(r.FindAddr, "");
}
