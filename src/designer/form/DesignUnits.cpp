#include "designer/form/DesignUnits.h"
#include "platform/Units.h"

#include "platform/format/NumberText.h"
#include "report/bands/TpgxBand.h"
#include "report/component/Units.h"
#include "report/pages/TpgxPage.h"

#include <cmath>

namespace pgx::designer {

namespace {

double round8(double value)
{
    return std::nearbyint(value * 1e8) / 1e8;
}

}   // namespace

DesignUnits designUnitsFrom(int number)
{
    switch (number) {
    case 1: return DesignUnits::Inches;
    case 2: return DesignUnits::Pixels;
    case 3: return DesignUnits::Characters;
    default: return DesignUnits::Centimetres;
    }
}

namespace {

// Units per inch of each unit: the conversions are pixels / 96 * this.
double perInch(DesignUnits units, Axis axis)
{
    switch (units) {
    case DesignUnits::Centimetres: return unitsPerInch(LengthUnit::Centimetres);
    case DesignUnits::Inches: return 1;
    case DesignUnits::Pixels: return kPixelsPerInch;
    case DesignUnits::Characters:
        return kPixelsPerInch / (axis == Axis::X ? kPg1CharX : double(kPg1CharY));
    }
    return unitsPerInch(LengthUnit::Centimetres);
}

}   // namespace

double pixelsToUnits(double pixels, DesignUnits units, Axis axis)
{
    return pixels / kPixelsPerInch * perInch(units, axis);
}

double unitsToPixels(double value, DesignUnits units, Axis axis)
{
    return value / perInch(units, axis) * kPixelsPerInch;
}

UnitGrid unitGrid(DesignUnits units, const GridSteps &steps)
{
    switch (units) {
    case DesignUnits::Centimetres:
        return {GridKind::Centimetres, steps.grid1 * kPg1cm, steps.grid1 * kPg1cm};
    case DesignUnits::Inches: return {GridKind::Inches, steps.grid2 * kPg1in, steps.grid2 * kPg1in};
    case DesignUnits::Pixels: return {GridKind::Pixels, steps.grid3, steps.grid3};
    case DesignUnits::Characters: return {GridKind::Characters, kPg1CharX, double(kPg1CharY)};
    }
    return {};
}

UnitGrid dialogGrid(const GridSteps &steps)
{
    return {GridKind::Dialog, steps.grid4, steps.grid4};
}

double bandHeight(DesignUnits units)
{
    switch (units) {
    case DesignUnits::Centimetres: return 6 * kPg01cm;
    case DesignUnits::Inches: return 3 * kPg01in;
    case DesignUnits::Pixels: return 20;
    case DesignUnits::Characters: return kPg1CharY;
    }
    return 0;
}

QSizeF defaultInsertionSize(DesignUnits units)
{
    switch (units) {
    case DesignUnits::Centimetres: return {2.5 * kPg1cm, 0.5 * kPg1cm};
    case DesignUnits::Inches: return {1.0 * kPg1in, 0.2 * kPg1in};
    case DesignUnits::Pixels: return {80, 16};
    case DesignUnits::Characters: return {10 * kPg1CharX, 1.0 * kPg1CharY};
    }
    return {};
}

double bandInsertionTop(const TpgxPage &page, bool freeBandPlacement, double captionHeight,
                        double gridStepY)
{
    if (!freeBandPlacement)
        return kBandTopBelowAll;
    double lowest = 0;
    for (const TpgxComponent *object : page.objects()) {
        const auto *band = qobject_cast<const TpgxBand *>(object);
        if (band && !band->vertical())
            lowest = std::max(lowest, band->top() + band->height());
    }
    double top = lowest + captionHeight + 4;
    // A grid of no step would divide by zero: the top then stays off grid.
    if (gridStepY > 0)
        top = format::roundHalfEven(top / gridStepY) * gridStepY;
    return round8(top);
}

}   // namespace pgx::designer
