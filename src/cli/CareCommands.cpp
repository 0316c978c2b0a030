// zezectl backup / restore / check: the care of the data through the windows' own code.

#include "cli/Commands.h"
#include "cli/Options.h"
#include "cli/OutputTarget.h"
#include "data/DataFolder.h"
#include "data/TdmZeze.h"
#include "datacare/Backup.h"
#include "datacare/CareFiles.h"
#include "datacare/CareMessages.h"
#include "datacare/Compaction.h"
#include "datacare/Restore.h"
#include "datacare/ServerCare.h"
#include "datacare/ServerCopy.h"
#include "datacare/ValueCheck.h"

#include <QCoreApplication>

namespace {

// Where the data of the program folder dir lives; on a refusal prints why and returns false.
bool dataFolderOf(const QString &dir, DataFolder *folder)
{
    const OpenResult r = DataFolder::resolve(dir, folder);
    if (!r.ok())
        printErr(r.message);
    return r.ok();
}

int report(const CareResult &r)
{
    (r.ok ? printOut : printErr)(r.message);
    return r.ok ? 0 : 1;
}

// Reads the options; the program folder and the one required option must be given.
bool readOptions(Options &options, const QStringList &args, const QString &required,
                 const QString &requiredValue)
{
    if (!options.read(args))
        return false;
    if (options.dir().isEmpty())
        return options.refuse(QStringLiteral("프로그램 폴더가 필요합니다."));
    if (!required.isEmpty() && requiredValue.isEmpty())
        return options.refuse(required + QStringLiteral(" 옵션이 필요합니다."));
    return true;
}

}  // namespace

int runBackup(const QStringList &args)
{
    QString to;
    bool zip = false;
    Options options(QStringLiteral("사용법: zezectl backup DIR --to FOLDER [--zip]"));
    options.value(QStringLiteral("--to"), Options::into(to));
    options.flag(QStringLiteral("--zip"), [&zip] { zip = true; });
    if (!readOptions(options, args, QStringLiteral("--to"), to))
        return 2;
    DataFolder data;
    if (!dataFolderOf(options.dir(), &data))
        return 1;
    if (const QString why = outputFolderRefusal(to, data, QCoreApplication::applicationFilePath(),
                                                OutputKind::BackupFolder);
        !why.isEmpty()) {
        // The data folder itself is named in the words the backup has always used for it.
        printErr(CareFiles::sameFolder(to, data.folder) ? CareText::kBackupIntoDataFolder : why);
        return 1;
    }
    return report(Backup::run(data, to, zip));
}

int runRestore(const QStringList &args)
{
    QString from;
    Options options(QStringLiteral("사용법: zezectl restore DIR --from PATH"));
    options.value(QStringLiteral("--from"), Options::into(from));
    if (!readOptions(options, args, QStringLiteral("--from"), from))
        return 2;
    // The restore is for the day the database is damaged or gone: only the data folder must be
    // there.
    DataFolder data;
    if (const OpenResult r = DataFolder::resolve(options.dir(), &data, true); !r.ok()) {
        printErr(r.message);
        return 1;
    }
    const QString program = options.dir();
    // The restored file must open as the program opens it, writable and with its caches.
    const auto reopen = [&program] {
        TdmZeze dm(program);
        return dm.open(TdmZeze::Leftovers::Keep);  // the restore's kept file is still needed
    };
    return report(Restore::run(data, from, Restore::Source::Either, reopen));
}

int runCopy(const QStringList &args)
{
    QString connInfo;
    Options options(QStringLiteral("사용법: zezectl copy DIR --to-server CONNINFO"));
    options.value(QStringLiteral("--to-server"), Options::into(connInfo));
    if (!readOptions(options, args, QStringLiteral("--to-server"), connInfo))
        return 2;
    ServerSettings server;
    QString why;
    if (!serverSettingsFromConnInfo(connInfo, &server, &why)) {
        printErr(why);
        return 1;
    }
    return report(ServerCopy::run(options.dir(), server));
}

int runCheck(const QStringList &args)
{
    bool compact = false, values = false;
    Options options(QStringLiteral("사용법: zezectl check DIR [--compact] [--values]"));
    options.flag(QStringLiteral("--compact"), [&compact] { compact = true; });
    options.flag(QStringLiteral("--values"), [&values] { values = true; });
    if (!readOptions(options, args, {}, {}))
        return 2;
    // Every stored cell through the checked reader, after the file itself has proved sound.
    const auto withValues = [&](const CareResult &checked) {
        if (!values || !checked.ok)
            return report(checked);
        printOut(checked.message);
        return report(ValueCheck::run(options.dir()));
    };
    DataFolder folder;
    if (DataFolder::resolve(options.dir(), &folder).ok() && folder.onServer) {
        // The server keeps its own storage intact and compact; what can be checked from here is
        // that the database is ours and opens.
        TdmZeze dm(options.dir());
        const OpenResult opened = dm.open();
        if (!opened.ok())
            return report(CareResult::refused(opened.message));
        return withValues(ServerCare::checkedOnServer(folder, compact));
    }
    DataFolder data;
    if (!dataFolderOf(options.dir(), &data))
        return 1;
    return withValues(compact ? Compaction::run(data.folder) : Compaction::check(data.folder));
}
