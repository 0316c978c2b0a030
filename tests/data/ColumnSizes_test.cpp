/*
 * Checks the lookup of text column widths: table and column names match in any letter case, and 0
 * is the answer where no width is known, as for an unknown table.
 */
#include "data/ColumnSizes.h"

#include <gtest/gtest.h>

namespace {

TEST(ColumnSizes, WidthsOfTheTextColumnsTheWindowsWrite)
{
    const struct {
        const char *table, *column;
        int chars;
    } cases[] = {
        {"SaWon", "Addr1", 50},   {"sawon", "addr1", 50},   {"SaWon", "EmpNo", 4},
        {"FAMILY", "NAME", 10},   {"Sang", "SangPlace", 12}, {"GaBul", "Bigo", 40},
        {"SaWon", "Gibon", 0},    {"SCHOOL", "Bigo", 0},    {"Nowhere", "Addr1", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(columnSize(c.table, c.column), c.chars) << c.table << "." << c.column;
}

}  // namespace
