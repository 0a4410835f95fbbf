#pragma once

#include <QtCore/QList>

namespace pgx::engine {

// How a cell of vertical bands, `width` wide, goes in at `x` on a page
// `pageWidth` wide.
enum class CellFit {
    Fits,
    // The page is as wide as its content: it grows by the cell.
    WidensPage,
    // A strip of its own, on the next page at the same height.
    StartsStrip,
    // Wider than the page at its left edge: it overflows where it is.
    Overflows,
};
CellFit cellFit(double x, double width, double pageWidth, bool endlessWidth);

// Whether the vertical headers, `headersWidth` wide together, repeat at the
// start of a strip that begins with a column `columnWidth` wide: not when
// they leave the column no room, which would put it past the right edge on
// every strip, one strip per column.
bool stripRepeatsHeaders(double headersWidth, double columnWidth, double pageWidth);

// The band's objects (by index) that strip `strip` shows, its cells
// starting at `breaks` (the band's own objects up to breaks[0], which go
// with the first strip).
struct StripRange
{
    int from = 0;
    int to = 0;
};
StripRange stripRange(const QList<int> &breaks, int strip);

}   // namespace pgx::engine
