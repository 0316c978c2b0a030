#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>

// What a test puts under a file's name in place of the file: what would hang or flood a
// program that opened it without looking first.
enum class Planted { Fifo, Folder, Device, Oversize };

inline const char *plantedName(Planted kind)
{
    switch (kind) {
    case Planted::Fifo:
        return "FIFO";
    case Planted::Folder:
        return "folder";
    case Planted::Device:
        return "link to /dev/zero";
    case Planted::Oversize:
        return "2 MiB file";
    }
    return "?";
}

// Replaces whatever is at path. Oversize: a settings file grown to 2 MiB of comment lines.
inline void plant(const QString &path, Planted kind)
{
    if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
        QDir(path).removeRecursively();
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).path());
    switch (kind) {
    case Planted::Fifo:
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
        return;
    case Planted::Folder:
        ASSERT_TRUE(QDir().mkdir(path)) << path.toStdString();
        return;
    case Planted::Device:
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)) << path.toStdString();
        return;
    case Planted::Oversize: {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        const QByteArray line(1023, ';');
        for (int i = 0; i < 2048; ++i)
            f.write(line + '\n');
        return;
    }
    }
}
