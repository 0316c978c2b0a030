#include "ui/ImageFile.h"
#include "support/HangGuard.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The title picture is read at every paint and a photo at every employee shown: a FIFO under
// either name hung the window for good. What is no regular file shows nothing and says why.
TEST(ImageFileTest, OnlyARegularFileIsReadAsAPicture)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("real.png"));
    QImage drawn(4, 3, QImage::Format_RGB32);
    drawn.fill(Qt::red);
    ASSERT_TRUE(drawn.save(picture, "PNG"));
    const QString fifo = dir.filePath(QStringLiteral("fifo.jpg"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("folder.jpg"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString device = dir.filePath(QStringLiteral("device.jpg"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
    const QString linked = dir.filePath(QStringLiteral("linked.jpg"));
    ASSERT_TRUE(QFile::link(picture, linked));

    for (const QString &path : {fifo, folder, device}) {
        QString refusal;
        const QImage image = withinBound([&] { return readImageFile(path, &refusal); }, {fifo},
                                         qPrintable(path));
        EXPECT_TRUE(image.isNull()) << path.toStdString();
        EXPECT_TRUE(refusal.startsWith(path + QStringLiteral(" 은(는) 일반 파일이 아니어서")))
            << refusal.toStdString();
    }
    QString refusal;
    EXPECT_TRUE(readImageFile(dir.filePath(QStringLiteral("none.jpg")), &refusal).isNull());
    EXPECT_TRUE(refusal.isEmpty());  // no photo is no fault
    // A picture is read by its bytes whatever its name, a link to one too.
    EXPECT_EQ(readImageFile(linked, &refusal).size(), QSize(4, 3));
    EXPECT_TRUE(refusal.isEmpty());
}

}  // namespace
