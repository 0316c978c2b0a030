/*
 * Sorts a path into missing, regular or other by querying its status, without opening it.
 */
#include "data/PathKind.h"

#include <QFile>
#include <filesystem>
#include <system_error>

PathKind pathKind(const QString &path)
{
    if (path.isEmpty())
        return PathKind::Missing;
#ifdef Q_OS_WIN
    const std::filesystem::path native(path.toStdWString());
#else
    const std::filesystem::path native(QFile::encodeName(path).toStdString());
#endif
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(native, ec);
    // Tested before ec, which can be set for a missing path too and would turn Missing into Other.
    // A link whose target is gone also ends here.
    if (st.type() == std::filesystem::file_type::not_found)
        return PathKind::Missing;
    if (ec)
        return PathKind::Other;  // cannot be examined (a folder we may not enter): not usable
    return std::filesystem::is_regular_file(st) ? PathKind::Regular : PathKind::Other;
}
