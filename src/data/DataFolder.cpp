/*
 * Works out from davol.ini where the workplace's data is, and words the refusals shown when it
 * cannot be used. The resolve step goes from the program folder to davol.ini, its DATAPATH and the
 * choice of engine, then ends in a server branch or a file branch; the first check that fails ends
 * it with an OpenResult. Failures met after the database was opened are turned into the same kind
 * of result by the two databaseFailure overloads, which pick the error and text from the cause
 * held in the DbError.
 */
#include "data/DataFolder.h"

#include "data/DbError.h"
#include "data/DetailLine.h"
#include "data/IniFile.h"
#include "data/PathKind.h"
#include "data/SafeOpen.h"
#include "data/UnfinishedInit.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString withSlash(QString folder)
{
    // Separators are unified before the ending is tested, so a folder closed by a backslash does
    // not get a second slash.
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// The file named by path, its last part matched without regard to case.
QString findPathNoCase(const QString &path)
{
    // Folders in the path are used as spelled: on a case-sensitive disk, a DATAPATH whose folder
    // differs in case finds nothing.
    const QFileInfo info(path);
    return findFileNoCase(info.path(), info.fileName());
}

} // namespace

QString findFileNoCase(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    if (name.isEmpty() || !dir.exists())
        return {};
    // The exact spelling wins, so with both ZEZE.MDB and zeze.mdb present the result does not
    // depend on the order of the listing.
    if (QFileInfo(dir.filePath(name)).isFile())
        return dir.filePath(name);
    // System entries include FIFOs and devices on Unix, so the name returned need not be a regular
    // file; callers that go on to read it check its kind first.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

OpenResult DataFolder::resolve(const QString &programFolder, DataFolder *out, bool anyDatabase)
{
    // Filled locally and copied to *out only at the two successful ends, so a refusal leaves the
    // caller's DataFolder as it was.
    DataFolder f;
    // Absolute, so that the default data folder (itself under the program folder) and a relative
    // DATAPATH are each taken from it exactly once, whatever folder a command was started in.
    f.programFolder = withSlash(programFolder.isEmpty() ? programFolder
                                                        : QDir(withSlash(programFolder)).absolutePath());
    const QString davol = findFileNoCase(f.programFolder, QStringLiteral("davol.ini"));
    if (davol.isEmpty()) {
        // A creation that was cut off is finished by running it again; saying so spares a
        // search for the missing file.
        if (pathKind(f.programFolder + kUnfinishedInitName) == PathKind::Regular)
            return OpenResult::failure(
                OpenError::DavolIniMissing,
                davolMissingMessage()
                    + QStringLiteral("\r이 폴더는 zezectl init 이 만드는 중에 멈췄습니다. "
                                     "zezectl init 을 다시 실행하면 마저 만듭니다."));
        return OpenResult::failure(OpenError::DavolIniMissing, davolMissingMessage());
    }
    // Has to come before the reads of davol.ini below, which rely on its being a regular file of
    // limited size.
    if (OpenResult refused = settingsFileRefusal(davol); !refused.ok())
        return refused;

    const IniFile ini(davol);
    f.dataPath = ini.readStr(QStringLiteral("davol"), QStringLiteral("DataPath"),
                             f.programFolder + QStringLiteral("DATA/"));

    // The name is appended as written: a DATAPATH without its closing separator names another
    // file and fails here, as it always has. A relative DATAPATH is taken from the program folder.
    QString base = f.dataPath.trimmed().replace(QLatin1Char('\\'), QLatin1Char('/'));
    // In program folder "/opt/zeze/", a DATAPATH of "DATA/" becomes "/opt/zeze/DATA/"; an absolute
    // one stays as it is. Only base is changed, dataPath keeps the wording for messages.
    if (QDir::isRelativePath(base))
        base.prepend(f.programFolder);

    // Decided before ZEZE.MDB is looked for, so a server workplace needs no such file. Refused
    // server settings end the resolve instead of falling back to the file.
    const EngineChoice engine = readEngineChoice(ini);
    if (!engine.ok())
        return OpenResult::failure(OpenError::ServerSettingsRefused,
                                   engine.refusal + QStringLiteral("\r프로그램을 종료합니다."));
    if (engine.server) {
        f.onServer = true;
        f.server = engine.settings;
        // Nothing contacts the server here, and databasePath stays empty; code using the result
        // must look at onServer first.
        f.folder = QFileInfo(base + QStringLiteral("Common.mdb")).path();
        f.commonPath = findFileNoCase(f.folder, QStringLiteral("Common.mdb"));
        // A missing Common.mdb is no refusal: the path then names where it would be.
        if (f.commonPath.isEmpty())
            f.commonPath = QDir(f.folder).filePath(QStringLiteral("Common.mdb"));
        *out = f;
        return {};
    }
    f.databasePath = findPathNoCase(base + QStringLiteral("ZEZE.MDB"));
    // Taken from the joined path, so it is the folder actually searched: "/opt/zeze/DATA/" gives
    // "/opt/zeze/DATA", but without the closing slash the file sought is "/opt/zeze/DATAZEZE.MDB"
    // and the folder "/opt/zeze".
    const QString folder = QFileInfo(base + QStringLiteral("ZEZE.MDB")).path();
    if (f.databasePath.isEmpty() && !(anyDatabase && QFileInfo(folder).isDir()))
        return OpenResult::failure(OpenError::DatabaseMissing,
                                   databaseMissingMessage(f.dataPath.trimmed()));
    // The search may have found a FIFO or device under this name, which must not reach the engine.
    // With anyDatabase it is let through, and the caller has to deal with what is there.
    if (!anyDatabase && pathKind(f.databasePath) != PathKind::Regular)
        return OpenResult::failure(OpenError::NotOurDatabase, notOurDatabaseMessage());

    f.folder = folder;
    f.commonPath = findFileNoCase(folder, QStringLiteral("Common.mdb"));
    if (f.commonPath.isEmpty())
        f.commonPath = QDir(folder).filePath(QStringLiteral("Common.mdb"));
    *out = f;
    return {};
}

OpenResult settingsFileRefusal(const QString &path)
{
    // Only a regular file is read: a FIFO or device in its place would be read for ever.
    const FileCheck check = checkRegularFile(path, kTextFileLimit);
    switch (check.refusal) {
    case FileRefusal::None:
    // Missing passes here because resolve has already reported an absent davol.ini in its own
    // words.
    case FileRefusal::Missing:
        return {};
    case FileRefusal::NotAFile:
        return OpenResult::failure(OpenError::SettingsNotAFile, settingsNotAFileMessage(path));
    case FileRefusal::Unreadable:
        return OpenResult::failure(OpenError::SettingsUnreadable,
                                   withDetail(settingsUnreadableMessage(path), check.detail));
    // Leaves the switch for the general refusal below, whose text is made from the check itself;
    // it shares the error code of an unreadable file.
    case FileRefusal::TooLarge:
        break;
    }
    return OpenResult::failure(OpenError::SettingsUnreadable,
                               fileRefusalMessage(check, path, QStringLiteral("\r프로그램을 종료합니다.")));
}

QString DataFolder::databaseName() const
{
    // For a file workplace this can be empty, after a resolve with anyDatabase that found no
    // database.
    return onServer ? QStringLiteral("서버 ") + server.describe() : databasePath;
}

QString serverNotOurDatabaseMessage(const ServerSettings &server, const QString &why)
{
    // The detail is joined on before the closing sentence, so the message still ends by saying
    // that the program stops.
    return withDetail(QStringLiteral("데이터베이스 서버 %1 의 데이터베이스가 손상되었거나 인사 데이터베이스가 아닙니다.")
                          .arg(server.describe()),
                      why)
           + QStringLiteral("\r프로그램을 종료합니다.");
}

QString settingsUnreadableMessage(const QString &settingsPath)
{
    return settingsPath
           + QStringLiteral(" 화일을 읽을 수 없습니다. 화일의 읽기 권한을 확인하세요.\r프로그램을 종료합니다.");
}

OpenResult databaseFailure(const DataFolder &folder, const DbError &error)
{
    // A file workplace goes to the overload below, which tells more causes apart. For a server
    // only InUse has its own error code; the other causes share DatabaseFailed and differ in the
    // text of dbFailureCause.
    if (!folder.onServer)
        return databaseFailure(folder.databasePath, error);
    return OpenResult::failure(
        error.failure() == DbFailure::InUse ? OpenError::DatabaseInUse : OpenError::DatabaseFailed,
        QStringLiteral("데이터베이스 서버 %1 의 데이터베이스를 사용할 수 없습니다.\r%2\r프로그램을 종료합니다.")
            .arg(folder.server.describe(), dbFailureCause(error)));
}

QString davolMissingMessage()
{
    return QStringLiteral("DAVOL.INI 화일이 존재하지 않아 더 이상 진행을 할 수 없습니다.");
}

QString databaseMissingMessage(const QString &dataPath)
{
    // resolve passes the trimmed DATAPATH, not the absolute path made from it, so the user sees
    // the setting as written in davol.ini.
    return dataPath + QStringLiteral(
               " 위치에 ZEZE.MDB 데이터베이스 화일이 존재하지 않습니다. 화일 위치를 다시 점검 하세요.");
}

QString notOurDatabaseMessage(const QString &why)
{
    return withDetail(QStringLiteral("ZEZE.MDB 화일이 손상되었거나 인사 데이터베이스가 아닙니다."), why)
           + QStringLiteral("\r프로그램을 종료합니다.");
}

QString cannotConnectMessage()
{
    return QStringLiteral("인사 데이터베이스의 위치를 찾을수 없습니다.\r프로그램을 종료합니다.");
}

QString settingsNotAFileMessage(const QString &settingsPath)
{
    return settingsPath
           + QStringLiteral(" 화일이 손상되었거나 일반 화일이 아닙니다.\r프로그램을 종료합니다.");
}

OpenResult databaseFailure(const QString &databasePath, const DbError &error)
{
    const QString end = QStringLiteral("\r프로그램을 종료합니다.");
    // Damaged and Other carry the driver's own words along; the three causes between them are
    // fully told by their sentence.
    switch (error.failure()) {
    case DbFailure::Damaged:
        // Gives the same error as a file that failed the check in resolve, so callers handle both
        // alike.
        return OpenResult::failure(OpenError::NotOurDatabase, notOurDatabaseMessage(error.driverText()));
    case DbFailure::InUse:
        return OpenResult::failure(
            OpenError::DatabaseInUse,
            databasePath + QStringLiteral(" 화일을 다른 프로그램이 사용하고 있어 열 수 없습니다.") + end);
    case DbFailure::ReadOnly:
        return OpenResult::failure(
            OpenError::DatabaseReadOnly,
            databasePath + QStringLiteral(" 화일에 쓸 수 없습니다. 화일이나 그 폴더가 읽기 전용입니다.")
                + end);
    case DbFailure::DiskFull:
        return OpenResult::failure(
            OpenError::DiskFull,
            QStringLiteral("디스크가 가득 차서 ") + databasePath + QStringLiteral(" 화일에 쓸 수 없습니다.") + end);
    case DbFailure::Other:
        break;
    }
    return OpenResult::failure(
        OpenError::DatabaseFailed,
        withDetail(databasePath + QStringLiteral(" 화일을 사용할 수 없습니다.") + end, error.driverText()));
}
