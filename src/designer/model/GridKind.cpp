#include "designer/model/GridKind.h"

namespace pgx::designer {

double sectionSpace(GridKind grid)
{
    switch (grid) {
    case GridKind::Pixels: return 40;
    case GridKind::Centimetres: return 37.7953;
    case GridKind::Inches: return 38.4;
    case GridKind::Characters: return 17;
    case GridKind::Dialog: return 0;
    }
    return 0;
}

double captionHeightFor(GridKind grid)
{
    switch (grid) {
    case GridKind::Centimetres: return 5 * 3.77953;
    case GridKind::Inches: return 2 * 9.6;
    case GridKind::Characters: return 17;
    case GridKind::Pixels:
    case GridKind::Dialog: break;
    }
    return 16;
}

}   // namespace pgx::designer
