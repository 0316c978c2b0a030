/*
 * Writes and reads the backup archive through libzip. write queues the database as an entry, lets
 * zip_close produce the archive and syncs it before reporting success. extractDatabase looks for a
 * single matching entry, judges its declared size and then copies it in pieces of 64 KiB into a
 * NewFile. In both, an opened zip_t has to be ended once, by a successful zip_close or by
 * zip_discard.
 */
#include "datacare/ZipArchive.h"

#include "datacare/CareFiles.h"

#include <QFile>
#include <zip.h>

namespace {

QString zipText(zip_error_t *error)
{
    // The text belongs to the error; the QString is a copy that outlives zip_error_fini and
    // zip_discard.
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
    // ZIP_EXCL fails on an existing file, and that path returns before the QFile::remove below, so
    // an older archive is not deleted.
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
            // The archive owns the source only once zip_file_add has succeeded; until then it must
            // be freed here.
            zip_source_free(source);
        } else if (zip_set_file_compression(za, zip_uint64_t(index), ZIP_CM_DEFLATE, 2) != 0) {
            why = archiveText(za);
        }
    }
    if (why.isEmpty()) {
        // The data is compressed and written only now, so a read error or a full disk can first
        // show here. A failed zip_close leaves za open, hence the discard.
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

ReadResult extractDatabase(const QString &zipPath, const QString &dest, qint64 room, QString *why,
                           qint64 *size)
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
        // The search goes on after a match just to notice a second one.
        if (found >= 0) {
            zip_discard(za);
            return ReadResult::Ambiguous;
        }
        found = i;
    }
    if (found < 0) {
        zip_discard(za);
        return ReadResult::NoEntry;
    }

    // The size is judged as the archive declares it, before anything is written.
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(za, zip_uint64_t(found), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
        *why = archiveText(za);
        zip_discard(za);
        return ReadResult::Failed;
    }
    // Capped before the cast: a declared size of 2^63 would turn negative as qint64 and pass both
    // checks below.
    const qint64 declared = st.size > zip_uint64_t(kLargestEntry) ? kLargestEntry + 1 : qint64(st.size);
    if (size)
        *size = declared;
    // With room 1000, an entry of 1000 bytes is taken and one of 1001 is NoRoom.
    if (declared > kLargestEntry || (room >= 0 && declared > room)) {
        *why = QStringLiteral("entry of %1 bytes").arg(st.size);
        zip_discard(za);
        return declared > kLargestEntry ? ReadResult::TooLarge : ReadResult::NoRoom;
    }

    ReadResult failed = ReadResult::Failed;
    zip_file_t *in = zip_fopen_index(za, zip_uint64_t(found), 0);
    if (!in) {
        *why = archiveText(za);
        zip_discard(za);
        return failed;
    }
    CareFiles::NewFile out(dest);
    char buffer[1 << 16];
    qint64 written = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(in, buffer, sizeof buffer);
        if (n < 0) {
            *why = zipText(zip_file_get_error(in));
            break;
        }
        // An entry that lies about its size is not followed past what it declared.
        if (written + n > declared) {
            *why = QStringLiteral("entry longer than its declared %1 bytes").arg(declared);
            failed = ReadResult::TooLarge;
            break;
        }
        // A read of 0 bytes is the end of the entry, and the copy counts as done only if finish
        // succeeds too.
        if (n == 0 ? !out.finish() : !out.write(buffer, n)) {
            *why = out.error();
            if (out.full())
                failed = ReadResult::NoRoom;
            break;
        }
        if (n == 0)
            break;
        written += n;
    }
    zip_fclose(in);  // also checks the entry's CRC; a mismatch showed as a read error
    zip_discard(za);
    // *why doubles as the failure flag, so it must be empty when the caller passes it in.
    if (!why->isEmpty())
        return failed;  // out removes what it wrote
    return ReadResult::Ok;
}

}  // namespace ZipArchive
