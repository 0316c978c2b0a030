#pragma once

#include <QImage>
#include <QString>

// A picture file a window shows (the title picture, an employee's photo), read as the data
// module opens every file: without waiting on a FIFO or device put under its name, and only a
// regular file. A null image when there is none to show; why, in *refusal (Korean, naming the
// file), when the file is there but no regular file or cannot be opened.
QImage readImageFile(const QString &path, QString *refusal = nullptr);
