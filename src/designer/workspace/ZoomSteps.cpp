#include "designer/workspace/ZoomSteps.h"

#include "preview/layout/TpgxPageList.h"

#include <algorithm>
#include <cmath>

namespace pgx::designer {

namespace {

// Scales are compared with a little room: 0.75 + 0.25 is 1 exactly, but a
// scale read from a typed "100 %" need not be.
constexpr double kSlack = 1e-9;

}   // namespace

double zoomedIn(double scale)
{
    return std::min(preview::kMaxZoom, scale >= 1 - kSlack ? scale + 1 : scale + 0.25);
}

double zoomedOut(double scale)
{
    if (scale >= 2 - kSlack)
        return scale - 1;
    if (scale > 0.4 + kSlack)
        return scale - 0.25;
    return scale;
}

double zoomedToFit(QSizeF dragged, QSizeF viewport, double scale)
{
    const double w = std::abs(dragged.width()), h = std::abs(dragged.height());
    if (w <= 5 || h <= 5)
        return scale;
    const double ratio = std::min((viewport.width() - 16) / w, (viewport.height() - 16) / h);
    return std::clamp(scale * ratio, preview::kMinZoom, preview::kMaxZoom);
}

}   // namespace pgx::designer
