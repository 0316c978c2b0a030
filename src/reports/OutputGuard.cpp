#include "reports/OutputGuard.h"

#include "data/DataFolder.h"
#include "data/WorkplaceFiles.h"
#include "reports/PayslipWorkbook.h"
#include "reports/ReportPainter.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

OutputCheck refused(const QString &why)
{
    OutputCheck c;
    c.refusal = why;
    return c;
}

bool isFolderKind(OutputKind kind)
{
    return kind == OutputKind::PictureFolder || kind == OutputKind::BackupFolder;
}

// The path a write would reach: an existing name with its links followed, else the name in its
// folder with the folder's links followed (or as given when the folder is not there yet).
QString resolved(const QFileInfo &info)
{
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : folder + QLatin1Char('/') + info.fileName();
}

}  // namespace

QString outputKindName(OutputKind kind)
{
    switch (kind) {
    case OutputKind::Pdf:
        return QStringLiteral("PDF");
    case OutputKind::Workbook:
        return QStringLiteral("엑셀");
    case OutputKind::PictureFolder:
        return QStringLiteral("그림");
    case OutputKind::BackupFolder:
        return QStringLiteral("백업");
    }
    return {};
}

OutputCheck checkOutput(const QString &given, OutputKind kind, const DataFolder &folder,
                        const QString &programFile)
{
    if (given.trimmed().isEmpty())
        return refused(QStringLiteral("쓸 곳이 주어지지 않았습니다."));
    // A name that leads to a pipe, a terminal or a device (/dev/stdout) is no place for a file
    // that is written beside it and renamed over it: said now, naming it, not after the work.
    if (struct stat st {}; ::stat(QFile::encodeName(given).constData(), &st) == 0
                           && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        return refused(QStringLiteral("일반 파일이나 폴더가 아니어서(파이프, 장치) 출력할 곳으로 쓸 수 없습니다."));
    const QFileInfo info(given);
    if (info.isSymLink() && !info.exists())
        return refused(QStringLiteral("없는 파일을 가리키는 링크입니다."));
    const QString target = resolved(info);
    // Where the name leads is checked, then the name as given: either may be the workplace's.
    for (const QString &path : {target, info.absoluteFilePath()}) {
        if (const QString why = workplaceFileRefusal(path, folder, programFile); !why.isEmpty())
            return refused(why);
    }
    OutputCheck c;
    c.path = target;
    if (!info.exists())
        return c;
    if (isFolderKind(kind)) {
        if (!info.isDir())
            return refused(QStringLiteral("폴더가 아닙니다."));
        return c;
    }
    const QString what = outputKindName(kind);
    if (info.isDir())
        return refused(QStringLiteral("폴더입니다. 출력할 %1 파일의 이름을 주십시요.").arg(what));
    if (!info.isFile())
        return refused(QStringLiteral("일반 파일이 아니어서 출력 파일로 쓸 수 없습니다."));
    c.exists = true;
    c.own = kind == OutputKind::Pdf ? ReportPainter::isOwnPdf(target) : isOwnWorkbook(target);
    return c;
}
