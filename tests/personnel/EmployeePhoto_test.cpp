#include "personnel/EmployeePhoto.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(EmployeePhoto, StoredRelativeToTheProgramFolderAndResolvedAgainstIt)
{
    EXPECT_EQ(EmployeePhoto::storedPath("0012"), "pic/0012.jpg");

    struct Case { const char *picture; const char *file; };
    const Case cases[] = {
        {"pic/0012.jpg", "/opt/zeze/pic/0012.jpg"},
        {"  pic/0012.jpg ", "/opt/zeze/pic/0012.jpg"},
        // Full paths stored earlier are read as they stand.
        {"/home/kim/photos/0012.jpg", "/home/kim/photos/0012.jpg"},
        {"C:\\Zeze\\pic\\0012.jpg", "C:\\Zeze\\pic\\0012.jpg"},
        {"\\\\server\\pic\\0012.jpg", "\\\\server\\pic\\0012.jpg"},
        {"", ""},
        {"   ", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EmployeePhoto::resolve("/opt/zeze/", QString::fromLatin1(c.picture)),
                  QString::fromLatin1(c.file))
            << c.picture;
}

TEST(EmployeePhoto, TheStoredPathFitsTheColumnWhateverTheFolder)
{
    const QString deep = QStringLiteral("/home/operator/문서/급여관리 프로그램/2026년 설치본/program/");
    ASSERT_GT(deep.size() + 12, 50);
    EXPECT_LE(EmployeePhoto::storedPath("0012").size(), 50);
    EXPECT_EQ(EmployeePhoto::resolve(deep, EmployeePhoto::storedPath("0012")),
              deep + "pic/0012.jpg");
}

TEST(EmployeePhoto, EnsureFolderMakesPicOnce)
{
    QTemporaryDir dir;
    EXPECT_TRUE(EmployeePhoto::ensureFolder(dir.path()));
    EXPECT_TRUE(QDir(dir.path()).exists("pic"));
    EXPECT_TRUE(EmployeePhoto::ensureFolder(dir.path()));
}

}  // namespace
