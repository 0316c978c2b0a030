#include "support/Zezectl.h"

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The gallery draws every window on a laptop screen of 1366x768: each window's frame (a
// border of 2 pixels each side offscreen) lies within it, and the two working windows, the
// payslip preview and the pay window, take the whole screen and no more. No Qt text is left
// untranslated for want of its translation.
TEST(GalleryScreen, EveryWindowFitsALaptopScreenAndTheWorkingOnesFillIt)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const CtlRun run = runZezegallery({out.path()});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();

    const QSize client(1366 - 4, 768 - 4);
    const QStringList pictures = QDir(out.path()).entryList({QStringLiteral("*.png")});
    EXPECT_GT(pictures.size(), 40);
    for (const QString &name : pictures) {
        SCOPED_TRACE(name.toStdString());
        const QSize size = QImageReader(QDir(out.path()).filePath(name)).size();
        EXPECT_LE(size.width(), client.width()) << size.width() << "x" << size.height();
        EXPECT_LE(size.height(), client.height()) << size.width() << "x" << size.height();
    }
    for (const char *working : {"TReportPreview.png", "TfrmCalcPay.png"}) {
        SCOPED_TRACE(working);
        EXPECT_EQ(QImageReader(QDir(out.path()).filePath(QString::fromLatin1(working))).size(), client);
    }
}

}  // namespace
