// The build's own checks over src/: IncludeArrows.cmake (headers only along the layers) and
// RawReads.cmake (the cores read stored rows through StoredRows). Each runs on a tiny tree of
// planted files, so a hole in a check shows here before it lets a real fault through.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <vector>

namespace {

// Plain pointers to string literals, which live as long as the program, so the static table and
// constants can hold them without copying.
struct Planted {
    const char *path;  // below src/
    const char *text;
};

// An exitCode of -1 stands for a run that timed out or crashed, so it cannot be mistaken for a
// pass, which is 0.
struct CheckRun {
    int exitCode;
    QString output;
};

// Runs one check script on the tree at src in a separate CMake process and waits for it. The
// caller must have written and closed its files before, because the script reads them from disk.
CheckRun runCheck(const char *script, const QString &src)
{
    QProcess p;
    // CMake writes status messages to standard output and errors to standard error; merged, both
    // can be searched in one text.
    p.setProcessChannelMode(QProcess::MergedChannels);
    // CMake needs the -D definitions ahead of -P, or the script would run without them. The
    // arguments go as a list with no shell between, so a temporary path with spaces arrives whole.
    p.start(QStringLiteral(CMAKE_COMMAND_PATH),
            {QStringLiteral("-DSRC=") + src, QStringLiteral("-DCORES=" ZEZE_CORE_ORDER_TEXT), QStringLiteral("-P"),
             QStringLiteral(LAYER_CHECKS_DIR "/") + QLatin1String(script)});
    if (!p.waitForFinished(60000)) {
        // The second wait lets the killed process end before p is destroyed; a QProcess should not
        // be destroyed while its process runs.
        p.kill();
        p.waitForFinished();
        return {-1, QStringLiteral("<still running after 60 s>")};
    }
    // After a crash Qt's exitCode() is not meaningful, so it is used only for a normal exit.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAll())};
}

constexpr const char *kIncludes = "IncludeArrows.cmake";
constexpr const char *kRawReads = "RawReads.cmake";

// The reader every core uses, declared the way the real one is.
constexpr Planted kTdmZeze{"data/TdmZeze.h",
                           "#include <QSqlQuery>\n"
                           "class TdmZeze {\n"
                           "public:\n"
                           "    QSqlQuery qryOpen(const QString &sql);\n"
                           "};\n"};

// Each case plants a small tree, runs one script and compares both the verdict and the wording.
// Findings read as path, line number, source line and reason. In the first case the loop is the
// fifth line of the planted text, hence X.cpp:5, and the conversion below it is reported
// separately as X.cpp:6. Changing a planted text therefore means recounting the lines in its
// mentions.
TEST(LayerChecks, PlantedFaultsFailNamingFileAndLineAndCleanTreesPass)
{
    const struct {
        const char *name;
        const char *script;
        // One case also plants kTdmZeze, because its q is declared auto and just the return type
        // of qryOpen tells that it is a query. Another plants three files of which one is counted:
        // payroll/forms/W.cpp and data/StoredRows.cpp step through queries but are outside the
        // rule.
        std::vector<Planted> files;
        // False where the script must refuse the tree, which includes a tree with nothing in it.
        bool passes;
        // Matched as substrings, so an entry may stop early, as with Y.cpp:11, where the start of
        // the line is enough. Passing cases have them too: a count such as 1 core files shows that
        // the script looked at the planted file and did not pass for lack of input.
        std::vector<const char *> mentions;  // in the output, each
    } cases[] = {
        // Raw reads in a core.
        {"bare step and cell",
         kRawReads,
         {{"payroll/X.cpp",
           "#include <QSqlQuery>\n"
           "int sum(QSqlQuery &q)\n"
           "{\n"
           "    int n = 0;\n"
           "    while (q.next())\n"
           "        n += q.value(3).toInt();\n"
           "    return n;\n"
           "}\n"}},
         false,
         {"src/payroll/X.cpp:5: while (q.next()): steps through a query by hand",
          "src/payroll/X.cpp:6: n += q.value(3).toInt();: a stored cell converted by hand"}},
        {"the same, marked with reasons",
         kRawReads,
         {{"payroll/X.cpp",
           "#include <QSqlQuery>\n"
           "int sum(QSqlQuery &q)\n"
           "{\n"
           "    int n = 0;\n"
           "    while (q.next())  // raw read: catalog\n"
           "        // raw read: catalog\n"
           "        n += q.value(3).toInt();\n"
           "    return n;\n"
           "}\n"}},
         true,
         {"2 escapes marked", "src/payroll/X.cpp:7: n += q.value(3).toInt(); (catalog)"}},
        {"a marker without a reason",
         kRawReads,
         {{"payroll/X.cpp",
           "#include <QSqlQuery>\n"
           "bool any(QSqlQuery &q)\n"
           "{\n"
           "    return q.next();  // raw read:\n"
           "}\n"}},
         false,
         {"src/payroll/X.cpp:4: return q.next();  // raw read:: raw-read marker without a reason"}},
        {"a marker that excuses nothing",
         kRawReads,
         {{"payroll/X.cpp",
           "#include <QSqlQuery>\n"
           "// raw read: catalog\n"
           "int none() { return 0; }\n"}},
         false,
         {"src/payroll/X.cpp:2: // raw read: catalog: raw-read marker over a line without a raw read"}},
        {"text is a bare read too, through auto, a held cell, a chain over lines, spaced dots",
         kRawReads,
         {kTdmZeze,
          {"codes/Y.cpp",
           "#include \"data/TdmZeze.h\"\n"
           "QString name(TdmZeze &dm)\n"
           "{\n"
           "    auto q = dm.qryOpen(QStringLiteral(\"select count(*) from Dept\"));\n"
           "    const QVariant held = q.value(1);\n"
           "    const int n = q.value(2).value<int>();\n"
           "    return q.value(0)\n"
           "        .toString() + held.toString() + QString::number(n);\n"
           "}\n"
           "bool has(TdmZeze &dm) { return dm.qryOpen(QStringLiteral(\"select 1\")).next(); }\n"
           "int spaced(QSqlQuery &s) { return s . value ( 3 ) . toInt ( ); }\n"}},
         false,
         {"src/codes/Y.cpp:6: const int n = q.value(2).value<int>();: a stored cell converted by hand",
          "src/codes/Y.cpp:7: return q.value(0): a stored cell converted by hand",
          "src/codes/Y.cpp:8: .toString() + held.toString()",
          "src/codes/Y.cpp:10: bool has(TdmZeze &dm) { return dm.qryOpen(QStringLiteral(\"select 1\")).next(); }: steps",
          "src/codes/Y.cpp:11: int spaced"}},
        {"maps, lists, iterators, windows and the reader itself are not raw reads",
         kRawReads,
         {{"payroll/Z.cpp",
           "#include <QHash>\n"
           "// raw reads are for StoredRows; a QSqlQuery q is not used here: while (q.next())\n"
           "int f(const QHash<QString, QString> &h, QListIterator<int> it, QStringList rows)\n"
           "{\n"
           "    while (it.hasNext())\n"
           "        it.next();\n"
           "    return h.value(QStringLiteral(\"a\")).toInt() + rows.first().toInt();\n"
           "}\n"},
          {"payroll/forms/W.cpp", "void w(QSqlQuery &q) { while (q.next()) q.value(0).toInt(); }\n"},
          {"data/StoredRows.cpp", "bool StoredRows::next() { return q_.next(); }  QSqlQuery q_;\n"}},
         true,
         {"1 core files", "0 escapes marked"}},
        // Includes.
        {"a later core by angle brackets",
         kIncludes,
         {{"data/Y.cpp", "#include <QString>\n#include <payroll/PayRow.h>\n"}},
         false,
         {"src/data/Y.cpp:2: #include <payroll/PayRow.h>: core:data may not use core:payroll"}},
        {"a later core by quotes",
         kIncludes,
         {{"data/Y.cpp", "#include <QString>\n\n#include \"payroll/PayRow.h\"\n"}},
         false,
         {"src/data/Y.cpp:3: #include \"payroll/PayRow.h\": core:data may not use core:payroll"}},
        {"system headers are no layer",
         kIncludes,
         {{"data/Y.cpp", "#include <sys/stat.h>\n#include <QString>\n#include \"data/Money.h\"\n"}},
         true,
         {"1 files, every include points the allowed way"}},
        {"the top windows use everything below; start-up uses only the cores",
         kIncludes,
         {{"app/forms/TLogInFM.cpp",
           "#include \"app/Startup.h\"\n#include \"app/forms/TAdmiFM.h\"\n"
           "#include \"payroll/forms/TfrmCalcPay.h\"\n#include \"ui/Prompter.h\"\n#include \"data/TdmZeze.h\"\n"},
          {"app/Startup.cpp", "#include \"app/UserStore.h\"\n#include \"data/TdmZeze.h\"\n"}},
         true,
         {"2 files"}},
        {"start-up may not use windows, nothing below may use app/",
         kIncludes,
         {{"app/Startup.cpp", "#include \"data/TdmZeze.h\"\n#include <app/forms/TLogInFM.h>\n"},
          {"app/UserStore.cpp", "#include \"ui/Prompter.h\"\n"},
          {"payroll/forms/TfrmCalcPay.cpp", "#include \"app/UserStore.h\"\n"},
          {"ui/Session.cpp", "#include <app/forms/ProgramWindows.h>\n"}},
         false,
         {"src/app/Startup.cpp:2: #include <app/forms/TLogInFM.h>: app may not use app/forms",
          "src/app/UserStore.cpp:1: #include \"ui/Prompter.h\": app may not use ui",
          "src/payroll/forms/TfrmCalcPay.cpp:1: #include \"app/UserStore.h\": forms:payroll may not use app",
          "src/ui/Session.cpp:1: #include <app/forms/ProgramWindows.h>: ui may not use app/forms"}},
        // Nothing to check is a fault: a wrong folder must not pass as a clean tree.
        {"an empty tree, includes", kIncludes, {}, false, {"nothing was checked"}},
        {"an empty tree, raw reads", kRawReads, {}, false, {"nothing was checked"}},
    };
    for (const auto &c : cases) {
        // Adds the case name to each failure message in this round; the assertions alone would not
        // say which tree was planted.
        SCOPED_TRACE(c.name);
        // Made anew in each round, so files from one case cannot affect the next.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString src = dir.filePath(QStringLiteral("src"));
        // Made even when the case plants no files, so the empty-tree cases run on a folder that
        // exists but holds nothing.
        ASSERT_TRUE(QDir().mkpath(src));
        for (const Planted &f : c.files) {
            const QString path = src + QLatin1Char('/') + QLatin1String(f.path);
            // QFile does not create folders, so the parents, such as payroll/forms, must exist
            // before the open.
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
            // Closed at the end of each round of this inner loop, which flushes the text before
            // the script starts.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(f.text);
        }
        const CheckRun run = runCheck(c.script, src);
        // Any non-zero code, -1 included, counts as a refusal, so a crash would satisfy a case
        // that must fail. The mentions below tell a real finding from such an accident.
        EXPECT_EQ(run.exitCode == 0, c.passes) << run.output.toStdString();
        for (const char *m : c.mentions)
            EXPECT_TRUE(run.output.contains(QString::fromUtf8(m))) << m << "\n" << run.output.toStdString();
    }
}

}  // namespace
