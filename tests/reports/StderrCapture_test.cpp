#include "reports/StderrCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file standard error stands for, to see that it is given back.
std::pair<dev_t, ino_t> stderrFile()
{
    struct stat st {};
    ::fstat(STDERR_FILENO, &st);
    return {st.st_dev, st.st_ino};
}

// A library's lines are taken while the capture lives, standard error is the same file after,
// and a second finish has nothing more to give.
TEST(StderrCapture, TakesWhatALibraryWritesAndGivesStandardErrorBack)
{
    const auto before = stderrFile();
    StderrCapture capture;
    std::fprintf(stderr, "[ERROR] workbook_close(): Zip error while creating xlsx file '/x/.y.tmp'.\n");
    ::write(STDERR_FILENO, "second line\n", 12);  // unbuffered, as a library may write
    EXPECT_EQ(capture.finish(),
              QStringLiteral("[ERROR] workbook_close(): Zip error while creating xlsx file '/x/.y.tmp'.\n"
                             "second line"));
    EXPECT_EQ(stderrFile(), before);
    EXPECT_EQ(capture.finish(), QString());

    // Nothing written: nothing to add to a message.
    StderrCapture quiet;
    EXPECT_EQ(quiet.finish(), QString());
    EXPECT_EQ(stderrFile(), before);
}

}  // namespace
