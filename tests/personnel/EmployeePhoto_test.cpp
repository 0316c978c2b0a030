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

TEST(EmployeePhoto, ANumberThatWouldLeadOutOfPicNamesNoFile)
{
    const struct {
        const char *empNo;
        bool safe;
    } cases[] = {
        {"0012", true}, {"A-01", true}, {"a.b", true}, {"홍1", true},
        {"../x", false}, {"..", false}, {"a/b", false}, {"a\\b", false}, {"/tmp", false},
        {"a\tb", false}, {"a\x01", false}, {"", false}, {"   ", false},
    };
    for (const auto &c : cases) {
        const QString empNo = QString::fromUtf8(c.empNo);
        EXPECT_EQ(EmployeePhoto::isSafeEmpNo(empNo), c.safe) << c.empNo;
        const QString file = EmployeePhoto::photoFile("/opt/zeze", empNo);
        if (c.safe) {
            EXPECT_EQ(file, "/opt/zeze/pic/" + empNo + ".jpg") << c.empNo;
            EXPECT_EQ(EmployeePhoto::storedPath(empNo), "pic/" + empNo + ".jpg") << c.empNo;
        } else {
            EXPECT_EQ(file, "") << c.empNo;
            EXPECT_EQ(EmployeePhoto::storedPath(empNo), "") << c.empNo;
        }
    }
    // A relative program folder still resolves inside its own pic folder.
    EXPECT_EQ(EmployeePhoto::photoFile("work/../zeze", "0012"),
              QDir::cleanPath(QDir().absoluteFilePath("zeze/pic/0012.jpg")));
}

TEST(EmployeePhoto, EnsureFolderMakesPicOnce)
{
    QTemporaryDir dir;
    EXPECT_TRUE(EmployeePhoto::ensureFolder(dir.path()));
    EXPECT_TRUE(QDir(dir.path()).exists("pic"));
    EXPECT_TRUE(EmployeePhoto::ensureFolder(dir.path()));
}

}  // namespace

// What a report prints: only a file directly in pic/, whatever the stored Picture says.
TEST(EmployeePhoto, AReportsPhotoStaysInsideThePicFolder)
{
    struct Case { const char *picture; const char *file; };
    const Case cases[] = {
        {"pic/0012.jpg", "/opt/zeze/pic/0012.jpg"},
        {" pic\\0012.jpg ", "/opt/zeze/pic/0012.jpg"},
        {"pic/./other.jpg", "/opt/zeze/pic/other.jpg"},
        // A path of the earlier program's disk stands for the employee's own file.
        {"C:\\Zeze\\pic\\0012.jpg", "/opt/zeze/pic/0012.jpg"},
        {"c:/Windows/win.ini", "/opt/zeze/pic/0012.jpg"},
        {"\\\\server\\share\\x.jpg", "/opt/zeze/pic/0012.jpg"},
        {"/etc/passwd", "/opt/zeze/pic/0012.jpg"},
        // Out of the folder, into a sub-folder, or the folder itself: no photo.
        {"pic/../..", ""},
        {"pic/../davol.ini", ""},
        {"pic\\..\\..\\etc\\passwd", ""},
        {"../pic/0012.jpg", ""},
        {"pic/sub/0012.jpg", ""},
        {"pic", ""},
        {"pic/", ""},
        {"0012.jpg", ""},
        {"", ""},
        {"   ", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EmployeePhoto::photoFile("/opt/zeze", "0012", QString::fromLatin1(c.picture)),
                  QString::fromLatin1(c.file))
            << c.picture;
    // A full path of an employee whose number could lead elsewhere gives no file at all.
    EXPECT_EQ(EmployeePhoto::photoFile("/opt/zeze", "../x", "C:\\pic\\x.jpg"), "");
}
