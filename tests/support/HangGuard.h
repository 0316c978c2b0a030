#pragma once

#include <QFile>
#include <QStringList>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <unistd.h>

// Runs work on a thread of its own and fails the test when it has not returned within a
// generous bound: a guard against a hang, not a measure of speed. A reader stuck on one of
// fifos is then released (a writer opens and closes it, which gives the reader an end of file)
// so that the test run itself goes on.
template <class Work>
auto withinBound(Work work, const QStringList &fifos, const char *what)
{
    auto done = std::async(std::launch::async, work);
    if (done.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << what << ": still waiting after 20 s";
        while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
            for (const QString &fifo : fifos) {
                const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            }
        }
    }
    return done.get();
}
