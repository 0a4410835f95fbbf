#pragma once

// One symbol as a picture of its own, as pgrtool writes it for checking
// what a scanner reads without a report: the symbol at a whole number of
// device pixels a module, so that every edge falls on a pixel, with its
// human-readable text and a margin of white around it. The same geometry
// is written as a PNG image or as SVG, bars and modules as vector
// rectangles.

#include "objects/barcode/SymbolLayout.h"
#include "report/component/Units.h"

#include <QtCore/QRectF>
#include <QtCore/QSize>

class QIODevice;
class QImage;
class TpgxBarcode;

namespace pgx::barcode {

struct SymbolPicture
{
    SymbolLayout layout;
    QRectF device;   // the symbol's rectangle in the picture
    QSize size;      // the whole picture, margins included
    TColor barColor = kClBlack;
    TColor spaceColor = kClWhite;
};

// A linear symbol's bars are 60 modules high; a matrix symbol keeps the
// encoder's quiet zone inside `device`. Raises as TpgxBarcode::encode does.
SymbolPicture symbolPicture(const TpgxBarcode &barcode, int pixelsPerModule, int marginModules);

QImage toImage(const SymbolPicture &picture);

// An SVG document of the picture's size in pixels, its view box the same;
// false when `out` cannot be written.
bool writeSvg(const SymbolPicture &picture, QIODevice *out, const QString &title);

}   // namespace pgx::barcode
