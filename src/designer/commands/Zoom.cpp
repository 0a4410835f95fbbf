#include "designer/commands/Zoom.h"

#include "preview/layout/TpgxPageList.h"
#include "preview/layout/ZoomText.h"

#include <algorithm>
#include <cmath>

namespace pgx::designer {

namespace {

// The fitted entries' texts, as the box lists them.
QString pageWidthText()
{
    return preview::zoomChoices().at(6);
}

QString wholePageText()
{
    return preview::zoomChoices().at(7);
}

}   // namespace

double clampScale(double scale)
{
    if (scale <= 0)
        return 1;
    return std::min(scale, preview::kMaxZoom);
}

std::optional<double> zoomFor(const QString &entry, const QSizeF &viewport, const QSizeF &pageSize)
{
    // Fitted scales are whole per cents, as the box shows them.
    if (entry == pageWidthText()) {
        if (pageSize.width() <= 0)
            return std::nullopt;
        return clampScale(std::round((viewport.width() - 40) / pageSize.width() * 100) / 100);
    }
    if (entry == wholePageText()) {
        if (pageSize.width() <= 0 || pageSize.height() <= 0)
            return std::nullopt;
        const double fit = std::min((viewport.width() - 20) / pageSize.width(),
                                    (viewport.height() - 20) / pageSize.height());
        return clampScale(std::round(fit * 100) / 100);
    }
    const auto typed = preview::readZoomText(entry);
    if (!typed)
        return std::nullopt;
    return clampScale(*typed);
}

}   // namespace pgx::designer
