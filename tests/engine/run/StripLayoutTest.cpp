// Cells of vertical bands: how a cell goes in across the page, whether the
// headers repeat on a new strip, and which objects each strip shows.
#include "engine/run/StripLayout.h"

#include <gtest/gtest.h>

using pgx::engine::CellFit;

TEST(StripLayout, HowACellGoesIn)
{
    struct Case
    {
        const char *what;
        double x;
        double width;
        bool endless;
        CellFit fit;
    };
    // The page is 600 wide.
    const Case cases[] = {
        {"room to spare", 100, 200, false, CellFit::Fits},
        {"ending at the right edge", 400, 200, false, CellFit::Fits},
        {"passing the right edge", 450, 200, false, CellFit::StartsStrip},
        // A page as wide as its content grows instead of breaking.
        {"passing the edge of an endless page", 450, 200, true, CellFit::WidensPage},
        // A strip of its own would be as wide: it overflows where it is.
        {"wider than the page at its left edge", 0, 700, false, CellFit::Overflows},
        {"wider than an endless page", 0, 700, true, CellFit::WidensPage},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pgx::engine::cellFit(c.x, c.width, 600, c.endless), c.fit);
    }
}

TEST(StripLayout, HeadersRepeatWhenTheyLeaveRoom)
{
    EXPECT_TRUE(pgx::engine::stripRepeatsHeaders(100, 200, 600));
    // Exactly filling the page still puts the column on it.
    EXPECT_TRUE(pgx::engine::stripRepeatsHeaders(400, 200, 600));
    // Repeated, they would push the column off every strip.
    EXPECT_FALSE(pgx::engine::stripRepeatsHeaders(450, 200, 600));
}

TEST(StripLayout, WhatEachStripShows)
{
    // The band has 3 objects of its own; its cells are objects 3 to 9, the
    // second strip starting at 6 and the third at 8.
    const QList<int> breaks = {3, 6, 8, 10};
    struct Case
    {
        int strip;
        int from;
        int to;
    };
    // The band's own objects go with the first strip only.
    const Case cases[] = {{0, 0, 6}, {1, 6, 8}, {2, 8, 10}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.strip);
        const pgx::engine::StripRange range = pgx::engine::stripRange(breaks, c.strip);
        EXPECT_EQ(range.from, c.from);
        EXPECT_EQ(range.to, c.to);
    }
}
