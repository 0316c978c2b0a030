#include "reports/PayslipPictures.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace PayslipPictures;

TEST(PayslipPictures, NamesFromTheMonthAndPage)
{
    const struct {
        const char *month;
        int page;
        const char *name;
    } cases[] = {
        {"2013-03", 1, "PAY1303_00001.JPG"},
        {"2026-11", 12, "PAY2611_00012.JPG"},
        {"2000-01", 99999, "PAY0001_99999.JPG"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fileName(c.month, c.page), c.name);
    EXPECT_EQ(folderFor("/prog/"), "/prog/JPG");
}

// A page with a ruled box: enough to see that something was drawn.
Report pages(int count)
{
    ReportPage page;
    ReportElement box;
    box.kind = ReportElement::Kind::Line;
    box.line = QLineF(20, 20, 190, 20);
    box.rect = QRectF(20, 20, 170, 0);
    box.penWidth = 1;
    page.elements << box;
    return Report{"급여 지급 명세서 출력물", QList<ReportPage>(count, page)};
}

class PictureFolder : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString folder() const { return tmp.path() + "/prog/JPG"; }
    QString at(const QString &name) const { return folder() + "/" + name; }
    void touch(const QString &name) const
    {
        QFile f(at(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    QStringList entries() const
    {
        return QDir(folder()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                                        QDir::Name);
    }
};

TEST_F(PictureFolder, OnePicturePerPageInAFolderMadeWhenMissing)
{
    const Outcome out = write(pages(3), folder(), "2013-03");
    ASSERT_TRUE(out.ok()) << out.error.toStdString();
    EXPECT_EQ(out.written, 3);
    EXPECT_EQ(entries(), QStringList({"PAY1303_00001.JPG", "PAY1303_00002.JPG", "PAY1303_00003.JPG"}));
    QImageReader reader(at("PAY1303_00002.JPG"));
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.format(), QImage::Format_Grayscale8);  // 8 bits per pixel
    EXPECT_NEAR(image.width(), 1240, 1);                   // A4 at 150 dpi
    // The rule is drawn: black where it runs, white elsewhere.
    EXPECT_LT(qGray(image.pixel(image.width() / 2, int(20 * 150 / 25.4))), 64);
    EXPECT_GT(qGray(image.pixel(image.width() / 2, image.height() / 2)), 224);
}

// Only the month's set goes: other months, other names and what merely looks alike stay; a
// link of the set's name is removed as a link, what it names is kept.
TEST_F(PictureFolder, ExistingSetIsFoundAndRemovedAlone)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    const QStringList set = {"PAY1303_00001.JPG", "PAY1303_00002.JPG", "pay1303_00007.jpg"};
    const QStringList others = {"PAY1304_00001.JPG", "PAY1303_1.JPG", "PAY1303_00001.JPG.bak",
                                "XPAY1303_00001.JPG", "PAY1303_000011.JPG", "메모.txt"};
    for (const QString &name : set + others)
        touch(name);
    const QString outside = tmp.path() + "/outside.JPG";
    QFile(at("메모.txt")).copy(outside);
    ASSERT_TRUE(QFile::link(outside, at("PAY1303_00003.JPG")));

    QString error;
    const auto found = existingSet(folder(), "2013-03", &error);
    ASSERT_TRUE(found.has_value()) << error.toStdString();
    EXPECT_EQ(*found, QStringList({"PAY1303_00001.JPG", "PAY1303_00002.JPG", "PAY1303_00003.JPG",
                                   "pay1303_00007.jpg"}));

    ASSERT_TRUE(removeSet(folder(), "2013-03", &error)) << error.toStdString();
    QStringList kept = others;
    kept.sort();
    EXPECT_EQ(entries(), kept);
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_EQ(existingSet(folder(), "2013-03", &error), QStringList());
    // No folder yet: no set, and nothing to remove.
    EXPECT_EQ(existingSet(tmp.path() + "/none", "2013-03", &error), QStringList());
    EXPECT_TRUE(removeSet(tmp.path() + "/none", "2013-03", &error));
}

TEST_F(PictureFolder, RefusalsSayWhy)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    QString error;
    // A folder of a picture's name is no picture: it stops the removal.
    ASSERT_TRUE(QDir().mkpath(at("PAY1303_00002.JPG")));
    EXPECT_FALSE(removeSet(folder(), "2013-03", &error));
    EXPECT_TRUE(error.contains("PAY1303_00002.JPG")) << error.toStdString();
    // And the writer does not write into it, saying how far it came.
    Outcome out = write(pages(3), folder(), "2013-03");
    EXPECT_EQ(out.written, 1);
    EXPECT_TRUE(out.error.contains("PAY1303_00002.JPG")) << out.error.toStdString();
    EXPECT_TRUE(out.failure(folder()).endsWith("\r그림 1장은 " + folder() + " 폴더에 저장되었습니다."))
        << out.failure(folder()).toStdString();

    // A link of the set's name is never written through.
    const QString outside = tmp.path() + "/outside.txt";
    touch("x");
    QFile(at("x")).copy(outside);
    ASSERT_TRUE(QFile::link(outside, at("PAY1304_00001.JPG")));
    out = write(pages(1), folder(), "2013-04");
    EXPECT_EQ(out.written, 0);
    EXPECT_FALSE(out.ok());
    EXPECT_TRUE(out.failure(folder()).endsWith("\r그림은 한 장도 저장되지 않았습니다."));
    QFile f(outside);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "old");

    // A file where the folder should be.
    out = write(pages(1), at("x") + "/JPG", "2013-03");
    EXPECT_TRUE(out.error.contains("만들 수 없습니다")) << out.error.toStdString();
    EXPECT_FALSE(existingSet(at("x"), "2013-03", &error).has_value());
    EXPECT_TRUE(error.contains("읽을 수 없습니다")) << error.toStdString();
}

}  // namespace
