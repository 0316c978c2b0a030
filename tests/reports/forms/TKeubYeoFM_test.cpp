/*
 * Tests the payslip window and its three outputs: the preview, an Excel workbook and a set of JPG
 * pictures. Each fixture stores pay for three employees in 2013-03, scripts the preview to record
 * the employee number of each page, and opens the window with a hook in place of the desktop's
 * file opener. Tests set the month, range or layout, start an output and then compare previews,
 * the files in the program folder, the opened addresses and the messages in prompter. Save and
 * print dialogs are scripted by the tests that need them, before the click that opens them.
 */
#include "reports/forms/TKeubYeoFM.h"

#include "ui/Session.h"
#include "reports/PayslipWorkplace.h"
#include "reports/ReportChecks.h"
#include "reports/PayslipWorkbook.h"
#include "reports/XlsxReader.h"
#include "reports/forms/TReportPreview.h"
#include "ui/KeyPress.h"
#include "ui/KoreanFont.h"
#include "ui/MaskedEdit.h"
#include "ui/ModalRunner.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"
#include "app/forms/ProgramWindows.h"

#include <QDate>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

class TKeubYeoFMTest : public ::testing::Test {
protected:
    PayslipWorkplace w{5, 3};
    ScriptedPrompter prompter;
    ScriptedModalRunner modal;
    Session session;
    const OtherWindows windows = programWindows();
    WindowContext ctx{*w.dm, prompter, modal, session, w.folder.program(), windows};
    std::unique_ptr<TKeubYeoFM> win;
    // What each preview showed: the employee numbers of its pages and the first title.
    QList<QStringList> previews;
    // Overwritten by each preview, so it belongs to the last one.
    QString title;

    static void SetUpTestSuite() { applyKoreanFont(*qApp); }

    void SetUp() override
    {
        // Stored as 0003, 0001, 0002, so pages in number order show that the window sorts them.
        for (const char *no : {"0003", "0001", "0002"})
            w.addPay("2013-03", no, QStringLiteral("사원") + no);
        // Employee 0001 is left out, yet gets a payslip, so the pay rows alone decide who is
        // printed. The names differ from the 사원… names in the pay rows on purpose of lookup: 이영희
        // is what the name fields search for, 사원0002 is what the sheets are called.
        w.dm->qryExec("insert into SaWon (EmpNo, EmpName, InDate, OutDate) values "
                      "('0002', '이영희', '2000-01-01', '    -  -  '), "
                      "('0003', '박철수', '2000-01-01', '    -  -  ')");
        modal.script("TReportPreview", [this](QDialog &d) {
            const Report &r = static_cast<TReportPreview &>(d).report();
            expectTextFits(r);
            QStringList numbers;
            // Expects one page per employee, each with its own number field.
            for (const ReportPage &p : r.pages)
                numbers << p.find("qEmpNo")->text;
            previews << numbers;
            title = r.pages.first().find("TitleQrLB")->text;
            return int(QDialog::Rejected);
        });
        open();
    }

    // Workbooks the window handed to the desktop to open.
    QList<QUrl> opened;
    // Read by the hook at each call, so a test can change it while the window is open.
    bool desktopOpens = true;

    void open()
    {
        win = std::make_unique<TKeubYeoFM>(ctx);
        // Set before the window is shown, so no test starts a real program. The result tells the
        // window whether the file could be opened.
        win->openFile = [this](const QUrl &url) {
            opened << url;
            return desktopOpens;
        };
        win->show();
        win->activateWindow();
        QApplication::processEvents();
    }
};

TEST_F(TKeubYeoFMTest, OpensWithEveryButtonReady)
{
    EXPECT_EQ(win->windowTitle(), "급여 명세표");
    EXPECT_EQ(win->focusWidget(), win->MonthEdit);
    EXPECT_TRUE(win->BtnPicture->isEnabled());
    EXPECT_TRUE(win->btnExcel->isEnabled());
    EXPECT_TRUE(win->PrintBtn->isEnabled());
    EXPECT_FALSE(win->PlDisplay->isVisible());
    EXPECT_TRUE(win->StartEdit->isReadOnly());
}

// The month offered is the latest one calculated, so its payslips are one key away; with no
// month calculated, or none that reads as a month, it is the current month.
TEST_F(TKeubYeoFMTest, OffersTheMonthLastCalculatedOrElseTheCurrentOne)
{
    // Nothing has been typed, so this is the month the window offers by itself.
    EXPECT_EQ(win->MonthEdit->text(), "2013-03");
    win->PrintBtnClick();
    EXPECT_EQ(previews, QList<QStringList>({{"0001", "0002", "0003"}}));

    const QString thisMonth = QDate::currentDate().toString("yyyy-MM");
    struct Case {
        const char *what;
        std::function<void()> change;
        QString offered;
    };
    // The cases build on one another and must stay in this order. The third turns 2014-01 into
    // 2014-13, which is then the latest month as text; the window falls back to the current month
    // and not to the valid 2013-03.
    const Case cases[] = {
        {"a later month", [this] { w.addPay("2014-01", "0001", "사원0001"); }, "2014-01"},
        {"an earlier month too", [this] { w.addPay("2012-12", "0001", "사원0001"); }, "2014-01"},
        {"no month that reads as one",
         [this] { w.dm->qryExec("update Pay set PayMonth = '2014-13' where PayMonth = '2014-01'"); },
         thisMonth},
        {"no rows", [this] { w.dm->qryExec("delete from Pay"); }, thisMonth},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // Opened afresh because the change to the table has to be there when the window picks its
        // month.
        open();
        EXPECT_EQ(win->MonthEdit->text(), c.offered);
        EXPECT_EQ(win->focusWidget(), win->MonthEdit);
    }
    EXPECT_TRUE(prompter.all().isEmpty());
}

TEST_F(TKeubYeoFMTest, EveryMessageOfTheSelection)
{
    struct Case {
        const char *month;
        const char *message;  // "" for none
    };
    const Case cases[] = {
        {"", "해당하는 월을 입력하세요"},
        {"2013-", ""},                                  // month part blank: silently nothing
        {"2013-04", "등록된 자료가 없습니다."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.month);
        prompter.clear();
        win->PrintBtn->setFocus();
        // The messages are compared as whole lists, so a second message after the first would fail
        // as well.
        win->MonthEdit->setText(QString::fromUtf8(c.month));
        win->PrintBtnClick();
        EXPECT_EQ(prompter.messages(),
                  *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
    }
    EXPECT_TRUE(previews.isEmpty());
    // The empty month takes the focus back.
    prompter.clear();
    win->PrintBtn->setFocus();
    win->MonthEdit->setText("");
    win->PrintBtnClick();
    EXPECT_EQ(win->focusWidget(), win->MonthEdit);
}

TEST_F(TKeubYeoFMTest, PreviewsTheMonthTypedWithOneDigitInNumberOrder)
{
    win->MonthEdit->setText("2013-3");
    win->PrintBtnClick();
    EXPECT_TRUE(prompter.all().isEmpty());
    // The complete list of dialogs, so a picker or a question along the way would be noticed.
    EXPECT_EQ(modal.opened(), QStringList({"TReportPreview"}));
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews.first(), QStringList({"0001", "0002", "0003"}));
    EXPECT_EQ(title, "2013년 3월 급여 지급 명세서");
}

TEST_F(TKeubYeoFMTest, PickedNumbersBoundTheRange)
{
    // A unique name is chosen without showing the picker.
    win->Name1Edit->setText("이영희");
    // The argument selects the end of the range: false takes the name from Name1Edit and fills
    // StartEdit, true takes it from Name2Edit and fills EndEdit.
    win->StartBtnClick(false);
    EXPECT_EQ(win->StartEdit->text(), "0002");
    win->MonthEdit->setText("2013-03");
    win->PrintBtnClick();
    win->Name2Edit->setText("이영희");
    win->StartBtnClick(true);
    EXPECT_EQ(win->EndEdit->text(), "0002");
    EXPECT_EQ(win->focusWidget(), win->MonthEdit);
    win->PrintBtnClick();
    // Both bounds are inclusive and an empty one is open: 0002 with no end gives 0002 and 0003,
    // and 0002 to 0002 gives a single page.
    EXPECT_EQ(previews, QList<QStringList>({{"0002", "0003"}, {"0002"}}));
    EXPECT_TRUE(modal.opened().count("TfrmEmp") == 0);
}

TEST_F(TKeubYeoFMTest, EnterInANameFieldMovesOnWithoutTypingOrPicking)
{
    for (auto [name, button] : {std::pair{win->Name1Edit, win->StartBtn},
                                std::pair{win->Name2Edit, win->EndBtn}}) {
        name->setFocus();
        name->setText("이영희");
        pressKey(name, Qt::Key_Return);
        EXPECT_EQ(win->focusWidget(), button) << name->objectName().toStdString();
        EXPECT_EQ(name->text(), "이영희");
        // Enter on the focused "..." moves on too; only a click opens the picker.
        pressKey(button, Qt::Key_Return);
        EXPECT_NE(win->focusWidget(), button) << name->objectName().toStdString();
    }
    // 이영희 is unique and would have been found at once, so the empty numbers show that Enter did
    // not start a lookup.
    EXPECT_EQ(win->StartEdit->text(), "");
    EXPECT_EQ(win->EndEdit->text(), "");
    EXPECT_TRUE(modal.opened().isEmpty());
}

// The save dialog answers with file, or is cancelled when file is empty.
void chooseFile(ScriptedModalRunner &modal, const QString &file)
{
    // The name is captured by value because the script runs only when the dialog opens, after this
    // function has returned. The script stays registered, so a later export is answered with the
    // same file.
    modal.script("QFileDialog", [file](QDialog &d) {
        if (file.isEmpty())
            return int(QDialog::Rejected);
        // Typed into the dialog's file name box, as the operator would.
        auto *name = d.findChild<QLineEdit *>("fileNameEdit");
        // An ASSERT cannot be used in a lambda that returns a value, so the null case is reported
        // here and left by the return below.
        EXPECT_NE(name, nullptr);
        if (!name)
            return int(QDialog::Rejected);
        name->setText(file);
        return int(QDialog::Accepted);
    });
}

// A missing file and an empty one both give an empty array. Comparing before and after therefore
// also works for a file that must not come into being, but a test that needs the file to exist has
// to check for content.
QByteArray contents(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The legal payslip unless the classic one is picked; the preview, the workbook and the
// pictures all follow the choice.
TEST_F(TKeubYeoFMTest, LayoutChoiceDrivesPreviewWorkbookAndPictures)
{
    EXPECT_TRUE(win->rbLegal->isChecked());
    EXPECT_FALSE(win->rbClassic->isChecked());
    // Tells the layouts apart: the legal page has the field and shows 기록 없음 for these rows, while
    // the classic page has no such field.
    QStringList payDates;  // per preview: the first page's pay date field, or "none"
    modal.script("TReportPreview", [&](QDialog &d) {
        const Report &r = static_cast<TReportPreview &>(d).report();
        expectTextFits(r);
        const ReportElement *e = r.pages.first().find("PayDate");
        payDates << (e ? e->text : QStringLiteral("none"));
        return int(QDialog::Rejected);
    });
    const QString folder = w.folder.program() + "JPG";
    // The name is made of the two-digit year, the month and a page number of five digits: 2013-03,
    // page 1 gives PAY1303_00001.
    const QString picture = folder + "/PAY1303_00001.JPG";
    QList<QByteArray> pictures;
    win->MonthEdit->setText("2013-03");
    // The preview, workbook and picture are made anew for each layout, with only the radio button
    // changed in between.
    for (QRadioButton *choice : {win->rbLegal, win->rbClassic}) {
        SCOPED_TRACE(choice->text().toStdString());
        choice->setChecked(true);
        win->PrintBtnClick();
        // Named after the radio button, so the second round does not meet the first round's
        // workbook and no question about replacing it comes up.
        const QString file = w.folder.program() + choice->objectName() + ".xlsx";
        chooseFile(modal, file);
        win->btnExcelClick();
        EXPECT_EQ(XlsxReader(file).cells(0).value("A33").value,
                  choice == win->rbLegal ? "귀속연월" : "");
        // Needed in the second round, where the pictures of the first are still in the folder and
        // the window asks before replacing them.
        prompter.answer(true);
        win->BtnPictureClick();
        // Read at once, because both layouts write to the same picture name and the second round
        // replaces the first.
        pictures << contents(picture);
    }
    EXPECT_EQ(win->payslipLayout(), PayslipLayout::Classic);
    EXPECT_EQ(payDates, QStringList({"기록 없음", "none"}));
    ASSERT_EQ(pictures.size(), 2);
    EXPECT_FALSE(pictures.first().isEmpty());
    // Different bytes under the same name show that the picture was drawn again in the other
    // layout.
    EXPECT_NE(pictures.first(), pictures.last());
}

TEST_F(TKeubYeoFMTest, WorkbookGoesToTheChosenFileAndIsOpened)
{
    const QString file = w.folder.program() + "명세서.xlsx";
    chooseFile(modal, file);
    // The panel stands, placed, while the bar counts the sheets.
    QList<int> progress;
    // valueChanged is sent only when the value really changes, so the list holds each step once.
    QObject::connect(win->ProgressBar1, &QProgressBar::valueChanged, win.get(), [&](int v) {
        progress << v;
        if (v == 0)  // set before the panel shows, and when it is put away
            return;
        EXPECT_TRUE(win->PlDisplay->isVisible());
        EXPECT_GT(win->PlDisplay->height(), 0);
    });
    win->MonthEdit->setText("2013-3");
    win->btnExcelClick();
    // Zero at the start, one step for each of the three sheets, and zero again when the panel is
    // put away.
    EXPECT_EQ(progress, QList<int>({0, 1, 2, 3, 0}));
    EXPECT_TRUE(prompter.all().isEmpty()) << prompter.all().join(" / ").toStdString();
    EXPECT_EQ(opened, QList<QUrl>({QUrl::fromLocalFile(file)}));
    // The name comes from the pay row, with the number behind it to keep the sheets apart.
    EXPECT_EQ(XlsxReader(file).sheetNames(),
              QStringList({"사원0001(0001)", "사원0002(0002)", "사원0003(0003)"}));
    EXPECT_FALSE(win->PlDisplay->isVisible());

    // The workbook written is replaced only when the operator says so.
    const QByteArray written = contents(file);
    // The dialog script still answers with the same file, but no answer to the question has been
    // prepared, which counts as no; the bytes must then be unchanged.
    win->btnExcelClick();
    EXPECT_EQ(prompter.questions(), QStringList({file + " 파일이 이미 있습니다.\r바꾸시겠습니까?"}));
    EXPECT_EQ(prompter.defaultNo(), QList<bool>({true}));
    EXPECT_EQ(contents(file), written);
    prompter.answer(true);
    // From here the hook reports failure. The workbook is still saved, so the message has to say
    // where it is.
    desktopOpens = false;
    win->btnExcelClick();
    EXPECT_TRUE(isOwnWorkbook(file));
    // With no program to open it, the operator is told where it is.
    EXPECT_EQ(prompter.messages(),
              QStringList({file + "에 저장하였습니다.\r이 파일을 열 프로그램을 찾지 못해 열지 않았습니다."}));
    // Three exports but two attempts to open: the one refused at the question never got that far.
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(TKeubYeoFMTest, WorkbookRefusalsAndFailuresAreTold)
{
    // The database's place in the data folder (on the server no file is there, and none may be
    // written there either).
    const QString database = w.folder.data() + "ZEZE.MDB";
    // Gives the "a folder" case a directory that really exists under the chosen name.
    ASSERT_TRUE(QDir().mkpath(w.folder.program() + "pic"));
    const QByteArray before = contents(database);
    // The first three refusals start with the chosen path and a reason. The missing folder is
    // found out only while writing, so its message opens with the general conversion error and
    // names the path after it.
    const struct {
        const char *what;
        QString file;
        QString message;  // the start of it; "" for none
    } cases[] = {
        {"cancelled", "", ""},
        {"the database", database, database + ": 사업장의 자료 폴더"},
        {"the settings", w.folder.program() + "telva.ini", w.folder.program() + "telva.ini: 사업장의 설정 파일"},
        {"a folder", w.folder.program() + "pic", w.folder.program() + "pic: 폴더입니다."},
        {"no such folder", w.folder.program() + "없음/a.xlsx",
         "자료를 엑셀로 변환 중 오류가 발생하였습니다.\r엑셀 파일을 만들 수 없습니다: " +
             w.folder.program() + "없음/a.xlsx\r폴더가 없습니다."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        prompter.clear();
        // Scripted again for each case, replacing the answer of the case before.
        chooseFile(modal, c.file);
        win->MonthEdit->setText("2013-03");
        win->btnExcelClick();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join(" / ").toStdString();
        } else {
            ASSERT_EQ(prompter.messages().size(), 1);
            EXPECT_TRUE(prompter.messages().first().startsWith(c.message))
                << prompter.messages().first().toStdString();
        }
        // A protected name or a folder is refused outright; the operator is not offered the choice
        // of replacing it.
        EXPECT_TRUE(prompter.questions().isEmpty());
        EXPECT_FALSE(win->PlDisplay->isVisible());
    }
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(contents(database), before);
    // Without rows there is no dialog at all.
    modal.script("QFileDialog", [](QDialog &) -> int {
        // Reached only if the dialog opens, so the test passes by never running this. It shows
        // that the rows are looked up before a file is asked for.
        ADD_FAILURE() << "no file is asked for when nothing is selected";
        return QDialog::Rejected;
    });
    prompter.clear();
    win->MonthEdit->setText("2013-04");
    win->btnExcelClick();
    EXPECT_EQ(prompter.messages(), QStringList({"등록된 자료가 없습니다."}));
}

TEST_F(TKeubYeoFMTest, PicturesReplaceTheMonthsSetWhenTheOperatorAgrees)
{
    const QString folder = w.folder.program() + "JPG";
    // The messages show the folder in the platform's own notation, so the expected text is built
    // the same way.
    const QString shown = QDir::toNativeSeparators(QDir::cleanPath(folder));
    // Lists the folder anew at each call and sorted by name, so the results can be compared as
    // whole lists.
    auto files = [&] { return QDir(folder).entryList(QDir::Files, QDir::Name); };

    win->MonthEdit->setText("2013-3");
    win->BtnPictureClick();
    EXPECT_EQ(prompter.messages(), QStringList({shown + " 폴더에 저장되었습니다. (그림 3장)"}));
    EXPECT_EQ(files(), QStringList({"PAY1303_00001.JPG", "PAY1303_00002.JPG", "PAY1303_00003.JPG"}));
    EXPECT_FALSE(win->PlDisplay->isVisible());

    // A stale fourth page of the month, and pictures of another month and another name.
    for (const char *name : {"PAY1303_00004.JPG", "PAY1304_00001.JPG", "표지.JPG"})
        w.folder.writeFile(folder + "/" + name, "old");
    prompter.clear();
    win->BtnPictureClick();
    // Four are the three just made and the stale 00004. The picture of 2013-04 and 표지.JPG do not
    // begin with PAY1303_ and are not counted.
    EXPECT_EQ(prompter.questions(),
              QStringList({shown + " 폴더에 PAY1303_ 그림 4개가 이미 있습니다.\r지우고 새로 만드시겠습니까?"}));
    EXPECT_EQ(prompter.captions(), QStringList({"JPG 변환"}));
    EXPECT_TRUE(prompter.messages().isEmpty());
    // Without a yes nothing is touched, not even the stale page.
    EXPECT_EQ(contents(folder + "/PAY1303_00004.JPG"), "old");

    prompter.clear();
    prompter.answer(true);
    // Cuts the range to two employees, so the new set is smaller than the old one. Writing over
    // the old files alone would leave 00003 and 00004 behind as payslips of the month.
    win->EndEdit->setText("0002");
    win->BtnPictureClick();
    EXPECT_EQ(prompter.messages(), QStringList({shown + " 폴더에 저장되었습니다. (그림 2장)"}));
    // The old set is gone as a whole, while the two files outside it survive.
    EXPECT_EQ(files(), QStringList({"PAY1303_00001.JPG", "PAY1303_00002.JPG", "PAY1304_00001.JPG",
                                    "표지.JPG"}));
}

TEST_F(TKeubYeoFMTest, PictureFailuresSayWhatWasWritten)
{
    const QString folder = w.folder.program() + "JPG";
    const QString shown = QDir::toNativeSeparators(QDir::cleanPath(folder));
    // A folder named like a picture of the set cannot be removed as one.
    ASSERT_TRUE(QDir().mkpath(folder + "/PAY1303_00002.JPG"));
    // The folder counts as an old picture by its name, so the question comes up first and needs a
    // yes before the removal can fail.
    prompter.answer(true);
    win->MonthEdit->setText("2013-03");
    win->BtnPictureClick();
    // This single message also shows that no success is reported after the failed removal.
    EXPECT_EQ(prompter.messages(),
              QStringList({"지난 그림 파일을 지울 수 없습니다: " + shown + "/PAY1303_00002.JPG"}));

    // A file where the folder should be: nothing written, and said so.
    QDir(folder).removeRecursively();
    // The path is now taken by a plain file, so the folder can be neither used nor created.
    w.folder.writeFile(folder, "not a folder");
    prompter.clear();
    win->BtnPictureClick();
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_EQ(prompter.messages().first(), shown + ": 폴더가 아닙니다.");
}

TEST_F(TKeubYeoFMTest, PreviewPagesThroughAndSavesPdf)
{
    // Built directly and not through the modal runner, so its methods can be called one by one.
    // Three empty pages are enough for paging.
    TReportPreview preview(ctx, Report{"급여 지급 명세서 출력물", {ReportPage{}, ReportPage{}, ReportPage{}}});
    EXPECT_EQ(preview.windowTitle(), "급여 지급 명세서 출력물");
    // Page indexes count from zero, so the last of three is 2. Going past either end stays on that
    // page and does not wrap round.
    preview.lastPage();
    EXPECT_EQ(preview.pageIndex(), 2);
    preview.nextPage();
    EXPECT_EQ(preview.pageIndex(), 2);
    preview.firstPage();
    preview.priorPage();
    EXPECT_EQ(preview.pageIndex(), 0);
    // Zooming must not change the page, and the label counts from one: index 0 reads "1 / 3".
    preview.setZoom(2.0);
    EXPECT_EQ(preview.findChild<QLabel *>("lblPage")->text(), "1 / 3");
    const QString pdf = w.folder.program() + "out.pdf";
    EXPECT_TRUE(preview.savePdf(pdf));
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_FALSE(preview.savePdf(w.folder.program() + "no/such/folder/out.pdf"));
    // One message for two saves: the successful one is silent and the failed one tells the
    // operator besides returning false.
    EXPECT_EQ(prompter.messages().size(), 1);
}

TEST_F(TKeubYeoFMTest, PrintsThroughThePrintDialog)
{
    ReportPage page;
    page.size = QSizeF(210, 297);
    // No answer for the print dialog is scripted yet, so the first print below comes back as
    // cancelled.
    TReportPreview preview(ctx, Report{"급여 지급 명세서 출력물", {page, page}});
    // Cancelling the dialog prints nothing.
    EXPECT_FALSE(preview.btnPrintClick());
    // The printer chosen here writes to a file, which shows what reached it.
    const QString out = w.folder.program() + "printed.pdf";
    // The file name is captured by reference, which holds because it lives until the end of the
    // test, longer than the print that uses it.
    modal.script("QPrintDialog", [&out](QDialog &d) {
        QPrinter *printer = static_cast<QPrintDialog &>(d).printer();
        // Set on the dialog's own printer, so the pages reach the file only if the preview prints
        // to the printer the dialog was given.
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(out);
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(preview.btnPrintClick());
    QFile printed(out);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    // A PDF keeps its number of pages under /Count, so this finds both pages of the report in the
    // output.
    EXPECT_TRUE(printed.readAll().contains("/Count 2"));
    EXPECT_TRUE(prompter.messages().isEmpty());
}


}  // namespace
