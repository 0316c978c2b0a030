#include "reports/forms/TReportPreview.h"

#include "reports/PdfText.h"
#include "reports/ReportFont.h"
#include "reports/ReportPainter.h"
#include "reports/forms/PrinterPages.h"
#include "support/ui/WindowTest.h"
#include "ui/KeyPress.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

namespace {

// A report of three A4 pages, each saying which it is, the last one landscape.
Report threePages()
{
    ReportLayout layout;
    const QStringList names = {"첫째 쪽", "둘째 쪽", "셋째 쪽"};
    for (const QString &name : names) {
        layout.newPage();
        ReportBand band(20);
        band.text({0, 0, 190, 20}, name, reportFont(20), Qt::AlignCenter);
        layout.detail(band);
    }
    Report r = layout.finish("시험 보고서");
    r.pages.last().size = {297, 210};
    return r;
}

class TReportPreviewTest : public WindowTest<> {
protected:
    QString out;

    void SetUp() override { out = w.programFolder() + "printed.pdf"; }

    // The print dialog answered as the operator would, with the printer writing to out.
    void printerAnswers(const std::function<void(QPrinter &)> &choose)
    {
        modal.script("QPrintDialog", [this, choose](QDialog &d) {
            QPrinter *printer = static_cast<QPrintDialog &>(d).printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(out);
            choose(*printer);
            return int(QDialog::Accepted);
        });
    }

    // The page names that reached the printer, in order.
    QStringList printed()
    {
        QStringList names;
        for (const QString &line : pdfText(out).split('\n')) {
            if (line.trimmed().endsWith("쪽"))
                names << line.trimmed();
        }
        return names;
    }
};

TEST(PrinterPages, ReadsTheDialogsChoiceOffThePrinter)
{
    QPrinter printer;
    EXPECT_EQ(pagesToPrint(printer, 1, 4), QList<int>({0, 1, 2, 3}));
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    EXPECT_EQ(pagesToPrint(printer, 0, 4), QList<int>({1, 2}));
    printer.setPrintRange(QPrinter::CurrentPage);
    EXPECT_EQ(pagesToPrint(printer, 3, 4), QList<int>({3}));
    printer.setPrintRange(QPrinter::Selection);
    EXPECT_EQ(pagesToPrint(printer, 2, 4), QList<int>({2}));
}

// Only the pages asked for reach the printer, each on its own paper.
TEST_F(TReportPreviewTest, PrintsThePagesTheDialogAsksFor)
{
    struct Case {
        const char *what;
        std::function<void(QPrinter &)> choose;
        QStringList pages;
        const char *count;
    } cases[] = {
        {"all", [](QPrinter &) {}, {"첫째 쪽", "둘째 쪽", "셋째 쪽"}, "/Count 3"},
        {"from 2 to 3",
         [](QPrinter &p) {
             p.setPrintRange(QPrinter::PageRange);
             p.setFromTo(2, 3);
         },
         {"둘째 쪽", "셋째 쪽"}, "/Count 2"},
        {"the page on view (the second)",
         [](QPrinter &p) { p.setPrintRange(QPrinter::CurrentPage); }, {"둘째 쪽"}, "/Count 1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(out);
        TReportPreview preview(ctx, threePages());
        preview.showPage(1);
        printerAnswers(c.choose);
        EXPECT_TRUE(preview.btnPrintClick());
        EXPECT_EQ(printed(), c.pages);
        QFile pdf(out);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_TRUE(pdf.readAll().contains(c.count));
    }
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(TReportPreviewTest, RangeBeyondTheReportPrintsNothingAndSaysWhy)
{
    TReportPreview preview(ctx, threePages());
    printerAnswers([](QPrinter &p) {
        p.setPrintRange(QPrinter::PageRange);
        p.setFromTo(5, 6);
    });
    EXPECT_FALSE(preview.btnPrintClick());
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_EQ(prompter.messages(),
              QStringList("고른 범위에 인쇄할 쪽이 없습니다.\r이 보고서는 1쪽부터 3쪽까지입니다."));
}

// A printer that cannot start is reported, not passed over in silence.
TEST_F(TReportPreviewTest, PrinterThatCannotStartIsReported)
{
    TReportPreview preview(ctx, threePages());
    out = w.programFolder() + "no/such/folder/printed.pdf";
    printerAnswers([](QPrinter &) {});
    EXPECT_FALSE(preview.btnPrintClick());
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_TRUE(prompter.messages().first().startsWith("인쇄하지 못했습니다.\r인쇄를 시작할 수 없습니다."))
        << prompter.messages().first().toStdString();
}

// A PDF writer that has no landscape paper: the failure names the paper it refused instead
// of printing on another.
class PortraitOnlyWriter : public QPdfWriter {
public:
    using QPdfWriter::QPdfWriter;
    bool setPageLayout(const QPageLayout &layout) override
    {
        return layout.orientation() == QPageLayout::Portrait && QPdfWriter::setPageLayout(layout);
    }
};

TEST(ReportPainter, RefusedPaperAndMissingPagesAreErrors)
{
    QTemporaryDir dir;
    PortraitOnlyWriter device(dir.filePath("out.pdf"));
    const Report r = threePages();
    QString error;
    EXPECT_FALSE(ReportPainter::paintReport(device, r, &error));
    EXPECT_EQ(error, "용지를 297 x 210 mm(으)로 맞출 수 없습니다. 프린터가 이 크기의 용지를 "
                     "지원하는지 확인하세요.");
    EXPECT_FALSE(ReportPainter::paintReport(device, r, QList<int>{2, 0}, &error));
    EXPECT_FALSE(ReportPainter::paintReport(device, r, QList<int>{3}, &error));
    EXPECT_EQ(error, "보고서에 4쪽이 없습니다 (모두 3쪽).");
    EXPECT_FALSE(ReportPainter::paintReport(device, r, QList<int>{}, &error));
    EXPECT_EQ(error, "보고서에 그릴 쪽이 없습니다.");
    EXPECT_FALSE(ReportPainter::paintReport(device, Report{}, &error));
    EXPECT_EQ(error, "보고서에 그릴 쪽이 없습니다.");
    // The portrait pages alone print.
    EXPECT_TRUE(ReportPainter::paintReport(device, r, QList<int>{0, 1}, &error));
}

// It opens with the page as wide as the view, keeps it so as the window changes size, and
// goes back to it from a fixed zoom with F6.
TEST_F(TReportPreviewTest, OpensFittedToTheWidth)
{
    TReportPreview preview(ctx, threePages());
    activate(preview);
    const auto *scroll = child<QScrollArea>(preview, "pageScroll");
    const auto *page = child<QLabel>(preview, "pageView");
    auto *zoom = child<QComboBox>(preview, "cbZoom");
    const auto expectFitted = [&] {
        QApplication::processEvents();
        const double shown = page->pixmap().deviceIndependentSize().width();
        const int view = scroll->viewport()->width();
        EXPECT_LE(shown, view);
        EXPECT_GE(shown, view - 40);
    };
    EXPECT_TRUE(preview.fitsWidth());
    EXPECT_EQ(zoom->currentText(), "폭 맞춤");
    expectFitted();

    preview.resize(preview.width() - 150, preview.height());
    expectFitted();
    preview.lastPage();  // landscape: wider paper, a smaller zoom
    expectFitted();

    zoom->setCurrentIndex(zoom->findText("200%"));
    EXPECT_FALSE(preview.fitsWidth());
    EXPECT_DOUBLE_EQ(preview.zoom(), 2.0);
    pressKeyIn(&preview, Qt::Key_F6);
    EXPECT_TRUE(preview.fitsWidth());
    EXPECT_EQ(zoom->currentText(), "폭 맞춤");
    expectFitted();
    child<QPushButton>(preview, "btnFitWidth");
}

// On its own it takes the screen's available area; opened from the main window it covers
// that, and never more than the screen shows.
TEST_F(TReportPreviewTest, OpensWithinTheScreen)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    {
        TReportPreview preview(ctx, threePages());
        activate(preview);
        EXPECT_TRUE(available.contains(preview.frameGeometry())) << preview.width() << "x" << preview.height();
    }
    QMainWindow main;
    main.setGeometry(available.adjusted(40, 30, -60, -50));
    activate(main);
    TReportPreview preview(ctx, threePages(), &main);
    activate(preview);
    EXPECT_EQ(preview.frameGeometry(), main.frameGeometry());
}

}  // namespace
