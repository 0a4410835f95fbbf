#pragma once

#include "designer/model/GridKind.h"

#include <QtCore/QSizeF>

class TpgxPage;

namespace pgx::designer {

// The units the designer measures report pages in, as the settings store
// numbers them.
enum class DesignUnits { Centimetres = 0, Inches = 1, Pixels = 2, Characters = 3 };

// A number of the store as units; anything unknown is centimetres.
DesignUnits designUnitsFrom(int number);

// Positions and sizes (report units, pixels at 96 per inch) in the
// designer's units. The axis matters for characters only (9.6 by 17).
enum class Axis { X, Y };
double pixelsToUnits(double pixels, DesignUnits units, Axis axis);
double unitsToPixels(double value, DesignUnits units, Axis axis);

// The grid steps the user chose: centimetres, inches, pixels, and pixels
// of dialog pages.
struct GridSteps
{
    double grid1 = 0.1;
    double grid2 = 0.1;
    double grid3 = 4;
    double grid4 = 4;
};

// The workspace grid of report pages in `units`, steps in report units:
// Grid1 centimetres, Grid2 inches, Grid3 pixels, or one character cell
// (9.6 x 17).
struct UnitGrid
{
    GridKind kind = GridKind::Centimetres;
    double stepX = 0;
    double stepY = 0;
};
UnitGrid unitGrid(DesignUnits units, const GridSteps &steps);
// The grid of dialog pages: Grid4 pixels.
UnitGrid dialogGrid(const GridSteps &steps);

// The height of a band the designer adds: 6 mm, 0.3 inch, 20 pixels or one
// character line.
double bandHeight(DesignUnits units);

// The size an object gets when its class has none of its own and the user
// only clicks: 2.5 x 0.5 cm, 1 x 0.2 inch, 80 x 16 pixels, 10 x 1
// characters; in report units.
QSizeF defaultInsertionSize(DesignUnits units);

// Where a new horizontal band goes on `page`. With free band placement:
// below the lowest horizontal band, its caption and 4 pixels, on the
// vertical grid, rounded to 8 decimals. Otherwise far below everything, so
// that the page puts it in its place among the others.
double bandInsertionTop(const TpgxPage &page, bool freeBandPlacement, double captionHeight,
                        double gridStepY);
inline constexpr double kBandTopBelowAll = 10000;

}   // namespace pgx::designer
