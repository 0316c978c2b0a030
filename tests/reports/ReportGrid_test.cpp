#include "reports/ReportGrid.h"
#include "reports/ReportFont.h"

#include <gtest/gtest.h>

namespace {

// Columns 10, 20 and 30 mm wide from x = 0; rows 5 and 10 mm high from y = 5.
struct SmallGrid {
    ReportBand band{20};
    ReportGrid grid{band, ReportGrid::edges(0, {10, 20, 30}), ReportGrid::edges(5, {5, 10})};
};

TEST(ReportGrid, CellsAndMergedCellsStandOnTheirEdges)
{
    SmallGrid g;
    struct Case {
        GridCell cell;
        QRectF rect;
    } cases[] = {
        {{0, 0}, {0, 5, 10, 5}},
        {{2, 1}, {30, 10, 30, 10}},
        {{1, 0, 2}, {10, 5, 50, 5}},      // two columns merged
        {{0, 0, 1, 2}, {0, 5, 10, 15}},   // two rows merged
        {{0, 0, 3, 2}, {0, 5, 60, 15}},   // the whole table
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.cell.column << "," << c.cell.row << " span "
                                        << c.cell.columns << "x" << c.cell.rows);
        EXPECT_EQ(g.grid.rect(c.cell), c.rect);
    }
}

// A cell the table does not have is the report's fault: refused, never drawn elsewhere.
TEST(ReportGrid, CellOutsideTheTableThrows)
{
    SmallGrid g;
    const GridCell outside[] = {
        {-1, 0}, {0, -1}, {3, 0}, {0, 2}, {2, 0, 2}, {0, 1, 1, 2}, {0, 0, 0, 1}, {0, 0, 1, 0},
    };
    for (const GridCell &c : outside) {
        SCOPED_TRACE(testing::Message() << c.column << "," << c.row << " span " << c.columns
                                        << "x" << c.rows);
        EXPECT_THROW(g.grid.rect(c), ReportLayoutError);
        EXPECT_THROW(g.grid.text(c, QStringLiteral("글"), reportFont(10)), ReportLayoutError);
    }
    EXPECT_TRUE(g.band.elements().isEmpty());
}

TEST(ReportGrid, EdgesThatMakeNoTableThrow)
{
    ReportBand band(10);
    EXPECT_THROW(ReportGrid(band, {0}, {0, 10}), ReportLayoutError);
    EXPECT_THROW(ReportGrid(band, {0, 10}, {}), ReportLayoutError);
    EXPECT_THROW(ReportGrid(band, {0, 20, 10}, {0, 10}), ReportLayoutError);
    EXPECT_THROW(ReportGrid(band, ReportGrid::evenEdges(0, 10, 0), {0, 10}), ReportLayoutError);
}

// Texts are ruled round unless told otherwise and keep their alignment and name; a box is a
// ruled cell without text.
TEST(ReportGrid, TextsAndBoxesCarryFramesAlignmentAndNames)
{
    SmallGrid g;
    g.grid.text({0, 0}, QStringLiteral("사원번호"), reportFont(10), kCellCentre);
    g.grid.text({1, 1, 2}, QStringLiteral("1,234"), reportFont(10), kCellRight,
                QStringLiteral("gibon"), FrameBottom);
    g.grid.box({2, 0});
    const QList<ReportElement> &e = g.band.elements();
    ASSERT_EQ(e.size(), 3);
    EXPECT_EQ(e.at(0).frame, FrameAll);
    EXPECT_EQ(e.at(0).align, kCellCentre);
    EXPECT_EQ(e.at(1).name, "gibon");
    EXPECT_EQ(e.at(1).frame, FrameBottom);
    EXPECT_EQ(e.at(1).align, kCellRight);
    EXPECT_EQ(e.at(1).rect, QRectF(10, 10, 50, 10));
    EXPECT_TRUE(e.at(2).text.isEmpty());
    EXPECT_EQ(e.at(2).frame, FrameAll);
    EXPECT_EQ(e.at(2).rect, QRectF(30, 5, 30, 5));
}

// A cell divided into equal parts, as the ledger stacks its values in a column.
TEST(ReportGrid, SplitDividesACellEvenly)
{
    SmallGrid g;
    ReportGrid parts = g.grid.split({1, 0, 2, 2}, 2, 3);
    EXPECT_EQ(parts.columnCount(), 2);
    EXPECT_EQ(parts.rowCount(), 3);
    EXPECT_EQ(parts.rect({0, 0}), QRectF(10, 5, 25, 5));
    EXPECT_EQ(parts.rect({1, 2}), QRectF(35, 15, 25, 5));
    parts.box({1, 2});
    EXPECT_EQ(g.band.elements().size(), 1);  // on the same band
    EXPECT_THROW(g.grid.split({1, 0}, 0, 1), ReportLayoutError);
}

}  // namespace
