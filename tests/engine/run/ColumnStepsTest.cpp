// Columns: where a band with band columns goes on after a row, where its
// columns and the page's next column start.
#include "engine/run/ColumnSteps.h"

#include <gtest/gtest.h>

using pgx::engine::ColumnStep;

TEST(ColumnSteps, AfterARowOfABandWithColumns)
{
    struct Case
    {
        const char *what;
        int column;
        int columns;
        double rowBottom;
        bool keeping;
        ColumnStep step;
    };
    // The page's room ends at 500.
    const Case cases[] = {
        // Columns to the right are left: whatever the row's height, the
        // next cell goes beside this one.
        {"a column to the right is left", 1, 3, 900, false, ColumnStep::NextColumn},
        {"the middle column", 2, 3, 120, false, ColumnStep::NextColumn},
        {"the last column, the row fits", 3, 3, 480, false, ColumnStep::NextRow},
        // Reaching the room's end exactly still fits.
        {"the row ends at the room's end", 3, 3, 500, false, ColumnStep::NextRow},
        {"the row passes the room's end", 3, 3, 500.5, false, ColumnStep::MoveRow},
        // A keep takes the row along with the rest of what it keeps.
        {"the row passes the end in a keep", 3, 3, 520, true, ColumnStep::BreakColumn},
        // A row of one column: every row is a complete row.
        {"one column per row", 1, 1, 200, false, ColumnStep::NextRow},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pgx::engine::columnStep(c.column, c.columns, c.rowBottom, 500, c.keeping),
                  c.step);
    }
}

TEST(ColumnSteps, WhereColumnsStart)
{
    struct Case
    {
        const char *what;
        double areaLeft;
        int column;
        double left;
    };
    // Columns 150 wide, 20 apart.
    const Case cases[] = {
        {"the first column at the area's left", 0, 1, 0},
        {"the third column past two widths and two gaps", 0, 3, 340},
        // A subreport's area starts where the subreport object stands.
        {"the second column of an area further right", 75, 2, 245},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(pgx::engine::bandColumnLeft(c.areaLeft, c.column, 150, 20), c.left);
    }
    // The page's columns: after the last one comes the next page.
    EXPECT_TRUE(pgx::engine::pageHasNextColumn(1, 2));
    EXPECT_FALSE(pgx::engine::pageHasNextColumn(2, 2));
    EXPECT_FALSE(pgx::engine::pageHasNextColumn(1, 1));
    // A page of no columns counts as one.
    EXPECT_FALSE(pgx::engine::pageHasNextColumn(1, 0));
}
