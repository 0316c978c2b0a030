#include "cli/Commands.h"
#include "cli/GalleryCommand.h"
#include "cli/LedgerCommand.h"
#include "cli/PayslipsCommand.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

// One subcommand. A command that builds its own application object (one that draws windows)
// sets runOwnApp instead of run; it is called before any application object exists.
struct Command {
    const char *name;
    const char *usage;
    int (*run)(const QStringList &args);
    int (*runOwnApp)(char *programName, const QStringList &args);
};

const Command kCommands[] = {
    {"init", "zezectl init DIR [--sample]", runInit, nullptr},
    {"gallery", "zezectl gallery OUTDIR", nullptr, runGallery},
    {"payroll",
     "zezectl payroll DIR --month yyyy-mm [--workdays N] [--bonus PCT] [--pay-date yyyy-mm-dd] "
     "[--from yyyy-mm-dd --to yyyy-mm-dd] [--average-bonus]",
     runPayroll, nullptr},
    {"payslips", "zezectl payslips DIR --month yyyy-mm [--from EMPNO] [--to EMPNO] --pdf FILE",
     nullptr, runPayslips},
    {"ledger", "zezectl ledger DIR --month yyyy-mm [--daily] [--job NAME] --pdf FILE", nullptr,
     runLedger},
    {"backup", "zezectl backup DIR --to FOLDER [--zip]", runBackup, nullptr},
    {"restore", "zezectl restore DIR --from PATH", runRestore, nullptr},
    {"check", "zezectl check DIR [--compact]", runCheck, nullptr},
};

int usage()
{
    printErr(QStringLiteral("사용법:"));
    for (const Command &c : kCommands)
        printErr(QStringLiteral("  ") + QString::fromUtf8(c.usage));
    return 2;
}

}  // namespace

namespace {

// The program's messages break lines with "\r", which a terminal would use to overwrite the
// line; here they become line ends.
QByteArray terminalLines(const QString &text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return (lines + QLatin1Char('\n')).toUtf8();
}

// Qt's own debug output and warnings (a painter that could not begin, a missing runtime
// folder) are for developers: they would stand before the Korean message that says what went
// wrong. ZEZECTL_QT_MESSAGES=1 lets them through; critical and fatal ones always pass.
void keepQtQuiet(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fputs(terminalLines(text).constData(), stderr);
}

}  // namespace

void printOut(const QString &line)
{
    std::fputs(terminalLines(line).constData(), stdout);
    std::fflush(stdout);
}

void printErr(const QString &line)
{
    std::fputs(terminalLines(line).constData(), stderr);
}

int main(int argc, char **argv)
{
    if (qgetenv("ZEZECTL_QT_MESSAGES") != "1")
        qInstallMessageHandler(keepQtQuiet);
    if (argc < 2)
        return usage();
    const QString name = QString::fromLocal8Bit(argv[1]);
    QStringList args;
    for (int i = 2; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    for (const Command &c : kCommands) {
        if (name != QLatin1String(c.name))
            continue;
        if (c.runOwnApp)
            return c.runOwnApp(argv[0], args);
        // Qt's SQL drivers are plugins and want an application object to find them.
        QCoreApplication app(argc, argv);
        return c.run(args);
    }
    printErr(QStringLiteral("알 수 없는 명령: ") + name);
    return usage();
}
