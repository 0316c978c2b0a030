// Every writer of the program, in the windows and on the command line, goes through the one
// output guard: the workplace's own files and the program itself are never written over, and an
// existing file is replaced only when it is one of its kind this program wrote, after a question.

#include "app/forms/TBackupFM.h"
#include "reports/PayslipWorkbook.h"
#include "reports/PayslipWorkplace.h"
#include "reports/ReportPainter.h"
#include "reports/forms/TKeubYeoFM.h"
#include "reports/forms/TReportPreview.h"
#include "support/Zezectl.h"
#include "support/ui/WindowTest.h"
#include "ui/MaskedEdit.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kMonth = QStringLiteral("2013-03");

// What a writer showed when it was given a target: its messages and questions (a window's), or
// its exit code and error output (the command line's).
struct Shown {
    QStringList messages;
    QStringList questions;
    int exitCode = 0;
};

QByteArray contents(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file and folder under root with its size, time and bytes: what a refused write must
// leave exactly as it was.
QStringList snapshot(const QString &root)
{
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString line = info.filePath();
        if (info.isSymLink())
            line += " -> " + info.symLinkTarget();
        else if (info.isFile())
            line += QStringLiteral(" %1 %2 %3")
                        .arg(info.size())
                        // The lock file's time is touched by every program that opens the
                        // workplace (zezectl, the backup window reopening it); its bytes count.
                        .arg(info.fileName() == "Zeze.ldb" ? 0 : info.lastModified().toMSecsSinceEpoch())
                        .arg(QString::fromLatin1(
                            QCryptographicHash::hash(contents(info.filePath()), QCryptographicHash::Md5)
                                .toHex()));
        out << line;
    }
    out.sort();
    return out;
}

class OutputGuardTest : public ::testing::Test {
public:  // the tables below reach the fixture through a reference
    PayslipWorkplace w{3, 3};
    ScriptedPrompter prompter;
    ScriptedModalRunner modal;
    Session session;
    const OtherWindows windows = programWindows();
    // The running program, as far as the windows know: a file of the program folder here (with
    // a suffix, so the save dialog does not add ".pdf" to its name).
    const QString programFile = w.folder.program() + "ZEZE.EXE";
    WindowContext ctx{*w.dm, prompter, modal, session, w.folder.program(), windows, programFile};
    // A copy of zezectl run from the program folder, so its own file may be aimed at.
    const QString ctlCopy = w.folder.program() + "zezectl";

    static void SetUpTestSuite() { applyKoreanFont(*qApp); }

    void SetUp() override
    {
        for (const char *no : {"0001", "0002"})
            w.addPay(kMonth, no, QStringLiteral("사원") + no);
        w.folder.writeFile(programFile, "\x7f" "ELF the program");
        w.folder.writeFile(w.folder.program() + "telva.ini", "[ZezePath]\r\n");
        ASSERT_TRUE(QFile::copy(ZEZECTL_PATH, ctlCopy));
        QFile::setPermissions(ctlCopy, QFile::permissions(ZEZECTL_PATH));
        // Pages are looked at by eye elsewhere; here the preview of the payslip window closes.
        modal.script("TReportPreview", [](QDialog &) { return int(QDialog::Rejected); });
    }

    QString database() const { return w.folder.data() + "ZEZE.MDB"; }

    // A report of one page saying which it is.
    static Report onePage(const QString &text)
    {
        ReportPage page;
        page.size = QSizeF(210, 297);
        Report r{text, {page}};
        return r;
    }

    void chooseFile(const QString &file)
    {
        modal.script("QFileDialog", [file](QDialog &d) {
            // Our question, in Korean, replaces the dialog's own.
            EXPECT_TRUE(static_cast<QFileDialog &>(d).testOption(QFileDialog::DontConfirmOverwrite));
            auto *name = d.findChild<QLineEdit *>("fileNameEdit");
            EXPECT_NE(name, nullptr);
            if (!name)
                return int(QDialog::Rejected);
            name->setText(file);
            return int(QDialog::Accepted);
        });
    }
    void printTo(const QString &file)
    {
        modal.script("QPrintDialog", [file](QDialog &d) {
            QPrinter *printer = static_cast<QPrintDialog &>(d).printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(file);
            return int(QDialog::Accepted);
        });
    }

    std::unique_ptr<TKeubYeoFM> payslipWindow()
    {
        auto win = std::make_unique<TKeubYeoFM>(ctx);
        win->openFile = [](const QUrl &) { return true; };
        win->MonthEdit->setText(kMonth);
        return win;
    }

    Shown window(const std::function<void()> &act)
    {
        prompter.clear();
        // Were the guard to let the write through, the question that follows would be answered
        // yes, so the write would show.
        prompter.answer(true);
        act();
        return {prompter.messages(), prompter.questions(), 0};
    }
    Shown cli(const QStringList &args, const QString &program = ZEZECTL_PATH)
    {
        const CtlRun run = runZezectlAt(program, args);
        return {{run.err.trimmed()}, {}, run.code};
    }

    struct Writer {
        const char *what;
        bool commandLine;
        std::function<Shown(OutputGuardTest &, const QString &target)> write;
        // What it says of the data folder itself, when that is its own refusal.
        QString dataFolderWords = {};
    };
    static QList<Writer> writers()
    {
        return {
            {"preview: PDF 저장", false,
             [](OutputGuardTest &t, const QString &target) {
                 TReportPreview preview(t.ctx, onePage("미리보기"));
                 t.chooseFile(target);
                 return t.window([&] { preview.btnSavePdfClick(); });
             }},
            {"preview: 인쇄 to a file", false,
             [](OutputGuardTest &t, const QString &target) {
                 TReportPreview preview(t.ctx, onePage("미리보기"));
                 t.printTo(target);
                 return t.window([&] { preview.btnPrintClick(); });
             }},
            {"payslips: 엑셀 변환", false,
             [](OutputGuardTest &t, const QString &target) {
                 const auto win = t.payslipWindow();
                 t.chooseFile(target);
                 return t.window([&] { win->btnExcelClick(); });
             }},
            {"payslips: JPG 변환 folder", false,
             [](OutputGuardTest &t, const QString &target) {
                 const auto win = t.payslipWindow();
                 return t.window([&] { win->exportPictures(target); });
             }},
            {"backup window: 자료 백업", false,
             [](OutputGuardTest &t, const QString &target) {
                 TBackupFM f(t.ctx);
                 f.setFolderChooser([&](QWidget *, const QString &, const QString &) { return target; });
                 f.show();
                 f.BtnBackupClick();
                 const Shown shown = t.window([&] { f.BitBtn1Click(); });
                 f.BitBtn3Click();
                 return shown;
             }},
            {"zezectl payslips --pdf --force", true,
             [](OutputGuardTest &t, const QString &target) {
                 return t.cli({"payslips", t.w.folder.program(), "--month", kMonth, "--pdf", target,
                               "--force"},
                              t.ctlCopy);
             }},
            {"zezectl payslips --xlsx --force", true,
             [](OutputGuardTest &t, const QString &target) {
                 return t.cli({"payslips", t.w.folder.program(), "--month", kMonth, "--xlsx", target,
                               "--force"},
                              t.ctlCopy);
             }},
            {"zezectl payslips --jpg --force", true,
             [](OutputGuardTest &t, const QString &target) {
                 return t.cli({"payslips", t.w.folder.program(), "--month", kMonth, "--jpg", target,
                               "--force"},
                              t.ctlCopy);
             }},
            {"zezectl backup --to", true,
             [](OutputGuardTest &t, const QString &target) {
                 return t.cli({"backup", t.w.folder.program(), "--to", target}, t.ctlCopy);
             },
             "백업 폴더가 원본 폴더와 같습니다. 원본 폴더가 아닌 다른 폴더를 선택하세요."},
        };
    }

    struct Target {
        const char *what;
        // The path; the program file differs between the windows and zezectl.
        std::function<QString(const OutputGuardTest &, bool commandLine)> path;
        const char *reason;  // the start of the guard's reason
    };

    // Each writer given each target refuses it with the guard's Korean reason, asks nothing, and
    // leaves every file of the program folder as it was.
    void expectEveryWriterRefuses(const QList<Target> &targets)
    {
        for (const Writer &writer : writers()) {
            for (const Target &target : targets) {
                SCOPED_TRACE(std::string(writer.what) + " onto " + target.what);
                const QString path = target.path(*this, writer.commandLine);
                const QStringList before = snapshot(w.folder.program());
                const Shown shown = writer.write(*this, path);
                EXPECT_EQ(snapshot(w.folder.program()).join('\n').toStdString(),
                          before.join('\n').toStdString());
                EXPECT_TRUE(shown.questions.isEmpty()) << shown.questions.join(" / ").toStdString();
                ASSERT_EQ(shown.messages.size(), 1) << shown.messages.join(" / ").toStdString();
                // The path as the file dialog hands it on may be tidied; the command line
                // names it as given.
                const QString &message = shown.messages.first();
                if (!writer.dataFolderWords.isEmpty() && QString(target.what) == "the data folder") {
                    EXPECT_EQ(message, writer.dataFolderWords);
                    continue;
                }
                EXPECT_TRUE(writer.commandLine ? message.startsWith(path + ": " + target.reason)
                                               : message.contains(": " + QString(target.reason)))
                    << message.toStdString();
                if (writer.commandLine)
                    EXPECT_EQ(shown.exitCode, 1);
                if (!w.dm->isOpen())
                    ASSERT_TRUE(w.dm->open().ok());
            }
        }
    }
};

const char *const kDataFolder = "사업장의 자료 폴더";

TEST_F(OutputGuardTest, EveryWriterRefusesTheWorkplacesFilesAndTheProgram)
{
    const QList<Target> targets = {
        {"the database by name",
         [](const OutputGuardTest &t, bool) { return t.database(); }, kDataFolder},
        {"the database by another case of its name",
         [](const OutputGuardTest &t, bool) { return t.w.folder.data() + "zeze.mdb"; }, kDataFolder},
        {"the database by way of DATA/../DATA",
         [](const OutputGuardTest &t, bool) { return t.w.folder.data() + "../DATA/ZEZE.MDB"; },
         kDataFolder},
        {"the database's journal",
         [](const OutputGuardTest &t, bool) { return t.database() + "-journal"; }, kDataFolder},
        {"the lock file name", [](const OutputGuardTest &t, bool) { return t.w.folder.data() + "Zeze.ldb"; },
         kDataFolder},
        {"davol.ini", [](const OutputGuardTest &t, bool) { return t.w.folder.program() + "davol.ini"; },
         "사업장의 설정 파일(davol.ini)"},
        {"TELVA.INI", [](const OutputGuardTest &t, bool) { return t.w.folder.program() + "TELVA.INI"; },
         "사업장의 설정 파일(telva.ini)"},
        {"the program file",
         [](const OutputGuardTest &t, bool cli) { return cli ? t.ctlCopy : t.programFile; },
         "프로그램 파일"},
        {"the data folder", [](const OutputGuardTest &t, bool) { return t.w.folder.data(); },
         kDataFolder},
        {"a path in the data folder that does not exist yet",
         [](const OutputGuardTest &t, bool) { return t.w.folder.data() + "a/b"; }, kDataFolder},
    };
    expectEveryWriterRefuses(targets);
}

// A pipe (zezectl ... --pdf /dev/stdout into a pipe) cannot take a file written
// beside it and renamed over it: refused first, naming it, never opened (a FIFO would wait).
TEST_F(OutputGuardTest, EveryWriterRefusesAPipe)
{
    const QString fifo = w.folder.program() + "pipe.pdf";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const char *const reason = "일반 파일이나 폴더가 아니어서";
    expectEveryWriterRefuses({
        {"a FIFO", [fifo](const OutputGuardTest &, bool) { return fifo; }, reason},
    });
}

TEST_F(OutputGuardTest, EveryWriterRefusesLinksToTheDatabase)
{
    SKIP_ON_SERVER("the database is no file to link to");
    const QString symbolic = w.folder.program() + "link.pdf";
    const QString hard = w.folder.program() + "hard.pdf";
    ASSERT_TRUE(QFile::link(database(), symbolic));
    ASSERT_EQ(::link(QFile::encodeName(database()).constData(), QFile::encodeName(hard).constData()), 0);
    expectEveryWriterRefuses({
        {"a symbolic link to the database",
         [symbolic](const OutputGuardTest &, bool) { return symbolic; }, kDataFolder},
        {"a hard link to the database", [hard](const OutputGuardTest &, bool) { return hard; },
         "사업장의 자료 파일"},
    });
}

// An existing file of the kind being written is replaced only when this program wrote it, and
// then only after a question that defaults to 아니오; any other file is refused and left alone.
TEST_F(OutputGuardTest, AnExistingFileIsReplacedOnlyWhenOursAndTheOperatorAgrees)
{
    struct FileWriter {
        const char *what;
        const char *name;
        // Writes file; the question, when asked, is answered yes.
        std::function<Shown(OutputGuardTest &, const QString &file, bool yes)> write;
        std::function<bool(const QString &)> ours;
    };
    const QList<FileWriter> fileWriters = {
        {"preview: PDF 저장", "저장.pdf",
         [](OutputGuardTest &t, const QString &file, bool yes) {
             TReportPreview preview(t.ctx, onePage("새 보고서"));
             t.chooseFile(file);
             t.prompter.clear();
             t.prompter.answer(yes);
             preview.btnSavePdfClick();
             return Shown{t.prompter.messages(), t.prompter.questions(), 0};
         },
         ReportPainter::isOwnPdf},
        {"preview: 인쇄 to a file", "인쇄.pdf",
         [](OutputGuardTest &t, const QString &file, bool yes) {
             TReportPreview preview(t.ctx, onePage("새 보고서"));
             t.printTo(file);
             t.prompter.clear();
             t.prompter.answer(yes);
             preview.btnPrintClick();
             return Shown{t.prompter.messages(), t.prompter.questions(), 0};
         },
         ReportPainter::isOwnPdf},
        {"payslips: 엑셀 변환", "명세서.xlsx",
         [](OutputGuardTest &t, const QString &file, bool yes) {
             const auto win = t.payslipWindow();
             t.chooseFile(file);
             t.prompter.clear();
             t.prompter.answer(yes);
             win->btnExcelClick();
             return Shown{t.prompter.messages(), t.prompter.questions(), 0};
         },
         isOwnWorkbook},
    };
    const QDateTime old(QDate(2001, 1, 1), QTime(9, 0));
    for (const FileWriter &writer : fileWriters) {
        SCOPED_TRACE(writer.what);
        const QString file = w.folder.program() + writer.name;
        const QString shown = QDir::toNativeSeparators(file);

        // Ours: the first write makes it, then each later one asks.
        QFile::remove(file);
        Shown first = writer.write(*this, file, false);
        EXPECT_TRUE(first.questions.isEmpty() && first.messages.isEmpty())
            << first.messages.join(" / ").toStdString();
        ASSERT_TRUE(writer.ours(file));
        QFile made(file);
        ASSERT_TRUE(made.open(QIODevice::ReadWrite));
        ASSERT_TRUE(made.setFileTime(old, QFileDevice::FileModificationTime));
        made.close();
        const QByteArray ours = contents(file);

        const Shown no = writer.write(*this, file, false);
        EXPECT_EQ(no.questions, QStringList(shown + " 파일이 이미 있습니다.\r바꾸시겠습니까?"));
        EXPECT_EQ(prompter.captions(), QStringList("파일 바꾸기"));
        EXPECT_EQ(prompter.defaultNo(), QList<bool>({true}));
        EXPECT_TRUE(no.messages.isEmpty()) << no.messages.join(" / ").toStdString();
        EXPECT_EQ(contents(file), ours);
        EXPECT_EQ(QFileInfo(file).lastModified(), old);

        const Shown yes = writer.write(*this, file, true);
        EXPECT_EQ(yes.questions.size(), 1);
        EXPECT_NE(QFileInfo(file).lastModified(), old);
        EXPECT_TRUE(writer.ours(file));

        // Another program's file of that name: refused without a question.
        QFile::remove(file);
        w.folder.writeFile(file, "another program's file");
        const Shown foreign = writer.write(*this, file, true);
        EXPECT_TRUE(foreign.questions.isEmpty());
        ASSERT_EQ(foreign.messages.size(), 1);
        EXPECT_TRUE(foreign.messages.first().startsWith(shown + ": 이 프로그램이 만든"))
            << foreign.messages.first().toStdString();
        EXPECT_EQ(contents(file), "another program's file");
    }
}

}  // namespace
