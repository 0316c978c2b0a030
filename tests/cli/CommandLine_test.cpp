/*
 * Runs the command-line programs with refused and accepted arguments and compares files on disk
 * before and after. A shared sample workplace, with links, a pipe and foreign files beside it,
 * serves the tests, which leave its data unchanged; the one test that needs a damaged row builds a
 * workplace of its own. Refusals are told apart by exit code: 2 for wrong arguments, which also
 * prints the usage, and 1 for a well-formed command that cannot be carried out. The last tests
 * cover successful writing and reports stopped by a bad stored amount.
 */
#include "support/TestEngine.h"
#include "support/Zezectl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returns a fixed text when the file cannot be opened, so a file that disappears during a run
// compares as different from its earlier bytes instead of as an empty file.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// ASSERT_TRUE needs a void function and leaves only this helper, not the caller. The file is
// closed, and its bytes written out, when f goes out of scope on return.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

// The sample workplace with its November payroll, and beside it the files a hostile command
// line points at. Made once: every case here leaves it as it was (that is what is checked).
class CommandLine : public ::testing::Test {
protected:
    static inline QTemporaryDir *tmp = nullptr;
    static QString path(const QString &name) { return tmp->path() + "/" + name; }
    static QString dir() { return path("work"); }
    static QString data() { return dir() + "/DATA"; }
    static QString db() { return data() + "/ZEZE.MDB"; }

    static void SetUpTestSuite()
    {
        tmp = new QTemporaryDir;
        ASSERT_EQ(runZezectl({"init", dir(), "--sample"}).code, 0);
        // The payslip and ledger cases need a calculated month to print, and the "month already
        // calculated" case needs one to be refused.
        const CtlRun payroll = runZezectl({"payroll", dir(), "--month", "2026-11"});
        ASSERT_EQ(payroll.code, 0) << payroll.err.toStdString();
        writeFile(path("notes.txt"), "someone's notes\n");
        // Has the header of a PDF but another creator, so being a PDF is not enough to count as
        // the program's own file.
        writeFile(path("foreign.pdf"), "%PDF-1.4\n1 0 obj\n<< /Creator (Other) >>\nendobj\n");
        ASSERT_TRUE(QFile::link(db(), path("db-link.pdf")));
        // The target is never created. Writing through this link would make nowhere.pdf appear,
        // which the refusal test looks for.
        ASSERT_TRUE(QFile::link(path("nowhere.pdf"), path("dangling.pdf")));
        // A second name for the same file. Unlike a symlink it has no target path to follow, so
        // the database can be recognised only by the identity of the file, not by its path. Hard
        // links need both names on one file system, which the shared temporary folder provides.
        ASSERT_EQ(::link(QFile::encodeName(db()).constData(),
                         QFile::encodeName(path("db-hardlink.pdf")).constData()), 0);
        // Opening a pipe for writing waits until someone reads from it, so a command that opened
        // this one before checking its type would hang the test.
        ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.pdf")).constData(), 0600), 0);
        ASSERT_TRUE(QDir().mkpath(path("folder.pdf")));
        // A program folder whose data folder is missing.
        ASSERT_TRUE(QDir().mkpath(path("empty")));
        // With davol.ini present the folder looks like a program folder, and the refusal comes
        // from the absent database, whose name ZEZE.MDB the message has to give.
        writeFile(path("empty/davol.ini"), "[DAVOL]\n");
    }
    static void TearDownTestSuite()
    {
        delete tmp;
        tmp = nullptr;
    }

    // Turns "{data}/../DATA/ZEZE.MDB" into the real path under the temporary folder and keeps the
    // ".." in it. The argument is taken by value because replace() edits the string in place.
    static QString expand(QString arg)
    {
        return arg.replace("{dir}", dir()).replace("{data}", data()).replace("{tmp}", tmp->path());
    }
};

// One refused command line. The name only labels a failure in the trace; args may hold the
// placeholders that expand() fills in.
struct Refusal {
    const char *name;
    QStringList args;
    int code;
    const char *says;  // in the first line of standard error
};

// Each refusal: exit code, one Korean line first on standard error (nothing of Qt's before
// it, no raw "\r"; bad usage adds the usage line), nothing on standard output, and the
// workplace's files and the files pointed at byte for byte as before.
TEST_F(CommandLine, RefusalsSayWhyInOneLineAndLeaveTheFilesAsTheyWere)
{
    // Beginnings of valid commands, so that what a case appends is the only thing wrong. This one
    // leaves out --month because the cases vary it.
    const QStringList pay = {"payroll", "{dir}"};
    const QStringList slips = {"payslips", "{dir}", "--month", "2026-11"};
    const QStringList ledger = {"ledger", "{dir}", "--month", "2026-11"};
    // Some values are chosen to sit just past a rule. The period from 2026-11-01 to 2026-11-10 has
    // 10 days, so 11 workdays are too many. "2026-11-3x" must not be read as the 3rd. 1899-12 and
    // 3000-01 are well formed and still refused, so the year is limited as well. After --pdf,
    // "--force" counts as a missing value and not as a file name.
    const Refusal cases[] = {
        // Output files: the workplace's own files, whatever the path says, even with --force.
        {"database", slips + QStringList{"--pdf", "{data}/ZEZE.MDB"}, 1, "자료 폴더"},
        {"database through ..", ledger + QStringList{"--pdf", "{data}/../DATA/ZEZE.MDB", "--force"}, 1,
         "자료 폴더"},
        {"database in other case", slips + QStringList{"--pdf", "{data}/zeze.mdb"}, 1, "자료 폴더"},
        {"new file in data folder", slips + QStringList{"--pdf", "{data}/new.pdf"}, 1, "자료 폴더"},
        {"symlink to database", slips + QStringList{"--pdf", "{tmp}/db-link.pdf", "--force"}, 1,
         "자료 폴더"},
        {"hard link to database", slips + QStringList{"--pdf", "{tmp}/db-hardlink.pdf", "--force"}, 1,
         "자료 파일"},
        {"davol.ini", slips + QStringList{"--pdf", "{dir}/davol.ini", "--force"}, 1, "설정 파일"},
        {"telva.ini in other case", ledger + QStringList{"--pdf", "{dir}/TELVA.INI"}, 1, "설정 파일"},
        // Output files that are not ours, or not files.
        {"text file", slips + QStringList{"--pdf", "{tmp}/notes.txt"}, 1, "--force"},
        {"another program's PDF", ledger + QStringList{"--pdf", "{tmp}/foreign.pdf"}, 1, "--force"},
        {"fifo", slips + QStringList{"--pdf", "{tmp}/fifo.pdf", "--force"}, 1, "일반 파일이나 폴더가 아니어서"},
        {"folder", slips + QStringList{"--pdf", "{tmp}/folder.pdf"}, 1, "폴더입니다"},
        {"missing folder", slips + QStringList{"--pdf", "{tmp}/no/such/x.pdf"}, 1, "폴더가 없습니다"},
        {"dangling link", slips + QStringList{"--pdf", "{tmp}/dangling.pdf"}, 1, "없는 파일을 가리키는"},
        // Periods, months and dates.
        {"inverted period",
         pay + QStringList{"--month", "2026-11", "--from", "2026-11-30", "--to", "2026-11-01"}, 2,
         "보다 앞섭니다"},
        {"workdays above the period",
         pay + QStringList{"--month", "2026-11", "--from", "2026-11-01", "--to", "2026-11-10",
                           "--workdays", "11"},
         2, "근무일수 11일"},
        {"impossible date", pay + QStringList{"--month", "2026-11", "--pay-date", "2026-11-31"}, 2,
         "2026-11-31"},
        {"half-typed date", pay + QStringList{"--month", "2026-11", "--from", "2026-11-3x", "--to",
                                              "2026-11-30"},
         2, "2026-11-3x"},
        {"month 0000-11", pay + QStringList{"--month", "0000-11"}, 2, "0000-11"},
        {"month 1899-12", QStringList{"payslips", "{dir}", "--month", "1899-12", "--pdf", "{tmp}/a.pdf"},
         2, "1899-12"},
        {"month 3000-01", QStringList{"ledger", "{dir}", "--month", "3000-01", "--pdf", "{tmp}/a.pdf"},
         2, "3000-01"},
        {"month 13", pay + QStringList{"--month", "2026-13"}, 2, "2026-13"},
        // A month already calculated keeps its rows and their corrections without --replace.
        {"month already calculated", pay + QStringList{"--month", "2026-11"}, 1,
         "2026년 11월 급여가 이미 계산되어 있습니다. 다시 계산하면 수정한 내용이 없어집니다. "
         "다시 계산하려면 --replace를 주십시요."},
        {"repeated --replace", pay + QStringList{"--month", "2026-11", "--replace", "--replace"}, 2,
         "두 번 줄 수 없습니다: --replace"},
        {"inverted employee range",
         slips + QStringList{"--from", "0005", "--to", "0003", "--pdf", "{tmp}/a.pdf"}, 2, "보다 앞섭니다"},
        // The command line itself.
        {"repeated month", pay + QStringList{"--month", "2026-11", "--month", "2026-10"}, 2,
         "두 번 줄 수 없습니다: --month"},
        {"repeated switch", pay + QStringList{"--month", "2026-11", "--average-bonus", "--average-bonus"},
         2, "두 번 줄 수 없습니다: --average-bonus"},
        {"unknown option", pay + QStringList{"--month", "2026-11", "--x"}, 2, "알 수 없는 옵션: --x"},
        {"unknown option last", QStringList{"payslips", "{dir}", "--x"}, 2, "알 수 없는 옵션: --x"},
        {"unknown option of init", QStringList{"init", "{tmp}/new", "--x"}, 2, "알 수 없는 옵션: --x"},
        {"option for a value", slips + QStringList{"--pdf", "--force"}, 2, "값이 없는 옵션입니다: --pdf"},
        {"workplace without data", QStringList{"payroll", "{tmp}/empty", "--month", "2026-11"}, 1,
         "ZEZE.MDB"},
    };
    const QStringList guarded = {db(), dir() + "/davol.ini", dir() + "/telva.ini",
                                 path("notes.txt"), path("foreign.pdf")};
    for (const Refusal &c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, so a changed file is reported under the case that changed it
        // and not under those that follow. The entries keep the order of guarded, as the
        // comparison pairs them by index.
        QList<QByteArray> before;
        for (const QString &file : guarded)
            before << bytesOf(file);
        QStringList args;
        for (const QString &arg : c.args)
            args << expand(arg);

        const CtlRun run = runZezectl(args);

        EXPECT_EQ(run.code, c.code) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains('\r'));
        const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts);
        // Two lines for bad usage, the reason and the usage; one line otherwise. This is an ASSERT
        // because first() and last() below must not be called on an empty list; a failure here
        // ends the whole test, not just the case.
        ASSERT_EQ(lines.size(), c.code == 2 ? 2 : 1) << run.err.toStdString();
        if (c.code == 2)
            EXPECT_TRUE(lines.last().startsWith(QStringLiteral("사용법: zezectl "))) << run.err.toStdString();
        EXPECT_TRUE(lines.first().contains(QString::fromUtf8(c.says))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        for (int i = 0; i < guarded.size(); ++i)
            EXPECT_EQ(bytesOf(guarded.at(i)), before.at(i)) << guarded.at(i).toStdString();
        EXPECT_FALSE(QFileInfo::exists(data() + "/new.pdf"));
        // Where file names are case-sensitive, the lower-case name would be a new file beside the
        // database, which comparing ZEZE.MDB alone would not notice.
        EXPECT_FALSE(QFileInfo::exists(data() + "/zeze.mdb"));
        EXPECT_FALSE(QFileInfo::exists(path("nowhere.pdf")));
        EXPECT_FALSE(QFileInfo::exists(path("a.pdf")));
        // Shows that the pipe was not replaced by an ordinary file. It is not in guarded because
        // reading its bytes would wait for a writer.
        EXPECT_FALSE(QFileInfo(path("fifo.pdf")).isFile());
    }
}

// Missing arguments are bad usage: why, then how the command is written.
TEST_F(CommandLine, MissingArgumentsShowTheUsage)
{
    // In turn: no --month, no --pdf, no folder for init, an unknown command, and no command at
    // all.
    for (const QStringList &args : {QStringList{"payroll", dir()}, QStringList{"payslips", dir(), "--month", "2026-11"},
                                    QStringList{"init"}, QStringList{"nosuch"},
                                    QStringList{}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CtlRun run = runZezectl(args);
        EXPECT_EQ(run.code, 2);
        EXPECT_TRUE(run.err.contains(QStringLiteral("사용법:"))) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains('\r'));
    }
}

// The window gallery is a program of its own, with the same refusals: never into a
// workplace's folder, nothing written on bad usage.
TEST_F(CommandLine, GalleryRefusesWorkplaceFoldersAndBadUsage)
{
    const struct {
        const char *name;
        QStringList args;
        int code;
        const char *says;
    } cases[] = {
        {"no folder", {}, 2, "그림을 저장할 폴더가 필요합니다."},
        {"unknown option", {path("shots"), "--x"}, 2, "알 수 없는 옵션: --x"},
        {"a workplace's folder", {dir()}, 1, "그림을 저장하지 않습니다"},
        {"its data folder", {data()}, 1, "그림을 저장하지 않습니다"},
    };
    // Read once for all the cases, since none of them may change the database.
    const QByteArray before = bytesOf(db());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CtlRun run = runZezegallery(c.args);
        EXPECT_EQ(run.code, c.code) << run.err.toStdString();
        const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts);
        // Guards first() and last() below. The number of lines is not fixed here, unlike for
        // zezectl.
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.first().contains(QString::fromUtf8(c.says))) << run.err.toStdString();
        if (c.code == 2)
            EXPECT_TRUE(lines.last().startsWith(QStringLiteral("사용법: zezegallery "))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
    EXPECT_EQ(bytesOf(db()), before);
    // This folder was a usable place for the pictures, and only "--x" was wrong; its absence shows
    // that the options are checked before anything is created.
    EXPECT_FALSE(QFileInfo::exists(path("shots")));
    EXPECT_TRUE(QDir(data()).entryList({"*.png"}).isEmpty());
}

// The main path: a new PDF, our own earlier PDF replaced without --force, another file only
// with it, and a link to our PDF followed to the file it names.
TEST_F(CommandLine, WritesThePdfAndReplacesOnlyItsOwnWithoutForce)
{
    // The steps build on each other: this file is written first, then replaced by the ledger, then
    // reached through a link, so their order matters.
    const QString pdf = path("payslips.pdf");
    CtlRun run = runZezectl({"payslips", dir(), "--month", "2026-11", "--pdf", pdf});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_TRUE(bytesOf(pdf).startsWith("%PDF-"));

    // Succeeds without --force because the file in the way is the payslip PDF that the program
    // wrote just before.
    run = runZezectl({"ledger", dir(), "--month", "2026-11", "--pdf", pdf});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("급여대장"))) << run.out.toStdString();

    // Kept to prove that the next run, which is given only the link, changes the file behind it.
    const QByteArray ledgerPdf = bytesOf(pdf);
    ASSERT_TRUE(QFile::link(pdf, path("latest.pdf")));
    // Both ends of the range are included, so 0003 to 0003 prints exactly one payslip.
    run = runZezectl({"payslips", dir(), "--month", "2026-11", "--from", "0003", "--to", "0003",
                      "--pdf", path("latest.pdf")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    // Moving a finished file onto the given path would have replaced the link itself; it has to
    // stay a link.
    EXPECT_TRUE(QFileInfo(path("latest.pdf")).isSymLink());
    EXPECT_TRUE(run.out.contains(QStringLiteral("1장"))) << run.out.toStdString();
    EXPECT_NE(bytesOf(pdf), ledgerPdf);

    const QString other = path("other.txt");
    writeFile(other, "not a pdf\n");
    run = runZezectl({"payslips", dir(), "--month", "2026-11", "--pdf", other, "--force"});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(bytesOf(other).startsWith("%PDF-"));
    // Nothing is left beside the file from writing it.
    EXPECT_EQ(QDir(tmp->path()).entryList({"payslips.pdf*", "other.txt*"}, QDir::Files).size(), 2);
}

// A stored amount that is not a number stops a report with the row named; it never aborts
// the program nor prints a payslip with 0 in its place.
TEST_F(CommandLine, AReportOfAPayRowWithTextForAnAmountNamesTheRow)
{
    SKIP_ON_SERVER("text stored in an amount column, which the server's numeric column cannot hold");
    // This test damages a pay row, so it must not use the workplace shared by the others.
    QTemporaryDir own;
    const QString work = own.filePath("work");
    ASSERT_EQ(runZezectl({"init", work, "--sample"}).code, 0);
    ASSERT_EQ(runZezectl({"payroll", work, "--month", "2026-11"}).code, 0);
    {
        // The inner block makes db and q go away before removeDatabase(); Qt warns and leaves
        // queries unusable when a connection is removed while still in use. SQLite keeps text that
        // it cannot convert in a numeric column, which is what lets 'abc' be stored.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "textAmount");
        db.setDatabaseName(work + "/DATA/ZEZE.MDB");
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("update Pay set Gibon = 'abc' where EmpNo = '0001'"));
        // If no row matched, the update would still succeed and the reports would find nothing to
        // complain about.
        ASSERT_EQ(q.numRowsAffected(), 1);
    }
    QSqlDatabase::removeDatabase("textAmount");
    // Read after the update, so the comparison at the end covers only what the two reports do.
    const QByteArray before = bytesOf(work + "/DATA/ZEZE.MDB");
    for (const char *command : {"payslips", "ledger"}) {
        SCOPED_TRACE(command);
        const CtlRun run = runZezectl({command, work, "--month", "2026-11", "--pdf",
                                       own.filePath("out.pdf")});
        EXPECT_EQ(run.code, 1) << run.err.toStdString();
        // Has to be the very start of standard error: the row and the column come first, with no
        // other message before them.
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("급여 자료 (사원번호 0001, 성명 김민준), 기본급 칸: ")))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("'abc'"))) << run.err.toStdString();
        // Both commands name the same file, and neither may leave even a partly written one.
        EXPECT_FALSE(QFileInfo::exists(own.filePath("out.pdf")));
    }
    EXPECT_EQ(bytesOf(work + "/DATA/ZEZE.MDB"), before);
}

}  // namespace
