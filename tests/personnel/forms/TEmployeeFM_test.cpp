/*
 * Drives the employee window through its own widgets and slots and checks what follows: the row in
 * SaWon, the prompts raised and the state of the screen. SetUp changes the code tables, has the
 * data module read them again and only then opens the window; a test that changes codes later
 * repeats that order. Most tests fill the screen with fillNew, alter something, save, and read the
 * row back with stored or storedRow. Answers and dialog scripts are queued in prompter and modal
 * before the action that needs them, and the prompts stay on record until prompter is cleared.
 */
#include "personnel/forms/TEmployeeFM.h"

#include "codes/forms/CodesWindowFixture.h"
#include "insurance/forms/TfrmInsu.h"
#include "ui/CheckList.h"
#include "ui/CurrencyEdit.h"
#include "ui/DateEdit.h"
#include "ui/KeyPress.h"
#include "ui/MaskedEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSqlRecord>
#include <QStatusBar>

namespace {

// Also used for head counts and bonus percents, because those fields are CurrencyEdits and take
// Money just as an amount does.
Money won(std::int64_t w) { return Money::won(w); }

// A fresh workplace with two job types (01 monthly pay, 02 "생산직" paid by pay step), two
// departments and the pay step 07 with its base pay and bonus.
class TEmployeeFMTest : public CodesWindowTest {
protected:
    // Replaced by each open(), so a widget pointer taken before a second open() dangles after it.
    std::unique_ptr<TEmployeeFM> window;

    void SetUp() override
    {
        // These are updates, so the rows 02 and 07 must already be in the workplace. PayType '03'
        // makes the window enable the pay step list; the bonus of 300 and the flags N02 and G01
        // are the defaults that btnReadJikSuGongClick copies to the screen.
        w.dm->qryExec("update JikJong set JikName = '생산직', PayType = '03', Bonus = 300, "
                      "N02 = '1', G01 = '1' where JikNo = '02'");
        w.dm->qryExec("insert into Dept (DeptNo, DeptName) values ('01', '총무'), ('02', '영업')");
        w.dm->qryExec("update HoBong set Gibon = 1850000, Bonus = 400 where HoBongNo = '07'");
        // Comes after the SQL and before open(), so that what the data module holds of job types
        // and departments matches the tables when the window is built.
        w.dm->ReGetJik();
        w.dm->ReGetDept();
        open();
    }
    // Called again by a test that changes codes after SetUp. The new window is built before the
    // old one is destroyed, so for a moment both exist on the same database.
    void open()
    {
        window = std::make_unique<TEmployeeFM>(ctx);
        activate(*window);
    }

    // A name that exists with another widget type is not found either. The failure is reported
    // with EXPECT because ASSERT needs a void function, so null still goes back to the caller.
    template <typename T = QWidget>
    T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit *edit(const char *name) const { return child<QLineEdit>(name); }
    CurrencyEdit *amount(const char *name) const { return child<CurrencyEdit>(name); }
    QComboBox *combo(const char *name) const { return child<QComboBox>(name); }
    // Chooses a line of a pick list as the operator does, running its change handler.
    void choose(const char *name, int line) const
    {
        combo(name)->setCurrentIndex(line);
        // Qt emits activated only when a user picks a line, not on setCurrentIndex, so without
        // this the window would never run what it does on a choice, such as enabling the pay step
        // list.
        emit combo(name)->activated(line);
    }

    // The least a save needs, for a new employee.
    void fillNew(const QString &empNo, const QString &name)
    {
        // Sets six fields and clears nothing. Whatever else is on the screen, such as an address,
        // a waiting photo or a leaving date, stays there and goes into the next save.
        edit("edEmpName")->setText(name);
        edit("edEmpNo")->setText(empNo);
        child<DateEdit>("dedIndate")->setText("2024-03-01");
        choose("cbJik", 0);
        amount("cedGibon")->setValue(won(2100000));
        amount("cedGoFamNo")->setValue(won(3));
    }
    // A column name cannot be bound as a parameter, so it is put into the text and only the number
    // is bound. With no such row the result is an invalid QVariant, which is how the position test
    // tells that nothing was stored.
    QVariant stored(const QString &empNo, const QString &column) const
    {
        return w.value(QStringLiteral("select %1 from SaWon where EmpNo = ?").arg(column), {empNo});
    }
    // Joins every cell of the row, so one comparison before and after shows whether a refused or
    // cancelled save touched any column. The result is empty when the employee is not stored.
    QString storedRow(const QString &empNo) const
    {
        QSqlQuery q(w.dm->ZezeConn());
        q.prepare("select * from SaWon where EmpNo = ?");
        q.addBindValue(empNo);
        q.exec();
        QStringList cells;
        while (q.next()) {
            for (int i = 0; i < q.record().count(); ++i)
                cells << q.value(i).toString();
        }
        return cells.join('|');
    }
    // A picture file that can be read, in the test's folder.
    QString pictureFile(const QString &name) const
    {
        QImage image(60, 80, QImage::Format_RGB32);
        image.fill(QColor(40, 90, 160));
        const QString path = w.dir.filePath(name);
        // Qt takes the file format from the suffix of the name, so "portrait.png" becomes a real
        // PNG.
        EXPECT_TRUE(image.save(path));
        return path;
    }
    // The suffix is .jpg whatever the format of the picture that was read: a portrait.png loaded
    // for 0012 is looked for as pic/0012.jpg.
    QString picPath(const QString &empNo) const
    {
        return QDir(w.dir.path()).filePath("pic/" + empNo + ".jpg");
    }
};

TEST_F(TEmployeeFMTest, ANewNumberIsAppendedWithoutAQuestionAndTheScreenCleared)
{
    EXPECT_EQ(window->windowTitle(), "인사 기록");
    EXPECT_EQ(amount("cedGoFamNo")->intValue(), 1);  // a fresh screen counts the employee
    fillNew("0012", "홍길동");
    child<MaskedEdit>("medJumin")->setText("800101-1234567");
    choose("cbDept", 1);
    window->btnSaveClick();
    EXPECT_TRUE(prompter.all().isEmpty());
    EXPECT_EQ(stored("0012", "EmpName").toString(), "홍길동");
    EXPECT_EQ(stored("0012", "JikNo").toString(), "01");
    EXPECT_EQ(stored("0012", "DeptNo").toString(), "02");
    // No position was chosen, and that is stored as an empty code rather than refused.
    EXPECT_EQ(stored("0012", "PosiNo").toString(), "");
    EXPECT_EQ(stored("0012", "JuminNo").toString(), "800101-1234567");
    // The leaving date left empty is stored as the blank mask.
    EXPECT_EQ(stored("0012", "OutDate").toString(), "    -  -  ");
    EXPECT_EQ(edit("edEmpNo")->text(), "");
    EXPECT_EQ(edit("edEmpName")->text(), "");
    // After a save the focus returns to the name, ready for the next employee.
    EXPECT_EQ(window->focusWidget(), edit("edEmpName"));
}

TEST_F(TEmployeeFMTest, ASaveSaysSavedInTheStatusLineWithoutABox)
{
    EXPECT_EQ(window->statusText(), "");
    fillNew("0012", "홍길동");
    // Sent as a key press, so the window's own key handling is tested together with the save.
    pressKeyIn(window.get(), Qt::Key_F3);
    EXPECT_EQ(stored("0012", "EmpName").toString(), "홍길동");
    EXPECT_EQ(window->statusText(), "저장되었습니다.");
    EXPECT_TRUE(prompter.all().isEmpty()) << "no box to dismiss";
    auto *line = child<QStatusBar>("StatusBar1");
    EXPECT_TRUE(line->isVisible());
    EXPECT_GE(line->height(), line->fontMetrics().height()) << "the line has room for its text";

    // A save that is refused does not leave the last success standing.
    edit("edEmpName")->setText("홍길동");
    // The save before cleared the screen and just the name is back. The name check therefore
    // passes and the missing number stops the save, which must also wipe the status text.
    pressKeyIn(window.get(), Qt::Key_F3);
    EXPECT_EQ(prompter.messages(), QStringList("사원번호를 입력해 주세요."));
    EXPECT_EQ(window->statusText(), "");
}

TEST_F(TEmployeeFMTest, ThePositionIsChosenOrTypedAndStoredAsTheCodeOfItsLine)
{
    // The positions are replaced so that the list has exactly three known lines; the check that a
    // refused name adds no line counts on that.
    w.dm->qryExec("delete from Posi");
    w.dm->qryExec("insert into Posi (PosiNo, PosiName) values ('01', '부장'), ('02', '과장'), "
                  "('03', '대리')");
    w.dm->ReGetPosi();
    // The window opened by SetUp was built before these positions existed.
    open();
    // Asserted, because setEditText does nothing on a combo box that is not editable and the typed
    // cases would then mean little.
    ASSERT_TRUE(combo("cbPosi")->isEditable());
    const struct {
        const char *what;
        int line;           // chosen from the list, or -1
        const char *typed;  // then typed over, or nullptr
        const char *stored; // nullptr: refused
    } cases[] = {
        {"chosen", 1, nullptr, "02"},
        {"typed", -1, "대리", "03"},
        {"typed with blanks", -1, " 과장 ", "02"},
        {"chosen, then typed over", 0, "대리", "03"},
        {"left empty", -1, "", ""},
        {"a name that is no line", -1, "사장", nullptr},
        {"a code instead of a name", -1, "01", nullptr},
    };
    // Raised before use, so the first case gets 0021 and each later one the next number. No number
    // repeats, so no overwrite question comes up, and 0021 is known below as the employee saved
    // with code 02.
    int n = 20;
    for (const auto &c : cases) {
        prompter.clear();
        const QString empNo = QString::number(++n).rightJustified(4, '0');
        fillNew(empNo, "직급시험");
        // Must come before the typing: setting the index of an editable combo box rewrites its
        // text. In "chosen, then typed over" the index is that of 01 while the text is 대리, and the
        // text has to win with 03.
        combo("cbPosi")->setCurrentIndex(c.line);
        // nullptr keeps the name of the chosen line, while an empty string counts as typed and
        // empties the field.
        if (c.typed)
            combo("cbPosi")->setEditText(QString::fromUtf8(c.typed));
        window->btnSaveClick();
        if (c.stored) {
            EXPECT_TRUE(prompter.all().isEmpty()) << c.what;
            EXPECT_EQ(stored(empNo, "PosiNo").toString(), c.stored) << c.what;
            EXPECT_EQ(combo("cbPosi")->currentText(), "") << c.what << ": cleared after the save";
        } else {
            EXPECT_EQ(prompter.messages(),
                      QStringList("직급 목록에 없는 직급입니다. 목록에서 고르거나 직급 이름을 "
                                  "바르게 입력하세요."))
                << c.what;
            QWidget *focus = window->focusWidget();
            // An editable combo box holds a line edit of its own, and the focus may be reported
            // for that inner widget.
            EXPECT_TRUE(focus == combo("cbPosi") || combo("cbPosi")->isAncestorOf(focus)) << c.what;
            EXPECT_FALSE(stored(empNo, "EmpNo").isValid()) << c.what << ": nothing stored";
            // An editable QComboBox by default adds typed text to its lines on Enter, which would
            // let an unknown name pass the next time.
            EXPECT_EQ(combo("cbPosi")->count(), 3) << c.what << ": the list takes no new line";
            // A refused save keeps the screen as it was, so it is cleared by hand for the next
            // case.
            window->ClearAll();
        }
    }
    // A stored code shows its line's name in the typing field.
    ASSERT_TRUE(window->loadEmployee("0021"));
    EXPECT_EQ(combo("cbPosi")->currentText(), "과장");
}

TEST_F(TEmployeeFMTest, AStoredNumberIsAlwaysAskedAndNoChangesNothing)
{
    fillNew("0012", "홍길동");
    window->btnSaveClick();
    // Kept whole, so that the cancelled save is checked on all columns and not just on the two
    // edited below.
    const QString before = storedRow("0012");

    // The employee just loaded is asked about too.
    ASSERT_TRUE(window->loadEmployee("0012"));
    edit("edEmpName")->setText("김철수");
    amount("cedGibon")->setValue(won(3000000));
    // Queued before the save, since the question is asked and answered inside btnSaveClick.
    prompter.answer(false);
    window->btnSaveClick();
    EXPECT_EQ(prompter.captions(), QStringList{"덮어쓰기여부 문의"});
    // The question names the employee who would be lost, 홍길동 from the table, and not the name 김철수
    // typed over it.
    EXPECT_EQ(prompter.questions(),
              QStringList{"사원코드 0012번에는 홍길동사원이 존재합니다.\r덮어쓰시겠습니까?"});
    EXPECT_EQ(prompter.messages(), QStringList{"사용자에 의해 저장이 취소되었습니다."});
    EXPECT_EQ(storedRow("0012"), before);
    EXPECT_EQ(edit("edEmpName")->text(), "김철수");  // the screen keeps what was typed

    prompter.answer(true);
    window->btnSaveClick();
    // The record of the first save was not cleared, so two questions mean that the second save
    // asked exactly once more.
    EXPECT_EQ(prompter.questions().size(), 2);
    EXPECT_EQ(stored("0012", "EmpName").toString(), "김철수");
    EXPECT_EQ(Money::fromSql(stored("0012", "Gibon")), won(3000000));
}

TEST_F(TEmployeeFMTest, FamilyCountFromDependantsAndChildren)
{
    struct Case { int gong, child, fam; };
    // With 3 dependants, two children give a stored count of 4, while one child or none leaves it
    // at 3: the first child adds nothing.
    for (const Case &c : {Case{3, 2, 4}, Case{3, 1, 3}, Case{3, 0, 3}}) {
        fillNew("0020", "가족");
        amount("cedGoFamNo")->setValue(won(c.gong));
        amount("cedChildFamNo")->setValue(won(c.child));
        // The first pass inserts 0020 and asks nothing; the two later passes overwrite it and need
        // the yes.
        prompter.answer(true);
        window->btnSaveClick();
        EXPECT_EQ(stored("0020", "FamNo").toInt(), c.fam) << c.gong << "+" << c.child;
    }
    // The stored count shows only while the dependants are being entered.
    ASSERT_TRUE(window->loadEmployee("0020"));
    EXPECT_EQ(amount("cedFamNo")->intValue(), 3);
    EXPECT_FALSE(amount("cedFamNo")->isVisible());
    amount("cedGoFamNo")->setFocus();
    // Pending events are run after each change of focus, so that the window has shown or hidden
    // the count before it is looked at.
    QApplication::processEvents();
    EXPECT_TRUE(amount("cedFamNo")->isVisible());
    edit("edEmpName")->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(amount("cedFamNo")->isVisible());
}

TEST_F(TEmployeeFMTest, PayStepLineAndCodeBothWays)
{
    struct Case { int line; const char *code; };
    for (const Case &c : {Case{0, "00"}, Case{9, "09"}, Case{12, "12"}}) {
        fillNew("0030", "호봉");
        choose("cbJik", 1);  // paid by pay step
        ASSERT_TRUE(combo("cbHobong")->isEnabled());
        // Lines start at 0, so 31 of them cover the steps 0 to 30.
        ASSERT_EQ(combo("cbHobong")->count(), 31);
        choose("cbHobong", c.line);
        // Set after the step, because choosing a step can write the base pay, and the save refuses
        // an empty one.
        amount("cedGibon")->setValue(won(1500000));  // these steps have no base pay set
        prompter.answer(true);
        window->btnSaveClick();
        EXPECT_EQ(stored("0030", "HobongNo").toString(), c.code);
    }

    // Choosing step 07 takes its base pay and bonus; a stored "07" chooses line 7 on load
    // and leaves the stored amounts as they are.
    fillNew("0031", "칠호봉");
    choose("cbJik", 1);
    choose("cbHobong", 7);
    EXPECT_EQ(amount("cedGibon")->value(), won(1850000));
    EXPECT_EQ(amount("cedBonus")->value(), won(400));
    // Differs from the 1,850,000 of step 07 on purpose. If the load ran the same handler as a
    // choice, the amount read back would be the step's again.
    amount("cedGibon")->setValue(won(1900000));
    window->btnSaveClick();
    ASSERT_TRUE(window->loadEmployee("0031"));
    EXPECT_EQ(combo("cbHobong")->currentIndex(), 7);
    EXPECT_EQ(amount("cedGibon")->value(), won(1900000));

    // A job type not paid by step disables the list; the step chosen before is still saved.
    choose("cbHobong", 5);
    // The base pay is filled again after the change of step so that the save gets past its check.
    amount("cedGibon")->setValue(won(1500000));
    choose("cbJik", 0);
    EXPECT_FALSE(combo("cbHobong")->isEnabled());
    prompter.answer(true);
    window->btnSaveClick();
    EXPECT_EQ(stored("0031", "HobongNo").toString(), "05");
    EXPECT_EQ(stored("0031", "JikNo").toString(), "01");
}

TEST_F(TEmployeeFMTest, ChecksInOrderWithTheirFields)
{
    struct Case { std::function<void()> change; const char *message, *field; };
    // Each case spoils one field of a screen that is otherwise complete, so the message can come
    // from that field's check alone. A name made of a blank counts as missing, and index -1 stands
    // for no job type chosen.
    const Case cases[] = {
        {[this] { edit("edEmpName")->setText(" "); }, "사원이름을 입력해 주세요.", "edEmpName"},
        {[this] { edit("edEmpNo")->clear(); }, "사원번호를 입력해 주세요.", "edEmpNo"},
        {[this] { child<DateEdit>("dedIndate")->clear(); }, "입사일을 입력해 주세요.", "dedIndate"},
        {[this] { combo("cbJik")->setCurrentIndex(-1); }, "직종을 선택해 주세요.", "cbJik"},
        // The field shows "0" for no base pay: the value is what is checked.
        {[this] { amount("cedGibon")->setValue({}); }, "기본급을 입력하세요.", "cedGibon"},
        {[this] { amount("cedGoFamNo")->setValue({}); },
         "본인을 포함한 공제대상 가족수를 입력하세요.", "cedGoFamNo"},
    };
    for (const Case &c : cases) {
        prompter.clear();
        // The refused save left the screen standing, so this also repairs the field that the
        // previous case spoiled.
        fillNew("0040", "검사");
        c.change();
        window->btnSaveClick();
        EXPECT_EQ(prompter.messages(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(window->focusWidget()->objectName(), c.field);
        EXPECT_EQ(w.count("select count(*) from SaWon where EmpNo = '0040'"), 0);
    }
}

TEST_F(TEmployeeFMTest, ImpossibleOrHalfTypedDatesAreRefusedAtSaveInBothDateFields)
{
    // In order: month 13 with day 45, a half-typed month, 29 February in a year that is no leap
    // year, month 00, a half-typed day, and a date without its year.
    const char *const bad[] = {"2026-13-45", "2026-1 -  ", "2026-02-29", "2026-00-10",
                               "2026-11-3 ", "    -11-03"};
    // The entry date is tried first. fillNew gives it a good value again but leaves dedOutdate
    // alone, so in the other order the bad leaving date would still be there during the second
    // round.
    for (const char *field : {"dedIndate", "dedOutdate"}) {
        for (const char *date : bad) {
            prompter.clear();
            fillNew("0041", "날짜");
            child<DateEdit>(field)->setText(QString::fromLatin1(date));
            window->btnSaveClick();  // as F3 does, without leaving the field
            EXPECT_EQ(prompter.messages(), QStringList{"올바른 날짜를 입력해 주세요."})
                << field << " " << date;
            EXPECT_EQ(window->focusWidget()->objectName(), field) << date;
            EXPECT_EQ(w.count("select count(*) from SaWon where EmpNo = '0041'"), 0) << date;
        }
    }
    // A leap day that exists, and the leaving date left empty, are saved.
    prompter.clear();
    fillNew("0041", "날짜");
    child<DateEdit>("dedIndate")->setText("2024-02-29");
    // Needed because the last bad leaving date of the loop is still in the field.
    child<DateEdit>("dedOutdate")->clear();
    window->btnSaveClick();
    EXPECT_TRUE(prompter.all().isEmpty());
    EXPECT_EQ(stored("0041", "InDate").toString(), "2024-02-29");
    EXPECT_EQ(stored("0041", "OutDate").toString(), "    -  -  ");
}

TEST_F(TEmployeeFMTest, LeavingADateFieldWithABadDateSaysSoAndKeepsTheFocusThere)
{
    auto *out = child<DateEdit>("dedOutdate");
    out->setFocus();
    out->setText("2026-1 -  ");
    pressKey(out, Qt::Key_Return);  // Enter moves on, as everywhere
    // Lets any queued change of focus finish, so that the widget read next is where the operator
    // really ends up.
    QApplication::processEvents();
    EXPECT_EQ(prompter.messages(), QStringList{"올바른 날짜를 입력해 주세요."});
    EXPECT_EQ(window->focusWidget(), out);

    // The empty mask may be left.
    prompter.clear();
    out->clear();
    pressKey(out, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(prompter.all().isEmpty());
    EXPECT_NE(window->focusWidget(), out);
}

TEST_F(TEmployeeFMTest, AnEmployeeNumberWithPathCharactersIsRefusedAndNoFileLandsOutsidePic)
{
    // Typed: the characters that would lead out of the folder are not taken.
    auto *empNo = edit("edEmpNo");
    empNo->setFocus();
    // The first dot is taken; the second would make "..", so it is refused, as is the slash. The x
    // is then taken, which leaves ".x".
    typeText(empNo, "../x");
    EXPECT_EQ(empNo->text(), ".x");
    empNo->clear();
    typeText(empNo, "a\\b");
    EXPECT_EQ(empNo->text(), "ab");

    // Put in some other way (a paste past the field, an old record): refused at the save, with
    // a photo waiting to be written.
    const QString outside = QDir(w.dir.path()).filePath("x.jpg");
    // setText does not go through the checks made on typing, so these values reach the save. The
    // last two hold control characters, a tab and the code 1.
    for (const QString &bad : {QStringLiteral("../x"), QStringLiteral("a/b"),
                               QStringLiteral("..\\x"), QStringLiteral(".."),
                               QStringLiteral("a\tb"), QStringLiteral("a\x01")}) {
        prompter.clear();
        fillNew(bad, "경로");
        QImage image(40, 50, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        // Filled anew in each pass, because the window takes the picture out of the clipboard.
        QGuiApplication::clipboard()->setImage(image);
        window->PicFromClipboardClick();
        // Without a photo waiting to be written, finding no file afterwards would prove nothing.
        ASSERT_TRUE(window->picChanged()) << bad.toStdString();
        window->btnSaveClick();
        EXPECT_EQ(prompter.messages(),
                  QStringList{"사원번호에는 / \\ .. 와 제어문자를 쓸 수 없습니다."})
            << bad.toStdString();
        EXPECT_EQ(window->focusWidget(), empNo);
        EXPECT_EQ(w.count("select count(*) from SaWon"), 0) << bad.toStdString();
        // From the pic folder the number ../x would lead to pic/../x.jpg, which is x.jpg in the
        // test's own folder.
        EXPECT_FALSE(QFile::exists(outside));
        EXPECT_TRUE(QDir(w.dir.path()).entryList({"*.jpg"}, QDir::Files).isEmpty());
    }
}

TEST_F(TEmployeeFMTest, CountsStopAtTwentyAndAmountsAtWhatTheMoneyTypeHolds)
{
    for (const char *name : {"cedGoFamNo", "cedChildFamNo"}) {
        CurrencyEdit *count = amount(name);
        count->setFocus();
        // Selected first, so that the digits replace the value already there instead of being
        // added to it.
        count->selectAll();
        // The first 9 is within the limit, and the second would make 99, so it is refused and 9
        // stays. In the same way 21 stops at 2, while 20 is taken whole.
        typeText(count, "99");
        EXPECT_EQ(count->intValue(), 9) << name;
        count->selectAll();
        typeText(count, "21");
        EXPECT_EQ(count->intValue(), 2) << name;
        count->selectAll();
        typeText(count, "20");
        EXPECT_EQ(count->intValue(), 20) << name;
    }
    CurrencyEdit *gibon = amount("cedGibon");
    gibon->setFocus();
    gibon->selectAll();
    // Twenty digits are typed and the first fifteen are kept.
    typeText(gibon, "12345678901234567890");
    EXPECT_EQ(gibon->value(), Money::won(123456789012345));  // the sixteenth digit is refused

    // A count stored past the limit before (FamNo 197) is not saved again as it is.
    fillNew("0042", "가족");
    // setValue passes the limit that holds for typing, so the save needs its own check of the
    // count.
    amount("cedGoFamNo")->setValue(won(99));
    prompter.clear();
    window->btnSaveClick();
    EXPECT_EQ(prompter.messages(), QStringList{"가족수는 0 ~ 20 명까지 입력할 수 있습니다."});
    EXPECT_EQ(window->focusWidget(), amount("cedGoFamNo"));
    EXPECT_EQ(w.count("select count(*) from SaWon where EmpNo = '0042'"), 0);
}

TEST_F(TEmployeeFMTest, TextsAreCutAtEntryToTheWidthOfTheirColumns)
{
    auto *addr = edit("edAddr1");
    addr->setFocus();
    // This character takes three bytes in UTF-8, so a result of 50 shows that the width is counted
    // in characters and not in bytes.
    typeText(addr, QString(60, QChar(0xC11C)));  // "서" sixty times
    EXPECT_EQ(addr->text().size(), 50);
    fillNew("0043", "주소");
    window->btnSaveClick();
    EXPECT_EQ(stored("0043", "Addr1").toString().size(), 50);
    // For the other text fields the limit is read from the widget instead of being typed out.
    const QList<QPair<const char *, int>> widths = {
        {"edEmpName", 20}, {"edEmpNo", 4},    {"edAddr2", 50},    {"edTel", 14},
        {"edHandNo", 14},  {"edLastEdu", 20}, {"edBankName", 20}, {"edBankNo", 20}};
    for (const auto &[name, width] : widths)
        EXPECT_EQ(edit(name)->maxLength(), width) << name;
}

TEST_F(TEmployeeFMTest, APhotoReadFor0012IsSavedAsPic0012AndLeftAloneWhenNotChanged)
{
    fillNew("0012", "사진");
    const QString file = pictureFile("portrait.png");
    // Set up beforehand, because PicFromFileClick does not return until its dialog has closed. The
    // box is found by the name it has in Qt's own file dialog, so a native dialog would not do
    // here.
    modal.script("QFileDialog", [&](QDialog &d) {
        // Typed into the dialog's file name box, as the operator would.
        d.findChild<QLineEdit *>("fileNameEdit")->setText(file);
        return int(QDialog::Accepted);
    });
    window->PicFromFileClick();
    EXPECT_TRUE(window->picChanged());
    EXPECT_FALSE(window->picture().isNull());
    // The folder of the chosen file is remembered as the place where the next search starts.
    EXPECT_EQ(w.dm->iniReadStr("Picture", "InitDir", ""), w.dir.path());
    window->btnSaveClick();
    EXPECT_TRUE(QFile::exists(picPath("0012")));
    EXPECT_EQ(stored("0012", "Picture").toString(), "pic/0012.jpg");
    EXPECT_FALSE(QImage(picPath("0012")).isNull());

    // Loaded, the photo shows; saved untouched, neither the file nor Picture is written.
    ASSERT_TRUE(window->loadEmployee("0012"));
    EXPECT_FALSE(window->picture().isNull());
    // Filling the box from a stored photo must not count as a change, or each save would write the
    // file again.
    EXPECT_FALSE(window->picChanged());
    // With the file gone, a save that wrote the photo would show itself by bringing it back.
    ASSERT_TRUE(QFile::remove(picPath("0012")));
    prompter.answer(true);
    window->btnSaveClick();
    EXPECT_FALSE(QFile::exists(picPath("0012")));
    EXPECT_EQ(stored("0012", "Picture").toString(), "pic/0012.jpg");
}

TEST_F(TEmployeeFMTest, PhotoFromTheClipboardAndDeleted)
{
    fillNew("0013", "클립");
    QImage image(40, 50, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QGuiApplication::clipboard()->setImage(image);
    window->PicFromClipboardClick();
    EXPECT_TRUE(window->picChanged());
    EXPECT_EQ(window->picture().size(), QSize(40, 50));
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());  // taken out of the clipboard

    // The first call emptied the clipboard, so this one finds nothing. It reports that and keeps
    // the picture already taken.
    window->PicFromClipboardClick();
    EXPECT_EQ(prompter.messages(),
              QStringList{"올바른 이미지 형식이 아니거나, 아무런 내용이 없습니다."});
    EXPECT_FALSE(window->picture().isNull());

    window->btnSaveClick();
    EXPECT_EQ(stored("0013", "Picture").toString(), "pic/0013.jpg");
    ASSERT_TRUE(window->loadEmployee("0013"));
    window->PicDeleteClick();
    // Queued after PicDeleteClick, so the yes is there for the overwrite question of the save. The
    // column is emptied by that save.
    prompter.answer(true);
    window->btnSaveClick();
    EXPECT_EQ(stored("0013", "Picture").toString(), "");
    EXPECT_TRUE(QFile::exists(picPath("0013")));  // no file is deleted
}

TEST_F(TEmployeeFMTest, PhotoCommandsNeedAnEmployeeAndAPicture)
{
    window->PicFromFileClick();
    EXPECT_EQ(prompter.messages(), QStringList{"사원을 먼저 산택하세요."});
    EXPECT_TRUE(modal.opened().isEmpty());
    window->PicFromClipboardClick();  // without a number nothing happens
    EXPECT_EQ(prompter.messages().size(), 1);

    // A typed number is enough for the photo commands; 0014 is not stored in SaWon.
    edit("edEmpNo")->setText("0014");
    const QString notAPicture = w.dir.filePath("note.txt");
    QFile f(notAPicture);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    // Called directly, past the dialog, since it is the reading of the file that is tested here.
    window->loadPictureFile(notAPicture);
    EXPECT_EQ(prompter.messages().last(),
              "선택하신 파일 " + notAPicture + "은 올바른 이미지 파일이 아닙니다.\r");
    EXPECT_FALSE(window->picChanged());
}

TEST_F(TEmployeeFMTest, LoadingAnEmployeeWithoutAPhotoEmptiesTheBox)
{
    fillNew("0012", "사진");
    window->loadPictureFile(pictureFile("a.png"));
    window->btnSaveClick();
    // Works only because the save has cleared the screen: fillNew does not remove a photo, and
    // 0015 would otherwise get the one of 0012.
    fillNew("0015", "무사진");
    window->btnSaveClick();
    ASSERT_TRUE(window->loadEmployee("0012"));
    EXPECT_FALSE(window->picture().isNull());
    ASSERT_TRUE(window->loadEmployee("0015"));
    EXPECT_TRUE(window->picture().isNull());
    // The picture held by the window and the one shown in the label are checked separately.
    EXPECT_TRUE(child<QLabel>("Image1")->pixmap().isNull());
}

TEST_F(TEmployeeFMTest, DeleteLeavesAttendanceAndPayRows)
{
    fillNew("0012", "홍길동");
    window->btnSaveClick();
    // Written by SQL as rows of other parts of the program that carry this employee number. They
    // are history and have to outlive the employee's own row.
    w.dm->qryExec("insert into GunTae (GTDate, EmpNo, EmpName) values ('2025-03-04', '0012', '홍길동')");
    w.dm->qryExec("insert into Pay (PayMonth, EmpNo, Gibon) values ('2025-03', '0012', 2100000)");

    // The save has cleared the number, so this meets the empty field first; 0099 below is a number
    // that nobody has.
    window->btnDelClick();
    EXPECT_EQ(prompter.messages(), QStringList{"사원코드를 먼저 입력하세요."});
    edit("edEmpNo")->setText("0099");
    window->btnDelClick();
    EXPECT_EQ(prompter.messages().last(), "해당하는 사원을 찾을수가 없습니다.");

    ASSERT_TRUE(window->loadEmployee("0012"));
    prompter.answer(false);
    window->btnDelClick();
    EXPECT_EQ(w.count("select count(*) from SaWon where EmpNo = '0012'"), 1);
    prompter.answer(true);
    window->btnDelClick();
    EXPECT_EQ(prompter.captions().last(), "삭제 여부");
    EXPECT_EQ(prompter.questions().last(), "사원 기록을 삭제하시겠습니까?");
    EXPECT_EQ(w.count("select count(*) from SaWon where EmpNo = '0012'"), 0);
    EXPECT_EQ(w.count("select count(*) from GunTae where EmpNo = '0012'"), 1);
    EXPECT_EQ(w.count("select count(*) from Pay where EmpNo = '0012'"), 1);
    EXPECT_EQ(edit("edEmpNo")->text(), "");
}

TEST_F(TEmployeeFMTest, ItemsFromTheEmployeeOrFromTheJobType)
{
    const auto &allowances = w.dm->caches().AllowanceCache;
    fillNew("0050", "항목");
    ASSERT_EQ(child<CheckList>("clbSu")->count(), allowances.size());
    child<CheckList>("clbSu")->setChecked(0, true);
    window->btnSaveClick();
    EXPECT_EQ(stored("0050", allowances.codeAt(0)).toString(), "1");
    ASSERT_TRUE(window->loadEmployee("0050"));
    EXPECT_TRUE(child<CheckList>("clbSu")->checked(0));

    // The job type's defaults: items N02 and G01, bonus 300% only while "상여금도 함께" is ticked.
    choose("cbJik", 1);
    child<QCheckBox>("cbBonus")->setChecked(false);
    window->btnReadJikSuGongClick();
    // indexOf finds the first ticked line, so a tick left over from the employee above N02 would
    // make this fail.
    EXPECT_EQ(child<CheckList>("clbSu")->checkedStates().indexOf(true), allowances.indexOf("N02"));
    EXPECT_TRUE(child<CheckList>("clbGong")->checked(0));
    EXPECT_EQ(amount("cedBonus")->value(), Money());
    child<QCheckBox>("cbBonus")->setChecked(true);
    window->btnReadJikSuGongClick();
    EXPECT_EQ(amount("cedBonus")->value(), won(300));

    // Cleared, the lists have no lines and the option is ticked again.
    child<QCheckBox>("cbBonus")->setChecked(false);
    window->btnInitClick();
    EXPECT_EQ(child<CheckList>("clbSu")->count(), 0);
    EXPECT_TRUE(child<QCheckBox>("cbBonus")->isChecked());
    // btnInitClick keeps the number and empties the rest, unlike the clearing after a save, which
    // takes the number too.
    EXPECT_EQ(edit("edEmpNo")->text(), "0050");
    EXPECT_EQ(combo("cbJik")->currentIndex(), -1);
    // The job type was cleared as well, so there is nothing to take the defaults from.
    window->btnReadJikSuGongClick();
    EXPECT_EQ(prompter.messages().last(), "먼저 직종을 선택해 주세요.");
}

// Item flags that cannot be read are not shown unticked for a save to write as zeros: the
// window says so and keeps Save and Delete disabled until an employee loads whole.
TEST_F(TEmployeeFMTest, UnreadItemFlagsCannotBeSavedAsZeros)
{
    fillNew("0050", "항목");
    child<CheckList>("clbSu")->setChecked(0, true);
    window->btnSaveClick();
    const QString before = storedRow("0050");
    prompter.clear();

    // Renaming the table makes the window's read of the item flags fail while SaWon itself stays
    // readable.
    w.dm->qryExec("alter table JikJong rename to Unreadable");
    window->loadEmployee("0050");
    ASSERT_EQ(prompter.messages().size(), 1) << prompter.all().join(" / ").toStdString();
    EXPECT_TRUE(prompter.messages().first().startsWith(
        "사원의 급여항목 선택을 읽을 수 없습니다. 저장할 수 없습니다.\r"))
        << prompter.messages().first().toStdString();
    EXPECT_FALSE(child<QPushButton>("btnSave")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("btnDel")->isEnabled());

    // Two answers of yes are waiting, so that a save or delete which did get as far as its
    // question would go through and show up in the row.
    prompter.answer(true);
    prompter.answer(true);
    // Calling the slots and sending the keys goes past the disabled buttons, so the handlers must
    // refuse by themselves.
    window->btnSaveClick();
    pressKeyIn(window.get(), Qt::Key_F3);
    window->btnDelClick();
    pressKeyIn(window.get(), Qt::Key_F5);
    EXPECT_EQ(prompter.all().size(), 1) << prompter.all().join(" / ").toStdString();
    w.dm->qryExec("alter table Unreadable rename to JikJong");
    EXPECT_EQ(storedRow("0050"), before);

    // Loaded whole again, the flags show and the row can be saved.
    ASSERT_TRUE(window->loadEmployee("0050"));
    EXPECT_TRUE(child<CheckList>("clbSu")->checked(0));
    EXPECT_TRUE(child<QPushButton>("btnSave")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("btnDel")->isEnabled());
}

TEST_F(TEmployeeFMTest, ACodeNoLongerListedShowsNoChoiceAndIsSavedEmpty)
{
    // Inserted by SQL, because the window offers only listed departments and could not produce the
    // code 77.
    w.dm->qryExec("insert into SaWon (EmpNo, EmpName, JikNo, DeptNo, InDate, GongFamNo) "
                  "values ('0060', '부서없음', '01', '77', '2020-01-01', 1)");
    ASSERT_TRUE(window->loadEmployee("0060"));
    EXPECT_EQ(combo("cbDept")->currentIndex(), -1);
    EXPECT_EQ(combo("cbPosi")->currentIndex(), -1);
    // The inserted row has no base pay, and the save would stop there before reaching the
    // department.
    amount("cedGibon")->setValue(won(1));
    prompter.answer(true);
    window->btnSaveClick();
    EXPECT_EQ(stored("0060", "DeptNo").toString(), "");
}

TEST_F(TEmployeeFMTest, TheNameButtonLoadsTheOnlyEmployeeOfThatName)
{
    fillNew("0012", "홍길동");
    window->btnSaveClick();
    edit("edEmpName")->setText("홍길동");
    window->btnEmpNameClick();
    // The save emptied the screen, so the number and the date can only have come from the load.
    EXPECT_EQ(edit("edEmpNo")->text(), "0012");
    EXPECT_EQ(child<DateEdit>("dedIndate")->text(), "2024-03-01");
    EXPECT_EQ(window->focusWidget(), child<QWidget>("medJumin"));
}

TEST_F(TEmployeeFMTest, PremiumButtonsOpenThePremiumWindowIntoTheirBox)
{
    window->btnChKukClick(InsuKind::Go);
    EXPECT_EQ(prompter.messages(), QStringList{"먼저 사원을 선택해 주세요."});
    EXPECT_EQ(window->focusWidget(), edit("edEmpName"));
    EXPECT_TRUE(modal.opened().isEmpty());

    fillNew("0012", "홍길동");
    window->btnSaveClick();
    // This pay row is the one the average is taken from, and it fixes the premium expected at the
    // end.
    w.dm->qryExec("insert into Pay (PayMonth, EmpNo, Gibon) values ('2025-03', '0012', 2000000)");
    // Spelling out std::pair on the first entry gives the list its type; the other entries follow
    // it.
    for (const auto &[key, value] : {std::pair{"MinWonKuk", "250000"}, {"MaxWonKuk", "3980000"},
                                     {"MinWonGun", "280000"}, {"MaxWonGun", "78100000"}})
        w.dm->iniWriteStr("SetCompany", key, value);
    ASSERT_TRUE(window->loadEmployee("0012"));
    QString title;
    // Runs while the click below is still in progress. The cast relies on the script being
    // registered under the class name TfrmInsu. The average is fetched first because the
    // calculation works from it.
    modal.script("TfrmInsu", [&](QDialog &d) {
        auto &insu = static_cast<TfrmInsu &>(d);
        title = insu.windowTitle();
        insu.btnGetAvgClick();
        insu.btnCalcClick();
        return insu.result();
    });
    prompter.answer(true);
    // The real button is pressed, so its connection to the right kind of insurance is tested; the
    // title caught in the script confirms it.
    child<QPushButton>("btnChGo")->click();
    EXPECT_EQ(title, "고용보험 보험료 재갱신");
    EXPECT_EQ(amount("cedGo")->value(), won(13000));  // 2,000,000 x 0.65%
    EXPECT_EQ(Money::fromSql(stored("0012", "LawGo")), Money());  // only a save stores it
}

TEST_F(TEmployeeFMTest, KeysOfTheWindowAndThePostCodeField)
{
    fillNew("0070", "건반");
    // The post code keeps its own keys: Enter goes on to the address, F3 does not save there.
    child<MaskedEdit>("edPost")->setFocus();
    pressKeyIn(window.get(), Qt::Key_F3);
    EXPECT_EQ(w.count("select count(*) from SaWon where EmpNo = '0070'"), 0);
    pressKeyIn(window.get(), Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), edit("edAddr1"));
    pressKeyIn(window.get(), Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), edit("edAddr2"));
    // The same key that did nothing in the post code now saves, which shows that the screen was
    // complete all along and the field alone held it back.
    pressKeyIn(window.get(), Qt::Key_F3);
    EXPECT_EQ(w.count("select count(*) from SaWon where EmpNo = '0070'"), 1);
}

}  // namespace
