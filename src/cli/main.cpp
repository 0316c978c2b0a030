/*
 * Runs one zezectl subcommand, found by looking up the first argument in a table of names, usage
 * lines and handlers. The handler gets the remaining arguments, and its return value becomes the
 * exit code. Exceptions that escape it are turned into a printed message and exit code 1, while a
 * missing or unknown command prints the usage and ends with 2.
 */
#include "cli/CertificateCommand.h"
#include "cli/Commands.h"
#include "cli/AddressBookCommand.h"
#include "cli/InsuranceCommand.h"
#include "cli/LabourCostCommand.h"
#include "cli/LedgerCommand.h"
#include "cli/NoticeCommand.h"
#include "cli/PayslipsCommand.h"
#include "cli/PersonnelReportCommands.h"
#include "data/DataValueError.h"
#include "data/DbError.h"
#include "data/DetailLine.h"

#include <QCoreApplication>

namespace {

// One subcommand. A command that builds its own application object (one that draws windows)
// sets runOwnApp instead of run; it is called before any application object exists.
struct Command {
    // Compared exactly, case included, with the first argument.
    const char *name;
    const char *usage;
    // Each row fills one of the two handlers and leaves the other null. main tests runOwnApp first
    // and calls run without a check, so a row with neither would crash.
    int (*run)(const QStringList &args);
    int (*runOwnApp)(char *programName, const QStringList &args);
};

// The rows are printed by usage in this order. Names must differ, since main takes the first
// match.
const Command kCommands[] = {
    {"init", "zezectl init DIR [--sample] [--server CONNINFO]", runInit, nullptr},
    {"payroll",
     "zezectl payroll DIR --month yyyy-mm [--workdays N] [--bonus PCT] [--pay-date yyyy-mm-dd] "
     "[--from yyyy-mm-dd --to yyyy-mm-dd] [--average-bonus]",
     runPayroll, nullptr},
    {"dailywage", "zezectl dailywage DIR --month yyyy-mm", runDailyWage, nullptr},
    {"labourcost", "zezectl labourcost DIR --month yyyy-mm --pdf FILE", nullptr, runLabourCost},
    {"payslips", "zezectl payslips DIR --month yyyy-mm [--from EMPNO] [--to EMPNO] (--pdf FILE | --xlsx FILE | --jpg FOLDER) [--classic]", nullptr, runPayslips},
    {"ledger", "zezectl ledger DIR --month yyyy-mm [--daily] [--job NAME] --pdf FILE", nullptr,
     runLedger},
    {"insurance", "zezectl insurance DIR --year yyyy --kind pension|health|employment --pdf FILE", nullptr, runInsurance},
    {"notice",
     "zezectl notice DIR [--emp EMPNO [--kind 구분] [--from yyyy-mm-dd] [--to yyyy-mm-dd] "
     "[--written yyyy-mm-dd] [--deputy 이름]] [--tel 전화번호] [--place 장소] --pdf FILE",
     nullptr, runNotice},
    {"addressbook", "zezectl addressbook DIR [--from EMPNO] [--to EMPNO] [--all] --pdf FILE",
     nullptr, runAddressBook},
    {"card", "zezectl card DIR [--employee EMPNO | --from EMPNO --to EMPNO | --blank] --pdf FILE", nullptr, runCard},
    {"recordbook", "zezectl recordbook DIR [--employee EMPNO | --from EMPNO --to EMPNO | --blank] [--date yyyy-mm-dd] --pdf FILE", nullptr, runRecordBook},
    {"certificate", "zezectl certificate DIR [--kind career|employment|retirement] [--employee EMPNO] [--purpose TEXT] [--date yyyy-mm-dd] [--blank] --pdf FILE", nullptr, runCertificate},
    {"backup", "zezectl backup DIR --to FOLDER [--zip]", runBackup, nullptr},
    {"restore", "zezectl restore DIR --from PATH", runRestore, nullptr},
    {"check", "zezectl check DIR [--compact] [--values]", runCheck, nullptr},
    {"copy", "zezectl copy DIR --to-server CONNINFO", runCopy, nullptr},
};

// Prints to standard error and returns 2, so that main can end with its result directly.
int usage()
{
    printErr(QStringLiteral("사용법:"));
    for (const Command &c : kCommands)
        printErr(QStringLiteral("  ") + QString::fromUtf8(c.usage));
    return 2;
}

}  // namespace

int main(int argc, char **argv)
{
    // Comes first so that messages Qt gives while an application object starts are filtered too.
    keepQtQuietUnlessAsked();
    if (argc < 2)
        return usage();
    const QString name = QString::fromLocal8Bit(argv[1]);
    QStringList args;
    // Skips the program and command names: "zezectl card D --blank" leaves "D" and "--blank".
    for (int i = 2; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    for (const Command &c : kCommands) {
        if (name != QLatin1String(c.name))
            continue;
        // A refusal no command caught on its way still ends with its cause and a failing exit,
        // never with an abort or a silent one.
        try {
            // Has to be decided before the QCoreApplication below, because Qt allows a single
            // application object per process and these commands create their own.
            if (c.runOwnApp)
                return c.runOwnApp(argv[0], args);
            // Qt's SQL drivers are plugins and want an application object to find them.
            QCoreApplication app(argc, argv);
            return c.run(args);
        } catch (const DataValueError &e) {
            printErr(e.message());
        } catch (const DbError &e) {
            printErr(failureMessage(QStringLiteral("작업을 마치지 못했습니다."), e));
        } catch (const std::exception &e) {
            printErr(withDetail(QStringLiteral("프로그램 내부 오류로 작업을 마치지 못했습니다."),
                                QString::fromLocal8Bit(e.what())));
        }
        // Reached only after one of the catches; a handler that returns has already left main with
        // its own code.
        return 1;
    }
    printErr(QStringLiteral("알 수 없는 명령: ") + name);
    return usage();
}
