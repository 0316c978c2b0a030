#include "reports/ReportPicture.h"
#include "reports/ReportPage.h"
#include "reports/ReportPainter.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(ReportPicture, FittedKeepsTheProportionsCentredInTheBox)
{
    struct Case {
        QRectF box;
        QSizeF picture;
        QRectF placed;
    } cases[] = {
        {{0, 0, 40, 40}, {200, 100}, {0, 10, 40, 20}},    // wide: full width, centred down
        {{10, 0, 40, 20}, {100, 100}, {20, 0, 20, 20}},   // square in a wide box
        {{0, 0, 30, 60}, {30, 90}, {5, 0, 20, 60}},       // tall
        {{5, 5, 10, 20}, {1, 2}, {5, 5, 10, 20}},         // same proportions: the whole box
        {{0, 0, 40, 40}, {4000, 40}, {0, 19.8, 40, 0.4}}, // a strip stays a strip
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height());
        const QRectF r = ReportPicture::fitted(c.box, c.picture);
        EXPECT_NEAR(r.x(), c.placed.x(), 1e-9);
        EXPECT_NEAR(r.y(), c.placed.y(), 1e-9);
        EXPECT_NEAR(r.width(), c.placed.width(), 1e-9);
        EXPECT_NEAR(r.height(), c.placed.height(), 1e-9);
    }
    EXPECT_TRUE(ReportPicture::fitted({0, 0, 40, 40}, {}).isEmpty());
    EXPECT_TRUE(ReportPicture::fitted({0, 0, 0, 40}, {10, 10}).isEmpty());
}

class ReportPictureFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.filePath(name); }

    QString savePicture(const QString &name, QSize size, const char *format = "PNG")
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(path(name), format));
        return path(name);
    }
};

// Scaled on reading to what the box needs at the print resolution, proportions kept; a small
// picture is not blown up.
TEST_F(ReportPictureFiles, ReadScalesDownKeepingProportions)
{
    const QImage big = ReportPicture::read(savePicture("big.png", {4000, 2000}), {20, 20}, 300);
    ASSERT_FALSE(big.isNull());
    EXPECT_EQ(big.width(), 237);  // 20 mm at 300 dpi, rounded up
    EXPECT_NEAR(double(big.width()) / big.height(), 2.0, 0.02);

    const QImage tall = ReportPicture::read(savePicture("tall.jpg", {600, 1800}, "JPG"), {30, 30}, 100);
    ASSERT_FALSE(tall.isNull());
    EXPECT_EQ(tall.height(), 119);
    EXPECT_NEAR(double(tall.height()) / tall.width(), 3.0, 0.05);

    const QImage small = ReportPicture::read(savePicture("small.png", {40, 20}), {20, 20}, 300);
    EXPECT_EQ(small.size(), QSize(40, 20));
}

// A camera's photo is decoded at the size the box needs, never whole: under a decoding limit
// that the whole picture exceeds, it is still read.
TEST_F(ReportPictureFiles, BigPhotoIsDecodedAtTheSizeNeeded)
{
    const QString photo = savePicture("photo.jpg", {3000, 2000}, "JPG");  // 23 MB decoded whole
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(4);  // MB
    const QImage scaled = ReportPicture::read(photo, {20, 20}, 300);
    QImageReader::setAllocationLimit(limit);
    EXPECT_EQ(scaled.width(), 237);
}

// Anything but a readable picture in a regular file is no picture, and nothing waits on it.
TEST_F(ReportPictureFiles, RefusedPathsGiveNoPicture)
{
    const QString picture = savePicture("photo.png", {100, 100});
    ASSERT_FALSE(ReportPicture::read(picture, {20, 20}).isNull());

    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));
    ASSERT_EQ(mkfifo(QFile::encodeName(path("pipe.png")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(path("folder.png"), path("linked.png")));
    ASSERT_TRUE(QFile::link(path("loop.png"), path("loop.png")));
    QFile text(path("notes.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("이것은 그림이 아닙니다\n");
    text.close();
    QFile cut(path("cut.png"));
    QFile whole(picture);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly) && cut.open(QIODevice::WriteOnly));
    cut.write(whole.read(40));
    cut.close();

    for (const QString name : {"folder.png", "pipe.png", "missing.png", "linked.png",
                               "loop.png", "notes.png", "cut.png"}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(ReportPicture::read(path(name), {20, 20}).isNull());
    }
    EXPECT_TRUE(ReportPicture::read(QString(), {20, 20}).isNull());
    EXPECT_TRUE(ReportPicture::read(picture, {0, 20}).isNull());
}

// Placed in its proportions, centred in its box; no picture places nothing. On paper the box
// around a wide picture stays white above and below it.
TEST(ReportPictureOnPage, PlacedAndDrawnWithoutStretching)
{
    QImage wide(200, 100, QImage::Format_RGB32);
    wide.fill(Qt::black);
    ReportBand band(60);
    ASSERT_NE(band.picture({10, 10, 40, 40}, wide), nullptr);
    EXPECT_EQ(band.elements().first().rect, QRectF(10, 20, 40, 20));
    EXPECT_EQ(band.picture({10, 10, 40, 40}, QImage()), nullptr);
    EXPECT_EQ(band.elements().size(), 1);

    // A picture element put into a square box by hand is still drawn in its proportions.
    ReportPage page;
    page.size = {60, 60};
    ReportElement e;
    e.kind = ReportElement::Kind::Picture;
    e.rect = {10, 10, 40, 40};
    e.picture = wide;
    page.elements << e;
    const QImage drawn = ReportPainter::renderPage(page, 25.4 * 4);  // 4 px per mm
    EXPECT_EQ(drawn.pixelColor(120, 50), QColor(Qt::white));   // 12.5 mm down: above it
    EXPECT_EQ(drawn.pixelColor(120, 120), QColor(Qt::black));  // the middle
    EXPECT_EQ(drawn.pixelColor(120, 190), QColor(Qt::white));  // 47.5 mm down: below it
}

}  // namespace
