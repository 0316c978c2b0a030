// zezectl restore on an office's worst day: the database broken or gone, a backup put in place
// all the same, what was there kept aside; and the ways --from names a backup.

#include "CareSample.h"
#include "datacare/CareMessages.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using CareSample::initArgs;
using CareSample::takeEmployees;

QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(content), content.size());
}

// Every entry under root with its kind and, for a file, its bytes: what a refused command
// must leave as it was. The lock file names the process that last held it and is left out.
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
        else if (info.isDir())
            line += "/";
        else if (!info.isFile())
            line += " (not a file)";  // a FIFO kept aside by a restore: never read
        else if (info.fileName() != "Zeze.ldb")
            line += " " + QCryptographicHash::hash(bytes(info.filePath()), QCryptographicHash::Md5).toHex();
        out << line;
    }
    out.sort();
    return out;
}

// The sample workplace with both kinds of backup of it, each in a folder of its own, and what
// its November payroll says on a healthy day.
class RestoreBadDay : public ::testing::Test {
protected:
    static inline QTemporaryDir *tmp = nullptr;
    static inline QString healthyPayroll;

    static QString program() { return tmp->path() + "/work"; }
    static QString data() { return program() + "/DATA"; }
    static QString database() { return data() + "/ZEZE.MDB"; }
    static QString copyFolder() { return tmp->path() + "/copy"; }
    static QString zipFolder() { return tmp->path() + "/zip"; }

    static void SetUpTestSuite()
    {
        tmp = new QTemporaryDir;
        const CtlRun init = runZezectl(initArgs(program()));
        ASSERT_EQ(init.code, 0) << init.err.toStdString();
        ASSERT_EQ(runZezectl({"backup", program(), "--to", copyFolder()}).code, 0);
        ASSERT_EQ(runZezectl({"backup", program(), "--to", zipFolder(), "--zip"}).code, 0);
        const CtlRun payroll = runZezectl({"payroll", program(), "--month", "2026-11"});
        ASSERT_EQ(payroll.code, 0) << payroll.err.toStdString();
        healthyPayroll = payroll.out;
    }
    static void TearDownTestSuite()
    {
        delete tmp;
        tmp = nullptr;
    }
};

// Each state of the database file, restored from each kind of backup: the backup goes in place,
// what stood there is kept in the data folder under a dated name with its journal, unchanged,
// the message says where, and the month runs as on a healthy day.
TEST_F(RestoreBadDay, EveryStateOfTheDatabaseGivesWayToAProvenBackup)
{
    SKIP_ON_SERVER("the states of the database file; the server's restore is in CareCommands");
    struct State {
        const char *what;
        // Brings the database into the state; returns the bytes it then holds ("" for none).
        std::function<QByteArray()> make;
        bool kept = true;         // something stood there and is kept aside
        QByteArray journal = {};  // a journal left beside it, kept with it
    };
    const auto regular = [](const QByteArray &content) {
        QFile::remove(database());
        writeFile(database(), content);
        return content;
    };
    const State states[] = {
        {"truncated", [&] { return regular(bytes(database()).left(5000)); }, true,
         "a journal of the damaged file"},
        {"header damaged",
         [&] {
             QByteArray b = bytes(database());
             b.replace(0, 100, QByteArray(100, 'x'));
             return regular(b);
         }},
        {"random bytes",
         [&] {
             QByteArray b(64 * 1024, '\0');
             for (char &c : b)
                 c = char(QRandomGenerator::global()->generate());
             return regular(b);
         }},
        {"missing", [] { QFile::remove(database()); return QByteArray(); }, false},
        {"a FIFO",
         [] {
             QFile::remove(database());
             EXPECT_EQ(::mkfifo(QFile::encodeName(database()).constData(), 0644), 0);
             return QByteArray();
         }},
        {"a folder",
         [] {
             QFile::remove(database());
             QDir().mkpath(database());
             writeFile(database() + "/inside", "kept");
             return QByteArray();
         }},
    };
    struct Kind {
        const char *what;
        QString from;
        QString done;
    };
    const Kind kinds[] = {
        {"folder with Zeze.mdb", copyFolder(), CareText::kRestoreDone},
        {"folder with ZezeBack.zip", zipFolder(), CareText::kArchiveRestoreDone},
    };
    const QRegularExpression dated(QStringLiteral("^ZEZE\\.MDB\\.손상-\\d{8}-\\d{6}(-\\d+)?$"));
    for (const Kind &kind : kinds) {
        for (const State &state : states) {
            SCOPED_TRACE(std::string(kind.what) + ", the database " + state.what);
            const QByteArray damaged = state.make();
            if (!state.journal.isEmpty())
                writeFile(database() + "-journal", state.journal);
            const QStringList before = QDir(data()).entryList(QDir::AllEntries | QDir::System |
                                                              QDir::Hidden | QDir::NoDotAndDotDot);

            const CtlRun run = runZezectl({"restore", program(), "--from", kind.from});
            EXPECT_EQ(run.code, 0) << run.err.toStdString();
            EXPECT_TRUE(run.out.startsWith(kind.done)) << run.out.toStdString();
            EXPECT_FALSE(run.out.contains(".care-")) << run.out.toStdString();

            QStringList added = QDir(data()).entryList(QDir::AllEntries | QDir::System |
                                                       QDir::Hidden | QDir::NoDotAndDotDot);
            for (const QString &name : before)
                added.removeAll(name);
            added.removeAll("ZEZE.MDB");
            added.removeAll("Zeze.ldb");
            if (!state.kept) {
                EXPECT_EQ(added, QStringList());
            } else {
                ASSERT_EQ(added.size(), state.journal.isEmpty() ? 1 : 2) << added.join(", ").toStdString();
                const QString aside = added.first();
                EXPECT_TRUE(dated.match(aside).hasMatch()) << aside.toStdString();
                const QString kept = data() + "/" + aside;
                EXPECT_TRUE(run.out.contains("\n" + CareText::movedAside(kept) + "\n")) << run.out.toStdString();
                const QFileInfo info(kept);
                if (QString(state.what) == "a FIFO")
                    EXPECT_FALSE(info.isFile() || info.isDir());
                else if (QString(state.what) == "a folder")
                    EXPECT_EQ(bytes(kept + "/inside"), "kept");
                else
                    EXPECT_EQ(bytes(kept), damaged);
                if (!state.journal.isEmpty())
                    EXPECT_EQ(bytes(kept + "-journal"), state.journal);
            }
            // Nothing of the old file is left for the engine to play into the restored one.
            EXPECT_FALSE(QFileInfo::exists(database() + "-journal"));

            const CtlRun payroll = runZezectl({"payroll", program(), "--month", "2026-11"});
            EXPECT_EQ(payroll.code, 0) << payroll.err.toStdString();
            EXPECT_EQ(payroll.out, healthyPayroll);
        }
    }
}

// --from names a folder holding either kind of backup, or the file itself; a folder holding both
// is refused, as which one is meant is the operator's to say, and so is the data folder.
TEST_F(RestoreBadDay, FromTakesAFolderOrTheBackupItselfAndNeverTheDataFolder)
{
    const QString both = tmp->path() + "/both";
    ASSERT_EQ(runZezectl({"backup", program(), "--to", both}).code, 0);
    ASSERT_EQ(runZezectl({"backup", program(), "--to", both, "--zip"}).code, 0);
    struct Form {
        const char *what;
        QString from;
        QString said;  // stdout on success, the start of stderr on a refusal
        bool restored;
    };
    const QString nowhere = tmp->path() + "/nowhere";
    const Form forms[] = {
        {"a folder with Zeze.mdb", copyFolder(), CareText::kRestoreDone, true},
        {"a folder with ZezeBack.zip", zipFolder(), CareText::kArchiveRestoreDone, true},
        {"the path to Zeze.mdb", copyFolder() + "/Zeze.mdb", CareText::kRestoreDone, true},
        {"the path to ZezeBack.zip", zipFolder() + "/ZezeBack.zip", CareText::kArchiveRestoreDone, true},
        {"a folder with both", both, CareText::bothBackupsIn(both + "/Zeze.mdb", both + "/ZezeBack.zip"),
         false},
        {"the data folder", data(), CareText::restoreFromDataFolder(data(), data()), false},
        {"the database itself", database(), CareText::restoreFromDataFolder(database(), data()), false},
        {"a missing path", nowhere, CareText::kNoBackup, false},
    };
    for (const Form &form : forms) {
        SCOPED_TRACE(form.what);
        // takeEmployees() reads, then deletes them: a restore brings them back.
        ASSERT_EQ(runZezectl({"restore", program(), "--from", copyFolder() + "/Zeze.mdb"}).code, 0);
        const QString count = takeEmployees(program());
        ASSERT_NE(count, QStringLiteral("0"));
        const CtlRun run = runZezectl({"restore", program(), "--from", form.from});
        EXPECT_EQ(run.code, form.restored ? 0 : 1) << run.err.toStdString();
        // The terminal shows each "\r" of a message as a line of its own.
        EXPECT_EQ((form.restored ? run.out : run.err).toStdString(),
                  QString(form.said + "\n").replace('\r', '\n').toStdString());
        EXPECT_EQ(takeEmployees(program()), form.restored ? count : QStringLiteral("0"));
    }
}

// Nothing is written into the data folder by any way of naming it: a folder below it that does
// not exist yet, a link to it, a link in a backup folder to the database.
TEST_F(RestoreBadDay, NoWriterReachesTheDataFolder)
{
    ASSERT_EQ(runZezectl({"restore", program(), "--from", copyFolder() + "/Zeze.mdb"}).code, 0);
    const CtlRun payroll = runZezectl({"payroll", program(), "--month", "2026-11", "--replace"});
    ASSERT_EQ(payroll.code, 0) << payroll.err.toStdString();
    const QString link = tmp->path() + "/link";
    QFile::remove(link);
    ASSERT_TRUE(QFile::link(data(), link));
    const QString linkedCopy = tmp->path() + "/linked";
    QDir().mkpath(linkedCopy);
    QFile::remove(linkedCopy + "/Zeze.mdb");
    ASSERT_TRUE(QFile::link(database(), linkedCopy + "/Zeze.mdb"));

    struct Case {
        const char *what;
        QStringList args;
        bool fileOnly = false;  // the database is no file on the server
    };
    const Case cases[] = {
        {"pictures into DATA/a/b", {"payslips", program(), "--month", "2026-11", "--jpg", data() + "/a/b"}},
        {"pictures through a link to DATA", {"payslips", program(), "--month", "2026-11", "--jpg", link + "/a"}},
        {"a PDF through a link to DATA",
         {"payslips", program(), "--month", "2026-11", "--pdf", link + "/a.pdf", "--force"}},
        {"backup into DATA/sub", {"backup", program(), "--to", data() + "/sub"}},
        {"backup through a link to DATA", {"backup", program(), "--to", link + "/sub", "--zip"}},
        {"restore from DATA", {"restore", program(), "--from", data()}},
        {"restore through a link to DATA", {"restore", program(), "--from", link}},
        {"restore from a link to the database", {"restore", program(), "--from", linkedCopy}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.fileOnly && TestEngine::onServer())
            continue;
        const QStringList before = snapshot(data());
        const CtlRun run = runZezectl(c.args);
        EXPECT_EQ(run.code, 1) << run.out.toStdString();
        EXPECT_TRUE(run.err.contains("사업장의 자료 폴더") || run.err.startsWith(CareText::kBackupIntoDataFolder))
            << run.err.toStdString();
        EXPECT_EQ(snapshot(data()).join('\n').toStdString(), before.join('\n').toStdString());
    }
}

}  // namespace
