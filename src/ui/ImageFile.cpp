#include "ui/ImageFile.h"

#include "data/SafeOpen.h"

#include <QFile>
#include <QImageReader>

QImage readImageFile(const QString &path, QString *refusal)
{
    QFile file;
    const FileCheck check = openRegularFile(file, path);
    if (!check.ok()) {
        if (refusal && check.refusal != FileRefusal::Missing)
            *refusal = fileRefusalMessage(check, path);
        return {};
    }
    QImageReader reader(&file);
    // The decoder is told what the file holds by its bytes, not by a name that may lie.
    reader.setDecideFormatFromContent(true);
    return reader.read();
}
