#pragma once

// How a barcode view takes its symbol's size, and how far what it paints
// reaches beyond it: plain geometry in report units, so that the designer's
// frame, the engine's measuring and the exported pages agree with what is
// drawn.

#include "objects/barcode/SymbolLayout.h"

#include <QtCore/QRectF>

namespace pgx::barcode {

// A symbol's size in drawing units, unrotated: its length along the bars'
// run and, for a matrix symbol, its height. A linear symbol's height is 0:
// its bars take whatever the view gives them.
struct SymbolExtent
{
    double length = 0;
    double height = 0;
};

// `bounds` sized to `symbol` at `zoom` report units a drawing unit. The
// length goes along the width, or along the height at 90 and 270 degrees;
// a matrix symbol sets the other side too. A change of width moves the left
// edge by `keep` of it: 0 keeps the left edge, 1 the right, 0.5 the centre.
// A length of 0 (nothing could be encoded) keeps the bounds.
QRectF sizedBounds(const QRectF &bounds, const SymbolExtent &symbol, int rotation, double zoom,
                   double keep);

// What painting `layout` stretched into `rect` covers: the rectangle, and
// the text pieces and strips that reach out of it (EAN-13's first digit,
// UPC's last, a centred text wider than its symbol).
QRectF paintedExtent(const SymbolLayout &layout, const QRectF &rect);

}   // namespace pgx::barcode
