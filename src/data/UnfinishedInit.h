#pragma once

#include <QString>

// The list a creation of a program folder (DataFolderCreator) keeps in the folder while it
// works: there, the folder is half-made and the next creation finishes it.
inline const QString kUnfinishedInitName = QStringLiteral("zezeinit.unfinished");
