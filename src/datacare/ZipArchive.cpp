#include "datacare/ZipArchive.h"

#include "datacare/CareFiles.h"

#include <QFile>
#include <zip.h>

namespace {

QString zipText(zip_error_t *error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

QString archiveText(zip_t *za)
{
    return zipText(zip_get_error(za));
}

}  // namespace

namespace ZipArchive {

QString write(const QString &zipPath, const QString &databasePath)
{
    int code = 0;
    zip_t *za = zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_EXCL, &code);
    if (!za) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString why = zipText(&error);
        zip_error_fini(&error);
        return why;
    }
    QString why;
    zip_source_t *source = zip_source_file(za, QFile::encodeName(databasePath).constData(), 0, -1);
    if (!source) {
        why = archiveText(za);
    } else {
        const zip_int64_t index =
            zip_file_add(za, kEntryName.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            why = archiveText(za);
            zip_source_free(source);
        } else if (zip_set_file_compression(za, zip_uint64_t(index), ZIP_CM_DEFLATE, 2) != 0) {
            why = archiveText(za);
        }
    }
    if (why.isEmpty()) {
        if (zip_close(za) != 0) {
            why = archiveText(za);
            zip_discard(za);
        }
    } else {
        zip_discard(za);
    }
    if (why.isEmpty() && !CareFiles::syncFile(zipPath))
        why = QStringLiteral("fsync ") + zipPath;
    if (!why.isEmpty())
        QFile::remove(zipPath);
    return why;
}

ReadResult extractDatabase(const QString &zipPath, const QString &dest, QString *why)
{
    int code = 0;
    zip_t *za = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!za) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        *why = zipText(&error);
        zip_error_fini(&error);
        return ReadResult::Failed;
    }
    zip_int64_t found = -1;
    const zip_int64_t count = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *raw = zip_get_name(za, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        // Only the bare name matches: "../Zeze.mdb" or "DATA/Zeze.mdb" never does.
        if (!raw || QString::fromUtf8(raw).compare(kEntryName, Qt::CaseInsensitive) != 0)
            continue;
        if (found >= 0) {
            *why = QStringLiteral("two entries named Zeze.mdb");
            zip_discard(za);
            return ReadResult::Failed;
        }
        found = i;
    }
    if (found < 0) {
        zip_discard(za);
        return ReadResult::NoEntry;
    }

    QFile out(dest);
    zip_file_t *in = zip_fopen_index(za, zip_uint64_t(found), 0);
    if (!in) {
        *why = archiveText(za);
    } else if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *why = out.errorString();
    } else {
        char buffer[1 << 16];
        for (;;) {
            const zip_int64_t n = zip_fread(in, buffer, sizeof buffer);
            if (n < 0) {
                *why = zipText(zip_file_get_error(in));
                break;
            }
            if (n == 0)
                break;
            if (out.write(buffer, n) != n) {
                *why = out.errorString();
                break;
            }
        }
        out.close();
    }
    if (in)
        zip_fclose(in);  // also checks the entry's CRC; a mismatch showed as a read error
    zip_discard(za);
    if (why->isEmpty() && !CareFiles::syncFile(dest))
        *why = QStringLiteral("fsync ") + dest;
    if (!why->isEmpty()) {
        QFile::remove(dest);
        return ReadResult::Failed;
    }
    return ReadResult::Ok;
}

}  // namespace ZipArchive
