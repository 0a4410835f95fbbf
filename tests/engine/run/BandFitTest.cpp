// Whether a calculated band goes where it stands, part by part, or to the
// next column first.
#include "engine/run/BandFit.h"

#include <gtest/gtest.h>

using pgx::engine::BandFit;
using pgx::engine::BandFitFacts;

TEST(BandFit, WhereABandGoes)
{
    struct Case
    {
        const char *what;
        BandFitFacts facts;
        BandFit fit;
    };
    const auto band = [](double height, double freeSpace) {
        BandFitFacts facts;
        facts.height = height;
        facts.freeSpace = freeSpace;
        return facts;
    };
    const auto with = [](BandFitFacts facts, auto change) {
        change(facts);
        return facts;
    };
    const Case cases[] = {
        {"room to spare", band(50, 200), BandFit::Place},
        // Exactly as much room as height still fits.
        {"exactly the room left", band(200, 200), BandFit::Place},
        {"taller than the room", band(201, 200), BandFit::BreakFirst},
        // Below the page footer's area: no room at all, not even for an
        // empty band.
        {"past the bottom already", band(0, -5), BandFit::BreakFirst},
        // Nothing is above it in this column: a break would not give it
        // more room, so it overflows here.
        {"taller than a fresh column",
         with(band(300, 200), [](BandFitFacts &f) { f.atFreshTop = true; }), BandFit::Place},
        {"taller, and it may split",
         with(band(300, 200), [](BandFitFacts &f) { f.allowSplit = true; }), BandFit::Split},
        // Placed whole at a fresh top, what passes the bottom would be lost.
        {"taller than a fresh column, and it may split",
         with(band(300, 200),
              [](BandFitFacts &f) {
                  f.allowSplit = true;
                  f.atFreshTop = true;
              }),
         BandFit::Split},
        {"it fits, and it may split",
         with(band(100, 200), [](BandFitFacts &f) { f.allowSplit = true; }), BandFit::Place},
        // An overlay or a row of band columns never breaks by itself.
        {"one that does not break", with(band(300, 200), [](BandFitFacts &f) { f.breaks = false; }),
         BandFit::Place},
        {"one that does not break, and may split",
         with(band(300, 200),
              [](BandFitFacts &f) {
                  f.breaks = false;
                  f.allowSplit = true;
              }),
         BandFit::Place},
        // Collected into its parent band, a subreport's bands have no page.
        {"collected for a parent band",
         with(band(300, 200),
              [](BandFitFacts &f) {
                  f.collecting = true;
                  f.allowSplit = true;
              }),
         BandFit::Place},
        // A header reprinted at a page's top stays, whatever room it takes:
        // breaking would reprint it on the next page again.
        {"a reprinted header",
         with(band(300, 200), [](BandFitFacts &f) { f.reprintingRegisteredHeader = true; }),
         BandFit::Place},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pgx::engine::bandFit(c.facts), c.fit);
    }
}
