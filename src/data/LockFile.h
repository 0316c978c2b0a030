#pragma once

#include <QString>

class QLockFile;

// Lock files as QLockFile writes them: the owner's process id, program name and host on their
// own lines, the file held locked by its owner while it lives.
//
// Takes lock, made for path, at once unless a live owner holds it. A file whose process has
// ended is taken over (QLockFile itself sees that); so is one that names no owner at all (empty
// or garbage, left by a crash while it was written or by another tool) once no live process
// holds it open, which a file being written this moment is. Only the death of the owner makes a
// file stale, never its age: a copy that has run for days keeps its lock.
bool takeLockFile(QLockFile &lock, const QString &path);

// Whether the file at path names an owner in QLockFile's form (a process id > 0, then a name).
bool lockFileNamesOwner(const QString &path);
