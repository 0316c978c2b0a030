/*
 * Checks how pagesToPrint turns a print dialog's choice into the page indexes to print. Each row
 * gives a choice, the ranges entered, the page on view and the expected list, all for a report of
 * five pages; reports without pages are tried apart at the end.
 */
#include "reports/PrintPages.h"

#include <gtest/gtest.h>

namespace {

QPageRanges ranges(std::initializer_list<std::pair<int, int>> list)
{
    QPageRanges r;
    for (const auto &[from, to] : list)
        r.addRange(from, to);
    return r;
}

// What the print dialog's choice prints of a five-page report whose third page is on view.
TEST(PrintPages, DialogChoiceToPageIndexes)
{
    // Ranges count pages from 1, while current and the expected pages are indexes from 0: the
    // range 2 to 4 gives {1, 2, 3}.
    struct Case {
        const char *what;
        PrintPagesChoice choice;
        QPageRanges ranges;
        int current;
        QList<int> pages;
    } cases[] = {
        {"all", PrintPagesChoice::All, {}, 2, {0, 1, 2, 3, 4}},
        {"all, a stale range ignored", PrintPagesChoice::All, ranges({{2, 2}}), 2, {0, 1, 2, 3, 4}},
        {"from 2 to 4", PrintPagesChoice::Ranges, ranges({{2, 4}}), 0, {1, 2, 3}},
        {"one page", PrintPagesChoice::Ranges, ranges({{5, 5}}), 0, {4}},
        {"1-2,5", PrintPagesChoice::Ranges, ranges({{1, 2}, {5, 5}}), 0, {0, 1, 4}},
        {"overlapping ranges print once", PrintPagesChoice::Ranges, ranges({{3, 4}, {1, 3}}), 0,
         {0, 1, 2, 3}},
        {"to past the end", PrintPagesChoice::Ranges, ranges({{4, 9}}), 0, {3, 4}},
        {"wholly past the end", PrintPagesChoice::Ranges, ranges({{6, 9}}), 0, {}},
        {"range left empty", PrintPagesChoice::Ranges, {}, 0, {0, 1, 2, 3, 4}},
        {"current page", PrintPagesChoice::Current, {}, 2, {2}},
        {"current page, a range ignored", PrintPagesChoice::Current, ranges({{1, 5}}), 4, {4}},
        {"selection is the page on view", PrintPagesChoice::Selection, {}, 1, {1}},
        {"current page out of the report", PrintPagesChoice::Current, {}, 7, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The last argument is the page count, which cuts 4 to 9 down to {3, 4}. A range wholly
        // past it prints nothing, whereas no range at all prints everything.
        EXPECT_EQ(pagesToPrint(c.choice, c.ranges, c.current, 5), c.pages);
    }
    // A report without pages prints nothing, whatever was chosen.
    EXPECT_TRUE(pagesToPrint(PrintPagesChoice::All, {}, 0, 0).isEmpty());
    // Index 0 is already out of range here.
    EXPECT_TRUE(pagesToPrint(PrintPagesChoice::Current, {}, 0, 0).isEmpty());
}

}  // namespace
