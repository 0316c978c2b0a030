#pragma once

#include <QString>

// What a path names, symbolic links followed. Only a regular file is ever opened as data or
// settings: reading a FIFO or a device named like one of ours would wait for ever, and a folder
// cannot be read at all.
enum class PathKind { Missing, Regular, Other };

PathKind pathKind(const QString &path);
