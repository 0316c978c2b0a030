/*
 * Saves report pages as numbered grayscale JPEG files and finds or deletes the files of a month.
 * Names written by write and names looked for by existingSet share prefix(), but the digits and
 * extension are spelled out in both fileName and the search pattern, so they must change together.
 * write replaces pages of the same number and leaves higher ones alone, so a caller wanting no
 * leftovers runs removeSet first.
 */
#include "reports/PayslipPictures.h"

#include "reports/ReportPainter.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSaveFile>

namespace PayslipPictures {

namespace {

// Enough for a payslip's smallest text to stay legible, small enough to mail.
constexpr double kDpi = 150;
constexpr int kQuality = 90;

QString prefix(const QString &payMonth)
{
    // For "2013-03" the two cuts give "13" and "03", so the prefix is "PAY1303_".
    return QStringLiteral("PAY") + payMonth.mid(2, 2) + payMonth.mid(5, 2) + QLatin1Char('_');
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

}  // namespace

QString folderFor(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("JPG"));
}

QString fileName(const QString &payMonth, int page)
{
    return prefix(payMonth) + QStringLiteral("%1.JPG").arg(page, 5, 10, QLatin1Char('0'));
}

std::optional<QStringList> existingSet(const QString &folder, const QString &payMonth,
                                       QString *error)
{
    const QFileInfo info(folder);
    // exists() follows links, so a dangling link looks missing. The second test sends it on to be
    // reported as unreadable instead of passing for an empty set.
    if (!info.exists() && !info.isSymLink())
        return QStringList();
    const QDir dir(folder);
    if (!info.isDir() || !info.isReadable() || !dir.isReadable()) {
        if (error)
            *error = QStringLiteral("그림 폴더(%1)를 읽을 수 없습니다.").arg(native(folder));
        return std::nullopt;
    }
    // The whole name has to match: "pay1303_00001.jpg" belongs to the set, "PAY1303_00001.JPG.bak"
    // does not.
    const QRegularExpression name(QRegularExpression::anchoredPattern(
                                      QRegularExpression::escape(prefix(payMonth)) +
                                      QStringLiteral("\\d{5}\\.JPG")),
                                  QRegularExpression::CaseInsensitiveOption);
    QStringList set;
    // System and hidden entries too: a link named like a picture is part of the set.
    for (const QString &entry :
         dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDir::Name))
        if (name.match(entry).hasMatch())
            set << entry;
    return set;
}

bool removeSet(const QString &folder, const QString &payMonth, QString *error)
{
    // On nullopt the message is already set by existingSet. An empty set is a success with nothing
    // to remove.
    const auto set = existingSet(folder, payMonth, error);
    if (!set)
        return false;
    for (const QString &entry : *set) {
        const QString path = QDir(folder).filePath(entry);
        const QFileInfo info(path);
        // A folder of that name is no picture of ours; QFile::remove takes a link itself.
        if ((info.isDir() && !info.isSymLink()) || !QFile::remove(path)) {
            if (error)
                *error = QStringLiteral("지난 그림 파일을 지울 수 없습니다: %1").arg(native(path));
            return false;
        }
    }
    return true;
}

QString Outcome::failure(const QString &folder) const
{
    if (written == 0)
        return error + QStringLiteral("\r그림은 한 장도 저장되지 않았습니다.");
    // Both values go in with one arg call, so a "%1" or "%2" inside the folder name is not taken
    // for a placeholder.
    return error + QStringLiteral("\r그림 %1장은 %2 폴더에 저장되었습니다.")
                       .arg(QString::number(written), native(folder));
}

Outcome write(const Report &report, const QString &folder, const QString &payMonth,
              const std::function<void(int done)> &progress)
{
    Outcome out;
    if (!QDir().mkpath(folder)) {
        out.error = QStringLiteral("그림 폴더(%1)를 만들 수 없습니다.").arg(native(folder));
        return out;
    }
    for (int i = 0; i < report.pages.size(); ++i) {
        const QString path = QDir(folder).filePath(fileName(payMonth, i + 1));
        const QFileInfo info(path);
        // QSaveFile would write through a link to wherever it points.
        if (info.isSymLink() || (info.exists() && !info.isFile())) {
            out.error = QStringLiteral("그림 파일 자리에 다른 것이 있어 쓰지 않았습니다: %1")
                            .arg(native(path));
            return out;
        }
        const QImage page = ReportPainter::renderPage(report.pages.at(i), kDpi)
                                .convertToFormat(QImage::Format_Grayscale8);
        // Without a commit the temporary file is discarded, so a failed page leaves an earlier
        // picture of that name untouched.
        QSaveFile file(path);
        bool saved = false;
        // This reason stands only when the open fails; once the file is open, it is replaced by
        // one taken from the writer.
        QString why = QStringLiteral("폴더에 쓸 수 없습니다 (쓰기 권한이 없거나 읽기 전용입니다).");
        if (file.open(QIODevice::WriteOnly)) {
            QImageWriter writer(&file, "jpeg");
            writer.setQuality(kQuality);
            // commit runs only after a complete write; it is the step that puts the picture under
            // its final name.
            saved = writer.write(page) && file.commit();
            why = writer.error() == QImageWriter::UnsupportedFormatError
                      ? QStringLiteral("JPEG 그림을 만들 수 없습니다 (그림 형식 모듈이 없습니다).")
                      : QStringLiteral("쓰는 중에 실패하였습니다 (디스크가 가득 찼을 수 있습니다).");
        }
        if (!saved) {
            out.error = QStringLiteral("그림 파일을 쓸 수 없습니다: %1\r%2").arg(native(path), why);
            return out;
        }
        // Counted after the commit, so on an early return written still tells how many pictures
        // are in place.
        ++out.written;
        if (progress)
            progress(out.written);
    }
    return out;
}

}  // namespace PayslipPictures
