/*
 * Checks that ReportPainter::isOwnPdf accepts a file written by writePdf and turns down near
 * misses. The test writes one real PDF, then derives altered copies from its bytes, so each copy
 * lacks one thing the recognition needs.
 */
#include "reports/ReportPainter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    // A failure here leaves only this helper; the calling test goes on.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// What may be replaced without asking is recognised by the creator the writer puts in, not
// by the name or the PDF header alone.
TEST(OwnPdf, OnlyAPdfWhoseCreatorIsThisProgram)
{
    QTemporaryDir tmp;
    const QString own = tmp.filePath("own.pdf");
    Report report;
    report.title = QStringLiteral("시험");
    report.pages.append(ReportPage{});
    QString error;
    ASSERT_TRUE(ReportPainter::writePdf(report, own, &error)) << error.toStdString();
    EXPECT_TRUE(ReportPainter::isOwnPdf(own));

    QFile f(own);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The length is given because the text holds zero bytes, at which a plain C string would end.
    // The literal is split before each "e", which would otherwise be read as another hex digit.
    const QByteArray creator("\x00Z\x00""e\x00z\x00""e", 8);
    // Without this, replace() could find nothing and the last case would test the unaltered file.
    ASSERT_TRUE(bytes.contains(creator));
    const struct {
        const char *name;
        QByteArray content;
    } others[] = {
        {"empty", {}},
        {"marker without the PDF header", bytes.mid(5)},
        {"creator as plain text", "%PDF-1.4\n<< /Creator (ZezePay) >>\n"},
        {"another creator", QByteArray(bytes).replace(creator, QByteArray("\x00X\x00X\x00X\x00X", 8))},
    };
    // All cases reuse one path; writeFile truncates it, so nothing of a longer earlier content
    // remains.
    for (const auto &o : others) {
        SCOPED_TRACE(o.name);
        const QString file = tmp.filePath("other.pdf");
        writeFile(file, o.content);
        EXPECT_FALSE(ReportPainter::isOwnPdf(file));
    }
    EXPECT_FALSE(ReportPainter::isOwnPdf(tmp.filePath("missing.pdf")));
}

}  // namespace
