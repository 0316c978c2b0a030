#include "reports/StderrCapture.h"

#include <QByteArray>
#include <QDir>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// At most this much of what the library wrote is kept: the first lines say what went wrong.
constexpr qsizetype kKeptBytes = 4096;

}  // namespace

StderrCapture::StderrCapture()
{
    std::fflush(stderr);
    // An unnamed file in the temporary folder: nothing is left behind, whatever happens.
    file_ = ::open(QFile::encodeName(QDir::tempPath()).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (file_ < 0)
        return;  // nothing captured: the library's lines stay on the terminal, as before
    saved_ = ::dup(STDERR_FILENO);
    if (saved_ < 0 || ::dup2(file_, STDERR_FILENO) < 0) {
        if (saved_ >= 0)
            ::close(saved_);
        ::close(file_);
        saved_ = file_ = -1;
    }
}

StderrCapture::~StderrCapture()
{
    finish();
}

QString StderrCapture::finish()
{
    if (saved_ < 0)
        return {};
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
    QByteArray text(kKeptBytes, Qt::Uninitialized);
    const ssize_t n = ::pread(file_, text.data(), size_t(text.size()), 0);
    ::close(file_);
    file_ = -1;
    text.truncate(n > 0 ? qsizetype(n) : 0);
    return QString::fromLocal8Bit(text).trimmed();
}
