#include "cli/OutputTarget.h"

#include "data/TdmZeze.h"
#include "data/WorkplaceFiles.h"
#include "reports/PayslipWorkbook.h"
#include "reports/ReportPainter.h"

#include <QFileInfo>

namespace {

OutputTarget refused(const QString &given, const QString &why)
{
    return {{}, given + QStringLiteral(": ") + why};
}

}  // namespace

OutputTarget checkOutputTarget(const QString &given, const TdmZeze &dm, bool force,
                               OutputKind kind)
{
    const QFileInfo info(given);
    if (info.isSymLink() && !info.exists())
        return refused(given, QStringLiteral("없는 파일을 가리키는 링크입니다."));
    QString target;
    if (info.exists()) {
        target = info.canonicalFilePath();
    } else {
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        if (folder.isEmpty())
            return refused(given, QStringLiteral("출력 파일의 폴더가 없습니다."));
        target = folder + QLatin1Char('/') + info.fileName();
    }
    if (const QString why = workplaceFileRefusal(target, dm); !why.isEmpty())
        return refused(given, why);

    if (!info.exists())
        return {target, {}};
    const bool pdf = kind == OutputKind::Pdf;
    const QString what = pdf ? QStringLiteral("PDF") : QStringLiteral("엑셀");
    if (info.isDir())
        return refused(given, QStringLiteral("폴더입니다. 출력할 %1 파일의 이름을 주십시요.").arg(what));
    if (!info.isFile())
        return refused(given, QStringLiteral("일반 파일이 아니어서 출력 파일로 쓸 수 없습니다."));
    const bool own = pdf ? ReportPainter::isOwnPdf(target) : isOwnWorkbook(target);
    if (!force && !own)
        return refused(given, QStringLiteral("이 프로그램이 만든 %1 파일로 확인되지 않아 덮어쓰지 않습니다. "
                                             "덮어쓰려면 --force를 주십시요.").arg(what));
    return {target, {}};
}
