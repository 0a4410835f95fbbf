#pragma once

namespace pgx::engine {

// What is known about a calculated band about to be placed.
struct BandFitFacts
{
    // It may break to the next column or page (not a data band with band
    // columns, whose rows move as a whole; not an overlay; not the band
    // that carries a page's loose objects).
    bool breaks = true;
    double height = 0;
    // Room left below the current position.
    double freeSpace = 0;
    // It is a header still registered for reprinting being reprinted:
    // breaking for it would open a page that reprints it again.
    bool reprintingRegisteredHeader = false;
    // Nothing was placed yet in this column of this page.
    bool atFreshTop = false;
    // Subreports on their parent are being collected: nothing breaks.
    bool collecting = false;
    bool allowSplit = false;
};

enum class BandFit {
    // Placed here, whole (also when it overflows: it fits nowhere else).
    Place,
    // Placed part by part from here on.
    Split,
    // Placed at the top of the next column or page.
    BreakFirst,
};

BandFit bandFit(const BandFitFacts &facts);

}   // namespace pgx::engine
